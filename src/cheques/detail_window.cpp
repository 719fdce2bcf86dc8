/*
 * Edits a cheque's detail lines in a window over the editing screen, one field at a time, and then
 * puts the covered screen back. Each entry yields a key, the key a Move, and follow() turns the
 * Move into the next line and field. Entries go straight into the shared lines, except an account
 * code, which is held aside until it is validated. F9 saves the whole cheque through the shared
 * edit, but leaving closes only this window and the main screen goes on.
 */
#include "cheques/detail_window.h"

#include "common/picture.h"
#include "common/window.h"

namespace vorkel::cheques {
namespace {

constexpr int kFirstRow = 11;
constexpr int kLastLine = kLinesInSeries - 1;
constexpr std::string_view kAmountPicture = "----,---.99";

constexpr KeySlots kLineCodeKeys = {key_label::kHelp,   key_label::kTop, "", key_label::kSearch,
                                    key_label::kDelete, key_label::kAdd, "", key_label::kNextLine,
                                    key_label::kBottom, "ESC=RET"};
constexpr KeySlots kDetailKeys = {
    key_label::kHelp,   key_label::kTop,  "", "", "", "", "", key_label::kNextLine,
    key_label::kBottom, key_label::kAbort};

class DetailWindow {
 public:
  explicit DetailWindow(EditInHand& in_hand) : in_hand_(in_hand), desk_(in_hand.desk) {}

  void run() {
    draw_window({9, 2, 13, 74, desk_.block.cb_window_attr.value(), "[ CHECK DETAIL ]"});
    show({10, 7}, "Code");
    show({10, 16}, "Entpr");
    show({10, 29}, "Description");
    show({10, 49}, "Quantity");
    show({10, 64}, "Amount");
    show_lines();
    for (Move move = enter_field(); move != Move::Leave; move = enter_field()) follow(move);
  }

 private:
  enum Field { kCode, kDescription, kQuantity, kAmount };

  CheckLine& line() { return in_hand_.lines[index_]; }
  Position at(int column) const { return {kFirstRow + index_, column}; }

  void show_line(int index) const {
    const CheckLine& shown = in_hand_.lines[index];
    const int row = kFirstRow + index;
    show_bracketed({row, 5}, "", shown.line_acct_code);
    show_bracketed({row, 15}, "", shown.line_ent_code);
    show_bracketed({row, 25}, "", shown.line_description);
    show_bracketed({row, 47}, "", edit("-99999.99", shown.line_quantity.value()));
    // The extra space puts the amount at column 62, where enter_amount() takes it: the bracket is
    // at 60 and the space at 61.
    show_bracketed({row, 60}, "", " " + edit(kAmountPicture, shown.line_amount.value()));
  }

  void show_lines() const {
    for (int index = 0; index <= kLastLine; ++index) show_line(index);
  }

  void go_to(int index, int field) {
    index_ = index;
    field_ = static_cast<Field>(field);
  }

  void follow(Move move) {
    switch (move) {
      case Move::Top: return go_to(0, kCode);
      case Move::Bottom: return go_to(kLastLine, kAmount);
      case Move::Back:
        // From a code, Back goes to the code of the line above, not to its amount; on the first
        // line it stays.
        return field_ == kCode ? go_to(std::max(index_ - 1, 0), kCode) : go_to(index_, field_ - 1);
      case Move::Next:
        if (field_ != kAmount) return go_to(index_, field_ + 1);
        // After the amount of the last line there is nowhere to go, so that field is entered
        // again.
        if (index_ < kLastLine) go_to(index_ + 1, kCode);
        return;
      default: return;
    }
  }

  Move enter_field() {
    if (field_ == kCode) return enter_code();
    const Key key = field_ == kDescription ? enter_description()
                    : field_ == kQuantity  ? enter_quantity()
                                           : enter_amount();
    return detail_key_action(confirmed(key));
  }

  Move enter_code() {
    desk_.console.show_key_line(kLineCodeKeys);
    const auto [code, ending_key] = in_hand_.accept_code(at(6), line().line_acct_code);
    const Key key = confirmed(ending_key);
    // A changed code is settled before the save; a look-up without a choice returns to the field
    // and saves nothing.
    if (key == Key::F9 && code != line().line_acct_code) {
      return validate_code(code) ? in_hand_.save() : Move::Stay;
    }
    const Move move = detail_key_action(key);
    in_hand_.set_lookup_request(key);
    // Only for Next: after a deletion the following line has moved up to this index, and the typed
    // code would otherwise be applied to it.
    if (move == Move::Next) validate_code(code);
    return move;
  }

  Key enter_description() {
    desk_.console.show_key_line(kDetailKeys);
    return accept(at(26), line().line_description);
  }

  Key enter_quantity() {
    const Key key = accept(at(48), line().line_quantity);
    show(at(48), edit("ZZ,ZZZ.99", line().line_quantity.value()));
    return key;
  }

  Key enter_amount() {
    desk_.console.show_key_line(kDetailKeys);
    const Key key = accept(at(62), line().line_amount);
    show(at(62), edit(kAmountPicture, line().line_amount.value()));
    return key;
  }

  // False if a look-up has chosen nothing.
  bool validate_code(const Text<6>& code) {
    // A blank code removes the account and description but keeps the quantity and amount. If the
    // list was asked for, even a blank code goes to the look-up.
    if (!desk_.list_wanted() && code.blank()) {
      set_account(ChartRec());
      show(at(6), code);
    } else if (desk_.list_wanted() || code != line().line_acct_code) {
      const AccountKey account = AccountKey::from_number(line().line_account.value());
      const auto chosen = desk_.look_up({ChartKey::of(account), code, line().line_description});
      if (chosen) set_account(*chosen);
      show_line(index_);
      return chosen.has_value();
    }
    return true;
  }

  void set_account(const ChartRec& account) {
    line().line_account = account.account().number();
    line().line_acct_code = account.chart_code;
    line().line_description = account.chart_name;
  }

  // After F6, the key that answers the question takes the place of `key`.
  Key confirmed(Key key) {
    if (key != Key::F6) return key;
    const Key answer = desk_.console.ask_to_confirm_delete();
    // F1 and F2 would otherwise act as a list request and a jump to the top. The other answers act
    // as if pressed in the field: F6 deletes the line and Esc leaves the window.
    return answer == Key::F1 || answer == Key::F2 ? Key::Enter : answer;
  }

  Move detail_key_action(Key key) {
    switch (key) {
      case Key::F6: delete_line(); return Move::Stay;
      case Key::F9: return in_hand_.save();
      // Taken before move_for(), which would ask for a second Esc. What was entered in the lines
      // stays.
      case Key::Esc: return Move::Leave;
      default: return desk_.move_for(key);
    }
  }

  void delete_line() {
    CheckLineTbl& lines = in_hand_.lines;
    std::shift_left(lines.begin() + index_, lines.end(), 1);
    lines.back() = CheckLine();
    show_lines();
  }

  EditInHand& in_hand_;
  Desk& desk_;
  int index_ = 0;
  Field field_ = kCode;
};

}  // namespace

void detail_window(EditInHand& in_hand) {
  platform::Screen before = platform::screen();
  DetailWindow(in_hand).run();
  // The window did not cover row 25, which stays as it is now.
  before.cells.back() = platform::screen().cells.back();
  platform::restore_screen(before);
}

}  // namespace vorkel::cheques
