/*
 * Turns an ingredient's amount and measure into those for a loaf of the other size group.
 * rescale_direction picks the way from the machine group and the loaf size, and rescale_amount
 * then runs three passes over the same two texts: the spoon and cup tables, a factor for ounces
 * and cans, and one step along the sizes. A text that fits no pass comes out unchanged. Many
 * results, such as 1/3 or 2+, are not amounts the tables look up, so a rescaled entry cannot be
 * relied on to scale back.
 */
#include "recipes/rescaling.h"

#include <cfloat>
#include <cmath>

#include "common/number_text.h"

namespace crumb {

namespace {

// One row a line, in comparing order.
// clang-format off
constexpr ScaleRule kDownTeaspoon[] = {
    {"tsps", "4", "tsps", "3"},
    {"tsps", "3.75", "tsps", "2.75+"},
    {"tsps", "3.5", "tsps", "2.75"},
    {"tsps", "3.25", "tsps", "2+"},
    {"tsps", "3", "tsps", "2"},
    {"tsps", "2.75", "tsps", "1.75+"},
    {"tsps", "2.5", "tsps", "1.5+"},
    {"tsps", "2.25", "tsps", "1.25"},
    {"tsps", "2", "tsp", "1"},
    {"tsps", "1.5", "tsp", "3/4"},
    {"tsps", "1.25", "tsp", "1/2+"},
    {"tsp", "1", "tsp", "1/2"},
    {"tsp", ".75", "tsps", "1/2"},
    {"tsp", ".5", "tsps", "1/4"},
    {"tsp", ".25", "tsps", "1/8"},
};

// The last row leaves the family: 1 tbsp becomes 2 tsps. The teaspoon block has already run by
// then, so the result stays; with the blocks the other way round it would be cut again to 1 tsp.
constexpr ScaleRule kDownTablespoon[] = {
    {"tbsps", "5", "tbsps", "4"},
    {"tbsps", "4.75", "tbsps", "3.5"},
    {"tbsps", "4.5", "tbsps", "3.25"},
    {"tbsps", "4.25", "tbsps", "3+"},
    {"tbsps", "4", "tbsps", "3"},
    {"tbsps", "3.75", "tbsps", "2.5+"},
    {"tbsps", "3.5", "tbsps", "2.5"},
    {"tbsps", "3.25", "tbsps", "2.25"},
    {"tbsps", "3", "tbsps", "2+"},
    {"tbsps", "2.75", "tbsps", "2"},
    {"tbsps", "2.5", "tbsps", "2"},
    {"tbsps", "2.25", "tbsps", "1.5+"},
    {"tbsps", "2", "tbsps", "1.5+"},
    {"tbsps", "1.75", "tbsp", "1+"},
    {"tbsps", "1.5", "tbsp", "1"},
    {"tbsps", "1.25", "tbsp", "1"},
    {"tbsp", "1", "tsps", "2"},
};

// Amounts are looked up as decimals, .33 for a third and .66 for two thirds, while results may be
// fractions or carry a plus sign.
constexpr ScaleRule kDownCup[] = {
    {"cups", "5", "cups", "4"},
    {"cups", "4.75", "cups", "3.66"},
    {"cups", "4.66", "cups", "3.5+"},
    {"cups", "4.5", "cups", "3.5"},
    {"cups", "4.33", "cups", "3.25"},
    {"cups", "4.25", "cups", "3+"},
    {"cups", "4", "cups", "3"},
    {"cups", "3.75", "cups", "2.66"},
    {"cups", "3.66", "cups", "2.5+"},
    {"cups", "3.5", "cups", "2.5"},
    {"cups", "3.33", "cups", "2.25"},
    {"cups", "3.25", "cups", "2+"},
    {"cups", "3", "cups", "2"},
    {"cups", "2.75", "cups", "1.66"},
    {"cups", "2.66", "cups", "1.5"},
    {"cups", "2.5", "cups", "1.33"},
    {"cups", "2.33", "cups", "1.25"},
    {"cups", "2.25", "cup", "1+"},
    {"cups", "2", "cup", "1"},
    {"cups", "1.75", "cup", ".66"},
    {"cups", "1.66", "cup", ".5+"},
    {"cups", "1.5", "cup", ".5"},
    {"cups", "1.33", "cup", ".25"},
    {"cups", "1.25", "cup", "2/3"},
    {"cup", "1", "cup", "1/2+"},
    {"cup", ".75", "cup", "1/3+"},
    {"cup", ".66", "cup", "1/3"},
    {"cup", ".5", "cup", "1/3"},
    {"cup", ".33", "cup", "1/4"},
    {"cup", ".25", "cup", "1/8"},
};

constexpr ScaleRule kUpCup[] = {
    {"cup", ".125", "cup", ".25"},
    {"cup", ".25", "cup", ".33"},
    {"cup", ".33", "cup", ".5"},
    {"cup", ".5", "cup", "1"},
    {"cup", ".66", "cups", "1.25"},
    {"cup", ".75", "cups", "1.33"},
    {"cup", "1", "cups", "2"},
    {"cups", "1.25", "cups", "2.33"},
    {"cups", "1.33", "cups", "2.5"},
    {"cups", "1.5", "cups", "2.66"},
    {"cups", "1.66", "cups", "2.75"},
    {"cups", "1.75", "cups", "3"},
    {"cups", "2", "cups", "3"},
    {"cups", "2.25", "cups", "3.25"},
    {"cups", "2.33", "cups", "3.33"},
    {"cups", "2.5", "cups", "3.5"},
    {"cups", "2.66", "cups", "3.66"},
    {"cups", "2.75", "cups", "3.75"},
    {"cups", "3", "cups", "4"},
    {"cups", "3.25", "cups", "4.33"},
    {"cups", "3.33", "cups", "4.5"},
    {"cups", "3.5", "cups", "4.66"},
    {"cups", "3.66", "cups", "4.75"},
    {"cups", "3.75", "cups", "5"},
    {"cups", "4", "cups", "5"},
    {"cups", "4.25", "cups", "5.25"},
    {"cups", "4.33", "cups", "5.5"},
    {"cups", "4.5", "cups", "5.66"},
    {"cups", "4.66", "cups", "5.75"},
    {"cups", "4.75", "cups", "6"},
};

// The first row lifts 2 tsps to 1 tbsp. The block ends at its first match, so the next row does
// not raise that result again to 1.25 tbsps.
constexpr ScaleRule kUpTablespoon[] = {
    {"tsps", "2", "tbsp", "1"},
    {"tbsp", "1", "tbsps", "1.25"},
    {"tbsp", "1.25", "tbsps", "1.5"},
    {"tbsp", "1.33", "tbsps", "1.75"},
    {"tbsps", "1.5", "tbsps", "2"},
    {"tbsps", "1.75", "tbsps", "2.25"},
    {"tbsps", "2", "tbsps", "2.5"},
    {"tbsps", "2.25", "tbsps", "2.75"},
    {"tbsps", "2.33", "tbsps", "3"},
    {"tbsps", "2.5", "tbsps", "3.25"},
    {"tbsps", "2.75", "tbsps", "3.5"},
    {"tbsps", "3", "tbsps", "3.75"},
    {"tbsps", "3.25", "tbsps", "4"},
    {"tbsps", "3.33", "tbsps", "4.25"},
    {"tbsps", "3.5", "tbsps", "4.5"},
    {"tbsps", "3.75", "tbsps", "4.75"},
    {"tbsp", "4", "tbsps", "5"},
};

constexpr ScaleRule kUpTeaspoon[] = {
    {"tsp", ".125", "tsps", ".25"},
    {"tsp", ".25", "tsps", ".5"},
    {"tsp", ".33", "tsps", ".75"},
    {"tsp", ".5", "tsps", "1"},
    {"tsp", ".66", "tsps", "1.25"},
    {"tsp", ".75", "tsps", "1.5"},
    {"tsp", "1", "tsps", "2"},
    {"tsps", "1.25", "tsps", "2.25"},
    {"tsps", "1.33", "tsp", "2.5"},
    {"tsps", "1.5", "tsp", "2.75"},
    {"tsps", "2.33", "tsp", "3.25"},
    {"tsps", "2.5", "tsps", "3.5"},
    {"tsps", "2.75", "tsps", "3.75"},
    {"tsps", "3", "tsps", "4"},
};
// clang-format on

constexpr ScaleBlock kDownBlocks[] = {kDownTeaspoon, kDownTablespoon, kDownCup};
// Teaspoons come last so that their results are not taken for input by the tablespoon block: 1 tsp
// becomes 2 tsps, which an earlier teaspoon block would hand on to become 1 tbsp.
constexpr ScaleBlock kUpBlocks[] = {kUpCup, kUpTablespoon, kUpTeaspoon};

struct SizeStep {
  std::string_view from, to;
};
constexpr SizeStep kDownSizes[] = {{"xlg", "lg"}, {"lg", "med"}};
constexpr SizeStep kUpSizes[] = {{"sm", "med"}, {"med", "lg"}, {"lg", "xlg"}};

// A product past the range of a single keeps the largest single of its sign.
float to_single(double x) {
  // Converting a double beyond float's range is undefined in C++, so the range is tested before
  // the cast.
  if (std::fabs(x) > FLT_MAX) return x > 0 ? FLT_MAX : -FLT_MAX;
  return static_cast<float>(x);
}

}  // namespace

std::span<const ScaleBlock> scale_down_rules() { return kDownBlocks; }
std::span<const ScaleBlock> scale_up_rules() { return kUpBlocks; }

ScaleDirection rescale_direction(CapacityGroup group, float loaf_size) {
  // Comparing floats with == holds here because 1, 1.25, 1.5 and 2 are exact in binary; any other
  // size gives no direction.
  if (group == group_small && (loaf_size == 1.5f || loaf_size == 2.0f)) return ScaleDirection::down;
  if (group == group_large && (loaf_size == 1.0f || loaf_size == 1.25f)) return ScaleDirection::up;
  return ScaleDirection::none;
}

void rescale_amount(ScaleDirection direction, std::string& amount, std::string& measure) {
  // The none case has to leave here, because below it would count as not down and be scaled up.
  if (direction == ScaleDirection::none) return;
  const bool down = direction == ScaleDirection::down;

  // Each block sees the entry as the blocks before it left it.
  for (const ScaleBlock& block : down ? scale_down_rules() : scale_up_rules()) {
    for (const ScaleRule& rule : block) {
      if (rule.measure_in == measure && rule.amount_in == amount) {
        measure = rule.measure_out;
        amount = rule.amount_out;
        // Ends this block only; the next block still runs. Without it a result could match a later
        // row: 4.5 cups would fall to 3.5, 2.5, 1.33, .25 and at last 1/8.
        break;
      }
    }
  }

  // No table yields these measures, so the amount is still the caller's text. Scaled down, 8 ozs
  // become about 5.68, and the measure word keeps its form.
  if (measure == "oz" || measure == "ozs" || measure == "can" || measure == "cans")
    amount = number_text(to_single(text_value(amount) * (down ? kScaleDownFactor : kScaleUpFactor)));

  for (const SizeStep& step :
       down ? std::span<const SizeStep>(kDownSizes) : std::span<const SizeStep>(kUpSizes)) {
    if (measure == step.from) {
      measure = step.to;
      // One step only: without the break, sm would go on through med and lg to xlg. A size with no
      // row for the direction stays, and the amount is not touched.
      break;
    }
  }
}

}  // namespace crumb
