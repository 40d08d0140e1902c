#include "docs/document_printer.h"

#include "common/print_dialogue.h"
#include "common/print_prompt_box.h"
#include "common/printer_lines.h"
#include "docs/builtin_texts.h"

namespace crumb {

namespace {

constexpr int kPrintColumn = 12;

constexpr std::string_view kPrintingLines[] = {
    "          Printing in progress......",
    "                    Please hold on...........       ",
    "                         <ESC> to quit printing.",
};
constexpr std::string_view kClosingLines[] = {
    "          Loading Main Program Module ",
    "                    Please hold on...........       ",
};

// True when Esc is waiting; any other key waiting is dropped.
bool esc_pressed(dos::Platform& p) { return p.key_waiting() && p.inkey() == dos::key_esc; }

// The lines up to the end or up to an Esc between two of them, each sent
// as it is printed (to a print command they are still one job).
void send_lines(dos::Platform& p, TextDocument document) {
  Printout out;
  for (std::string_view line : document) {
    out.line_at(kPrintColumn, line);
    send_printout(p, out);
    if (esc_pressed(p)) break;
  }
}

}  // namespace

void print_document(dos::Platform& p, const DocumentPrintout& printout) {
  run_print_dialogue(p, {.ask = [&] { print_prompt_box(p, printout.prompt_lines, 12); },
                         .printing = [&] { print_prompt_box(p, kPrintingLines, 12); },
                         .print = [&] { send_lines(p, printout.document); }});
  print_prompt_box(p, kClosingLines, 14);
  p.switch_program("ovenhall");
}

void print_bread_machine_document(dos::Platform& p) {
  print_document(
      p, {text_document(bread_machine_paper_text()),
          {"          Align Top of Paper .......", "                    Press Space Bar..........       ",
           "                       ESC to abort printing."}});
}

void print_program_help(dos::Platform& p) {
  print_document(p, {text_document(program_help_text()),
                     {"          Align top of paper......", "                    Press Space-Bar..........",
                      "                        ESC to abort printing."}});
}

}  // namespace crumb
