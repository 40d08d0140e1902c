/*
 * Runs print_program_help as "guidepan"; the runner's result becomes the exit status.
 */
#include "docs/document_printer.h"
#include "platform/terminal/terminal_main.h"

int main() { return dos::run_as_program("guidepan", crumb::print_program_help); }
