/*
 * Runs show_product_list as "bakelist" and returns the runner's result as exit status.
 */
#include "docs/product_list.h"
#include "platform/terminal/terminal_main.h"

int main() { return dos::run_as_program("bakelist", crumb::show_product_list); }
