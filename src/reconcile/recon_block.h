#pragma once

#include <string_view>

#include "common/fields.h"

namespace vorkel::reconcile {

// The values of the reconciliation screen, and the third area of the hand-over to the statement.
struct ReconBlock {
  // Where the list of transactions starts. The month is a calendar month.
  Digits<2> rb_start_year;
  Digits<2> rb_start_month;
  Digits<7> rb_start_number;
  Text<6> rb_acct_code;
  Text<6> rb_prev_code;  // as it stood when the Checking Acct field was last entered
  Text<5> unused;
  Text<2> rb_field_mark;   // "DP" from Plus Deposits, "CK" from Less Drafts
  Digits<6> rb_stmt_date;  // MMDDYY
  SignedMoney<11> rb_ending_bal;
  // Typed, or taken from a selection.
  SignedMoney<11> rb_plus_deposits;
  SignedMoney<11> rb_less_drafts;
  // What the last selection added up.
  SignedMoney<11> rb_deposits_total;
  SignedMoney<11> rb_drafts_total;
  SignedMoney<11> rb_balance;  // the book balance, set for the hand-over

  // What the bank will show once everything outstanding has reached it.
  Money statement_balance() const {
    return rb_ending_bal.value() + rb_plus_deposits.value() - rb_less_drafts.value();
  }
};
static_assert(sizeof(ReconBlock) == 102);

// The block's amounts, on the screen and on paper.
inline constexpr std::string_view kFigurePicture = "---,---,---.99";

}  // namespace vorkel::reconcile
