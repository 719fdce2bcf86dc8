// The look-ups are tested through programs that call them.

#include "support/station.h"

namespace vorkel {
namespace {

// Each test gets its own fixture, and so its own books: forty expense accounts, 5101 to 5140 with
// codes X1 to X40, and two banks whose numbers sort before them.
class Lookups : public testing::Test {
 protected:
  Lookups() {
    std::vector<ChartRec> accounts;
    for (int n = 1; n <= 40; ++n) {
      const std::string number = std::to_string(n);
      // The full stop ends the name, so a screen showing "Expense 17." can't pass for "Expense
      // 1.".
      accounts.push_back(
          {{5100 + n}, "X" + number, "Expense " + number + ".", "", false, ChartType::Expense});
    }
    books.put(chart_file(), accounts);
    books.add_account({1050}, ChartType::Bank, "Checking", "CHECK");
    books.add_account({1080}, ChartType::Bank, "Savings", "SAVE");
  }

  // In the first line of a year-end adjustment.
  void expect_account_chosen(const Station::Keys& keys, const std::string& name) {
    Station station(books, 'M');
    station.press(Key::F4);
    station.keys(keys);
    EXPECT_TRUE(station.shows(7, 26, name));
  }

  const Books books;
};

TEST_F(Lookups, AnAccountIsFoundByItsCodeOrInTheList) {
  using enum Key;
  expect_account_chosen({"x17", Enter}, "Expense 17.");
  expect_account_chosen({"X17", F5, Down, Enter}, "Expense 18.");
  expect_account_chosen({"SA", Enter, Enter}, "Savings");
  // Checking and Savings head the list, so Expense 12 is its row 14: a net page of 14 rows down
  // from row 1, then one up.
  expect_account_chosen({F5, PageDown, PageDown, PageUp, Up, Enter}, "Expense 12.");
  expect_account_chosen({F5, End, Down, Enter}, "Expense 40.");
  // The question mark leaves no match, so the first Enter chooses nothing. Backspace widens the
  // search to names containing "NSE 3" in either case, and Down goes from Expense 3 to Expense 30.
  expect_account_chosen({F5, "NSE 3?", Enter, Backspace, Down, Enter}, "Expense 30.");
}

TEST_F(Lookups, ABankFieldIsOfferedOnlyBanksAndTheScreenComesBack) {
  Station station(books, 'B');
  ASSERT_TRUE(station.shows(6, 5, "Checking"));
  station.keys({"X17", Key::Enter});
  // Wait for the list before checking what is absent; on a screen not yet drawn the next line
  // would pass for nothing.
  ASSERT_TRUE(station.shows("01080-000"));
  EXPECT_FALSE(station.has("Expense"));
  station.press(Key::Esc);
  EXPECT_TRUE(station.shows(5, 5, "Checking Acct: [CHECK ]"));
  EXPECT_TRUE(station.no_longer_shows("[ ACCOUNTS ]"));
}

TEST_F(Lookups, OnlyNumberedEnterprisesAreOffered) {
  books.add_enterprise(7, "HOGS", "Hogs and pigs", 0);
  books.add_enterprise(30, "HAY", "Hay and straw", 0);
  Station station(books, 'C');
  // One Down goes from enterprise 7 straight to 30, past the unused numbers between them.
  station.keys({Key::F5, Key::Down, Key::Enter});
  EXPECT_TRUE(station.shows(5, 44, "Hay and straw"));
}

}  // namespace
}  // namespace vorkel
