#include "common/record_file.h"

#include "common/number_text.h"
#include "platform/dos_files.h"

namespace crumb {

RecordFile open_for_input(dos::Platform& platform, std::string_view name) {
  RecordFile f;
  f.name = std::string(name);
  f.data = platform.read_file(name);
  if (size_t z = f.data.find('\x1a'); z != std::string::npos) f.data.resize(z);
  return f;
}

RecordFile open_for_output(std::string_view name) {
  RecordFile f;
  f.name = dos::canonical_dos_name(name);
  f.output = true;
  return f;
}

void close_file(dos::Platform& platform, RecordFile& file) {
  if (file.output)
    platform.replace_file(file.name, file.data,
                          file.quick ? dos::Platform::Durability::quick : dos::Platform::Durability::synced);
  file.output = false;
  file.data.clear();
  file.pos = 0;
}

void write_record(RecordFile& file, std::initializer_list<Item> items) {
  bool first = true;
  for (const Item& item : items) {
    if (!first) file.data.push_back(',');
    first = false;
    if (item.is_text) {
      file.data.push_back('"');
      for (char c : item.text) {
        if (c == '"') file.data.push_back('"');
        file.data.push_back(c);
      }
      file.data.push_back('"');
    } else {
      file.data += record_number_form(item.number);
    }
  }
  file.data += "\r\n";
}

namespace {

bool at_end(const RecordFile& f) { return f.pos >= f.data.size(); }
char peek(const RecordFile& f) { return f.data[f.pos]; }

void skip_blanks_or_fail(RecordFile& f) {
  while (!at_end(f) && peek(f) == ' ') ++f.pos;
  if (at_end(f)) dos::raise_error(dos::input_past_end, f.name);
}

// Consumes a carriage return and a line feed right after it.
void consume_line_end(RecordFile& f) {
  ++f.pos;
  if (!at_end(f) && peek(f) == '\n') ++f.pos;
}

// The blanks after an item, then the comma or line end that closes it.
void finish_item(RecordFile& f) {
  while (!at_end(f) && peek(f) == ' ') ++f.pos;
  if (!at_end(f)) {
    if (peek(f) == ',')
      ++f.pos;
    else if (peek(f) == '\r')
      consume_line_end(f);
  }
}

// A text in quotes, from its opening quote to the comma or line end after
// the closing one.
std::string quoted_item(RecordFile& f) {
  ++f.pos;
  std::string item;
  while (!at_end(f)) {
    const char c = f.data[f.pos++];
    if (c == '"') {
      if (!at_end(f) && peek(f) == '"') {  // a doubled quote is one quote
        item.push_back('"');
        ++f.pos;
        continue;
      }
      break;
    }
    item.push_back(c);
  }
  finish_item(f);
  return item;
}

// The characters of an item without quotes, up to the comma or line end
// that closes it (taken with it); a line feed, and a tab in front, are
// passed over. A number also ends at a blank: the blanks after it go with
// it, and so does a comma or line end right after them.
enum class Blank { inside_item, ends_item };
std::string bare_item(RecordFile& f, Blank blank) {
  std::string item;
  while (!at_end(f)) {
    const char c = peek(f);
    if (c == ',') {
      ++f.pos;
      break;
    }
    if (c == '\r') {
      consume_line_end(f);
      break;
    }
    if (c == ' ' && blank == Blank::ends_item) {
      finish_item(f);
      break;
    }
    ++f.pos;
    if (c == '\n' || (c == '\t' && item.empty())) continue;
    item.push_back(c);
  }
  return item;
}

}  // namespace

std::string read_text(RecordFile& f) {
  skip_blanks_or_fail(f);
  if (peek(f) == '"') return quoted_item(f);
  std::string item = bare_item(f, Blank::inside_item);
  while (!item.empty() && item.back() == ' ') item.pop_back();
  return item;
}

float read_number(RecordFile& f) {
  skip_blanks_or_fail(f);
  return static_cast<float>(text_value(bare_item(f, Blank::ends_item)));
}

bool at_end_of_file(const RecordFile& f) { return at_end(f); }

}  // namespace crumb
