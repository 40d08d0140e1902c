// The dialogue in front of a printout: the keys that answer it, and the
// screen that stands as the first byte goes to the printer.
#include "common/print_dialogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/printer_lines.h"
#include "common/screen_text.h"
#include "tests/support/kitchen.h"
#include "tests/support/run_to_end.h"

using crumb::test::Ending;
using crumb::test::Kitchen;
using crumb::test::returned;
using crumb::test::run_to_end;
using crumb::test::waiting;

// Each case queues its keys before the dialogue starts, runs the program until it returns or
// waits, and then compares the result, the printed bytes and the screen.
TEST(PrintDialogue, SpacePrintsEscLeavesWhereOfferedAndOtherKeysAreDropped) {
  struct Case {
    const char* what;
    std::vector<dos::Key> keys;
    bool esc_leaves;
    Ending end;
    std::optional<bool> result;  // none while it still waits
  };
  const Case cases[] = {
      {"Space prints", {dos::key_space}, true, returned, true},
      {"Esc leaves", {dos::key_esc}, true, returned, false},
      {"other keys first are dropped",
       {"x", dos::key_enter, dos::key_tab, dos::key_down, dos::key_f1, dos::key_space},
       true,
       returned,
       true},
      {"Space alone: Esc is dropped", {dos::key_esc, dos::key_space}, false, returned, true},
      {"Space alone: Esc does not leave", {dos::key_esc}, false, waiting, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kitchen k;
    auto& p = k.platform();
    for (const dos::Key& key : c.keys) p.key(key);
    // Stays empty when the run stops at a wait, because the assignment is never reached. That
    // keeps "still waiting" apart from the false that Esc gives.
    std::optional<bool> result;
    const auto program = [&](dos::Platform& platform) {
      result = crumb::run_print_dialogue(platform,
                                         {.ask = [&] { crumb::print_at(platform, 1, 1, "asking"); },
                                          .printing = [&] { crumb::print_at(platform, 1, 1, "printing"); },
                                          .print =
                                              [&] {
                                                // line_at ends its own line, so "paper\r\n" is
                                                // expected below without a call to end_line.
                                                crumb::Printout out;
                                                out.line_at(1, "paper");
                                                crumb::send_printout(platform, out);
                                              },
                                          .esc_leaves = c.esc_leaves});
    };
    EXPECT_EQ(run_to_end(program, p), c.end);
    EXPECT_EQ(result, c.result);
    // The dropped keys must have been read as well, not left in the queue for whatever asks next.
    EXPECT_EQ(p.keys_left(), 0u);
    // An empty result compares unequal to true, so leaving by Esc and still waiting both require
    // that nothing was printed.
    EXPECT_EQ(p.printed, result == true ? "paper\r\n" : "");
    // Eight columns are read, so "asking" is compared with two blanks after it.
    EXPECT_EQ(p.text(1, 1, 8), result == true ? "printing" : "asking  ");
    if (result == true) {
      // The assertion has to come before the dereference below, which needs a screen to have been
      // recorded at the first print.
      ASSERT_TRUE(p.at_print.has_value());
      EXPECT_EQ(dos::video_text(*p.at_print, 1, 1, 8), "printing");  // on the terminal before the paper
    }
  }
}

// Leaves .printing and .esc_leaves at their defaults. With no printing screen to draw, "asking"
// must still be up when the bytes go out.
TEST(PrintDialogue, WithoutAPrintingScreenTheQuestionStands) {
  Kitchen k;
  auto& p = k.platform();
  p.key(dos::key_space);
  const auto program = [](dos::Platform& platform) {
    crumb::run_print_dialogue(platform, {.ask = [&] { crumb::print_at(platform, 1, 1, "asking"); },
                                         .print = [&] { platform.lpt_write("paper"); }});
  };
  EXPECT_EQ(run_to_end(program, p), returned);
  ASSERT_TRUE(p.at_print.has_value());
  EXPECT_EQ(dos::video_text(*p.at_print, 1, 1, 6), "asking");
}
