/*
 * Runs title_screen as "ovengate" and passes the runner's result on as exit status.
 */
#include "docs/title_screen.h"
#include "platform/terminal/terminal_main.h"

int main() { return dos::run_as_program("ovengate", crumb::title_screen); }
