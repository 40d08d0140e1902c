#!/usr/bin/env python3
"""Writes the first data set delivered with the suite into data/.

The files are in the record form the programs write: code page 437 bytes,
one record a line ended by CR LF, texts in double quotes, numbers bare in
their shortest form. The unit tests read every file back and write it again
with the programs' own writers, so the bytes here must match theirs.

Run from anywhere: tools/first_data.py
"""

from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"

# Ingredient classes as the entry screen numbers them.
YEAST, FLOUR, SALT, BUTTER, SPICE, DRY_FOOD, DRY_MILK, SUGAR = 1, 2, 3, 4, 5, 6, 7, 8
WATER, OIL, THICK, THIN, CHOPPED_START, CHOPPED_END, WHOLE_START, WHOLE_END = 9, 10, 11, 12, 13, 14, 15, 16

# (name, loaf size in pounds, ingredients as (name, class, amount, measure),
#  notes). Amounts are typed as bakers type them on the entry screen; the
# measure is what the entry screen stores for the key, plural when the
# amount's value is above 1.
RECIPES = [
    ("Basic White Bread", 1.5, [
        ("water", WATER, "1.25", "cups"),
        ("butter, softened", BUTTER, "2", "tbsps"),
        ("nonfat dry milk", DRY_MILK, "2", "tbsps"),
        ("sugar", SUGAR, "2", "tbsps"),
        ("salt", SALT, "1.5", "tsps"),
        ("bread flour", FLOUR, "3", "cups"),
        ("bread machine yeast", YEAST, "2", "tsps"),
    ], [
        "Water should feel just warm, about 80\u00b0F.",
        "Basic cycle, medium crust.",
        "Cool on a rack for an hour before slicing.",
    ]),
    ("Honey Whole Wheat", 2, [
        ("water", WATER, "1.5", "cups"),
        ("honey", THICK, ".33", "cup"),
        ("vegetable oil", OIL, "2", "tbsps"),
        ("whole wheat flour", FLOUR, "2", "cups"),
        ("bread flour", FLOUR, "2", "cups"),
        ("vital wheat gluten", DRY_FOOD, "2", "tbsps"),
        ("salt", SALT, "1.5", "tsps"),
        ("active dry yeast", YEAST, "2.25", "tsps"),
    ], [
        "Whole wheat cycle if your machine has one.",
        "Look at the dough after 5 minutes of kneading and",
        "add water a tablespoon at a time if it looks dry.",
    ]),
    ("Cinnamon Raisin Loaf", 1, [
        ("water", WATER, ".66", "cup"),
        ("butter", BUTTER, "1", "tbsp"),
        ("bread flour", FLOUR, "2", "cups"),
        ("brown sugar", SUGAR, "2", "tbsps"),
        ("dry milk", DRY_MILK, "1", "tbsp"),
        ("salt", SALT, ".75", "tsp"),
        ("ground cinnamon", SPICE, "1", "tsp"),
        ("nutmeg", SPICE, "2", "pinches"),
        ("active dry yeast", YEAST, "1.5", "tsps"),
        ("raisins", WHOLE_END, ".5", "cup"),
    ], [
        "Add the raisins at the signal, or 5 minutes",
        "before the kneading ends.",
        "Sweet cycle, light crust.",
    ]),
    ("Cheddar Onion Bread", 1.25, [
        ("water", WATER, ".75", "cup"),
        ("egg", THICK, "1", "lg"),
        ("butter", BUTTER, "1", "tbsp"),
        ("bread flour", FLOUR, "2.5", "cups"),
        ("sugar", SUGAR, "1", "tbsp"),
        ("salt", SALT, "1", "tsp"),
        ("dry mustard", SPICE, "1", "pinch"),
        ("onion, minced", CHOPPED_START, "1", "sm"),
        ("sharp cheddar, shredded", CHOPPED_END, "4", "ozs"),
        ("active dry yeast", YEAST, ".25", "oz"),
    ], [
        "One .25 oz packet of yeast is 2\u00bc teaspoons.",
        "Pat the minced onion dry on a paper towel.",
        "Add the cheese at the signal.",
    ]),
    ("Challah", 1.5, [
        ("water", WATER, ".5", "cup"),
        ("eggs", THICK, "2", "xlg"),
        ("egg yolk", THICK, "1", " "),
        ("vegetable oil", OIL, "2", "tbsps"),
        ("honey", THICK, ".25", "cup"),
        ("bread flour", FLOUR, "3", "cups"),
        ("salt", SALT, "1.5", "tsps"),
        ("bread machine yeast", YEAST, "2", "tsps"),
    ], [
        "Dough cycle. Braid the dough, let it rise for 45",
        "minutes and bake at 350\u00b0F for 25 to 30 minutes.",
        "Brush with beaten egg before it goes in the oven.",
    ]),
    ("Rye", 1.5, [
        ("water", WATER, "1", "cup"),
        ("molasses", THICK, "2", "tbsps"),
        ("vegetable oil", OIL, "1", "tbsp"),
        ("bread flour", FLOUR, "2", "cups"),
        ("rye flour", FLOUR, "1", "cup"),
        ("brown sugar", SUGAR, "1", "tbsp"),
        ("unsweetened cocoa", DRY_FOOD, "1", "tbsp"),
        ("salt", SALT, "1.5", "tsps"),
        ("caraway seeds", WHOLE_START, "1", "tbsp"),
        ("active dry yeast", YEAST, "2", "tsps"),
    ], [
        "Rye dough is sticky; do not add more flour.",
        "The cocoa is for colour only.",
    ]),
    ("Evaporated Milk Bread", 2, [
        ("evaporated milk (5 oz)", THIN, "2", "cans"),
        ("water", WATER, ".25", "cup"),
        ("butter", BUTTER, "2", "tbsps"),
        ("sugar", SUGAR, "2", "tbsps"),
        ("salt", SALT, "2", "tsps"),
        ("bread flour", FLOUR, "4", "cups"),
        ("active dry yeast", YEAST, "2.25", "tsps"),
    ], [
        "Warm the milk and the water together to 80\u00b0F.",
    ]),
    ("Green Chili Corn Bread", 1, [
        ("buttermilk", THIN, ".66", "cup"),
        ("butter", BUTTER, "1", "tbsp"),
        ("bread flour", FLOUR, "1.75", "cups"),
        ("yellow cornmeal", DRY_FOOD, ".33", "cup"),
        ("sugar", SUGAR, "1", "tbsp"),
        ("salt", SALT, ".75", "tsp"),
        ("chili powder", SPICE, ".5", "tsp"),
        ("green chilies, drained", CHOPPED_END, "1", "can"),
        ("active dry yeast", YEAST, "1.5", "tsps"),
    ], [
        "A 4 oz can of diced green chilies, drained well.",
        "Add the chilies at the signal.",
    ]),
    ("Harvest Grain Bread", 2, [
        ("water", WATER, "1.25", "cups"),
        ("honey", THICK, "3", "tbsps"),
        ("vegetable oil", OIL, "2", "tbsps"),
        ("bread flour", FLOUR, "2", "cups"),
        ("whole wheat flour", FLOUR, "1", "cup"),
        ("rolled oats", DRY_FOOD, ".5", "cup"),
        ("wheat germ", DRY_FOOD, "2", "tbsps"),
        ("nonfat dry milk", DRY_MILK, "3", "tbsps"),
        ("brown sugar", SUGAR, "1", "tbsp"),
        ("salt", SALT, "1.5", "tsps"),
        ("vital wheat gluten", DRY_FOOD, "1", "tbsp"),
        ("flax seeds", WHOLE_START, "2", "tbsps"),
        ("active dry yeast", YEAST, "2.5", "tsps"),
        ("sunflower seeds", WHOLE_END, ".33", "cup"),
        ("walnuts, chopped", CHOPPED_END, ".25", "cup"),
    ], [
        "Whole wheat cycle, medium crust.",
        "Add the sunflower seeds and walnuts at the signal.",
        "A tall loaf: let it cool an hour before slicing.",
    ]),
]

PERSON = ["Ruth", "Duluth", 15, "Y", "R"]
MACHINE = ["Panasonic", 1.5, "yes", "yes", "solid", "BM-150", "0412-7781", "Corner Hardware", "11/14/93",
           "$129.95", "11/14/94"]
CARD = [3, "8.5 x 11 sheet"]
HANDOFF = [2, 13]  # the Recipes menu, read a recipe


def number(x):
    """A number's record form: shortest text, no zero before the point."""
    text = repr(float(x)).rstrip("0").rstrip(".")
    if text.startswith("0."):
        text = text[1:]
    return text


def record(items):
    return ",".join('"%s"' % i if isinstance(i, str) else number(i) for i in items) + "\r\n"


def write(name, records):
    (DATA / name).write_bytes("".join(record(r) for r in records).encode("cp437"))


def file_stem(recipe_name):
    return recipe_name[:4].rstrip(" ").upper()


def main():
    DATA.mkdir(exist_ok=True)
    stems = [file_stem(name) for name, _, _, _ in RECIPES]
    assert len(set(stems)) == len(stems), "every recipe has a file of its own"
    write("CHECK.NUM", [HANDOFF])
    write("PERSON.INF", [PERSON])
    write("BMACH.INF", [MACHINE])
    write("CARD.FRM", [CARD])
    write("BREAD.NAM", [[len(RECIPES)]] + [[name] for name, _, _, _ in RECIPES])
    for (name, size, lines, notes), stem in zip(RECIPES, stems):
        write(stem + ".BRD", [[len(lines), len(notes), size]] + [list(l) for l in lines] + [[n] for n in notes])


if __name__ == "__main__":
    main()
