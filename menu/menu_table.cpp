/*
 * Holds the menu bar's contents as constant data, which the pull-down menu draws and searches for
 * title letters.
 */
#include "menu/menu_table.h"

namespace crumb {

// Order matters: columns follow MenuIndex and items follow MenuCode. "Delete a Recipe" is item 4
// of column 2, so its pick returns 10 * 2 + 4 = 24.
const MenuTable menu_table = {{
    {"  Info ",
     {"Program Help      ", "The Bread Machine ", "More Programs     "},
     "Display Help/Information about The Crumbwell"},
    {"  Set-up  ",
     {"Check Info       ", "Personal Info    ", "Machine Set-up   ", "Recipe format    "},
     "Set-up, check, change or add information"},
    {"  Recipes  ",
     {"Read recipe files ", "Enter a Recipe    ", "Revise a Recipe   ", "Delete a Recipe   "},
     "Enter or read recipes for The Crumbwell"},
    {" Conversion  ", {"Conversion tables    ", "Convert measurements "}, "Conversion charts"},
    {"  Printshop  ",
     {"Recipe            ", "Conversion tables ", "Program Help      ", "The Bread Machine ",
      "Recipe Worksheet  "},
     "Printout any information contained within program"},
    {" DOS  ", {"EXIT to DOS  ", "SHELL to DOS "}, "EXIT program or execute a DOS function"},
    {},
}};

}  // namespace crumb
