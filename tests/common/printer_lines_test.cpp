#include "common/printer_lines.h"

#include <gtest/gtest.h>

#include "tests/support/kitchen.h"

using namespace crumb;

namespace {
std::string bl(int n) { return std::string(n, ' '); }
}  // namespace

TEST(PrinterLines, TabPadsOrEndsTheLine) {
  Printout out;
  print_text(out, "ab");
  print_tab(out, 3);  // the line holds 2: column 3 is next, nothing to pad
  print_text(out, "c");
  print_tab(out, 3);  // the line reaches column 3: a new line, padded
  print_text(out, "d");
  print_tab(out, 8);
  print_text(out, "e");
  end_line(out);
  EXPECT_EQ(out.bytes, "abc\r\n  d    e\r\n");
}

TEST(PrinterLines, LineOfEightyIsEndedByThePrinter) {
  Printout out;
  print_text(out, std::string(80, 'x'));
  end_line(out);
  print_line_at(out, 12, std::string(69, 'y'));  // 11 blanks and 69 fill the line
  print_text(out, std::string(100, 'z'));        // an empty line takes any text
  end_line(out);
  EXPECT_EQ(out.bytes, std::string(80, 'x') + "\r\n\r\n" + bl(11) + std::string(69, 'y') + "\r\n\r\n" +
                           std::string(80, 'z') + "\r\n" + std::string(20, 'z') + "\r\n");
}

TEST(PrinterLines, TextThatDoesNotFitStartsANewLine) {
  Printout out;
  print_line_at(out, 12, std::string(70, 'y'));  // the blanks' line ends first
  print_text(out, std::string(50, 'a'));
  print_text(out, std::string(30, 'b'));  // fits exactly, then the printer ends the line
  print_text(out, "c");
  end_line(out);
  EXPECT_EQ(out.bytes, bl(11) + "\r\n" + std::string(70, 'y') + "\r\n" + std::string(50, 'a') +
                           std::string(30, 'b') + "\r\nc\r\n");
}

TEST(PrinterLines, CommandsAreLinesOfTheirOwnAndCodesTakeNoColumn) {
  Printout out;
  print_command_line(out, "\x1b@");
  print_text(out, "ab");
  print_command_line(out, "\x0f");  // ends the started line first
  print_code(out,
             "\x1b"
             "E");
  print_text(out, std::string(80, 'x'));
  print_empty_lines(out, 2);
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
  print_text(out, "ab");
  send_printout(p, out);
  print_tab(out, 4);
  print_text(out, "c");
  end_line(out);
  send_printout(p, out);
  EXPECT_EQ(p.printed, "ab c\r\n");
  EXPECT_TRUE(out.bytes.empty());

  p.printer_fault = dos::out_of_paper;
  print_text(out, "d");
  EXPECT_EQ(test::error_of([&] { send_printout(p, out); }), dos::out_of_paper);
  EXPECT_EQ(p.printed, "ab c\r\n");
}
