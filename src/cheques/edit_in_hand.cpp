/*
 * Holds one cheque while its screens edit it, and decides what leaves the edit. Code entry and
 * list requests prepare the common block for the desk's look-up, and set_purpose() takes in an
 * account chosen there. save() then checks the cheque, stores a template for the payee if there is
 * no fault, and copies the working record back to the caller even if there is one.
 */
#include "cheques/edit_in_hand.h"

#include "cheques/templates.h"

namespace vorkel::cheques {
namespace {

constexpr KeySlots kEditKeys = {
    key_label::kHelp,   key_label::kTop,  "", "", "", "", key_label::kSave, key_label::kNextLine,
    key_label::kBottom, key_label::kAbort};

// The template line of a cheque without detail lines. Nothing if its figures are too large for one.
std::optional<CheckLine> purpose_line(const CheckRec& check, AccountKey purpose) {
  CheckLine line{.line_acct_code = check.check_purpose_code,
                 .line_account = purpose.number(),
                 .line_description = check.check_description};
  const bool fits = line.line_quantity.set(check.check_quantity.value()) &&
                    line.line_amount.set(check.check_amount.value());
  return fits ? std::optional(line) : std::nullopt;
}

}  // namespace

EditInHand::EditInHand(CommonBlock& block, CheckWorkRec& work, CheckLineTbl& line_tbl,
                       CompanyRec& company)
    : desk(block, company, kEditKeys), lines(line_tbl), callers_rec_(work), working_copy_(work) {}

Desk::TypedCode EditInHand::accept_code(Position at, const Text<6>& code) {
  desk.block.call_class = CallClass::Editing;
  return desk.accept_code(at, code);
}

void EditInHand::set_lookup_request(Key key) {
  if (key == Key::F5 || key == Key::ShiftF5) desk.block.call_mode = CallMode::Select;
  // For this look-up only: the next accept_code() sets the class to Editing again.
  if (key == Key::ShiftF5) desk.block.call_class = CallClass::None;
  if (key == Key::F8) desk.block.call_mode = CallMode::Add;
}

void EditInHand::set_purpose(const ChartRec& account) {
  purpose_ = account;
  working_copy_.image.trans_dist_acct = account.account().number();
  check().check_purpose_code = account.chart_code;
  check().check_purpose_name = account.chart_name;
}

Move EditInHand::save() {
  // Without a payee there is nothing to file a template under. Nothing is copied back either, and
  // Next keeps the edit open.
  if (working_copy_.image.trans_payee == 0) {
    desk.error_box("NO VENDOR SELECTED.");
    return Move::Next;
  }
  const std::vector<std::string_view> faults = edit_checks();
  for (const std::string_view text : faults) desk.error_box(text);
  if (faults.empty()) save_template();
  callers_rec_ = {.image = working_copy_.image, .check = working_copy_.check};
  return Move::Leave;
}

std::vector<std::string_view> EditInHand::edit_checks() const {
  const auto& [image, unused, check] = working_copy_;
  std::vector<std::string_view> faults;
  if (check.check_payee.blank()) faults.push_back(fault::kNoPayee);
  if (image.cash_account().none()) faults.push_back(fault::kNoBank);
  for (const CheckLine& line : lines) {
    if (lacks_account(line)) faults.push_back(fault::kNoLineAccount);
  }
  const Money total = lines_total(lines);
  // Lines that total zero, such as 50.00 and -50.00, count as no detail, so a purpose must have
  // been looked up. Otherwise the total must match: lines of 70.00 and 40.00 against a cheque of
  // 120.00 are a fault.
  if (total.zero() && purpose_.account().none()) faults.push_back(fault::kNoPurpose);
  if (!total.zero() && total != check.check_amount.value()) faults.push_back(fault::kUnbalanced);
  return faults;
}

void EditInHand::save_template() {
  std::vector<CheckLine> template_lines = used_lines(lines);
  if (lines_total(lines).zero()) {
    const std::optional<CheckLine> line = purpose_line(check(), purpose_.account());
    if (!line) return desk.error_box(message::kAmountTooLarge);
    // Replaces any used lines, as their total is zero.
    template_lines = {*line};
  }
  store_template(desk.console, working_copy_.image.trans_payee.value(), template_lines);
  desk.error_box("CHECK TEMPLATE SAVED");
}

}  // namespace vorkel::cheques
