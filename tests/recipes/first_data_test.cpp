// The first data set delivered in data/: every file reads with the
// programs' own readers and is byte for byte what their writers write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "common/handoff.h"
#include "common/number_text.h"
#include "common/setup_records.h"
#include "recipes/recipe_files.h"
#include "recipes/rescaling.h"
#include "tests/support/kitchen.h"

using namespace crumb;
using crumb::test::Kitchen;

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

TEST(FirstData, SetUpRecordsAndHandoffReadAndRewriteUnchanged) {
  Kitchen k;
  k.put_all_data();
  auto& p = k.platform();

  const HandoffRecord handoff = read_handoff(p, "check.num");
  EXPECT_EQ(handoff.menu_index, 2);
  EXPECT_EQ(handoff.task_code, task_read_recipe);
  const PersonalInfo person = read_personal_info(p);
  const MachineInfo machine = read_machine_info(p);
  const CardFormat card = read_card_format(p);
  EXPECT_EQ(machine.make, "Panasonic");
  EXPECT_EQ(machine.capacity_lb, 1.5f);
  EXPECT_EQ(card.format_number, medium_sheet);
  EXPECT_EQ(card.medium_name, "8.5 x 11 sheet");

  const std::string originals[] = {k.get("CHECK.NUM"), k.get("PERSON.INF"), k.get("BMACH.INF"),
                                   k.get("CARD.FRM")};
  write_handoff(p, handoff);
  write_personal_info(p, person);
  write_machine_info(p, machine);
  write_card_format(p, card);
  EXPECT_EQ(k.get("CHECK.NUM"), originals[0]);
  EXPECT_EQ(k.get("PERSON.INF"), originals[1]);
  EXPECT_EQ(k.get("BMACH.INF"), originals[2]);
  EXPECT_EQ(k.get("CARD.FRM"), originals[3]);
}

TEST(FirstData, EveryListedRecipeReadsAndIsWhatTheWriterWrites) {
  Kitchen k;
  k.put_all_data();
  auto& p = k.platform();
  RecipeNameList list;
  const float count = read_recipe_names(p, list, NameListRead::exact_count);
  ASSERT_GE(count, 6);
  const std::string name_list = k.get("BREAD.NAM");
  write_recipe_names(p, list);
  EXPECT_EQ(k.get("BREAD.NAM"), name_list);

  std::set<std::string> stems, measures;
  std::set<float> classes, sizes;
  for (int n = 1; n <= count; ++n) {
    const std::string& name = list.recipe_names[n];
    SCOPED_TRACE(name);
    const std::string file = upper(recipe_file_name(name));
    EXPECT_TRUE(stems.insert(file).second) << "each recipe in its own file";
    ASSERT_TRUE(k.has(file));
    RecipeFile recipe;
    read_recipe_file(p, name, recipe);
    EXPECT_GE(recipe.ingredient_count, 1);
    EXPECT_LE(recipe.ingredient_count, kMaxIngredients);
    EXPECT_LE(recipe.note_count, kMaxNotes);
    const float size = recipe.loaf_size;
    EXPECT_TRUE(size == 1 || size == 1.25f || size == 1.5f || size == 2) << size;
    sizes.insert(size);
    for (int i = 0; i < recipe.ingredient_count; ++i) {
      const IngredientLine& line = recipe.ingredients[i];
      EXPECT_GE(line.ingredient_class, 1);
      EXPECT_LE(line.ingredient_class, 16);
      classes.insert(line.ingredient_class);
      measures.insert(line.measure);
      // The measure is what the entry screen stores for one of its keys.
      bool from_a_key = false;
      for (char key = '0'; key <= '9'; ++key)
        from_a_key = from_a_key || measure_for_answer(std::string(1, key), line.amount) == line.measure;
      EXPECT_TRUE(from_a_key) << line.amount << " " << line.measure;
      EXPECT_GT(text_value(line.amount), 0) << line.amount;
      // Shown for the other size group, a spoon or cup amount is one the
      // tables rescale: a sample recipe never keeps its water while its
      // flour shrinks.
      static const std::set<std::string> spoons_and_cups{"tsp", "tsps", "tbsp", "tbsps", "cup", "cups"};
      if (spoons_and_cups.count(line.measure)) {
        std::string amount = line.amount, measure = line.measure;
        rescale_amount(size > 1.25f ? ScaleDirection::down : ScaleDirection::up, amount, measure);
        EXPECT_TRUE(amount != line.amount || measure != line.measure) << line.amount << " " << line.measure;
      }
    }
    // Read whole and written again, the file is unchanged: it holds exactly
    // the records its header counts.
    const std::string bytes = k.get(file);
    write_recipe_file(p, name, recipe);
    EXPECT_EQ(k.get(file), bytes);
  }
  EXPECT_EQ(sizes.size(), 4u);
  EXPECT_EQ(classes.size(), 16u);
  for (const MeasureText& m : kMeasureTexts) {
    EXPECT_TRUE(measures.count(std::string(m.singular))) << m.singular;
    EXPECT_TRUE(measures.count(std::string(m.plural))) << m.plural;
  }
}
