// Books with a bank account of 1,000.00 whose last cheque was number 100.
#pragma once

#include "support/station.h"

namespace vorkel::cheques {

// Account numbers are stored times 1000, so 5100 becomes 5100000; recorded() divides again. The
// text is the code under which the fixture adds its expense accounts.
inline CheckLine line_of(int account, Money amount, std::string_view description = "") {
  return {std::to_string(account), account * 1000, "", 0, description, {}, stored(amount)};
}

inline VendorRec auto_payee(int number, std::string_view name, Money amount) {
  VendorRec payee{{number}, name};
  payee.vend_auto_amount = stored(amount);
  payee.vend_auto_flag = true;
  return payee;
}

// Gives each test fresh books with two banks, two expense accounts and one payee due 250.00. A
// test adds what it needs, drives a station through open_list() and print_all(), and then reads
// the results with expect_bank() and recorded().
class ChequeBooks : public testing::Test {
 protected:
  // From the bank account screen to the list, and from there to the last cheque.
  inline static const Station::Keys kToList = {Key::F10, "C", Key::Enter, "Y", Key::Enter};
  inline static const Station::Keys kPrintAll = {Key::F7, "N", Key::Enter, Key::Enter};

  ChequeBooks() {
    books.add_account({1050}, ChartType::Bank, "Checking", "CHK");
    books.add_account({1060}, ChartType::Bank, "Savings", "SAV");
    books.add_account({5100}, ChartType::Expense, "Feed", "5100");
    books.add_account({5200}, ChartType::Expense, "Fuel and oil for the tractors", "5200");
    set_bank(1000_m, 100);
    books.put(vendor_file(), {auto_payee(1, "Alder Feeds", 250_m)});
  }

  void set_bank(Money balance, int last_check) {
    AcctMstrRec totals{MstrKey::of(kWholeBusiness, {1050})};
    // Each period gets the same balance as the stored one, so the figure doesn't depend on the
    // period a program looks at.
    for (MstrPeriod& period : totals.mstr_period) period.mstr_balance = stored(balance);
    totals.mstr_stored_bal = stored(balance);
    totals.mstr_last_check = last_check;
    books.put(acct_mstr(26), {totals});
  }

  // Adds payees from number 2 on, each paid as many dollars as its number.
  void add_payees_up_to(int last) {
    std::vector<VendorRec> payees;
    // Starts at 2 because the constructor has already added payee 1. Payee 3 is due 300 cents, or
    // 3.00; a last number below 2 adds nobody.
    for (int n = 2; n <= last; ++n) {
      payees.push_back(auto_payee(n, "Payee " + std::to_string(n), Money::from_cents(100 * n)));
    }
    books.put(vendor_file(), payees);
  }

  void set_template(int payee, const std::vector<CheckLine>& lines) {
    // Lines are numbered from 1 in the order given, and each call starts again at 1, so a second
    // call for the same payee uses the same keys.
    int number = 0;
    for (const CheckLine& line : lines) {
      books.put(template_file(), {{{.tmpl_vendor = payee, .tmpl_line = ++number}, line}});
    }
  }

  static void open_list(Station& station) {
    station.keys(kToList);
    // A failed ASSERT leaves just this helper; the calling test carries on.
    ASSERT_TRUE(station.shows("F7=PRNT"));
  }

  static void print_all(Station& station) {
    station.keys(kPrintAll);
    // Waiting for the menu ensures that the run has ended before a test reads the books.
    ASSERT_TRUE(station.shows_menu());
  }

  void expect_bank(Money balance, int last_check) {
    EXPECT_EQ(books.totals({1050}).mstr_stored_bal.value(), balance);
    EXPECT_EQ(books.totals({1050}).mstr_last_check.value(), last_check);
  }

  // Each transaction and then each line as "number account enterprise purpose quantity amount".
  std::vector<std::string> recorded() {
    // All transactions come first, then all lines, each in file order. A voided cheque 101 starts
    // with "101V", and its lines with "101/" and the line's own mark. Dividing by 1000 drops the
    // last three digits of the account, so subaccounts look alike here.
    std::vector<std::string> all;
    const auto add = [&](std::string number, int account, int enterprise, const Text<18>& purpose,
                         Quantity quantity, Money amount) {
      all.push_back(number + " " + std::to_string(account / 1000) + " " +
                    std::to_string(enterprise) + " [" + std::string(purpose.trimmed()) + "] " +
                    testing::PrintToString(quantity) + " " + testing::PrintToString(amount));
    };
    for (const TransRec& t : books.all(trans_file(26))) {
      add(std::to_string(t.trans_number.value()) + (t.trans_void ? "V" : ""),
          t.trans_dist_acct.value(), t.trans_enterprise.value(), t.trans_purpose,
          t.trans_quantity.value(), t.trans_amount.value());
    }
    for (const TransTblRec& l : books.all(trans_tbl(26))) {
      add(std::to_string(l.tbl_trans_key.trans_number.value()) + "/" +
              std::string(l.tbl_line.view()),
          l.tbl_account.value(), l.tbl_enterprise.value(), l.tbl_purpose, l.tbl_quantity.value(),
          l.tbl_amount.value());
    }
    return all;
  }

  const Books books;
};

}  // namespace vorkel::cheques
