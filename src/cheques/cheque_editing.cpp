// VRK2047T, called as VRK2047P: edits one captured cheque, and saves it as the payee's template.

#include "cheques/detail_window.h"
#include "common/picture.h"
#include "common/program.h"
#include "common/window.h"

namespace vorkel::cheques {
namespace {

// Each is the first column inside the brackets that show_bracketed draws. The amount's bracket
// stands at column 60, so its text begins at 61; "Quant: " starts at 48 and takes seven columns,
// so its bracket is at 55 and the figure at 56. If a box moves, these must move with it.
constexpr Position kAmountAt = {11, 61};
constexpr Position kQuantityAt = {21, 56};

constexpr KeySlots kPurposeKeys = {key_label::kHelp,   key_label::kTop,      "F4=ZOOM",
                                   key_label::kSearch, key_label::kAdd,      "",
                                   key_label::kSave,   key_label::kNextLine, key_label::kBottom,
                                   key_label::kAbort};

class ChequeEditing {
 public:
  ChequeEditing(CommonBlock& block, CheckWorkRec& work, CheckLineTbl& lines, CompanyRec& company)
      : in_hand_(block, work, lines, company), desk_(in_hand_.desk), check_(in_hand_.check()) {}

  // The caller's title block stays, and so does its key line until a field shows another.
  void run() {
    desk_.console.refresh_work_area();
    show_bank_window({.code = check_.check_bank_code, .check_number = check_.check_number},
                     Style::Emphasis);
    show_payee_box();
    show_amount_box();
    draw_window({15, 45, 8, 32, desk_.block.cb_window_attr.value(), "[ PURPOSE ]"});
    show_purpose_box();
    // A confirmed Esc ends the loop, and so does F9 when the cheque has a payee. Stay changes
    // nothing in follow(), so the same field is entered again.
    for (Move move = enter_field(); move != Move::Leave; move = enter_field()) follow(move);
  }

 private:
  // In the order of entry: follow() steps by adding or subtracting one, so a new field must be
  // placed where the cursor should meet it.
  enum Field { kMemo, kAmount, kPurposeCode, kDescription, kQuantity };

  void show_payee_box() const {
    draw_window({10, 2, 7, 40, 26, "[ PAY TO THE ORDER OF ]"});
    show_bracketed({11, 3}, "Name: ", check_.check_payee);
    show_bracketed({12, 3}, "Addr: ", check_.check_address_1);
    show_bracketed({13, 3}, "Addr: ", check_.check_address_2);
    show_bracketed({14, 3}, "CtSt: ", check_.check_address_3);
    show_bracketed({15, 3}, "Memo: ", check_.check_memo);
  }

  void show_amount_box() const {
    draw_window({10, 54, 3, 24, desk_.block.cb_alt_attr.value(), "[ CHECK AMOUNT ]"});
    show_bracketed({11, 60}, "", amount_text());
  }

  void show_purpose_box() const {
    show_bracketed({16, 49}, "Code: ", check_.check_purpose_code);
    show({17, 46}, check_.check_purpose_name);
    show_bracketed({18, 47}, "Enterp: ", check_.check_ent_code);
    show({19, 46}, check_.check_ent_name);
    show_bracketed({20, 49}, "Desc: ", check_.check_description);
    show_bracketed({21, 48}, "Quant: ", quantity_text());
    show({21, 70}, in_hand_.looked_up_purpose().chart_unit);
  }

  std::string amount_text() const { return edit(kDollarPicture, check_.check_amount.value()); }
  std::string quantity_text() const { return edit("Z,ZZZ,ZZZ.99", check_.check_quantity.value()); }

  void follow(Move move) {
    switch (move) {
      case Move::Top: field_ = kMemo; break;
      case Move::Bottom: field_ = kQuantity; break;
      case Move::Back: field_ = field_ == kMemo ? kMemo : static_cast<Field>(field_ - 1); break;
      case Move::Next: field_ = field_ == kQuantity ? kMemo : static_cast<Field>(field_ + 1); break;
      default: break;
    }
  }

  Move enter_field() {
    switch (field_) {
      case kMemo: return edit_key_action(accept({15, 10}, check_.check_memo));
      case kAmount: return enter_amount();
      case kPurposeCode: return enter_purpose_code();
      case kDescription: return enter_description();
      case kQuantity: break;
    }
    return enter_quantity();
  }

  Move enter_amount() {
    // The formatted amount fills columns 61 to 74, but the entry starts at 63. Without the blanks,
    // whatever stood in the first two columns would remain beside the figure being typed.
    show(kAmountAt, padded("", 14));
    const Key key = accept(kAmountAt.right(2), check_.check_amount);
    show(kAmountAt, amount_text());
    const Move move = edit_key_action(key);
    const bool detail_begun =
        !check_.check_purpose_code.blank() && !in_hand_.lines[0].line_acct_code.blank();
    // A cheque that already has a purpose and a first detail line goes on to its lines, whose
    // total save() compares with this amount. Afterwards entry restarts at the memo.
    if (move != Move::Next || !detail_begun) return move;
    detail_window(in_hand_);
    return Move::Top;
  }

  Move enter_purpose_code() {
    desk_.console.show_key_line(kPurposeKeys);
    const auto [code, key] = in_hand_.accept_code({16, 56}, check_.check_purpose_code);
    if (key == Key::F4) {
      detail_window(in_hand_);
      return Move::Stay;
    }
    const bool changed = code != check_.check_purpose_code;
    // F9 with a new code must look the account up first, or the old purpose would be saved. If
    // nothing is chosen, nothing is saved and the field is entered again.
    if (key == Key::F9 && changed) return look_up_purpose(code) ? in_hand_.save() : Move::Stay;
    const Move move = edit_key_action(key);
    // This must precede list_wanted(): F5 and F8 arrive as Move::Next, and the request noted here
    // leads to a look-up even when the code is unchanged.
    in_hand_.set_lookup_request(key);
    if (move == Move::Next && (desk_.list_wanted() || changed)) look_up_purpose(code);
    return move;
  }

  // False if nothing was chosen.
  bool look_up_purpose(const Text<6>& code) {
    // The message does not stop the look-up, which changes only the purpose and leaves the lines
    // alone.
    if (in_hand_.lines[0].used()) desk_.error_box("CHECK DETAIL EXISTS");
    const ChartKey key = in_hand_.looked_up_purpose();
    const auto chosen = desk_.look_up({key, code, check_.check_purpose_name});
    if (chosen) in_hand_.set_purpose(*chosen);
    show_purpose_box();
    return chosen.has_value();
  }

  Move enter_description() {
    desk_.show_home_keys();
    return edit_key_action(accept({20, 56}, check_.check_description));
  }

  Move enter_quantity() {
    desk_.show_home_keys();
    show(kQuantityAt, padded("", 12));
    const Key key = accept(kQuantityAt, check_.check_quantity);
    show(kQuantityAt, quantity_text());
    return edit_key_action(key);
  }

  Move edit_key_action(Key key) { return key == Key::F9 ? in_hand_.save() : desk_.move_for(key); }

  // Must stay ahead of the two references: desk_ and check_ refer to parts of it, and members are
  // initialised in the order of declaration.
  EditInHand in_hand_;
  Desk& desk_;
  CheckRec& check_;
  Field field_ = kMemo;
};

}  // namespace
}  // namespace vorkel::cheques

extern "C" bool vorkel_entry(const vorkel::CallAreas& areas) {
  using namespace vorkel;
  // The types stand in the order in which the cheque list passes its areas: block, work record,
  // lines, company.
  return run_plug_in<cheques::ChequeEditing, CommonBlock, CheckWorkRec, CheckLineTbl, CompanyRec>(
      areas);
}
