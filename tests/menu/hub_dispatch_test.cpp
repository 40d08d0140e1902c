#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menu/hub_program.h"
#include "menu/menu_table.h"
#include "tests/support/kitchen.h"
#include "tests/support/run_to_end.h"
#include "tests/support/screen.h"

using crumb::test::Kitchen;
using crumb::test::run_to_end;
using dos::Cell;
using dos::Colour;

namespace {

// The red box with its two lines in red on light grey, the colours left so.
bool loading_box_shown(const dos::ScriptedPlatform& p) {
  const dos::Video& v = p.video();
  return p.text(12, 27, 23) == "Please hold on........." &&
         p.text(14, 27, 27) == "     ...... loading module." &&
         v.at(9, 17) == (Cell{218, Colour::red, Colour::light_grey}) &&
         v.at(12, 27) == (Cell{'P', Colour::red, Colour::light_grey}) &&
         v.at(14, 53) == (Cell{'.', Colour::red, Colour::light_grey}) && v.fg == Colour::red &&
         v.bg == Colour::light_grey;
}

// The pull-down the menu has open: the title in the highlight colour.
int open_menu(const dos::ScriptedPlatform& p) {
  const int title_cols[] = {5, 12, 22, 33, 46, 59};
  for (int m = 0; m < 6; ++m)
    if (p.video().at(4, title_cols[m]).fg == Colour::light_cyan) return m;
  return -1;
}

// The keys that end a kitchen tool at once: Esc, Space through the charts,
// one conversion of nothing and N.
std::string keys_to_leave_tool(int code) {
  using enum crumb::MenuCode;
  switch (code) {
    case item_delete_recipe:
    case item_print_conversion_tables:
      return dos::key_esc;
    case item_conversion_tables:
      return "   ";
    case item_convert_measurements:
      return "11\rn";
    default:
      return "";
  }
}

}  // namespace

TEST(HubDispatch, EveryPickWritesItsRecordAndShowsItsLoadingBoxBeforeItsAction) {
  using enum crumb::MenuCode;
  struct Case {
    int code;
    const char* record;
    bool loading_box;
    crumb::test::Ending end;
  };
  using crumb::test::returned;
  using crumb::test::switched_to;
  using crumb::test::waiting;
  const Case cases[] = {
      {item_program_help, "0,0\r\n", true, switched_to("ovenlore.pgm")},
      {item_bread_machine, "0,0\r\n", true, switched_to("panfacts.pgm")},
      {item_more_programs, "0,0\r\n", true, switched_to("bakelist.pgm")},
      {item_check_info, "1,8\r\n", false, switched_to("setbench.sec")},
      {item_personal_info, "1,9\r\n", false, switched_to("setbench.sec")},
      {item_machine_setup, "1,10\r\n", false, switched_to("setbench.sec")},
      {item_recipe_format, "1,11\r\n", false, switched_to("setbench.sec")},
      {item_read_recipes, "2,13\r\n", true, switched_to("loafdesk.sec")},
      {item_enter_recipe, "2,15\r\n", false, switched_to("loafdesk.sec")},
      {item_revise_recipe, "2,16\r\n", false, switched_to("loafdesk.sec")},
      {item_delete_recipe, "2,0\r\n", false, waiting},
      {item_conversion_tables, "3,0\r\n", false, waiting},
      {item_convert_measurements, "3,0\r\n", false, waiting},
      {item_print_recipe, "4,13\r\n", true, switched_to("loafdesk.sec")},
      {item_print_conversion_tables, "4,0\r\n", false, waiting},
      {item_print_program_help, "4,0\r\n", true, switched_to("guidepan.pgm")},
      {item_print_bread_machine, "4,0\r\n", true, switched_to("crumbtxt.pgm")},
      {item_print_worksheet, "4,0\r\n", true, waiting},
      {item_exit_to_dos, "0,0\r\n", false, returned},
      {item_shell_to_dos, "5,0\r\n", false, waiting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Kitchen k;
    auto& p = k.platform();
    std::optional<std::string> record_at_box;  // as the loading box first went out
    p.in_present = [&] {
      if (!record_at_box && loading_box_shown(p)) record_at_box = k.get("CHECK.NUM");
    };
    k.put("ovenlore.pgm", "");
    k.put("PERSON.INF", "\"Ann\",\"Dover\",3,\"no\",\"R\"\r\n");
    k.put("BREAD.NAM", "0\r\n");
    // The menu opens on the item's pull-down; the digit picks the item. The
    // record's task code is not the hub's: an entry that sets none writes 0.
    k.put("CHECK.NUM", std::to_string(c.code / 10) + ",16\r\n");
    std::string record_in_shell;
    p.in_shell = [&] { record_in_shell = k.get("CHECK.NUM"); };
    p.keys(std::to_string(c.code % 10));
    p.keys(keys_to_leave_tool(c.code));
    if (c.end == returned) p.key(dos::key_esc);
    EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), c.end);
    EXPECT_EQ(k.get("CHECK.NUM"), c.record);
    if (c.loading_box) {
      EXPECT_EQ(record_at_box, c.record);  // written before the box
    } else {
      EXPECT_EQ(record_at_box, std::nullopt);
    }
    if (c.code == item_shell_to_dos) {
      EXPECT_EQ(record_in_shell, c.record);
    } else {
      EXPECT_TRUE(p.at_shell.empty());
    }
    // A tool or the shell done, the next pass opens on the record's pull-down.
    if (c.end == waiting) {
      EXPECT_EQ(open_menu(p), c.code / 10);
    }
  }
}

TEST(HubDispatch, EveryProgramItemWritesItsRecordAndSwitches) {
  using enum crumb::MenuCode;
  struct Case {
    int code;
    const char* record;
    const char* program;
    bool loading_box;
  };
  const Case cases[] = {
      {item_program_help, "0,0\r\n", "ovenlore.pgm", true},
      {item_bread_machine, "0,0\r\n", "panfacts.pgm", true},
      {item_more_programs, "0,0\r\n", "bakelist.pgm", true},
      {item_check_info, "1,8\r\n", "setbench.sec", false},
      {item_personal_info, "1,9\r\n", "setbench.sec", false},
      {item_machine_setup, "1,10\r\n", "setbench.sec", false},
      {item_recipe_format, "1,11\r\n", "setbench.sec", false},
      {item_read_recipes, "2,13\r\n", "loafdesk.sec", true},
      {item_enter_recipe, "2,15\r\n", "loafdesk.sec", false},
      {item_revise_recipe, "2,16\r\n", "loafdesk.sec", false},
      {item_print_recipe, "4,13\r\n", "loafdesk.sec", true},
      {item_print_program_help, "4,0\r\n", "guidepan.pgm", true},
      {item_print_bread_machine, "4,0\r\n", "crumbtxt.pgm", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Kitchen k;
    k.put("ovenlore.pgm", "");
    k.put("PERSON.INF", "\"Ann\",\"Dover\",3,\"no\",\"R\"\r\n");
    // The menu opens on the item's pull-down; the digit picks the item.
    k.put("CHECK.NUM", std::to_string(c.code / 10) + ",0\r\n");
    auto& p = k.platform();
    p.keys(std::to_string(c.code % 10));
    EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::switched_to(c.program));
    EXPECT_EQ(k.get("CHECK.NUM"), c.record);
    // The record it replaced stays beside it, hidden.
    EXPECT_EQ(k.get(".~CHECK.NUM.old"), std::to_string(c.code / 10) + ",0\r\n");
    EXPECT_EQ(loading_box_shown(p), c.loading_box);
    if (!c.loading_box) {
      EXPECT_EQ(p.video().at(9, 66).ch, 185);  // the menu still on the screen
    }
  }
}

TEST(HubDispatch, LocalToolsWriteTheirRecordAndStartTheNextPassWhenDone) {
  using enum crumb::MenuCode;
  for (int code : {item_delete_recipe, item_conversion_tables, item_convert_measurements,
                   item_print_conversion_tables}) {
    SCOPED_TRACE(code);
    Kitchen k;
    k.put("CHECK.NUM", std::to_string(code / 10) + ",16\r\n");
    k.put("BREAD.NAM", "0\r\n");
    auto& p = k.platform();
    p.keys(std::to_string(code % 10));
    p.keys(keys_to_leave_tool(code));  // the worksheet, not built yet, needs none
    EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::waiting);
    EXPECT_EQ(k.get("CHECK.NUM"), std::to_string(code / 10) + ",0\r\n");  // the hub's task code
    EXPECT_FALSE(loading_box_shown(p));
    EXPECT_TRUE(p.switches.empty());
    EXPECT_EQ(open_menu(p), code / 10);
  }
}

TEST(HubDispatch, EscWritesNothingAndReopensOnTheLastRecord) {
  Kitchen k;
  k.put("CHECK.NUM", "3,0\r\n");
  auto& p = k.platform();
  p.key(dos::key_right);  // Printshop open when Esc comes
  p.key(dos::key_esc);
  EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::waiting);
  EXPECT_EQ(k.get("CHECK.NUM"), "3,0\r\n");
  EXPECT_EQ(open_menu(p), crumb::menu_conversion);
}

TEST(HubDispatch, AFailedSwitchLeavesItsTaskCodeForTheNextRecords) {
  // The task code is written unchanged by the entries that start no task,
  // so the one a failed switch set stays in the next records.
  Kitchen k;
  k.remove("loafdesk.sec");
  auto& p = k.platform();
  k.put("CHECK.NUM", "2,0\r\n");
  p.keys("1");  // Read recipe files: no loafdesk.sec
  p.idle();     // the pause runs out
  p.key(dos::key_left);
  p.key(dos::key_left);
  p.keys("3");  // Info / More Programs
  EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::switched_to("bakelist.pgm"));
  EXPECT_EQ(k.get("CHECK.NUM"), "0,13\r\n");
}

TEST(HubPass, DamagedRecordsStillGiveTheMenu) {
  struct Case {
    const char* person;  // nullptr: no file
    const char* check;
    const char* title;
    int menu;
  };
  const Case cases[] = {
      {nullptr, nullptr, " Yeastly The Crumbwell  ! ", 0},
      {"", "", " Yeastly The Crumbwell  ! ", 0},
      {"\"Ann\"\r\n", "9,0\r\n", " Yeastly The Crumbwell Ann ! ", 0},  // short: the name it holds
      {"\"Ann\",\"Dover\",3,\"no\",\"R\"\r\n", "4\r\n", " Yeastly The Crumbwell Ann ! ", 0},
      {"\"Ann\",\"Dover\",3,\"no\",\"R\"\r\n", "2,13\r\n", " Yeastly The Crumbwell Ann ! ", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Kitchen k;
    auto& p = k.platform();
    if (c.person) k.put("PERSON.INF", c.person);
    if (c.check) k.put("CHECK.NUM", c.check);
    p.key(dos::key_esc);
    EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::waiting);
    EXPECT_TRUE(p.at_pause.empty());  // no error screen
    const std::string title = c.title;
    const int col = 4 + (75 - static_cast<int>(title.size())) / 2;
    EXPECT_EQ(p.text(2, col, static_cast<int>(title.size())), title);
    EXPECT_EQ(open_menu(p), c.menu);
  }
}

TEST(HubPass, ALongFirstNameIsCutToFitTheBar) {
  Kitchen k;
  k.put("PERSON.INF", "\"" + std::string(60, 'N') + "\",\"Dover\",3,\"no\",\"R\"\r\n");
  auto& p = k.platform();
  EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::waiting);
  // 75 characters from column 4; the date and clock cover its ends.
  const std::string title = " Yeastly The Crumbwell " + std::string(49, 'N') + " ! ";
  EXPECT_EQ(p.text(2, 15, 54), title.substr(11, 54));
  EXPECT_EQ(p.text(2, 79, 2), "\xbf\xb9");
}

TEST(HubShell, TopLineShellAndANewPassOnDos) {
  Kitchen k;
  auto& p = k.platform();
  k.put("PERSON.INF", "\"Ann\",\"Dover\",3,\"no\",\"R\"\r\n");
  k.put("CHECK.NUM", "3,13\r\n");
  // In the shell the user changes the first name; the next pass shows it.
  std::string record_in_shell;
  p.in_shell = [&] {
    record_in_shell = k.get("CHECK.NUM");
    k.put("PERSON.INF", "\"Bea\",\"Dover\",3,\"no\",\"R\"\r\n");
  };
  p.keys("d2");
  EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::waiting);
  EXPECT_EQ(p.at_shell.size(), 1u);
  // Written before the shell runs, with the task code the hub holds, not the record's.
  EXPECT_EQ(record_in_shell, "5,0\r\n");
  EXPECT_EQ(k.get("CHECK.NUM"), "5,0\r\n");
  const dos::Video& s = p.at_shell[0];
  EXPECT_EQ(crumb::test::screen_utf8(s), crumb::test::screen(R"(
Enter EXIT to return to - Yeastly The Crumbwell v1.2
























)"));
  EXPECT_EQ(s.at(1, 1), (Cell{'E', Colour::light_grey, Colour::black}));
  EXPECT_EQ(s.at(25, 80), (Cell{' ', Colour::light_grey, Colour::black}));
  EXPECT_EQ(s.row, 2);
  EXPECT_EQ(s.col, 1);
  // The next pass: DOS open, item 1 highlighted, the new name.
  EXPECT_EQ(open_menu(p), 5);
  EXPECT_EQ(p.video().at(7, 57), (Cell{'1', Colour::light_cyan, Colour::red}));
  EXPECT_EQ(p.text(2, 27, 29), " Yeastly The Crumbwell Bea ! ");
}

TEST(HubExit, DeletesEveryTmpFileAndEndsOnEscAlone) {
  Kitchen k;
  auto& p = k.platform();
  k.put("CHECK.NUM", "5,11\r\n");
  for (const char* f : {"a.tmp", "B.TMP", "notes.Tmp", "x.tmp"}) k.put(f, "left by someone\r\n");
  for (const char* f : {"keep.txt", "tmp", "a.tmpx", "tmp.dat"}) k.put(f, "kept\r\n");
  p.keys("1");
  p.keys("\r x");  // Enter, Space and letters leave the window on the screen
  p.key(dos::key_down);
  p.idle(3);
  p.key(dos::key_esc);
  EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::returned);
  EXPECT_EQ(p.keys_left(), 0u);
  for (const char* f : {"a.tmp", "B.TMP", "notes.Tmp", "x.tmp", "this.tmp", "THIS.TMP"})
    EXPECT_FALSE(k.has(f)) << f;
  for (const char* f : {"keep.txt", "tmp", "a.tmpx", "tmp.dat"}) EXPECT_TRUE(k.has(f)) << f;
  EXPECT_EQ(k.get("CHECK.NUM"), "0,0\r\n");

  // The window as the Esc found it.
  const dos::Video& w = p.at_key.back();
  EXPECT_EQ(crumb::test::screen_utf8(w), crumb::test::screen(R"(
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣┌►Dec 03,26◄───────────── Yeastly The Crumbwell  ! ───────────────►12:05 Pm◄┐╣
╣ │                                                                           │╣
╣ │   Info   Set-up    Recipes   Conversion    Printshop   DOS                │╣
╣ └────╔═══════════════════════════════════════════════════════════════╗──────┘╣
╣      ║                                                               ║─┐    ╣╣
╣╣╣╣╣╣ ║                                                               ║ │╣╣╣╣╣╣
╣╣╣╣╣╣ ║     Thank you for using Yeastly The Crumbwell v1.2            ║ │╣╣╣╣╣╣
╣╣╣╣╣╣ ║                                                               ║─┘╣╣╣╣╣╣
╣╣╣╣╣╣ ║                                                               ║ ╣╣╣╣╣╣╣
╣╣╣╣╣╣ ║                                                               ║╣╣╣╣╣╣╣╣
╣╣╣╣╣╣ ║                                                               ║╣╣╣╣╣╣╣╣
╣╣╣╣╣╣ ║                                                               ║╣╣╣╣╣╣╣╣
╣╣╣╣╣╣ ║                                                               ║╣╣╣╣╣╣╣╣
╣╣╣╣╣╣ ║                                                               ║╣╣╣╣╣╣╣╣
╣╣╣╣╣╣ ║                                                               ║╣╣╣╣╣╣╣╣
╣╣╣╣╣╣ ║                                                               ║╣╣╣╣╣╣╣╣
╣╣╣╣╣╣ ║                                                               ║╣╣╣╣╣╣╣╣
╣╣╣╣╣╣ ║                                                               ║╣╣╣╣╣╣╣╣
╣╣╣╣╣╣ ║                                                               ║╣╣╣╣╣╣╣╣
╣╣╣╣╣╣ ║                                                               ║╣╣╣╣╣╣╣╣
╣╣╣╣╣╣ ╚════════════════════════════════════════════════ Esc to exit ══╝╣╣╣╣╣╣╣╣
╣╣╣╣╣╣                                                                 ╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
                     EXIT program or execute a DOS function
)"));
  EXPECT_EQ(w.at(5, 8), (Cell{201, Colour::light_grey, Colour::blue}));
  EXPECT_EQ(w.at(8, 14), (Cell{'T', Colour::light_grey, Colour::blue}));
  EXPECT_EQ(w.at(6, 7), (Cell{' ', Colour::black, Colour::black}));
  EXPECT_EQ(w.at(5, 7),
            (Cell{196, Colour::red, Colour::light_grey}));  // no shadow beside the top border: the menu shows
  // The end: light grey on black, cleared.
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(p.row_text(r), std::string(80, ' ')) << r;
  EXPECT_EQ(p.video().at(13, 40), (Cell{' ', Colour::light_grey, Colour::black}));
  EXPECT_EQ(p.video().fg, Colour::light_grey);
  EXPECT_EQ(p.video().bg, Colour::black);
}

TEST(HubExit, WaitsForEscWithTheWindowUp) {
  Kitchen k;
  k.put("CHECK.NUM", "5,0\r\n");
  auto& p = k.platform();
  p.keys("1q\r");
  EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::waiting);
  EXPECT_EQ(p.text(8, 14, 46), "Thank you for using Yeastly The Crumbwell v1.2");
  EXPECT_FALSE(k.has("this.tmp"));
  EXPECT_EQ(k.get("CHECK.NUM"), "0,0\r\n");  // written before the window
}
