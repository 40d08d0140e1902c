/*
 * Checks the hand-off record in RECSTAY.DAT from both sides. The writer's output is compared byte
 * for byte in two tests, and the reader must then give back an equal PrintHandoff. The last test
 * feeds the reader a missing file and files cut short, and compares the error number each one
 * raises.
 */
#include "recipes/print_handoff.h"

#include <gtest/gtest.h>

#include "tests/recipes/print_fixture.h"
#include "tests/support/kitchen.h"

using namespace crumb;

namespace {
// The size check is an ASSERT, which leaves this helper at once, so the loop never indexes past
// the end of b.lines.
void expect_same(const PrintHandoff& a, const PrintHandoff& b) {
  EXPECT_EQ(a.recipe_name, b.recipe_name);
  EXPECT_EQ(a.machine_format, b.machine_format);
  EXPECT_EQ(a.make, b.make);
  EXPECT_EQ(a.capacity_note, b.capacity_note);
  ASSERT_EQ(a.lines.size(), b.lines.size());
  for (size_t i = 0; i < a.lines.size(); ++i) {
    EXPECT_EQ(a.lines[i].ingredient_name, b.lines[i].ingredient_name) << i;
    EXPECT_EQ(a.lines[i].measure, b.lines[i].measure) << i;
    EXPECT_EQ(a.lines[i].amount, b.lines[i].amount) << i;
  }
  EXPECT_EQ(a.notes, b.notes);
}
}  // namespace

TEST(PrintHandoff, WrittenAndReadBack) {
  test::Kitchen k;
  PrintHandoff r = test::oat_bread();
  r.capacity_note = 2;
  // A fifth line whose measure is a single blank: the quotes keep it, so it must come back as one
  // blank and not as empty text.
  r.lines.push_back({"Salt", " ", "1"});
  write_print_handoff(k.platform(), r);
  EXPECT_EQ(k.get("RECSTAY.DAT"),
            "\"Honey Oat Bread\",3,5,2,\"Toastmaster\",2\r\n"
            "\"Dry yeast\",\"tsps\",\"1.5\"\r\n"
            "\"Bread flour\",\"cups\",\"3\"\r\n"
            "\"Honey\",\"tbsps\",\"2\"\r\n"
            "\"Butter\",\"oz\",\" 1.42\"\r\n"
            "\"Salt\",\" \",\"1\"\r\n"
            "\"Bake on light crust.\"\r\n"
            "\"Cool before slicing.\"\r\n");
  expect_same(read_print_handoff(k.platform()), r);
}

TEST(PrintHandoff, EmptyRecipeIsTheHeaderAlone) {
  test::Kitchen k;
  PrintHandoff r;
  r.recipe_name = "Plain";
  r.machine_format = 1;
  r.make = "OTHER";
  write_print_handoff(k.platform(), r);
  // The header holds name, format, ingredient count, note count, make and capacity note; with both
  // counts 0 no line follows it.
  EXPECT_EQ(k.get("RECSTAY.DAT"), "\"Plain\",1,0,0,\"OTHER\",0\r\n");
  expect_same(read_print_handoff(k.platform()), r);
}

// Forty placed ingredients, more than the old table of thirty: all kept.
TEST(PrintHandoff, EveryPlacedLineIsKept) {
  test::Kitchen k;
  PrintHandoff r;
  r.recipe_name = "Big";
  for (int i = 1; i <= 40; ++i) r.lines.push_back({"Item " + std::to_string(i), "tsp", "1"});
  write_print_handoff(k.platform(), r);
  expect_same(read_print_handoff(k.platform()), r);
}

TEST(PrintHandoff, ReaderFailures) {
  struct Case {
    const char* file;  // nullptr: missing
    int number;
  };
  // The header's counts decide how much is read: 1,2,0 promises two ingredient lines, so a file
  // with one runs out of input.
  const Case cases[] = {
      {nullptr, dos::file_not_found},
      {"", dos::input_past_end},
      {"\"R\",1,2,0,\"Regal\",0\r\n\"Salt\",\"tsp\",\"1\"\r\n", dos::input_past_end},  // a line missing
      {"\"R\",1,1,1,\"Regal\",0\r\n\"Salt\",\"tsp\",\"1\"\r\n", dos::input_past_end},  // a note missing
      {"\"R\",1,1,0,\"Regal\",0\r\n\"Salt\",\"tsp\"\r\n", dos::input_past_end},        // an item missing
      {"\"R\",1,1\r\n", dos::input_past_end},                                          // a short header
  };
  for (const Case& c : cases) {
    test::Kitchen k;
    if (c.file) k.put("RECSTAY.DAT", c.file);
    EXPECT_EQ(test::error_of([&] { read_print_handoff(k.platform()); }), c.number)
        << (c.file ? c.file : "(missing)");
  }
}
