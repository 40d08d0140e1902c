#!/usr/bin/env python3
"""Writes the document programs' built-in texts from docs/text/ into docs/.

The sources are plain text, one line of the document a line:
- a line ending in "|" keeps the blanks before the "|" (the "|" is dropped);
  every other line loses its trailing blanks, so an editor cannot change a
  text by trimming it;
- "@blank" is an empty line, for runs of them that should stand out;
- "@page [label]" starts a page of 16 lines, "@page 15" one of 15 (the
  product list's prompt pages); a page is filled up with empty lines;
- "@line N" fills up with empty lines until the next line is line N, and
  "@end N" until the document holds N lines.

The handbook for paper is laid out here from the reader's pages, so the two
keep one wording: its title page comes from the contents page, and each of
its paper pages holds whole reader pages, one empty line between them.

Every text goes out in the storage form the programs read: pages as "16",
their lines and "stop"; printed documents as their lines and "stop".

Run from anywhere: tools/docs_text.py [FOLDER]; the texts go into docs/, or
into FOLDER when one is named (the tests write them there to compare).
"""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TEXT = ROOT / "docs" / "text"
OUT = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "docs"

SCREEN_WIDTH = 62  # a reader line drawn from column 10 ends by column 71
PRODUCT_WIDTH = 61
HELP_LONG_LINE = 72  # the one help line that prints from column 1

# The handbook on paper, per chapter: the paper pages, each as its first
# line number, the heading it opens with (None: the chapter's own heading on
# its first reader page) and how many reader pages it holds. The line after
# the last page is where the next chapter starts.
PAPER_TITLE_LINES = 70
PAPER_CHAPTERS = [
    [(71, None, 3), (139, "  Basic Bread Making (cont'd)", 3), (203, "  Basic Bread Making (cont'd)", 3)],
    [(269, None, 3), (335, "  What Is This Machine (cont'd)", 2)],
    [(396, None, 3), (464, "  Ingredient Information (cont'd)", 2), (529, "  Ingredient Information (cont'd)", 2)],
    [(594, None, 3)],
]
PAPER_CLOSING_FIRST = 675  # the last reader page of chapter 4, from its line 3
PAPER_CLOSING_SKIP = 2
PAPER_LINES = 728
# Where the contents page's lines go on the title page: (page line, paper line).
PAPER_TITLE_FROM_CONTENTS = [(1, 26), (2, 27), (6, 31), (9, 33), (10, 34), (11, 35), (12, 36)]


def source_lines(name):
    for raw in (TEXT / name).read_text(encoding="ascii").split("\n"):
        if raw.endswith("|"):
            yield raw[:-1]
        elif raw.strip() == "@blank":
            yield ""
        else:
            yield raw.rstrip()


def check_line(line, width, where):
    if len(line) > width:
        raise SystemExit(f"{where}: {len(line)} characters, at most {width}: {line!r}")
    if any(not (" " <= c <= "~") for c in line):
        raise SystemExit(f"{where}: not a plain printable line: {line!r}")
    if line == "stop":
        raise SystemExit(f"{where}: a line may not be the end mark")


def read_pages(name, width):
    """Returns [(label, rows, lines)] of the pages of a source."""
    pages = []
    for number, line in enumerate(source_lines(name), 1):
        if line.startswith("@page"):
            arg = line[5:].strip()
            rows = int(arg) if arg.isdigit() else 16
            pages.append(("" if arg.isdigit() else arg, rows, []))
            continue
        if not pages:
            if line:
                raise SystemExit(f"{name}:{number}: text before the first @page")
            continue
        check_line(line, width, f"{name}:{number}")
        pages[-1][2].append(line)
    result = []
    for label, rows, lines in pages:
        while lines and len(lines) > rows and lines[-1] == "":
            lines.pop()  # the file's own last newline
        if len(lines) > rows:
            raise SystemExit(f"{name}: page {label or len(result) + 1} holds {len(lines)} lines, at most {rows}")
        result.append((label, rows, lines + [""] * (rows - len(lines))))
    return result


def read_document(name):
    lines = []

    def fill_to(count, number, what):
        if len(lines) > count:
            raise SystemExit(f"{name}:{number}: {what} {count + 1}, but {len(lines)} lines stand before it")
        lines.extend([""] * (count - len(lines)))

    for number, line in enumerate(source_lines(name), 1):
        if line.startswith("@line "):
            fill_to(int(line[6:]) - 1, number, "the next line should be line")
        elif line.startswith("@end "):
            fill_to(int(line[5:]), number, "the document ends at line")
            return lines
        else:
            width = HELP_LONG_LINE if len(line) == HELP_LONG_LINE else SCREEN_WIDTH
            check_line(line, width, f"{name}:{number}")
            lines.append(line)
    raise SystemExit(f"{name}: no @end")


def paper_handbook(reader_pages):
    contents = reader_pages[0][2]
    chapters = []
    for label, _, lines in reader_pages:
        if label.startswith("chapter"):
            chapters.append([])
        if label == "closing":
            break
        if chapters:
            chapters[-1].append(lines)
    closing = chapters[-1][-1]

    paper = [""] * PAPER_TITLE_LINES
    for page_line, paper_line in PAPER_TITLE_FROM_CONTENTS:
        paper[paper_line - 1] = contents[page_line - 1]

    def fill_to(count):
        if len(paper) > count:
            raise SystemExit(f"paper handbook: {len(paper)} lines stand before line {count + 1}")
        paper.extend([""] * (count - len(paper)))

    for chapter, layout in zip(chapters, PAPER_CHAPTERS):
        taken = 0
        for first, heading, count in layout:
            fill_to(first - 1)
            if heading is not None:
                paper.extend([heading, ""])
            for k, page in enumerate(chapter[taken : taken + count]):
                if k:
                    paper.append("")
                paper.extend(page)
            taken += count
        expected = len(chapter) - (1 if chapter is chapters[-1] else 0)
        if taken != expected:
            raise SystemExit(f"paper handbook: a chapter of {expected} pages laid out as {taken}")
    fill_to(PAPER_CLOSING_FIRST - 1)
    paper.extend(closing[PAPER_CLOSING_SKIP:])
    fill_to(PAPER_LINES)
    return paper


def cpp_text(line):
    return '"' + line.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_cpp(file_name, what, source, function, items):
    body = "".join(f"    {cpp_text(item)},\n" for item in items)
    (OUT / file_name).write_text(
        f"// {what}, in their storage form. Written by tools/docs_text.py from\n"
        f"// {source}: change the text there and run the tool again.\n"
        '#include "docs/builtin_texts.h"\n'
        "\n"
        "namespace crumb {\n"
        "\n"
        "namespace {\n"
        "\n"
        "constexpr std::string_view kItems[] = {\n"
        f"{body}"
        "};\n"
        "\n"
        "}  // namespace\n"
        "\n"
        f"std::span<const std::string_view> {function}() {{ return kItems; }}\n"
        "\n"
        "}  // namespace crumb\n",
        encoding="ascii",
    )


def page_items(pages):
    items = []
    for _, _, lines in pages:
        items += ["16"] + lines + ["stop"]
    return items


def main():
    reader = read_pages("reader_pages.txt", SCREEN_WIDTH)
    products = read_pages("product_pages.txt", PRODUCT_WIDTH)
    help_lines = read_document("program_help.txt")
    write_cpp("reader_pages_text.cpp", "The reader's pages", "docs/text/reader_pages.txt", "reader_pages_text",
              page_items(reader))
    write_cpp("product_pages_text.cpp", "The product list's pages", "docs/text/product_pages.txt",
              "product_pages_text", page_items(products))
    write_cpp("bread_machine_paper_text.cpp", "The bread-machine handbook laid out for paper",
              "docs/text/reader_pages.txt", "bread_machine_paper_text", paper_handbook(reader) + ["stop"])
    write_cpp("program_help_text.cpp", "The program help for paper", "docs/text/program_help.txt",
              "program_help_text", help_lines + ["stop"])


if __name__ == "__main__":
    main()
