// The window in which the take-from or the apply-to lines of an adjustment are typed.
#pragma once

#include "common/console.h"
#include "common/window.h"
#include "yearend/adjustment.h"

namespace vorkel::yearend {

// What the operator asks for on leaving one of the entry's screens.
enum class ScreenExit { NextScreen, Save, Abort };

// What differs between the two sides.
struct LineWindowLook {
  Position corner;
  int colour = 0;
  std::string_view title;
  std::string_view next_screen_label;  // of F4
};

// One serves both sides, because what the last look-up found holds from one window to the next.
class LineWindow {
 public:
  LineWindow(Console& console, CommonBlock& block, CompanyRec& company)
      : console_(console), block_(block), company_(company) {}

  // Draws the window over the screen and lets the operator edit the table, from its first field.
  // Nothing is checked here.
  ScreenExit edit_table(const LineWindowLook& look, AdjTbl& table);

 private:
  enum class Field { Code, Enterprise, Description, Qty, Amount };
  enum class Action { Onward, Back, Stay, Delete, Top, Bottom, NextScreen, Save, Abort };

  void show_window();
  void display_adj_lines();
  void display_adj_line(int line);
  void show_key_line();

  Action enter_field();
  // `held` is the current line's own field, which a look-up may change.
  Action enter_code(const Text<6>& held);
  Action enter_number(auto& number, std::string_view shown_picture);
  Action map_line_key(Key key);

  bool look_up_requested() const { return request_ != CallMode::None; }
  // Each is false if a look-up has chosen nothing.
  bool take_account_code(const Text<6>& code);
  bool take_enterprise_code(const Text<6>& code);
  bool choose_account(const Text<6>& code);
  bool choose_enterprise();

  void move_onward();
  void move_back();
  void move_to(int line, Field field);

  bool in_code_field() const { return field_ == Field::Code || field_ == Field::Enterprise; }
  // Money in a bank belongs to no enterprise. This goes by the account chosen last, on any line.
  bool skips_enterprise() const { return last_chosen_.chart_type == ChartType::Bank; }
  AdjLine& current() { return (*table_)[line_]; }
  Position line_start(int line) const {
    return {look_.corner.row + 2 + line, look_.corner.column + 3};
  }
  Position position_of(Field field) const;

  Console& console_;
  CommonBlock& block_;
  CompanyRec& company_;
  ChartRec last_chosen_;
  // F1, F5 or F8 has asked for a look-up. It waits for the next code field that is left onward.
  CallMode request_ = CallMode::None;

  LineWindowLook look_;
  AdjTbl* table_ = nullptr;
  int line_ = 0;
  Field field_ = Field::Code;
};

}  // namespace vorkel::yearend
