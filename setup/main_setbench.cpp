/*
 * Runs the set-up task as the program named setbench.
 */
#include "platform/terminal/terminal_main.h"
#include "setup/setup_program.h"

int main() { return dos::run_as_program("setbench", crumb::run_setup_task); }
