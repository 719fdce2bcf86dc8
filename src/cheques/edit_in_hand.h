#pragma once

#include "cheques/desk.h"

namespace vorkel::cheques {

// The cheque that is being edited, as the main screen and the detail window share it. The lines are
// the caller's own, so their changes stay however the edit ends; the rest goes back only with F9.
class EditInHand {
 public:
  EditInHand(CommonBlock& block, CheckWorkRec& work, CheckLineTbl& line_tbl, CompanyRec& company);

  // Takes the code of the purpose account or of a line's account.
  Desk::TypedCode accept_code(Position at, const Text<6>& code);
  // F5, Shift+F5 and F8 in such a field ask for the account list.
  void set_lookup_request(Key key);

  void set_purpose(const ChartRec& account);
  // The purpose account looked up during this edit, if any. Only that goes into a template: F9 is
  // also the way to keep a new memo, which must not fix the amount of the payee's future cheques.
  const ChartRec& looked_up_purpose() const { return purpose_; }

  // F9: stores the payee's template if the checks allow it, and returns the cheque in any case.
  Move save();

  CheckRec& check() { return working_copy_.check; }

  Desk desk;
  CheckLineTbl& lines;

 private:
  std::vector<std::string_view> edit_checks() const;
  void save_template();

  CheckWorkRec& callers_rec_;
  CheckWorkRec working_copy_;
  ChartRec purpose_;
};

}  // namespace vorkel::cheques
