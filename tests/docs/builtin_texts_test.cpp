/*
 * Checks the layout of the built-in texts: line counts, widths and the lines whose place matters.
 * pages_of and document_of first take the two storage forms apart into vectors of lines, which the
 * tests then index. Line numbers in the tables count from 1 and the vectors from 0, so line n is
 * lines[n - 1]. Two tests compare sources with each other: the paper handbook with the reader's
 * pages, and the program help with menu_table.
 */
#include "docs/builtin_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "menu/menu_table.h"

using namespace crumb;

namespace {

using Lines = std::vector<std::string_view>;
using Items = std::span<const std::string_view>;

// True for an empty line too. Only the space counts as blank; a tab does not.
bool blank(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Without this return, substr would be given npos as its start and throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string upper(std::string_view text) {
  std::string out(text);
  // toupper is undefined for negative values other than EOF, so a char that may be signed is cast
  // first.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The pages of a run in storage form: each "16", its lines, "stop". A
// malformed run fails the test and gives what was read up to the fault.
std::vector<Lines> pages_of(Items items) {
  std::vector<Lines> pages;
  size_t i = 0;
  while (i < items.size()) {
    EXPECT_EQ(items[i], "16") << "row count of page " << pages.size() + 1;
    if (items[i] != "16") return pages;
    Lines page;
    for (++i; i < items.size() && items[i] != "stop"; ++i) page.push_back(items[i]);
    EXPECT_LT(i, items.size()) << "page " << pages.size() + 1 << " has no end mark";
    // Steps over the "stop" to the next row count. If the end mark was missing, i is already the
    // size and becomes one more, which still ends the outer loop.
    ++i;
    pages.push_back(page);
  }
  return pages;
}

// The lines of a printed document: everything before its one end mark.
Lines document_of(Items items) {
  EXPECT_FALSE(items.empty());
  // EXPECT_FALSE lets the function go on, so an empty run has to leave here before back() and
  // end() - 1 are used.
  if (items.empty()) return {};
  EXPECT_EQ(items.back(), "stop");
  Lines lines(items.begin(), items.end() - 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "stop"), 0) << "a line is the end mark";
  return lines;
}

// Every line fits its width and holds plain printable characters only: a
// tab or a control character would move the printer's column.
void expect_plain_lines(const Lines& lines, size_t width, const std::string& where) {
  for (size_t k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE(where + ", line " + std::to_string(k + 1));
    EXPECT_LE(lines[k].size(), width) << lines[k];
    // Bytes above 126 fail in either case: where char is signed, those from 128 up are negative
    // and fall below the space.
    EXPECT_TRUE(std::all_of(lines[k].begin(), lines[k].end(), [](char c) { return c >= ' ' && c <= '~'; }))
        << lines[k];
  }
}

// One expected line of a page or document, counted from 1.
struct FixedLine {
  int line;
  std::string_view text;
};

// The listed lines stand where they are listed; every other line is blank.
void expect_only_lines(const Lines& lines, int first, int last, std::span<const FixedLine> fixed) {
  for (int n = first; n <= last; ++n) {
    SCOPED_TRACE("line " + std::to_string(n));
    const auto it = std::find_if(fixed.begin(), fixed.end(), [n](const FixedLine& f) { return f.line == n; });
    if (it != fixed.end())
      EXPECT_EQ(lines[n - 1], it->text);
    else
      EXPECT_TRUE(blank(lines[n - 1])) << lines[n - 1];
  }
}

// The paper's title page takes its lines from here by index, leaving out entries 3 and 8, "All
// Chapters" and "Exit to Main menu". Adding or moving an entry shifts those indices. Trailing
// blanks count in the comparison.
constexpr FixedLine kContentsPage[] = {
    {1, "                     THE BREAD MACHINE    "},
    {2, "                   (an electronic wonder)   "},
    {6, "                          CONTENTS                       "},
    {8, "                 0.   All Chapters"},
    {9, "                 1.   Basic bread making"},
    {10, "                 2.   What is this machine? "},
    {11, "                 3.   Ingredient information "},
    {12, "                 4.   Bread Machine tips   "},
    {13, "                 5.   Exit to Main menu"},
};

struct Chapter {
  std::string_view heading;
  int pages;
  int paper_line;  // where the heading stands in the handbook for paper
};

// The order is that of the reader's pages. 9 + 5 + 7 + 4 makes 25 chapter pages, and the contents
// and closing pages bring the total to 27.
constexpr Chapter kChapters[] = {
    {"                    BASIC BREAD MAKING                  ", 9, 71},
    {"                   WHAT IS THIS MACHINE ? ", 5, 269},
    {"                 INGREDIENT INFORMATION", 7, 396},
    {"                  BREAD MACHINE TIPS     ", 4, 594},
};

constexpr std::string_view kLastWord = "                 ***** THE LAST WORD ****                   ";
constexpr std::string_view kEnjoy = "                           ENJOY!                           ";

}  // namespace

TEST(ReaderPages, TwentySevenPagesOfSixteenLinesThatFitTheBox) {
  const std::vector<Lines> pages = pages_of(reader_pages_text());
  ASSERT_EQ(pages.size(), 27u);
  for (size_t p = 0; p < pages.size(); ++p) {
    EXPECT_EQ(pages[p].size(), 16u) << "page " << p + 1;
    expect_plain_lines(pages[p], 62, "page " + std::to_string(p + 1));
  }
}

TEST(ReaderPages, ContentsChaptersAndClosingPageStandWhereTheReaderLooks) {
  const std::vector<Lines> pages = pages_of(reader_pages_text());
  ASSERT_EQ(pages.size(), 27u);
  {
    SCOPED_TRACE("contents page");
    expect_only_lines(pages[0], 1, 16, kContentsPage);
  }
  // Index 0 is the contents page. Adding each chapter's page count gives starts at 1, 10, 15 and
  // 22, and leaves first at 26, the closing page.
  size_t first = 1;
  for (const Chapter& c : kChapters) {
    SCOPED_TRACE(std::string(c.heading));
    EXPECT_EQ(pages[first][0], c.heading);
    // A chapter's heading opens its first page only; the pages between hold text.
    for (int k = 0; k < c.pages; ++k) {
      EXPECT_FALSE(std::all_of(pages[first + k].begin(), pages[first + k].end(), blank)) << "page " << k + 1;
      if (k > 0) {
        EXPECT_NE(pages[first + k][0], c.heading);
      }
    }
    first += c.pages;
  }
  // Index 25 is the fourth and last page of the tips chapter (22 + 3), so the last word belongs to
  // that chapter and has no heading entry of its own.
  const Lines& last_word = pages[25];
  EXPECT_EQ(last_word[8], kLastWord);
  EXPECT_EQ(last_word[12], kEnjoy);
  {
    SCOPED_TRACE("closing page");
    const FixedLine closing[] = {{7, "                Loading Main program Module                "}};
    expect_only_lines(pages[26], 1, 16, closing);
  }
}

TEST(BreadMachinePaper, SevenHundredTwentyEightLinesLaidOutByTheTable) {
  const Lines paper = document_of(bread_machine_paper_text());
  ASSERT_EQ(paper.size(), 728u);
  expect_plain_lines(paper, 62, "paper");
  {
    SCOPED_TRACE("title page");
    const FixedLine title[] = {
        {26, kContentsPage[0].text}, {27, kContentsPage[1].text}, {31, kContentsPage[2].text},
        {33, kContentsPage[4].text}, {34, kContentsPage[5].text}, {35, kContentsPage[6].text},
        {36, kContentsPage[7].text},
    };
    expect_only_lines(paper, 1, 70, title);
  }
  for (const Chapter& c : kChapters) EXPECT_EQ(paper[c.paper_line - 1], c.heading);
  const FixedLine continued[] = {
      {139, "  Basic Bread Making (cont'd)"},     {203, "  Basic Bread Making (cont'd)"},
      {335, "  What Is This Machine (cont'd)"},   {464, "  Ingredient Information (cont'd)"},
      {529, "  Ingredient Information (cont'd)"},
  };
  for (const FixedLine& f : continued) {
    SCOPED_TRACE("line " + std::to_string(f.line));
    // As f.line counts from 1, index f.line - 2 is the line above the heading and index f.line the
    // line below it.
    EXPECT_EQ(paper[f.line - 1], f.text);
    EXPECT_TRUE(blank(paper[f.line - 2])) << "a continuation heading stands alone";
    EXPECT_TRUE(blank(paper[f.line])) << "a continuation heading is followed by a blank line";
  }
  EXPECT_EQ(paper[680], kLastWord);
  EXPECT_EQ(paper[684], kEnjoy);
  {
    SCOPED_TRACE("closing page, after ENJOY!");
    expect_only_lines(paper, 686, 728, {});
  }
}

// The paper handbook is the reader's four chapters, line for line: only
// blank lines and the continuation headings come between.
TEST(BreadMachinePaper, HoldsTheChaptersInTheReadersWording) {
  const std::vector<Lines> pages = pages_of(reader_pages_text());
  const Lines paper = document_of(bread_machine_paper_text());
  ASSERT_EQ(pages.size(), 27u);
  ASSERT_EQ(paper.size(), 728u);
  Lines screen_text, paper_text;
  for (size_t p = 1; p <= 25; ++p)
    for (std::string_view line : pages[p])
      if (!blank(line)) screen_text.push_back(line);
  for (size_t n = 71; n <= paper.size(); ++n)
    if (!blank(paper[n - 1]) && trimmed(paper[n - 1]).find("(cont'd)") == std::string_view::npos)
      paper_text.push_back(paper[n - 1]);
  // The lines go in untrimmed, so indentation and trailing blanks must agree as well as the words.
  EXPECT_EQ(paper_text, screen_text);
}

TEST(ProgramHelp, FiveHundredEightyLinesWithOneLongLine) {
  const Lines help = document_of(program_help_text());
  ASSERT_EQ(help.size(), 580u);
  int long_lines = 0;
  for (size_t k = 0; k < help.size(); ++k) {
    // Up to 62 columns is the ordinary case. The one longer line must be 72 wide with no more than
    // 62 columns of text, so only blanks run over.
    if (help[k].size() <= 62) continue;
    ++long_lines;
    SCOPED_TRACE("line " + std::to_string(k + 1));
    // A short text and blanks after it: it prints from column 1 of its own line.
    EXPECT_EQ(help[k].size(), 72u);
    EXPECT_NE(help[k].front(), ' ');
    EXPECT_LE(trimmed(help[k]).size(), 62u);
    EXPECT_EQ(help[k].back(), ' ');
  }
  EXPECT_EQ(long_lines, 1);
  // The wider limit lets the long line through; the loop above has already found the others to be
  // within 62.
  expect_plain_lines(help, 72, "help");
}

// Section headings are centred and underlined; the menu sections follow the
// menu bar and give every item of it a numbered paragraph.
TEST(ProgramHelp, DescribesTheMenuBarSectionBySection) {
  const Lines help = document_of(program_help_text());
  ASSERT_EQ(help.size(), 580u);
  struct Section {
    int line;
    std::string_view title;
  };
  // The first two sections have no menu. From index 2 on they follow the menu bar, so menu column
  // m belongs to sections[m + 2].
  const Section sections[] = {{69, "INTRODUCTION"}, {110, "HOW TO USE"}, {135, "INFO"},      {206, "SET-UP"},
                              {270, "RECIPES"},     {465, "CONVERSION"}, {493, "PRINTSHOP"}, {529, "DOS"}};
  for (const Section& s : sections) {
    SCOPED_TRACE(std::string(s.title));
    const std::string_view heading = help[s.line - 1], rule = trimmed(help[s.line]);
    EXPECT_EQ(heading.front(), ' ') << "centred by leading blanks";
    EXPECT_NE(upper(heading).find(s.title), std::string::npos) << heading;
    EXPECT_FALSE(rule.empty());
    // One of the two searches must find nothing, so the rule is all dashes or all underscores; a
    // mixture fails.
    EXPECT_TRUE(rule.find_first_not_of('-') == std::string_view::npos ||
                rule.find_first_not_of('_') == std::string_view::npos)
        << rule;
  }
  for (int m = 0; m < 6; ++m) {
    const MenuColumn& menu = menu_table[m];
    SCOPED_TRACE(std::string(menu.title));
    EXPECT_NE(upper(help[sections[m + 2].line - 1]).find(upper(trimmed(menu.title))), std::string::npos);
    const auto from = help.begin() + sections[m + 2].line;
    const auto to = m < 5 ? help.begin() + sections[m + 3].line - 1 : help.begin() + 541;
    // A column ends at its first empty item or after nine. Item 0 must appear as "1. " and its
    // name, filling a whole line from column 1, with upper and lower case treated alike.
    for (int i = 0; i < 9 && !menu.items[i].empty(); ++i) {
      const std::string paragraph = std::to_string(i + 1) + ". " + upper(trimmed(menu.items[i]));
      EXPECT_TRUE(std::any_of(from, to, [&](std::string_view line) { return upper(line) == paragraph; }))
          << paragraph;
    }
  }
  std::vector<int> continued;
  for (size_t k = 0; k < help.size(); ++k)
    if (help[k] == "RECIPES (cont'd)") continued.push_back(static_cast<int>(k + 1));
  ASSERT_EQ(continued.size(), 2u);
  for (int line : continued) {
    EXPECT_GT(line, 270);
    EXPECT_LT(line, 465);
    // Index line - 2 is the line just above the heading.
    EXPECT_TRUE(blank(help[line - 2])) << "line " << line << " opens a page";
  }
  const std::string_view end_rule = trimmed(help[541]);
  EXPECT_GE(end_rule.size(), 20u);
  // The rule may be drawn with any character, as long as it is the same one throughout.
  EXPECT_EQ(end_rule.find_first_not_of(end_rule.front()), std::string_view::npos) << end_rule;
  EXPECT_FALSE(std::all_of(help.begin() + 542, help.end(), blank)) << "the closing block holds text";
}

TEST(ProductPages, ThreeListPagesAndFourPromptPages) {
  const std::vector<Lines> pages = pages_of(product_pages_text());
  ASSERT_EQ(pages.size(), 7u);
  // Adds up the three list pages only, 3 * 16 = 48; the prompt pages after them are not part of
  // the printout.
  size_t printed = 0;
  for (size_t p = 0; p < 3; ++p) {
    EXPECT_EQ(pages[p].size(), 16u) << "page " << p + 1;
    expect_plain_lines(pages[p], 61, "page " + std::to_string(p + 1));
    EXPECT_FALSE(std::all_of(pages[p].begin(), pages[p].end(), blank)) << "page " << p + 1;
    printed += pages[p].size();
  }
  EXPECT_EQ(printed, 48u) << "the printout's lines";
  const FixedLine prompts[4][2] = {
      {{4, "             Would you like this list printed ?"}, {7, "                          (Y/N) "}},
      {{4, "             Align paper to top of page....                "},
       {7, "                 ....then press space-bar to print."}},
      {{4, "             Please hold on....  "}, {7, "                 ....printing is in progress. "}},
      {{4, "             Please hold on....                            "},
       {7, "                 ....loading Main menu module.   "}},
  };
  for (size_t p = 3; p < 7; ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    ASSERT_EQ(pages[p].size(), 15u);
    expect_only_lines(pages[p], 1, 15, prompts[p - 3]);
  }
}
