/*
 * Runs the recipe task as a terminal program and returns its result.
 */
#include "platform/terminal/terminal_main.h"
#include "recipes/recipe_program.h"

int main() { return dos::run_as_program("loafdesk", crumb::run_recipe_task); }
