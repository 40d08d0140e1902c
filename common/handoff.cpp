#include "common/handoff.h"

#include "common/record_file.h"

namespace crumb {

HandoffRecord read_handoff(dos::Platform& platform, std::string_view spelled) {
  RecordFile f = open_for_input(platform, spelled);
  HandoffRecord r;
  r.menu_index = read_number(f);
  r.task_code = read_number(f);
  close_file(platform, f);
  return r;
}

void write_handoff(dos::Platform& platform, const HandoffRecord& record) {
  RecordFile f = open_for_output(kHandoffFile);
  // On the way of every switch; lost in a power cut, it only opens the menu
  // on another pull-down.
  f.quick = true;
  write_record(f, {record.menu_index, record.task_code});
  close_file(platform, f);
}

}  // namespace crumb
