/*
 * Checks how a machine code becomes an order of ingredient classes, and how that order arranges
 * the lines of a recipe. The order itself is compared slot by slot; the arranging is watched
 * through a callback that is given the index of a line as it is placed and answers whether to go
 * on. The returned print lines must agree with that sequence, also when the callback stops early
 * or the recipe is empty.
 */
#include "recipes/loading_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using crumb::MachineOrder;
using crumb::RecipeLineView;

namespace {

MachineOrder order_of(std::string_view code) {
  MachineOrder order;
  // A slot the call left unset would keep -1 and fail the comparison, instead of holding a chance
  // value.
  order.fill(-1);
  crumb::fill_machine_order(code, order);
  return order;
}

const MachineOrder kDak = {1, 2, 7, 6, 8, 3, 5, 13, 15, 4, 11, 10, 12, 9, 14, 16, 99};

// The indices placed, in placing order.
std::vector<int> placed(std::string_view code, const std::vector<RecipeLineView>& lines) {
  std::vector<int> shown;
  crumb::order_ingredients(code, lines, [&](int i) {
    shown.push_back(i);
    return true;
  });
  return shown;
}

// Flour twice, yeast, butter, water, and three classes that place nowhere.
const std::vector<RecipeLineView> kRecipe = {
    {"bread flour", 2, "3", "cups"}, {"water", 9, "1.25", "cups"}, {"lost", 0, "1", "tsp"},
    {"yeast", 1, "2", "tsps"},       {"butter", 4, "2", "tbsps"},  {"rye flour", 2, ".5", "cup"},
    {"odd", 17, "1", "tsp"},         {"half", 2.5f, "1", "tsp"},
};

}  // namespace

TEST(LoadingOrder, FourOrdersAndTheFallback) {
  const MachineOrder pan = {2, 7, 6, 8, 3, 5, 13, 15, 4, 11, 10, 12, 9, 14, 16, 1, 99};
  const MachineOrder toa = {1, 7, 6, 8, 3, 5, 13, 15, 4, 2, 11, 10, 12, 9, 14, 16, 99};
  const MachineOrder hit = {9, 11, 13, 10, 4, 12, 5, 3, 7, 6, 2, 8, 15, 14, 16, 1, 99};
  EXPECT_EQ(order_of("dak"), kDak);
  EXPECT_EQ(order_of("pan"), pan);
  EXPECT_EQ(order_of("toa"), toa);
  EXPECT_EQ(order_of("hit"), hit);
  // Codes match exactly: capitals, a trailing blank or an unknown code all give the "dak" order.
  for (std::string_view code : {"DAK", "Pan", "TOA", "hit ", "", "xyz"})
    EXPECT_EQ(order_of(code), kDak) << code;
  // Each order holds every class once.
  for (MachineOrder o : {kDak, pan, toa, hit}) {
    // The sort leaves out the seventeenth slot, the 99. Slot c - 1 must then hold class c, so a
    // repeated or absent class fails.
    std::sort(o.begin(), o.begin() + 16);
    for (int c = 1; c <= 16; ++c) EXPECT_EQ(o[static_cast<size_t>(c - 1)], c);
  }
}

TEST(LoadingOrder, ClassByClassThenFileOrder) {
  // Yeast first or last, flour after butter in "toa", liquids first in "hit".
  EXPECT_EQ(placed("dak", kRecipe), (std::vector<int>{3, 0, 5, 4, 1}));
  EXPECT_EQ(placed("pan", kRecipe), (std::vector<int>{0, 5, 4, 1, 3}));
  EXPECT_EQ(placed("toa", kRecipe), (std::vector<int>{3, 4, 0, 5, 1}));
  EXPECT_EQ(placed("hit", kRecipe), (std::vector<int>{1, 4, 0, 5, 3}));
  EXPECT_EQ(placed("Hit", kRecipe), placed("dak", kRecipe));
  EXPECT_TRUE(placed("pan", {}).empty());
}

TEST(LoadingOrder, PrintLinesFollowThePlacing) {
  const crumb::PrintLines out = crumb::order_ingredients("pan", kRecipe, [](int) { return true; });
  EXPECT_EQ(out.placed_count, 5);
  // Columns are name, measure, amount, while the recipe lines above give the amount before the
  // measure.
  const char* want[5][3] = {{"bread flour", "cups", "3"},
                            {"rye flour", "cup", ".5"},
                            {"butter", "tbsps", "2"},
                            {"water", "cups", "1.25"},
                            {"yeast", "tsps", "2"}};
  for (int i = 0; i < 5; ++i) {
    const crumb::PrintLine& l = out.lines[static_cast<size_t>(i)];
    EXPECT_EQ(l.ingredient_name, want[i][0]);
    EXPECT_EQ(l.measure, want[i][1]);
    EXPECT_EQ(l.amount, want[i][2]);
  }
  // Past placed_count the entries stay blank.
  EXPECT_EQ(out.lines[5].ingredient_name, "");

  EXPECT_EQ(crumb::order_ingredients("dak", {}, [](int) { return true; }).placed_count, 0);
}

TEST(LoadingOrder, LeavingAtAPageBreakStopsAtOnce) {
  int calls = 0;
  // The second call answers false, yet its line still counts as placed.
  const crumb::PrintLines out = crumb::order_ingredients("dak", kRecipe, [&](int) { return ++calls < 2; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(out.placed_count, 2);
}

TEST(LoadingOrder, FortyLinesAllShownAndAllPrinted) {
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back("item " + std::to_string(i));
  std::vector<RecipeLineView> lines;
  // Classes run 1 to 16 and repeat, so 1 to 8 get three lines and 9 to 16 get two.
  for (int i = 0; i < 40; ++i)
    lines.push_back({names[static_cast<size_t>(i)], static_cast<float>(i % 16 + 1), "1", "tsp"});
  int calls = 0;
  const crumb::PrintLines out = crumb::order_ingredients("dak", lines, [&](int) { return ++calls > 0; });
  EXPECT_EQ(calls, 40);
  EXPECT_EQ(out.placed_count, 40);
  // Yeast lines (classes 1) come first: items 0, 16 and 32.
  EXPECT_EQ(out.lines[0].ingredient_name, "item 0");
  EXPECT_EQ(out.lines[2].ingredient_name, "item 32");
}
