/*
 * Runs print_bread_machine_document as "crumbtxt"; the runner's result becomes the exit status.
 */
#include "docs/document_printer.h"
#include "platform/terminal/terminal_main.h"

int main() { return dos::run_as_program("crumbtxt", crumb::print_bread_machine_document); }
