/*
 * Runs read_bread_machine_document as "panfacts"; the runner's result becomes the exit status.
 */
#include "docs/document_reader.h"
#include "platform/terminal/terminal_main.h"

int main() { return dos::run_as_program("panfacts", crumb::read_bread_machine_document); }
