#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/basic_round.h"
#include "common/number_text.h"
#include "common/pager.h"
#include "common/recipe_file_name.h"
#include "common/record_file.h"
#include "common/screen_text.h"
#include "menu/hub_tools.h"
#include "menu/hub_windows.h"

namespace crumb {

namespace {

constexpr char kNameListFile[] = "BREAD.NAM";
constexpr int kOffered = 200;  // the names a list shows, as the chooser does
constexpr int kPageSize = 10;
constexpr int kEchoCol = 66;

// "BREAD.NAM" as read: the count as it stands, and every name the file
// holds up to it. Entry 0 and the entries past the names read are empty.
struct NameTable {
  float recipe_count = 0;
  std::vector<std::string> names{""};

  const std::string& entry(int n) const {
    static const std::string empty;
    return n >= 0 && n < static_cast<int>(names.size()) ? names[n] : empty;
  }
};

// Stops at the end of the file: a list shorter than its count keeps the
// count. Names past the 200 shown are read too, so a deletion keeps them.
NameTable read_name_table(dos::Platform& p) {
  RecordFile f = open_for_input(p, kNameListFile);
  NameTable table;
  table.recipe_count = read_number(f);
  const float count = table.recipe_count;
  if (count < 0 || std::floor(count) != count) dos::raise_error(dos::subscript_range, kNameListFile);
  for (int n = 1; n <= count; ++n) {
    table.names.push_back(read_text(f));
    if (at_end_of_file(f)) break;
  }
  close_file(p, f);
  // Past the table's 200 entries only names the file holds are kept: a
  // count beyond them with names missing is no list a deletion could write.
  if (count > kOffered && static_cast<float>(table.names.size() - 1) < count)
    dos::raise_error(dos::subscript_range, kNameListFile);
  return table;
}

void write_name_table(dos::Platform& p, const NameTable& table) {
  RecordFile f = open_for_output(kNameListFile);
  write_record(f, {table.recipe_count});
  for (int n = 1; n <= table.recipe_count; ++n) write_record(f, {table.entry(n)});
  close_file(p, f);
}

// Whether a name other than entry e keeps its recipe in the same file.
bool file_shared(const NameTable& table, int e) {
  const std::string file = recipe_file_as_stored(table.entry(e));
  for (int n = 1; n < static_cast<int>(table.names.size()); ++n)
    if (n != e && recipe_file_as_stored(table.names[n]) == file) return true;
  return false;
}

void draw_list_window(dos::Platform& p) {
  draw_blue_window(p, CaptionMode::esc_to_exit);
  print_at(p, 6, 33, "Delete a Recipe");
  print_at(p, 7, 33, std::string(15, '~'));
}

void show_entry(dos::Platform& p, const NameTable& table, int n, int page_row) {
  p.locate(10 + page_row, 25);
  print_in_row(p, printed_number(static_cast<float>(n)) + ".  " + table.entry(n));
}

constexpr int kCancelled = -1, kNextPage = -2;

// One or two keys, echoed at the echo row: Esc first leaves, Backspace
// second starts over, Enter second takes the first key alone. Returns the
// chosen entry, kCancelled, or kNextPage for 0 after a page prompt.
int take_number(dos::Platform& p, const NameTable& table, int echo_row, bool after_prompt) {
  for (;;) {
    const dos::Key first = typed_key(p);
    if (first == dos::key_esc) return kCancelled;
    const auto shown = static_cast<unsigned char>(first[0]);
    p.locate(echo_row, kEchoCol);
    p.print_char(shown < 32 ? ' ' : shown);
    const dos::Key second = typed_key(p);
    if (second == dos::key_backspace) {
      print_at(p, echo_row, kEchoCol - 1, std::string(6, ' '));
      continue;
    }
    const std::string typed = second == dos::key_enter ? first : first + second;
    const auto chosen = static_cast<float>(text_value(typed));
    if (second != dos::key_enter) print_at(p, echo_row, kEchoCol, printed_number(chosen));
    // Below 0 names no entry either: refused like a number past the count.
    if (chosen > table.recipe_count || chosen < 0) {
      print_at(p, echo_row, kEchoCol, std::string(4, ' '));
      continue;
    }
    if (after_prompt && chosen == 0) return kNextPage;
    return basic_round(chosen);
  }
}

// Shows the name and its file; Y deletes, Esc leaves.
bool confirmed(dos::Platform& p, const std::string& name) {
  draw_blue_window(p, CaptionMode::none);
  p.locate(10, 20);
  print_in_row(p, name);
  p.locate(12, 20);
  print_in_row(p, "Filename - " + recipe_file_name(name));
  print_at(p, 14, 20, "To delete file press <Y> or ");
  print_at(p, 16, 20, "press <ESC> to exit without deletion.");
  return offered_key(p, "Yy" + dos::key_esc) != dos::key_esc;
}

// The recipe file goes unless another listed name keeps its recipe there,
// then the list is written without the name. A name whose file is already
// gone is still taken off the list; an empty entry is no recipe at all.
void delete_entry(dos::Platform& p, NameTable& table, int e) {
  if (table.entry(e).empty()) dos::raise_error(dos::file_not_found, recipe_file_name(table.entry(e)));
  // A name whose file the file layer cannot even name has no file to go.
  const std::string file = recipe_file_as_stored(table.entry(e));
  if (!file.empty() && !file_shared(table, e) && p.file_exists(file)) p.delete_file(file);
  table.names.erase(table.names.begin() + e);
  table.recipe_count -= 1;
  write_name_table(p, table);
}

}  // namespace

void delete_recipe(dos::Platform& p) {
  NameTable table = read_name_table(p);
  const int listed = static_cast<int>(std::min(table.recipe_count, static_cast<float>(kOffered)));
  for (int page = 0;; ++page) {
    draw_list_window(p);
    // Entries are numbered from 1, lines from 0.
    const PageLines lines = page_lines(listed, kPageSize, page);
    for (int line = lines.first; line < lines.end; ++line)
      show_entry(p, table, line + 1, line - lines.first + 1);
    // A full page before the last entry offered asks at row 8, with 0 for
    // more where more are listed.
    const bool page_full = lines.end - lines.first == kPageSize && lines.end < kOffered;
    if (page_full) {
      print_at(p, 8, 25,
               table.recipe_count > static_cast<float>(lines.end) ? "Choose recipe number or <0> for more"
                                                                  : "Choose recipe number to delete      ");
    }
    const int chosen = take_number(p, table, page_full ? 8 : 23, page_full);
    if (chosen == kCancelled) return;
    if (chosen == kNextPage) continue;
    if (!confirmed(p, table.entry(chosen))) return;
    delete_entry(p, table, chosen);
    return;
  }
}

}  // namespace crumb
