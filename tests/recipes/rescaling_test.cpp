/*
 * Checks how an ingredient's amount and measure are changed for a smaller or larger loaf. kBlocks
 * repeats the six rule blocks as plain text; one test compares it with the program's tables and
 * another runs each row through rescale_amount. A direction applies its three blocks one after the
 * other, down from teaspoon to cup and up from cup to teaspoon, and this order matters because a
 * block can turn one measure into another. Ounces, cans and size measures follow rules outside the
 * tables, and rescale_direction decides whether there is anything to rescale.
 */
#include "recipes/rescaling.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using crumb::ScaleDirection;

namespace {

// Every row of every block, as "measure_in amount_in measure_out amount_out",
// in comparing order: three blocks down, then three blocks up.
const std::vector<std::vector<const char*>> kBlocks = {
    // down teaspoon
    {
        "tsps 4 tsps 3",
        "tsps 3.75 tsps 2.75+",
        "tsps 3.5 tsps 2.75",
        "tsps 3.25 tsps 2+",
        "tsps 3 tsps 2",
        "tsps 2.75 tsps 1.75+",
        "tsps 2.5 tsps 1.5+",
        "tsps 2.25 tsps 1.25",
        "tsps 2 tsp 1",
        "tsps 1.5 tsp 3/4",
        "tsps 1.25 tsp 1/2+",
        "tsp 1 tsp 1/2",
        "tsp .75 tsps 1/2",
        "tsp .5 tsps 1/4",
        "tsp .25 tsps 1/8",
    },
    // down tablespoon
    {
        "tbsps 5 tbsps 4",
        "tbsps 4.75 tbsps 3.5",
        "tbsps 4.5 tbsps 3.25",
        "tbsps 4.25 tbsps 3+",
        "tbsps 4 tbsps 3",
        "tbsps 3.75 tbsps 2.5+",
        "tbsps 3.5 tbsps 2.5",
        "tbsps 3.25 tbsps 2.25",
        "tbsps 3 tbsps 2+",
        "tbsps 2.75 tbsps 2",
        "tbsps 2.5 tbsps 2",
        "tbsps 2.25 tbsps 1.5+",
        "tbsps 2 tbsps 1.5+",
        "tbsps 1.75 tbsp 1+",
        "tbsps 1.5 tbsp 1",
        "tbsps 1.25 tbsp 1",
        "tbsp 1 tsps 2",
    },
    // down cup
    {
        "cups 5 cups 4",       "cups 4.75 cups 3.66", "cups 4.66 cups 3.5+", "cups 4.5 cups 3.5",
        "cups 4.33 cups 3.25", "cups 4.25 cups 3+",   "cups 4 cups 3",       "cups 3.75 cups 2.66",
        "cups 3.66 cups 2.5+", "cups 3.5 cups 2.5",   "cups 3.33 cups 2.25", "cups 3.25 cups 2+",
        "cups 3 cups 2",       "cups 2.75 cups 1.66", "cups 2.66 cups 1.5",  "cups 2.5 cups 1.33",
        "cups 2.33 cups 1.25", "cups 2.25 cup 1+",    "cups 2 cup 1",        "cups 1.75 cup .66",
        "cups 1.66 cup .5+",   "cups 1.5 cup .5",     "cups 1.33 cup .25",   "cups 1.25 cup 2/3",
        "cup 1 cup 1/2+",      "cup .75 cup 1/3+",    "cup .66 cup 1/3",     "cup .5 cup 1/3",
        "cup .33 cup 1/4",     "cup .25 cup 1/8",
    },
    // up cup
    {
        "cup .125 cup .25",    "cup .25 cup .33",     "cup .33 cup .5",      "cup .5 cup 1",
        "cup .66 cups 1.25",   "cup .75 cups 1.33",   "cup 1 cups 2",        "cups 1.25 cups 2.33",
        "cups 1.33 cups 2.5",  "cups 1.5 cups 2.66",  "cups 1.66 cups 2.75", "cups 1.75 cups 3",
        "cups 2 cups 3",       "cups 2.25 cups 3.25", "cups 2.33 cups 3.33", "cups 2.5 cups 3.5",
        "cups 2.66 cups 3.66", "cups 2.75 cups 3.75", "cups 3 cups 4",       "cups 3.25 cups 4.33",
        "cups 3.33 cups 4.5",  "cups 3.5 cups 4.66",  "cups 3.66 cups 4.75", "cups 3.75 cups 5",
        "cups 4 cups 5",       "cups 4.25 cups 5.25", "cups 4.33 cups 5.5",  "cups 4.5 cups 5.66",
        "cups 4.66 cups 5.75", "cups 4.75 cups 6",
    },
    // up tablespoon
    {
        "tsps 2 tbsp 1",
        "tbsp 1 tbsps 1.25",
        "tbsp 1.25 tbsps 1.5",
        "tbsp 1.33 tbsps 1.75",
        "tbsps 1.5 tbsps 2",
        "tbsps 1.75 tbsps 2.25",
        "tbsps 2 tbsps 2.5",
        "tbsps 2.25 tbsps 2.75",
        "tbsps 2.33 tbsps 3",
        "tbsps 2.5 tbsps 3.25",
        "tbsps 2.75 tbsps 3.5",
        "tbsps 3 tbsps 3.75",
        "tbsps 3.25 tbsps 4",
        "tbsps 3.33 tbsps 4.25",
        "tbsps 3.5 tbsps 4.5",
        "tbsps 3.75 tbsps 4.75",
        "tbsp 4 tbsps 5",
    },
    // up teaspoon
    {
        "tsp .125 tsps .25",
        "tsp .25 tsps .5",
        "tsp .33 tsps .75",
        "tsp .5 tsps 1",
        "tsp .66 tsps 1.25",
        "tsp .75 tsps 1.5",
        "tsp 1 tsps 2",
        "tsps 1.25 tsps 2.25",
        "tsps 1.33 tsp 2.5",
        "tsps 1.5 tsp 2.75",
        "tsps 2.33 tsp 3.25",
        "tsps 2.5 tsps 3.5",
        "tsps 2.75 tsps 3.75",
        "tsps 3 tsps 4",
    },
};

// The amounts stay text: outputs such as 2.75+ and 3/4 are not plain numbers, and inputs are
// matched by their spelling.
struct Row {
  std::string measure_in, amount_in, measure_out, amount_out;
};
// Splitting at blanks works because no measure or amount in kBlocks contains one.
Row parse(const char* text) {
  Row r;
  std::istringstream(text) >> r.measure_in >> r.amount_in >> r.measure_out >> r.amount_out;
  return r;
}

struct Entry {
  std::string amount, measure;
  // Compares both texts exactly, so .5 and 0.5 differ, and so do " 0" and "0".
  bool operator==(const Entry&) const = default;
};
// The quotes make a leading or trailing blank visible in a failure message.
std::ostream& operator<<(std::ostream& os, const Entry& e) {
  return os << '"' << e.amount << "\" \"" << e.measure << '"';
}
// Works on a copy, because rescale_amount changes amount and measure in place. An Entry names the
// amount first, while the rows of kBlocks start with the measure.
Entry rescaled(ScaleDirection d, Entry e) {
  crumb::rescale_amount(d, e.amount, e.measure);
  return e;
}

}  // namespace

TEST(Rescaling, TablesHoldEveryRowInOrder) {
  const std::span<const crumb::ScaleBlock> directions[2] = {crumb::scale_down_rules(),
                                                            crumb::scale_up_rules()};
  size_t rows = 0;
  for (int d = 0; d < 2; ++d) {
    ASSERT_EQ(directions[d].size(), 3u);
    for (int b = 0; b < 3; ++b) {
      // kBlocks has the down blocks at 0 to 2 and the up blocks at 3 to 5, so d = 1 and b = 2
      // gives 5, up teaspoon.
      const auto& want = kBlocks[static_cast<size_t>(d * 3 + b)];
      const crumb::ScaleBlock block = directions[d][static_cast<size_t>(b)];
      ASSERT_EQ(block.size(), want.size()) << "direction " << d << " block " << b;
      for (size_t i = 0; i < want.size(); ++i) {
        const Row r = parse(want[i]);
        EXPECT_EQ(block[i].measure_in, r.measure_in) << want[i];
        EXPECT_EQ(block[i].amount_in, r.amount_in) << want[i];
        EXPECT_EQ(block[i].measure_out, r.measure_out) << want[i];
        EXPECT_EQ(block[i].amount_out, r.amount_out) << want[i];
      }
      rows += want.size();
    }
  }
  // The down blocks have 15, 17 and 30 rows and the up blocks 30, 17 and 14; a row added to a
  // table has to be added to kBlocks and to this sum.
  EXPECT_EQ(rows, 123u);
}

// Each row gives its output after the whole direction has run: the block
// stops at its first match and no later block takes the entry again.
TEST(Rescaling, EveryRowGivesItsOutputAndNothingMore) {
  // Without the stop at the first match, 4 tsps would become 3 and then match the later rows for
  // 3, 2 and 1, ending at 1/2 tsp. If the teaspoon block ran after the tablespoon block on the way
  // down, 1 tbsp would become 2 tsps and then 1 tsp.
  for (size_t b = 0; b < kBlocks.size(); ++b) {
    const ScaleDirection d = b < 3 ? ScaleDirection::down : ScaleDirection::up;
    for (const char* text : kBlocks[b]) {
      const Row r = parse(text);
      EXPECT_EQ(rescaled(d, {r.amount_in, r.measure_in}), (Entry{r.amount_out, r.measure_out})) << text;
    }
  }
}

TEST(Rescaling, ExactTextAndChainedBlocks) {
  struct Case {
    ScaleDirection d;
    Entry in, out;
  };
  const auto down = ScaleDirection::down, up = ScaleDirection::up;
  // Table entries are looked up, not calculated: .5 cup has a row, but 0.5 cup has none and passes
  // unchanged, as does 2 cup, whose row says cups. On the way up, 1 tsp becomes 2 tsps only in the
  // last block, after the tablespoon block that would have made 1 tbsp of it. Size measures change
  // while their amount stays. 3E+38 times 1.29 would be about 3.87E+38, above the largest single,
  // and is held at that limit.
  const Case cases[] = {
      // The teaspoon block has run before the tablespoon block changes family.
      {down, {"2", "tsps"}, {"1", "tsp"}},
      {down, {"1", "tbsp"}, {"2", "tsps"}},
      {up, {"2", "tsps"}, {"1", "tbsp"}},
      {up, {"1", "tsp"}, {"2", "tsps"}},
      // Exact, case-sensitive text: no trimming, no numeric comparison.
      {down, {".5", "cup"}, {"1/3", "cup"}},
      {down, {"0.5", "cup"}, {"0.5", "cup"}},
      {down, {".50", "cup"}, {".50", "cup"}},
      {down, {" .5", "cup"}, {" .5", "cup"}},
      {down, {".5 ", "cup"}, {".5 ", "cup"}},
      {down, {"6", "cups"}, {"6", "cups"}},
      {down, {"2", "Cups"}, {"2", "Cups"}},
      {down, {"2", "cup"}, {"2", "cup"}},
      {up, {"1.25", "tbsp"}, {"1.5", "tbsps"}},
      {up, {"1.25", "tbsps"}, {"1.25", "tbsps"}},
      // Pinches, no measure and an empty measure never change.
      {down, {"1", "pinch"}, {"1", "pinch"}},
      {up, {"2", "pinches"}, {"2", "pinches"}},
      {down, {"2", " "}, {"2", " "}},
      {up, {"1", ""}, {"1", ""}},
      // Size measures: one step at most.
      {down, {"2", "xlg"}, {"2", "lg"}},
      {down, {"2", "lg"}, {"2", "med"}},
      {down, {"1", "med"}, {"1", "med"}},
      {down, {"1", "sm"}, {"1", "sm"}},
      {up, {"1", "sm"}, {"1", "med"}},
      {up, {"1", "med"}, {"1", "lg"}},
      {up, {"3", "lg"}, {"3", "xlg"}},
      {up, {"3", "xlg"}, {"3", "xlg"}},
      {up, {"3", "Lg"}, {"3", "Lg"}},
      // Ounces and cans: the product rounded to a single, as number_text.
      {down, {"4", "oz"}, {" 2.84", "oz"}},
      {up, {"2", "ozs"}, {" 2.58", "ozs"}},
      {down, {"1", "can"}, {" .71", "can"}},
      {up, {"1", "cans"}, {" 1.29", "cans"}},
      {down, {"", "oz"}, {" 0", "oz"}},
      {down, {"-2", "oz"}, {"-1.42", "oz"}},
      {down, {"1", "Oz"}, {"1", "Oz"}},
      // Past the range of a single: the largest single, no overflow.
      {up, {"3E+38", "oz"}, {" 3.402823E+38", "oz"}},
      // No direction: nothing changes.
      {ScaleDirection::none, {"2", "tsps"}, {"2", "tsps"}},
      {ScaleDirection::none, {"4", "oz"}, {"4", "oz"}},
      {ScaleDirection::none, {"2", "lg"}, {"2", "lg"}},
  };
  for (const Case& c : cases) EXPECT_EQ(rescaled(c.d, c.in), c.out) << c.in << (c.d == up ? " up" : " down");
}

TEST(Rescaling, OunceAndCanFactors) {
  // The factors are the singles nearest to .71 and 1.29, written out as doubles, so the comparison
  // is exact. A factor kept as a double .71 would fail here even where the rounded results below
  // looked the same.
  EXPECT_EQ(crumb::kScaleDownFactor, 0.709999978542327880859375);
  EXPECT_EQ(crumb::kScaleUpFactor, 1.28999996185302734375);
  struct Case {
    const char *amount, *down, *up;
  };
  // 1/2 is read only up to the slash, so it counts as 1 and gives .71; an empty amount counts as
  // 0. A result that is not negative has a blank in the sign's place, so 4 gives " 2.84".
  const Case cases[] = {
      {"1", " .71", " 1.29"},      {"2", " 1.42", " 2.58"},    {"3", " 2.13", " 3.87"},
      {"4", " 2.84", " 5.16"},     {"6", " 4.26", " 7.74"},    {"8", " 5.68", " 10.32"},
      {"12", " 8.52", " 15.48"},   {"16", " 11.36", " 20.64"}, {".5", " .355", " .645"},
      {"1.5", " 1.065", " 1.935"}, {"1/2", " .71", " 1.29"},   {"", " 0", " 0"},
  };
  for (const Case& c : cases) {
    // The four spellings take the same factor and come back unchanged: 2 oz going up is 2.58 oz,
    // and no plural is formed.
    for (const char* measure : {"oz", "ozs", "can", "cans"}) {
      EXPECT_EQ(rescaled(ScaleDirection::down, {c.amount, measure}), (Entry{c.down, measure}));
      EXPECT_EQ(rescaled(ScaleDirection::up, {c.amount, measure}), (Entry{c.up, measure}));
    }
  }
}

TEST(Rescaling, OnlyAcrossSizeGroups) {
  struct Case {
    float loaf_size;
    ScaleDirection small, large;
  };
  const auto none = ScaleDirection::none, down = ScaleDirection::down, up = ScaleDirection::up;
  // Loaf sizes 1 and 1.25 count as small, 1.5 and 2 as large, and only a choice of the other group
  // gives a direction. Sizes are matched by value, not by range: 1.75 lies between 1.5 and 2 but
  // gives none for both groups, and so does 1.2, close as it is to 1.25.
  const Case cases[] = {
      {1, none, up},       {1.25f, none, up}, {1.5f, down, none}, {2, down, none},
      {1.75f, none, none}, {0, none, none},   {1.2f, none, none}, {-1, none, none},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(crumb::rescale_direction(crumb::group_small, c.loaf_size), c.small) << c.loaf_size;
    EXPECT_EQ(crumb::rescale_direction(crumb::group_large, c.loaf_size), c.large) << c.loaf_size;
  }
}
