#include "common/printer_lines.h"

#include <gtest/gtest.h>

#include "tests/support/kitchen.h"

using namespace crumb;

namespace {
std::string bl(int n) { return std::string(n, ' '); }
}  // namespace

TEST(PrinterLines, TabPadsOrEndsTheLine) {
  Printout out;
  out.text("ab");
  out.tab(3);  // the line holds 2: column 3 is next, nothing to pad
  out.text("c");
  out.tab(3);  // the line reaches column 3: a new line, padded
  out.text("d");
  out.tab(8);
  out.text("e");
  out.end_line();
  EXPECT_EQ(out.bytes, "abc\r\n  d    e\r\n");
}

TEST(PrinterLines, LineOfEightyIsEndedByThePrinter) {
  Printout out;
  out.text(std::string(80, 'x'));
  out.end_line();
  out.line_at(12, std::string(69, 'y'));  // 11 blanks and 69 fill the line
  out.text(std::string(100, 'z'));        // an empty line takes any text
  out.end_line();
  EXPECT_EQ(out.bytes, std::string(80, 'x') + "\r\n\r\n" + bl(11) + std::string(69, 'y') + "\r\n\r\n" +
                           std::string(80, 'z') + "\r\n" + std::string(20, 'z') + "\r\n");
}

TEST(PrinterLines, TextThatDoesNotFitStartsANewLine) {
  Printout out;
  out.line_at(12, std::string(70, 'y'));  // the blanks' line ends first
  out.text(std::string(50, 'a'));
  out.text(std::string(30, 'b'));  // fits exactly, then the printer ends the line
  out.text("c");
  out.end_line();
  EXPECT_EQ(out.bytes, bl(11) + "\r\n" + std::string(70, 'y') + "\r\n" + std::string(50, 'a') +
                           std::string(30, 'b') + "\r\nc\r\n");
}

TEST(PrinterLines, CommandsAreLinesOfTheirOwnAndCodesTakeNoColumn) {
  Printout out;
  out.command_line({"\x1b@"});
  out.text("ab");
  out.command_line({"\x0f"});  // ends the started line first
  out.command(
      {"\x1b"
       "E"});
  out.text(std::string(80, 'x'));
  out.empty_lines(2);
  EXPECT_EQ(out.bytes,
            "\x1b@\r\nab\r\n\x0f\r\n\x1b"
            "E" +
                std::string(80, 'x') + "\r\n\r\n\r\n");
}

TEST(PrinterLines, SendHandsTheBytesToLpt1AndKeepsTheColumn) {
  test::Kitchen k;
  auto& p = k.platform();
  Printout out;
  send_printout(p, out);  // nothing collected: nothing sent
  out.text("ab");
  send_printout(p, out);
  out.tab(4);
  out.text("c");
  out.end_line();
  send_printout(p, out);
  EXPECT_EQ(p.printed, "ab c\r\n");
  EXPECT_TRUE(out.bytes.empty());

  p.printer_fault = dos::out_of_paper;
  out.text("d");
  EXPECT_EQ(test::error_of([&] { send_printout(p, out); }), dos::out_of_paper);
  EXPECT_EQ(p.printed, "ab c\r\n");
}
