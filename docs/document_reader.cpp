#include "docs/document_reader.h"

#include <iterator>
#include <optional>
#include <vector>

#include "docs/builtin_texts.h"
#include "docs/text_page.h"

namespace crumb {

namespace {

// The reader's pages in order: the contents page, then the chapters' pages
// chapter after chapter, then the closing page.
constexpr int kChapterPages[] = {9, 5, 7, 4};
constexpr int kChapters = static_cast<int>(std::size(kChapterPages));
constexpr int kContentsPage = 0;
constexpr int kPageTop = 5;

constexpr int first_page_of(int chapter) {
  int page = 1;
  for (int c = 1; c < chapter; ++c) page += kChapterPages[c - 1];
  return page;
}
constexpr int kClosingPage = first_page_of(kChapters + 1);

// What the reader goes on with. A jump replaces the sequence in progress,
// so the program runs as one loop over these and nothing piles up.
enum class Step { contents, all_chapters, chapter, close };
struct Next {
  Step step;
  int chapter = 0;
};

struct Reader {
  dos::Platform& platform;
  std::vector<TextPage> pages;
  int all_chapters = 0;
  int plain_border = 0;
  int closing_page = 0;
};

// Only the exact characters have a meaning; every other key, an extended
// one too (taken as one key), just turns the page.
std::optional<Next> handle_reader_key(const dos::Key& key) {
  if (key == dos::key_esc || key == "5") return Next{Step::close};
  if (key == "0") return Next{Step::all_chapters};
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '4') return Next{Step::chapter, key[0] - '0'};
  return std::nullopt;
}

// Shows the page; on the closing page the hub follows at once, on any
// other the key read says where to go, if anywhere.
std::optional<Next> show_page(Reader& r, int page) {
  const bool plain = r.plain_border == 1;
  show_text_page(r.platform, r.pages.at(page), kPageTop, plain ? kNoHint : kPressAKey,
                 plain ? kNoHint : kEscToExit);
  if (r.closing_page == 1) r.platform.switch_program("ovenhall");
  return handle_reader_key(r.platform.wait_key());
}

Next show_contents(Reader& r) {
  r.all_chapters = 0;
  r.plain_border = 1;
  return show_page(r, kContentsPage).value_or(Next{Step::all_chapters});
}

Next start_all_chapters(Reader& r) {
  r.plain_border = 0;
  r.all_chapters = 1;
  return {Step::chapter, 1};
}

Next show_chapter(Reader& r, int chapter) {
  r.plain_border = 0;
  const int first = first_page_of(chapter);
  for (int page = first; page < first + kChapterPages[chapter - 1]; ++page)
    if (std::optional<Next> jump = show_page(r, page)) return *jump;
  if (chapter < kChapters && r.all_chapters == 1) return {Step::chapter, chapter + 1};
  return {Step::contents};
}

// The closing page, then the hub: the switch ends the program.
void close_reader(Reader& r) {
  r.closing_page = 1;
  r.plain_border = 1;
  show_page(r, kClosingPage);
}

}  // namespace

void read_bread_machine_document(dos::Platform& p) {
  Reader r{.platform = p, .pages = text_pages(reader_pages_text())};
  Next next{Step::contents};
  for (;;) {
    switch (next.step) {
      case Step::contents:
        next = show_contents(r);
        break;
      case Step::all_chapters:
        next = start_all_chapters(r);
        break;
      case Step::chapter:
        next = show_chapter(r, next.chapter);
        break;
      case Step::close:
        close_reader(r);
        return;
    }
  }
}

}  // namespace crumb
