// One program delivered twice: a built-in document printed on LPT1 after a
// start prompt, then the hub again. crumbtxt prints the bread-machine
// handbook, guidepan the program help.
#pragma once

#include <string_view>

#include "docs/text_page.h"
#include "platform/platform.h"

namespace crumb {

// What sets the two programs apart: the document and the prompt's lines.
struct DocumentPrintout {
  TextDocument document;
  std::string_view prompt_lines[3];  // rows 12, 14 and 16
};

// Space prints the document, a line at a time from column 12, and Esc
// between two lines stops it; Esc at the prompt prints nothing. Either way
// the closing box, then the hub.
void print_document(dos::Platform& platform, const DocumentPrintout& printout);

// The two programs.
void print_bread_machine_document(dos::Platform& platform);
void print_program_help(dos::Platform& platform);

}  // namespace crumb
