/*
 * Runs the two built-in printing programs, and print_document itself, on a scripted platform and
 * compares the screens, the paper and the way each run ends. Keys are queued first, then
 * run_to_end drives the program; afterwards the platform holds the screen seen at each key, one
 * kept from the printing and the bytes sent to the printer. Tests common to both programs loop
 * over kPrograms, so a table row is what brings a program into them. A run that succeeds ends in a
 * switch to "ovenhall", which the kitchen must hold for that.
 */
#include "docs/document_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/print_prompt_box.h"
#include "docs/builtin_texts.h"
#include "tests/support/hub_screen.h"
#include "tests/support/kitchen.h"
#include "tests/support/paper_lines.h"
#include "tests/support/prompt_box.h"
#include "tests/support/run_to_end.h"
#include "tests/support/screen.h"

using crumb::test::Kitchen;
using crumb::test::paper_lines;
using crumb::test::run_to_end;
using crumb::test::switched_to;
using dos::Cell;
using dos::Colour;

namespace {

// Eleven blanks put the text at column 12 and leave 80 - 11 = 69 columns for it; the length checks
// below rest on that 69.
const std::string kMargin(11, ' ');

// One printing program as the tests see it: run starts it, text gives the stored lines expected on
// paper, and prompt holds the three lines of its first box. name is just the trace label that
// tells which row failed.
struct Program {
  const char* name;
  void (*run)(dos::Platform&);
  std::span<const std::string_view> (*text)();
  const char* prompt[3];
};
const Program kPrograms[] = {
    {"crumbtxt",
     crumb::print_bread_machine_document,
     crumb::bread_machine_paper_text,
     {"          Align Top of Paper .......", "                    Press Space Bar..........       ",
      "                       ESC to abort printing."}},
    {"guidepan",
     crumb::print_program_help,
     crumb::program_help_text,
     {"          Align top of paper......", "                    Press Space-Bar..........",
      "                        ESC to abort printing."}},
};

// The prompt box with its texts from the column, and its colours.
void expect_box(const dos::Video& v, int col, const std::vector<std::string>& lines) {
  crumb::test::expect_prompt_box(v, col, lines);
  // Two sample cells fix the colours: a blank inside the box and its bottom right corner, where
  // 188 is the double-line corner of code page 437.
  EXPECT_EQ(v.at(12, 11), (Cell{' ', Colour::bright_white, Colour::blue}));
  EXPECT_EQ(v.at(21, 69), (Cell{188, Colour::bright_white, Colour::blue}));
}

const std::vector<std::string> kPrinting = {"          Printing in progress......",
                                            "                    Please hold on...........       ",
                                            "                         <ESC> to quit printing."};
const std::vector<std::string> kClosing = {"          Loading Main Program Module ",
                                           "                    Please hold on...........       "};

}  // namespace

TEST(DocumentPrinter, PromptBoxOverTheHubsScreen) {
  Kitchen k;
  auto& p = k.platform();
  crumb::print_prompt_box(p);
  EXPECT_EQ(crumb::test::screen_utf8(p), crumb::test::screen(R"(







         ╔══════════════════════════════════════════════════════════╗
         ║                                                          ║
         ║                                                          ║
         ║                                                          ║
         ║                                                          ║
         ║                                                          ║
         ║                                                          ║
         ║                                                          ║
         ║                                                          ║
         ║                                                          ║
         ║                                                          ║
         ║                                                          ║
         ║                                                          ║
         ╚══════════════════════════════════════════════════════════╝




)"));
  EXPECT_EQ(p.video().fg, Colour::bright_white);
  EXPECT_EQ(p.video().bg, Colour::blue);

  for (const Program& prog : kPrograms) {
    SCOPED_TRACE(prog.name);
    Kitchen k2;
    auto& q = k2.platform();
    // The screen has to hold something beforehand, or a stray blank written outside the box would
    // go unnoticed.
    crumb::test::fill_screen(q);
    const dos::Video hub = q.video();
    // Four keys, of which Esc alone has an effect at this prompt. x, Enter and Down are taken and
    // ignored, so at_key ends up with four equal screens, one per key.
    q.keys("x\r");
    q.key(dos::key_down);
    q.key(dos::key_esc);
    EXPECT_EQ(run_to_end(prog.run, q), switched_to("ovenhall"));
    ASSERT_EQ(q.at_key.size(), 4u);
    expect_box(q.at_key[0], 12, {prog.prompt[0], prog.prompt[1], prog.prompt[2]});
    for (const dos::Video& v : q.at_key) {
      EXPECT_EQ(crumb::test::screen_utf8(v),
                crumb::test::screen_utf8(q.at_key[0]));  // other keys change nothing
      EXPECT_EQ(crumb::test::changed_outside(hub, v, {{8, 10, 21, 69}}), std::vector<std::string>{});
    }
    // Esc at the prompt: nothing printed, the closing box, the hub.
    EXPECT_TRUE(q.printed.empty());
    expect_box(q.video(), 14, kClosing);
    EXPECT_EQ(crumb::test::changed_outside(hub, q.video(), {{8, 10, 21, 69}}), std::vector<std::string>{});
  }
}

TEST(DocumentPrinter, AWholePrintoutEveryLineFromColumn12) {
  for (const Program& prog : kPrograms) {
    SCOPED_TRACE(prog.name);
    Kitchen k;
    dos::ScriptedPlatform p(k.dir());
    // One Space answers the prompt; with no further key queued, the printout runs through to its
    // last line.
    p.keys(" ");
    EXPECT_EQ(run_to_end(prog.run, p), switched_to("ovenhall"));
    ASSERT_TRUE(p.at_print.has_value());
    expect_box(*p.at_print, 12, kPrinting);
    expect_box(p.video(), 14, kClosing);
    // Line by line as stored, to the end mark; a line too long for the 69
    // columns after the margin prints from column 1 under a line of blanks.
    std::vector<std::string> expected;
    for (std::string_view line : crumb::text_document(prog.text())) {
      // The limit follows from the margin: 11 + 68 = 79 stays within the line, 11 + 69 = 80 fills
      // it, so the program's own line end then yields an extra empty line, and from 70 characters
      // on the text no longer fits beside the margin.
      if (line.size() > 69) {
        expected.push_back(kMargin);
        expected.emplace_back(line);
      } else {
        expected.push_back(kMargin + std::string(line));
        if (line.size() == 69) expected.emplace_back();  // the printer ended it at column 80
      }
    }
    EXPECT_EQ(paper_lines(p.printed), expected);
    EXPECT_TRUE(p.printed.ends_with("\r\n"));
    EXPECT_EQ(p.printed.find('\f'), std::string::npos);
  }
  // The expected lines come from the same stored texts the programs print, so a text cut short
  // would still match itself; the fixed counts catch that.
  EXPECT_EQ(crumb::text_document(crumb::bread_machine_paper_text()).size(), 728u);
  EXPECT_EQ(crumb::text_document(crumb::program_help_text()).size(), 580u);
}

TEST(DocumentPrinter, LinesAsThe80ColumnPrinterLaysThemOut) {
  // l72 ends in 32 blanks and shows just 40 letters, yet it counts as 72 characters and moves to a
  // line of its own: trailing blanks take part in the length.
  const std::string l68(68, 'a'), l69(69, 'b'), l72 = std::string(40, 'c') + std::string(32, ' ');
  const std::string_view document[] = {"short", l68, l69, l72, "", "after"};
  Kitchen k;
  auto& p = k.platform();
  p.keys(" ");
  EXPECT_EQ(run_to_end(
                [&](dos::Platform& q) {
                  crumb::print_document(q, {document, {"", "", ""}});
                },
                p),
            switched_to("ovenhall"));
  EXPECT_EQ(p.printed, kMargin + "short\r\n" +              //
                           kMargin + l68 + "\r\n" +         // up to column 79
                           kMargin + l69 + "\r\n\r\n" +     // the printer ends it at 80: an empty line
                           kMargin + "\r\n" + l72 + "\r\n"  // too long: from column 1 of its own line
                           + kMargin + "\r\n" + kMargin + "after\r\n");
}

TEST(DocumentPrinter, EscBetweenTwoLinesStopsAfterACompleteLine) {
  struct Case {
    const char* what;
    std::vector<dos::Key> after_space;  // "" stands for a look that finds no key
    size_t lines;
  };
  const Case cases[] = {
      {"Esc at once", {dos::key_esc}, 1},
      {"Esc after four lines", {"", "", "", "", dos::key_esc}, 5},
      {"a key, then Esc: one line later", {"", "", "", "", "x", dos::key_esc}, 6},
      {"an arrow is dropped too", {dos::key_down, dos::key_esc}, 2},
  };
  const crumb::TextDocument document = crumb::text_document(crumb::bread_machine_paper_text());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kitchen k;
    auto& p = k.platform();
    p.keys(" ");
    for (const dos::Key& key : c.after_space) key.empty() ? p.idle() : p.key(key);
    EXPECT_EQ(run_to_end(crumb::print_bread_machine_document, p), switched_to("ovenhall"));
    // The key ahead of Esc must be gone as well, not left waiting for the hub.
    EXPECT_EQ(p.keys_left(), 0u);
    std::string expected;
    // This simple form fits as long as the first six lines of the document stay shorter than 69
    // characters; a longer one would need the layout rule of the whole printout.
    for (size_t i = 0; i < c.lines; ++i) expected += kMargin + std::string(document[i]) + "\r\n";
    EXPECT_EQ(p.printed, expected);
    expect_box(p.video(), 14, kClosing);
  }
}

TEST(DocumentPrinter, PrinterFaultOrMissingHubEndsWithThePlatformsReport) {
  for (const Program& prog : kPrograms) {
    SCOPED_TRACE(prog.name);
    Kitchen k;
    auto& p = k.platform();
    // The fault shows once something is printed, so the Space is needed to get past the prompt.
    p.printer_fault = dos::out_of_paper;
    p.keys(" ");
    EXPECT_EQ(run_to_end(prog.run, p), crumb::test::failed_with(dos::out_of_paper));

    Kitchen k2;
    k2.remove("ovenhall");
    auto& q = k2.platform();
    // Esc skips the printing and leads straight to the switch, which fails here. The closing box
    // is drawn before that attempt and so is still on the screen.
    q.key(dos::key_esc);
    EXPECT_EQ(run_to_end(prog.run, q), crumb::test::failed_with(dos::file_not_found));
    expect_box(q.video(), 14, kClosing);
  }
}
