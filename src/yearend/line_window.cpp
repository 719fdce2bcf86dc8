/*
 * Runs a full-screen editor for a table of adjustment lines, held by pointer and changed in place.
 * The loop in edit_table reads one field, turns the key that ended it into an action, and then
 * moves, deletes or leaves with the exit the operator asked for. Description, quantity and amount
 * are typed straight into the line, but a code is typed into a copy and reaches the line by way of
 * a look-up, or when it is cleared. What the last account look-up found, and a look-up asked for
 * but not yet made, outlive the field and the window.
 */
#include "yearend/line_window.h"

#include <utility>

#include "common/picture.h"
#include "common/program.h"

namespace vorkel::yearend {
namespace {

constexpr int kWindowRows = 13;
constexpr int kWindowWidth = 74;
constexpr int kLastLine = kLinesInSeries - 1;

// Both count their columns from the start of a line.
constexpr std::pair<int, std::string_view> kColumnHeads[] = {
    {2, "Code"}, {11, "Entpr"}, {24, "Description"}, {42, "Quantity"}, {57, "Amount"}};
// Indexed by the order of Field, and one past each opening bracket in line_image: a code takes
// columns 1 to 6, its closing bracket 7, two spaces and the next bracket 8 to 10, so the
// enterprise starts at 11. The space after the last bracket puts the amount at 57.
constexpr int kFieldColumns[] = {1, 11, 21, 43, 57};

// Both quantity pictures are nine characters wide, so the brackets stay put whether the whole line
// is drawn or only the field just typed.
constexpr std::string_view kQuantityAsOffered = "-99999.99";
constexpr std::string_view kQuantityAsEntered = "--,--9.99";
constexpr std::string_view kAmountPicture = "$$$$,$$$.99";

std::string line_image(const AdjLine& line) {
  return "[" + std::string(line.adj_acct_code) + "]  [" + std::string(line.adj_ent_code) + "]  [" +
         std::string(line.adj_description) + "]  [" +
         edit(kQuantityAsOffered, line.adj_quantity.value()) + "]  [ " +
         edit(kAmountPicture, line.adj_amount.value()) + "]";
}

}  // namespace

ScreenExit LineWindow::edit_table(const LineWindowLook& look, AdjTbl& table) {
  look_ = look;
  table_ = &table;
  show_window();
  move_to(0, Field::Code);
  for (;;) {
    show_key_line();
    switch (enter_field()) {
      case Action::Onward: move_onward(); break;
      case Action::Back: move_back(); break;
      case Action::Stay: break;
      case Action::Delete:
        delete_adj_line(table, line_);
        display_adj_lines();
        break;
      case Action::Top: move_to(0, Field::Code); break;
      case Action::Bottom: move_to(kLastLine, Field::Amount); break;
      case Action::NextScreen: return ScreenExit::NextScreen;
      case Action::Save: return ScreenExit::Save;
      case Action::Abort: return ScreenExit::Abort;
    }
  }
}

void LineWindow::show_window() {
  draw_window({look_.corner.row, look_.corner.column, kWindowRows, kWindowWidth, look_.colour,
               look_.title});
  for (const auto& [column, head] : kColumnHeads) show(line_start(-1).right(column), head);
  display_adj_lines();
}

void LineWindow::display_adj_lines() {
  for (int line = 0; line <= kLastLine; ++line) display_adj_line(line);
}

void LineWindow::display_adj_line(int line) { show(line_start(line), line_image((*table_)[line])); }

void LineWindow::show_key_line() {
  using namespace key_label;
  const std::string_view next = look_.next_screen_label;
  console_.show_key_line(
      in_code_field()
          ? KeySlots{kHelp, kTop, "", next, kSearch, kDelete, kSave, kNextLine, kBottom, kAbort}
          : KeySlots{kHelp, kTop, "", next, "", "", kDelete, kNextLine, kBottom, kAbort});
}

Position LineWindow::position_of(Field field) const {
  return line_start(line_).right(kFieldColumns[static_cast<int>(field)]);
}

LineWindow::Action LineWindow::enter_number(auto& number, std::string_view shown_picture) {
  const Key key = accept(position_of(field_), number);
  show(position_of(field_), edit(shown_picture, number.value()));
  return map_line_key(key);
}

LineWindow::Action LineWindow::enter_field() {
  switch (field_) {
    case Field::Code: return enter_code(current().adj_acct_code);
    case Field::Enterprise: return enter_code(current().adj_ent_code);
    case Field::Qty: return enter_number(current().adj_quantity, kQuantityAsEntered);
    case Field::Amount: return enter_number(current().adj_amount, kAmountPicture);
    case Field::Description: break;
  }
  return map_line_key(accept(position_of(field_), current().adj_description));
}

// A typed code counts only once a look-up has found its account or enterprise. Otherwise the line's
// own code comes back, so that the screen never names one while the line holds another, and F9 does
// not save.
LineWindow::Action LineWindow::enter_code(const Text<6>& held) {
  Text<6> code = held;
  Action action = map_line_key(accept(position_of(field_), code));
  // Going onward always tries the code, since a look-up may be waiting; saving tries it only if it
  // has changed. Any other action drops what was typed.
  if (action == Action::Onward || (action == Action::Save && code != held)) {
    const bool taken = field_ == Field::Code ? take_account_code(code) : take_enterprise_code(code);
    // Only a save is held back by a look-up that chose nothing; Onward still leaves the field.
    if (action == Action::Save && !taken) action = Action::Stay;
  }
  // Since held refers to the line's own field, this shows what the line holds now, be it the code
  // just found, the old one or a blank.
  show(position_of(field_), held);
  return action;
}

bool LineWindow::take_account_code(const Text<6>& code) {
  AdjLine& line = current();
  // An empty code clears the account, unless a look-up was asked for, in which case it opens one.
  // A code that has not changed costs no look-up.
  if (code.blank() && !look_up_requested()) {
    line.adj_acct_code = "";
    line.adj_description = "";
    line.adj_account = {};
    show(position_of(Field::Description), line.adj_description);
  } else if (code != line.adj_acct_code || look_up_requested()) {
    return choose_account(code);
  }
  return true;
}

bool LineWindow::take_enterprise_code(const Text<6>& code) {
  AdjLine& line = current();
  if (code.blank() && !look_up_requested()) {
    line.adj_ent_code = "";
    line.adj_enterprise = kNoEnterprise;
  } else if (code != line.adj_ent_code || look_up_requested()) {
    return choose_enterprise();
  }
  return true;
}

LineWindow::Action LineWindow::map_line_key(Key key) {
  switch (key) {
    case Key::F1: request_ = CallMode::Select; return Action::Onward;
    case Key::F2: return Action::Top;
    case Key::F4: return Action::NextScreen;
    case Key::F6:
      // The answer replaces the key: F6 again deletes, Esc goes on to its own question, and an
      // answer that the code below does not name moves onward.
      key = console_.ask_to_confirm_delete();
      console_.show_key_line();
      break;
    default: break;
  }
  // These keys also act when they answer the question about deleting.
  switch (key) {
    case Key::F6: return Action::Delete;
    case Key::F9: return Action::Save;
    case Key::F10: return Action::Bottom;
    case Key::Up: return Action::Back;
    case Key::Esc: return console_.esc_confirm_box() == Key::Esc ? Action::Abort : Action::Stay;
    default: break;
  }
  if (in_code_field() && key == Key::F5) request_ = CallMode::Select;
  if (in_code_field() && key == Key::F8) request_ = CallMode::Add;
  return Action::Onward;
}

// When nothing is chosen, the line stays as it is.
bool LineWindow::choose_account(const Text<6>& code) {
  AdjLine& line = current();
  // Starting from the record chosen last carries its other fields into the look-up; only the
  // account, code and name come from this line.
  ChartRec given = last_chosen_;
  given.chart_account = line.adj_account.account;
  given.chart_sub = line.adj_account.sub;
  given.chart_code = code;
  given.chart_name = line.adj_description;
  // Taking the request also clears it, so one key press leads to one look-up.
  block_.call_mode = std::exchange(request_, CallMode::None);
  const auto chosen = lookup_account(console_, block_, company_, given);
  if (chosen) {
    last_chosen_ = *chosen;
    line.adj_acct_code = chosen->chart_code;
    line.adj_account = chosen->account();
    line.adj_type = chosen->chart_type;
    line.adj_description = chosen->chart_name;
  }
  display_adj_line(line_);
  return chosen.has_value();
}

// The look-up is not told what was typed. When nothing is chosen, the line has no enterprise.
bool LineWindow::choose_enterprise() {
  block_.call_mode = std::exchange(request_, CallMode::None);
  const EnterpriseRec chosen = lookup_enterprise(console_, block_, {}).value_or(EnterpriseRec());
  current().adj_ent_code = chosen.ent_code;
  current().adj_enterprise = chosen.ent_number.value();
  display_adj_line(line_);
  return chosen.ent_number != 0;
}

void LineWindow::move_onward() {
  switch (field_) {
    case Field::Code: field_ = skips_enterprise() ? Field::Description : Field::Enterprise; break;
    case Field::Enterprise: field_ = Field::Description; break;
    case Field::Description: field_ = Field::Qty; break;
    case Field::Qty: field_ = Field::Amount; break;
    case Field::Amount:
      // Past the amount of the last line there is nowhere to go, so the cursor stays there.
      if (line_ < kLastLine) move_to(line_ + 1, Field::Code);
      break;
  }
}

void LineWindow::move_back() {
  switch (field_) {
    // Back from a code goes to the code of the line above, not to its amount, and stops at the
    // first line.
    case Field::Code: line_ = std::max(line_ - 1, 0); break;
    case Field::Enterprise: field_ = Field::Code; break;
    case Field::Description: field_ = skips_enterprise() ? Field::Code : Field::Enterprise; break;
    case Field::Qty: field_ = Field::Description; break;
    case Field::Amount: field_ = Field::Qty; break;
  }
}

void LineWindow::move_to(int line, Field field) {
  line_ = line;
  field_ = field;
}

}  // namespace vorkel::yearend
