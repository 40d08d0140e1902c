// The text record form every data file is kept in: one record a line, items
// separated by commas, texts in double quotes, numbers bare, CR LF.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace crumb {

// One item of a record: a text or a single-precision number.
struct Item {
  Item(std::string t) : is_text(true), text(std::move(t)) {}
  Item(const char* t) : is_text(true), text(t) {}
  Item(std::string_view t) : is_text(true), text(t) {}
  Item(float n) : is_text(false), number(n) {}
  bool is_text;
  std::string text;
  float number = 0;
};

// An open file. Input holds the whole file; output is collected and written
// whole when it is closed, so a failure before the close leaves the old file.
struct RecordFile {
  std::string name;
  std::string data;
  size_t pos = 0;
  bool output = false;
  // A file whose loss in a power cut costs nothing that matters is written
  // without waiting for the disk.
  bool quick = false;
};

// Error 53 when the file is missing. A Control-Z ends the text, as on DOS.
RecordFile open_for_input(dos::Platform& platform, std::string_view name);
// Error 64 for a name the file layer cannot take.
RecordFile open_for_output(std::string_view name);
// Writes an output file whole (replacing any earlier one); an input file
// just closes.
void close_file(dos::Platform& platform, RecordFile& file);

// A double quote inside a text is written as two, and read back as one, so
// a typed quote cannot end the item early; files without quotes in their
// texts read exactly as the original form gives them.
void write_record(RecordFile& file, std::initializer_list<Item> items);
// The next text item; error 62 when nothing but blanks remains.
std::string read_text(RecordFile& file);
// The next number item; error 62 when nothing but blanks remains.
float read_number(RecordFile& file);
bool at_end_of_file(const RecordFile& file);

}  // namespace crumb
