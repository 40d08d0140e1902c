/*
 * Stores a shown recipe as a file of records and rebuilds it from there. Items carry no labels, so
 * writer and reader must keep the same order, with both counts ahead of the lines and notes they
 * measure.
 */
#include "recipes/print_handoff.h"

#include "common/record_file.h"

namespace crumb {

namespace {
constexpr char kHandoffFile[] = "RECSTAY.DAT";
}

void write_print_handoff(dos::Platform& platform, const PrintHandoff& h) {
  RecordFile f = open_for_output(kHandoffFile);
  // The counts come from the vectors themselves, so they match the records written below.
  write_record(f, {h.recipe_name, h.machine_format, static_cast<float>(h.lines.size()),
                   static_cast<float>(h.notes.size()), h.make, h.capacity_note});
  for (const PrintLine& line : h.lines) write_record(f, {line.ingredient_name, line.measure, line.amount});
  for (const std::string& note : h.notes) write_record(f, {note});
  close_file(platform, f);
}

PrintHandoff read_print_handoff(dos::Platform& platform) {
  RecordFile f = open_for_input(platform, kHandoffFile);
  PrintHandoff h;
  h.recipe_name = read_text(f);
  h.machine_format = read_number(f);
  // Kept local: after reading, the vector sizes carry the counts.
  const float ingredient_count = read_number(f);
  const float note_count = read_number(f);
  h.make = read_text(f);
  h.capacity_note = read_number(f);
  // Counted as a loop from 1 to the count would; a count larger than the
  // file ends in 62 at the first missing item.
  for (int i = 1; i <= ingredient_count; ++i) {
    PrintLine line;
    line.ingredient_name = read_text(f);
    line.measure = read_text(f);
    line.amount = read_text(f);
    h.lines.push_back(std::move(line));
  }
  // A count of 0 or less reads no note; 2.5 would read two.
  for (int j = 1; j <= note_count; ++j) h.notes.push_back(read_text(f));
  close_file(platform, f);
  return h;
}

}  // namespace crumb
