#include "docs/product_list.h"

#include <vector>

#include "common/print_dialogue.h"
#include "common/printer_lines.h"
#include "common/screen_text.h"
#include "docs/builtin_texts.h"
#include "docs/text_page.h"

namespace crumb {

namespace {

// The pages in order: two of products and the ordering page (printed),
// then the question, align, printing and closing pages.
enum class Page { products_1, products_2, ordering, question, align, printing, closing };
constexpr int kPrintedPages = 3;
constexpr int kNoWait = 7;  // the prompt mode of the pages after the list
constexpr int kPageTop = 5;
constexpr int kPrintColumn = 12;

struct ProductList {
  dos::Platform& platform;
  std::vector<TextPage> pages;
  int prompt_mode = 0;
};

// The page with its hint and its wait, as the prompt mode says.
void show_page(ProductList& list, Page page) {
  const bool wait = list.prompt_mode != kNoWait;
  show_text_page(list.platform, list.pages.at(static_cast<size_t>(page)), kPageTop,
                 wait ? kPressAKey : kNoHint, kNoHint);
  if (wait) list.platform.wait_key();  // any key, an extended one once
}

// Only the pages' lines reach paper: the row count and the end mark were
// taken off when the pages were read.
void send_product_pages(ProductList& list) {
  Printout out;
  for (int page = 0; page < kPrintedPages; ++page)
    for (std::string_view line : list.pages.at(page).text_lines) out.line_at(kPrintColumn, line);
  send_printout(list.platform, out);
}

}  // namespace

void show_product_list(dos::Platform& p) {
  ProductList list{.platform = p, .pages = text_pages(product_pages_text())};
  for (Page page : {Page::products_1, Page::products_2, Page::ordering}) show_page(list, page);
  list.prompt_mode = kNoWait;
  show_page(list, Page::question);
  if (is_yes(offered_key(p, "YyNn"))) {
    run_print_dialogue(p, {.ask = [&] { show_page(list, Page::align); },
                           .printing = [&] { show_page(list, Page::printing); },
                           .print = [&] { send_product_pages(list); },
                           .esc_leaves = false});
  }
  show_page(list, Page::closing);
  p.switch_program("ovenhall");
}

}  // namespace crumb
