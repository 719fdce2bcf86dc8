#pragma once

#include "reconcile/recon_file.h"
#include "support/station.h"

namespace vorkel::reconcile {

// Books with January posted and two bank accounts: checking with 850.00 and savings with 40.00.
class ReconcileFixture : public testing::Test {
 protected:
  static constexpr char kMenuLetter = 'B';
  static constexpr AccountKey kChecking = {1050};
  static constexpr AccountKey kSavings = {1060};
  static constexpr AccountKey kOther = {5100};

  ReconcileFixture() {
    books.set_last_posted(1);
    books.add_account(kChecking, ChartType::Bank, "Checking at the Valley Savings", "CHECK");
    books.add_account(kSavings, ChartType::Bank, "Savings", "SAVE");
    set_book_balance(kChecking, 850_m);
    set_book_balance(kSavings, 40_m);
  }

  void set_book_balance(AccountKey bank, Money balance) const {
    AcctMstrRec totals{MstrKey::of(kWholeBusiness, bank)};
    totals.mstr_stored_bal = stored(balance);
    books.put(acct_mstr(Books::kYear), {totals});
  }

  static ReconRec item(TransType type, int number, Money amount, int period = 1,
                       AccountKey bank = kChecking) {
    return {{bank.number(), type, number}, 0, "", stored(amount), period, Books::kYear};
  }

  // The figure on this row of the reconciliation screen.
  static testing::AssertionResult figure(Station& station, int row, const std::string& text) {
    return station.shows(row, 21, std::string(14 - text.size(), ' ') + text);
  }

  Books books;
};

}  // namespace vorkel::reconcile
