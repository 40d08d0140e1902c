/*
 * Checks the disk forms of the recipe files and of the name list in both directions: structures
 * are written and compared with the raw text, and raw text is put on the test kitchen's disk and
 * read. A recipe file opens with ingredient count, note count and loaf size, followed by the
 * ingredient records and then the notes; BREAD.NAM holds a count and the names. Many cases have a
 * count that disagrees with what follows it, where the reader stops quietly at the end, fails with
 * input_past_end or refuses the count with subscript_range.
 */
#include "recipes/recipe_files.h"

#include <gtest/gtest.h>

#include "tests/support/kitchen.h"

using namespace crumb;
using crumb::test::error_of;
using crumb::test::Kitchen;

namespace {

// Each record is name, class, amount and measure; the class is a bare number, while the amount is
// quoted because it is kept as text.
constexpr char kThreeLines[] =
    "\"flour\",2,\"3\",\"cups\"\r\n"
    "\"salt\",3,\"1.5\",\"tsps\"\r\n"
    "\"yeast\",1,\"2\",\"tsps\"\r\n";

}  // namespace

TEST(RecipeFileName, FirstFourCharactersAndBrd) {
  EXPECT_EQ(recipe_file_name("Rye"), "Rye.BRD");
  EXPECT_EQ(recipe_file_name("White Bread"), "Whit.BRD");
  EXPECT_EQ(recipe_file_name("Whol"), "Whol.BRD");
  EXPECT_EQ(recipe_file_name("A"), "A.BRD");
}

// The full name is not in the file, so recipes whose names share their first four characters in
// any case also share one file, and the later write replaces the earlier. Whole Wheat and Whole
// Rye both end up in WHOL.BRD.
TEST(RecipeFileName, StemsSharedInAnyCaseShareOneFile) {
  Kitchen k;
  auto& p = k.platform();
  RecipeFile first;
  first.ingredient_count = 1;
  first.loaf_size = 1;
  first.ingredients[0] = {"wheat flour", 2, "3", "cups"};
  write_recipe_file(p, "Whole Wheat", first);
  RecipeFile second;
  second.loaf_size = 2;
  write_recipe_file(p, "Whole Rye", second);  // replaces the first on disk
  EXPECT_EQ(k.get("WHOL.BRD"), "0,0,2\r\n");
  RecipeFile back;
  read_recipe_file(p, "whole rye", back);
  EXPECT_EQ(back.loaf_size, 2);
  read_recipe_file(p, "WHOLE WHEAT", back);
  EXPECT_EQ(back.ingredient_count, 0);
}

TEST(MeasureKey, StoredTextForEachAnswer) {
  struct Case {
    const char* answer;
    const char* amount;
    std::optional<std::string_view> stored;
  };
  // The answer must be exactly one digit; a second digit or a leading blank gives nullopt. The
  // plural is for an amount above 1, so 1.0001 gives cups, while 1, an empty amount and 1/2 give
  // cup. Answer 0 stores a single blank, and xlg and sm keep their form at 2 and 3.
  const Case cases[] = {
      {"3", "1.5", "cups"},    {"3", ".5", "cup"},        {"1", "1", "tsp"},
      {"1", "2", "tsps"},      {"2", "1.25", "tbsps"},    {"4", "4", "ozs"},
      {"4", ".25", "oz"},      {"5", "2", "pinches"},     {"6", "1", "can"},
      {"6", "2", "cans"},      {"7", "2", "xlg"},         {"8", "1", "lg"},
      {"9", "3", "sm"},        {"0", "2", " "},           {"0", "", " "},
      {"3", "", "cup"},        {"3", "two", "cup"},       {"3", "1/2", "cup"},
      {"3", "1.0001", "cups"}, {"x", "1", std::nullopt},  {"12", "1", std::nullopt},
      {"", "1", std::nullopt}, {" 3", "1", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(measure_for_answer(c.answer, c.amount), c.stored) << c.answer << " " << c.amount;
}

TEST(RecipeFile, WritesAndReadsTheRecordForm) {
  Kitchen k;
  auto& p = k.platform();
  RecipeFile r;
  r.ingredient_count = 2;
  r.note_count = 1;
  r.loaf_size = 1.25;
  r.ingredients[0] = {"bread flour", 2, "2.5", "cups"};
  r.ingredients[1] = {"", 0, "", " "};
  r.notes[0] = "Knead, then rest, 10 min.";
  // Lies outside note_count, so the writer leaves it out and back.notes[1] is empty after the
  // read.
  r.notes[1] = "not counted";
  write_recipe_file(p, "Rye", r);
  EXPECT_EQ(k.get("RYE.BRD"),
            "2,1,1.25\r\n\"bread flour\",2,\"2.5\",\"cups\"\r\n\"\",0,\"\",\" \"\r\n\"Knead, then rest, 10 "
            "min.\"\r\n");
  RecipeFile back;
  read_recipe_file(p, "Rye", back);
  EXPECT_EQ(back.ingredient_count, 2);
  EXPECT_EQ(back.note_count, 1);
  EXPECT_EQ(back.loaf_size, 1.25f);
  EXPECT_EQ(back.ingredients[0].ingredient_name, "bread flour");
  EXPECT_EQ(back.ingredients[0].ingredient_class, 2);
  EXPECT_EQ(back.ingredients[0].amount, "2.5");
  EXPECT_EQ(back.ingredients[1].measure, " ");
  EXPECT_EQ(back.notes[0], "Knead, then rest, 10 min.");
  EXPECT_EQ(back.notes[1], "");
}

TEST(RecipeFile, ShortFilesReadAsTheirEndTestsAllow) {
  Kitchen k;
  auto& p = k.platform();
  RecipeFile r;
  r.ingredients[3] = {"left from before", 9, "1", "cup"};

  // Five ingredients announced, three there, no notes: no error, the count
  // stays and the entries not read are empty, not what an earlier recipe
  // left in the table (its lines would show as this recipe's).
  k.put("SHOR.BRD", std::string("5,0,1.5\r\n") + kThreeLines);
  read_recipe_file(p, "Short", r);
  EXPECT_EQ(r.ingredient_count, 5);
  EXPECT_EQ(r.ingredients[2].ingredient_name, "yeast");
  EXPECT_EQ(r.ingredients[3].ingredient_name, "");
  EXPECT_EQ(r.ingredients[3].ingredient_class, 0);
  // Written back, it holds the five records its count says again.
  write_recipe_file(p, "Short", r);
  // The count of 5 is written as it was read, so the two empty entries become records of their
  // own; such an entry has class 0 and an empty measure, not the single blank.
  EXPECT_EQ(k.get("SHOR.BRD"),
            std::string("5,0,1.5\r\n") + kThreeLines + "\"\",0,\"\",\"\"\r\n\"\",0,\"\",\"\"\r\n");

  // The same with notes announced: the first note runs past the end.
  k.put("SHOR.BRD", std::string("5,2,1.5\r\n") + kThreeLines);
  // Missing ingredients end their loop quietly, but the first announced note is then read with no
  // such allowance. In the next case only the second note is missing, and that passes.
  EXPECT_EQ(error_of([&] { read_recipe_file(p, "Short", r); }), dos::input_past_end);

  // Notes missing: the count stays, the missing notes are empty.
  r.notes[1] = "old note";
  k.put("SHOR.BRD", std::string("3,2,1.5\r\n") + kThreeLines + "\"one note\"\r\n");
  read_recipe_file(p, "Short", r);
  EXPECT_EQ(r.note_count, 2);
  EXPECT_EQ(r.notes[0], "one note");
  EXPECT_EQ(r.notes[1], "");

  // A record cut short at the very end of the file.
  k.put("SHOR.BRD", "2,0,1\r\n\"flour\",2,\"3\",\"cups\"\r\n\"salt\",3\r\n");
  // The end of the file is tolerated only between records: the second one has a name and a class
  // but no amount, and that fails.
  EXPECT_EQ(error_of([&] { read_recipe_file(p, "Short", r); }), dos::input_past_end);

  // Records after the last counted note are never read.
  k.put("SHOR.BRD", std::string("1,1,2\r\n") + kThreeLines);
  read_recipe_file(p, "Short", r);
  EXPECT_EQ(r.notes[0], "salt");  // the second record, read as a text item
  EXPECT_EQ(r.ingredient_count, 1);

  // A header alone is a recipe without ingredients and notes.
  k.put("SHOR.BRD", "0,0,1\r\n");
  read_recipe_file(p, "Short", r);
  EXPECT_EQ(r.ingredient_count, 0);

  k.remove("SHOR.BRD");
  EXPECT_EQ(error_of([&] { read_recipe_file(p, "Short", r); }), dos::file_not_found);
}

TEST(RecipeFile, CountsThatDoNotFitTheTablesAreError9) {
  Kitchen k;
  auto& p = k.platform();
  std::string forty_one;
  // Forty-one real records stand behind each header, so running out of data cannot be what fails.
  for (int i = 0; i < 41; ++i) forty_one += "\"flour\",2,\"1\",\"cup\"\r\n";
  // The tables take 40 ingredients and 10 notes; a fraction such as 2.5 is refused, not rounded.
  const std::string headers[] = {"41,0,1\r\n",  "0,11,1\r\n",  "-1,0,1\r\n",         "0,-2,1\r\n",
                                 "2.5,0,1\r\n", "0,1.5,1\r\n", "1000000000,0,1\r\n", "0,1E+09,1\r\n"};
  for (const std::string& header : headers) {
    k.put("OVER.BRD", header + forty_one);
    // A new r for each header, so that an empty first name shows the counts were checked before
    // any record was stored.
    RecipeFile r;
    EXPECT_EQ(error_of([&] { read_recipe_file(p, "Oversized", r); }), dos::subscript_range) << header;
    EXPECT_EQ(r.ingredients[0].ingredient_name, "") << header;  // nothing of the records was taken in
  }
  // Forty ingredients and ten notes fit.
  std::string forty(forty_one.substr(forty_one.find('\n') + 1));
  std::string ten_notes;
  for (int j = 0; j < 10; ++j) ten_notes += "\"note\"\r\n";
  k.put("OVER.BRD", "40,10,1\r\n" + forty + ten_notes);
  RecipeFile r;
  read_recipe_file(p, "Oversized", r);
  EXPECT_EQ(r.ingredients[39].ingredient_name, "flour");
  EXPECT_EQ(r.notes[9], "note");

  // The writer refuses the same counts before it writes anything.
  for (float count : {41.0f, -1.0f, 2.5f, 1e9f}) {
    RecipeFile w;
    w.ingredient_count = count;
    EXPECT_EQ(error_of([&] { write_recipe_file(p, "Never", w); }), dos::subscript_range);
    w.ingredient_count = 0;
    // Eleven is one more than the note table holds; -1 and 2.5 are wrong for either table and are
    // used as they are.
    w.note_count = count > 40 ? 11 : count;
    EXPECT_EQ(error_of([&] { write_recipe_file(p, "Never", w); }), dos::subscript_range);
  }
  // The check comes before the file is created, so not even an empty NEVE.BRD is left.
  EXPECT_FALSE(k.has("NEVE.BRD"));
}

TEST(RecipeNames, WritesAndReadsTheList) {
  Kitchen k;
  auto& p = k.platform();
  RecipeNameList list;
  list.recipe_count = 2;
  // The name table counts from 1; entry 0 is not written and stays empty after a read.
  list.recipe_names[1] = "Rye";
  list.recipe_names[2] = "Rye";  // no duplicate test
  list.recipe_names[3] = "not counted";
  write_recipe_names(p, list);
  EXPECT_EQ(k.get("BREAD.NAM"), "2\r\n\"Rye\"\r\n\"Rye\"\r\n");
  RecipeNameList back;
  EXPECT_EQ(read_recipe_names(p, back, NameListRead::exact_count), 2);
  EXPECT_EQ(back.recipe_names[2], "Rye");
  EXPECT_EQ(back.recipe_names[0], "");

  k.put("BREAD.NAM", "0\r\n");
  EXPECT_EQ(read_recipe_names(p, back, NameListRead::exact_count), 0);
  k.remove("BREAD.NAM");
  EXPECT_EQ(error_of([&] { read_recipe_names(p, back, NameListRead::first_200); }), dos::file_not_found);
}

TEST(RecipeNames, ShortListsFailOrStopByTheReadersRule) {
  Kitchen k;
  auto& p = k.platform();
  k.put("BREAD.NAM", "4\r\n\"One\"\r\n\"Two\"\r\n\"Three\"\r\n");
  RecipeNameList list;
  list.recipe_names[4] = "kept";
  EXPECT_EQ(error_of([&] { read_recipe_names(p, list, NameListRead::exact_count); }), dos::input_past_end);
  EXPECT_EQ(error_of([&] { read_recipe_names(p, list, NameListRead::first_200); }), dos::input_past_end);
  // stop_at_end returns the announced 4 though only three names were there, and entry 4 keeps its
  // former text: unlike read_recipe_file, this reader does not empty the entries it does not
  // reach.
  EXPECT_EQ(read_recipe_names(p, list, NameListRead::stop_at_end), 4);
  EXPECT_EQ(list.recipe_names[3], "Three");
  EXPECT_EQ(list.recipe_names[4], "kept");
  // Names after the counted ones are never read.
  k.put("BREAD.NAM", "1\r\n\"Uno\"\r\n\"Dos\"\r\n");
  EXPECT_EQ(read_recipe_names(p, list, NameListRead::exact_count), 1);
  EXPECT_EQ(list.recipe_names[1], "Uno");
  // "Two" is left from the earlier read, since a shorter list replaces only the entries it counts.
  EXPECT_EQ(list.recipe_names[2], "Two");
}

TEST(RecipeNames, CountsBeyondTheTable) {
  Kitchen k;
  auto& p = k.platform();
  std::string names;
  for (int n = 1; n <= 201; ++n) names += "\"Loaf " + std::to_string(n) + "\"\r\n";
  k.put("BREAD.NAM", "201\r\n" + names);
  RecipeNameList list;
  EXPECT_EQ(error_of([&] { read_recipe_names(p, list, NameListRead::exact_count); }), dos::subscript_range);
  EXPECT_EQ(error_of([&] { read_recipe_names(p, list, NameListRead::stop_at_end); }), dos::subscript_range);
  // The chooser's read takes the first 200 and keeps the count as read.
  EXPECT_EQ(read_recipe_names(p, list, NameListRead::first_200), 201);
  EXPECT_EQ(list.recipe_names[200], "Loaf 200");
  k.put("BREAD.NAM", "1E+09\r\n" + names);
  EXPECT_EQ(read_recipe_names(p, list, NameListRead::first_200), 1e9f);

  // -0.5 is refused under all three rules as well, so a count is not rounded to 0 before it is
  // tested.
  for (const char* count : {"-1", "2.5", "-0.5"}) {
    k.put("BREAD.NAM", std::string(count) + "\r\n" + names);
    for (NameListRead rule : {NameListRead::exact_count, NameListRead::first_200, NameListRead::stop_at_end})
      EXPECT_EQ(error_of([&] { read_recipe_names(p, list, rule); }), dos::subscript_range) << count;
  }
  list.recipe_count = 201;
  k.put("BREAD.NAM", "0\r\n");
  EXPECT_EQ(error_of([&] { write_recipe_names(p, list); }), dos::subscript_range);
  // The old list is still whole, because the count is tested before the file is replaced.
  EXPECT_EQ(k.get("BREAD.NAM"), "0\r\n");
}
