/*
 * Hands the hub's main loop to the platform's program runner.
 */
#include "menu/hub_program.h"
#include "platform/terminal/terminal_main.h"

int main() { return dos::run_as_program("ovenhall", crumb::run_ovenhall); }
