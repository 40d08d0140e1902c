// The set-up program's start: the task the hand-off record names, the error
// screen on the colour pair of the moment, and the way home.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "tests/setup/setup_fixture.h"
#include "tests/support/error_screen.h"

using crumb::test::Ending;
using crumb::test::error_number_shown;
using crumb::test::kErrorLine;
using crumb::test::kFileNotFoundLine;
using crumb::test::Kitchen;
using crumb::test::start_surround;
using crumb::test::switched_to;
using crumb::test::task_surround;
using dos::Cell;

TEST(SetupStart, FailuresEndOnTheErrorScreenInTheirColoursThenTheHub) {
  // A data file of the delivered set changed for the case.
  enum Change { none, missing, directory, short_record };
  struct Case {
    const char* name;
    const char* check_num;  // nullptr: missing
    const char* script;     // keys up to the failure
    const char* file;
    Change change;
    int number;
    Cell surround;
  };
  const Case cases[] = {
      {"no check.num", nullptr, "", "", none, dos::file_not_found, start_surround},
      {"empty check.num", "", "", "", none, dos::input_past_end, start_surround},
      {"task code 0", "0,0\r\n", "", "", none, 0, start_surround},
      {"task code 12", "1,12\r\n", "", "", none, 0, start_surround},
      {"task code 7", "1,7\r\n", "", "", none, 0, start_surround},
      {"a fraction", "1,8.5\r\n", "", "", none, 0, start_surround},
      {"format without BMACH.INF", "1,11\r\n", "", "BMACH.INF", missing, dos::file_not_found, start_surround},
      {"format, short BMACH.INF", "1,11\r\n", "", "BMACH.INF", short_record, dos::input_past_end,
       start_surround},
      {"check info without BMACH.INF", "1,8\r\n", "", "BMACH.INF", missing, dos::file_not_found,
       start_surround},
      {"check info without PERSON.INF", "1,8\r\n", "", "PERSON.INF", missing, dos::file_not_found,
       start_surround},
      {"check info, short PERSON.INF", "1,8\r\n", "", "PERSON.INF", short_record, dos::input_past_end,
       start_surround},
      {"check info without CARD.FRM", "1,8\r\n", "", "CARD.FRM", missing, dos::file_not_found,
       start_surround},
      // The form is plain; the record is written before any backdrop.
      {"PERSON.INF cannot be written", "1,9\r\n", "Ann\rKent\r3\rY\rR\r", "PERSON.INF", directory,
       dos::permission_denied, start_surround},
      {"BMACH.INF cannot be written", "1,10\r\n",
       "2"
       "1yns"
       "y"
       "\r\r\r\r\r\r"
       "y",
       "BMACH.INF", directory, dos::permission_denied, task_surround},
      {"CARD.FRM cannot be written", "1,11\r\n", "2", "CARD.FRM", directory, dos::permission_denied,
       task_surround},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kitchen k;
    k.put_all_data();
    k.remove("CHECK.NUM");
    if (c.check_num) k.put("CHECK.NUM", c.check_num);
    if (c.change != none) k.remove(c.file);
    if (c.change == directory) std::filesystem::create_directory(k.dir() + "/" + c.file);
    // One item short of the record: each reader wants more than two.
    if (c.change == short_record) k.put(c.file, "\"Ann\",1\r\n");
    auto& p = k.platform();
    p.keys(c.script);
    EXPECT_EQ(crumb::test::run_to_end(crumb::run_setup_task, p), switched_to("ovenhall"));
    ASSERT_EQ(p.at_pause.size(), 1u);
    const dos::Video& at = p.at_pause[0];
    EXPECT_EQ(dos::video_text(at, 12, 28, 26), kErrorLine);
    EXPECT_EQ(dos::video_text(at, 14, 28, 25) == kFileNotFoundLine, c.number == dos::file_not_found);
    EXPECT_EQ(error_number_shown(at), c.number);
    EXPECT_EQ(at.at(1, 1), c.surround);
    EXPECT_EQ(at.at(12, 28), (Cell{'A', dos::Colour::black, dos::Colour::light_grey}));
    // No closing lines: the error screen stays for the hub, not redrawn.
    EXPECT_EQ(dos::video_rows(p.video()), dos::video_rows(at));
    EXPECT_EQ(p.paused_seconds, 2);
    EXPECT_EQ(p.keys_left(), 0u);
  }
  // The file the card format task would have written is still as it was.
  Kitchen k;
  k.put_all_data();
  k.remove("BMACH.INF");
  const std::string card = k.get("CARD.FRM");
  crumb::test::run_setup_task_code(k, "11");
  EXPECT_EQ(k.get("CARD.FRM"), card);
}

TEST(SetupStart, FinishedTaskLeavesItsLastPageForTheHub) {
  Kitchen k;
  k.put_all_data();
  auto& p = k.platform();
  k.put("CHECK.NUM", "3,11\r\n");  // the menu index plays no part
  p.keys("1 ");
  EXPECT_EQ(crumb::test::run_to_end(crumb::run_setup_task, p), switched_to("ovenhall"));
  EXPECT_TRUE(p.at_pause.empty());
  EXPECT_EQ(p.text(14, 23, 13), "on 3x5 cards.");
  EXPECT_EQ(p.video().at(1, 1), task_surround);
  EXPECT_EQ(p.switches, std::vector<std::string>{"ovenhall"});
}

TEST(SetupStart, HubMissingEndsWithTheFailureAfterOneErrorScreen) {
  struct Case {
    const char* task;
    const char* script;
    int shown;  // the number on the one error screen
    Cell surround;
  };
  // After a finished task the failed switch shows its error screen; a code
  // naming none is already on the error screen when the switch fails.
  const Case cases[] = {{"11", "3 ", dos::file_not_found, task_surround},
                        {"0", "", dos::no_error, start_surround}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.task);
    Kitchen k(false);
    k.put_all_data();
    auto& p = k.platform();
    p.keys(c.script);
    EXPECT_EQ(crumb::test::run_setup_task_code(k, c.task), crumb::test::failed_with(dos::file_not_found));
    ASSERT_EQ(p.at_pause.size(), 1u);
    const dos::Video& last = p.at_pause.back();
    EXPECT_EQ(dos::video_text(last, 14, 28, 25) == kFileNotFoundLine, c.shown == dos::file_not_found);
    EXPECT_EQ(error_number_shown(last), c.shown);
    EXPECT_EQ(last.at(1, 1), c.surround);
    EXPECT_TRUE(p.switches.empty());
  }
}
