// VRKMAINT: dates a new common block and hands it to the menu.

#include "common/program.h"

int main() {
  vorkel::CommonBlock block;
  block.cb_date = vorkel::Date::today().yymmdd();
  vorkel::exit_to_menu(block);
}
