// Where loaded transactions, adjustments and the close meet: in new books, and on the accrual
// basis.

#include "system/office.h"

namespace vorkel {
namespace {

using testing::ContainsRegex;

// Office's constructor has made the books and loaded the chart before a test body starts, and each
// test gets books of its own.
class NewBooks : public testing::Test, protected Office {};

TEST_F(NewBooks, CountAnAdjustmentOnceWhetherTheyAreClosedOrTheirMonthsArePosted) {
  adjust(1050, 1410, 1000_m);
  post_adjustments();
  // A refusal is wanted here. A loader that crashes cannot pass for one, because run_loader also
  // fails the test on any status above 1.
  EXPECT_FALSE(load("transactions", kTransactionColumns + "NC,1,2026-12-31,,,,Y\n"));

  // The close runs on a copy, so that the original still has its year open for the second half of
  // the test.
  const Books closed_at_once = books;
  Station closing(closed_at_once, 'O');
  closing.press(Key::F6);
  ASSERT_TRUE(closing.shows_menu());
  // No month was posted before this close, yet the adjustment must arrive once: 1,000.00, not zero
  // and not 2,000.00.
  EXPECT_EQ(closed_at_once.totals({1410}, kWholeBusiness, 27).balance(0), 1000_m);

  ASSERT_TRUE(load("transactions", kTransactionColumns + "DP,1,2026-01-05,,4020,5000,\n"));
  // The deposit of 5,000.00 less the 1,000.00 that the adjustment took. The stored balance has
  // both before any month is posted, and the twelve postings below must not take the adjustment
  // again.
  EXPECT_EQ(books.totals({1050}).mstr_stored_bal.value(), 4000_m);
  for (int month = 1; month <= kPeriods; ++month) post_month();
  EXPECT_EQ(books.totals({1050}).balance(kPeriods), 4000_m);
  EXPECT_EQ(books.totals({1410}).balance(kPeriods), 1000_m);
}

// A year of sales of 9,000.00, feed for 2,000.00 and a feed bill of 300.00 that is still owed, in
// which the stock rises from 4,000.00 to 5,500.00.
class AccrualBooks : public testing::Test, protected Office {
 protected:
  // The opening balances agree: 10,000 + 4,000 in assets against 500 + 13,500 in payables and
  // capital. The format is "A" for the farm statement and empty for the ordinary one, and
  // more_rows is appended to the transactions because a second load would replace them.
  void live_the_year(const std::string& format, const std::string& more_rows = "") {
    ASSERT_TRUE(load("company", "basis,format\nA," + format + "\n"));
    ASSERT_TRUE(load("accounts",
                     "account,code,name,type,opening\n"
                     "1050,01050,Checking,B,10000\n"
                     "1210,01210,Stock,A,4000\n"
                     "2100,02100,Payables,L,500\n"
                     "3010,03010,Capital,C,13500\n"
                     "5315,05315,Feed,E,\n"
                     "6000,06000,Revaluations,C,\n"));
    ASSERT_TRUE(load("transactions", kTransactionColumns +
                                         "DP,1,2026-03-02,,4060,9000,\n"
                                         "CK,1,2026-05-04,,5315,2000,\n"
                                         "NC,1,2026-12-31,,1210,1500,\n"
                                         "NC,1,2026-12-31,,6000,1500,\n" +
                                         more_rows));
    for (int month = 1; month <= kPeriods; ++month) post_month();
  }

  std::string printed(char menu_letter, const std::string& caption) {
    run(menu_letter, {Key::F7});
    return books.last_printout().line_with(caption);
  }

  // 9,000 - 2,000 + 1,500 - 300
  void expect_to_close_on_8200() {
    // Both reports must agree before the close, which then moves the figure into the opening
    // balance of 3610 for year 27. With an empty first month posted in the new year, both must
    // start again from nothing.
    EXPECT_THAT(printed('H', "NET INCOME"), ContainsRegex(" 8,200.00$"));
    EXPECT_THAT(printed('I', "CURRENT EARNINGS"), ContainsRegex(" 8,200.00$"));
    ASSERT_NO_FATAL_FAILURE(run('O', {Key::F6}));
    EXPECT_EQ(books.totals({3610}, kWholeBusiness, 27).balance(0), 8200_m);
    post_month();
    EXPECT_THAT(printed('H', "NET INCOME"), ContainsRegex(" \\.00$"));
    EXPECT_THAT(printed('I', "CURRENT EARNINGS"), ContainsRegex(" \\.00$"));
  }
};

TEST_F(AccrualBooks, OfAFarmCloseOnTheirEarnings) {
  ASSERT_NO_FATAL_FAILURE(live_the_year("A"));
  // The bill goes from capital to payables and touches no expense, so the farm statement must
  // itself subtract the rise in payables to reach 8,200.00.
  adjust(6000, 2100, 300_m);
  post_adjustments();
  expect_to_close_on_8200();
}

// The ordinary statement adds the movement of the stock alone, so the bill belongs in its expense.
TEST_F(AccrualBooks, InTheOrdinaryFormatCloseOnTheirEarningsOnceTheBillIsAnExpense) {
  ASSERT_NO_FATAL_FAILURE(
      live_the_year("", "NC,2,2026-12-31,,2100,300,\nNC,2,2026-12-31,,5315,300,\n"));
  // Feed is 2,300.00 here, the cheque of 2,000.00 plus the bill, so 9,000 - 2,300 + 1,500 gives
  // the same 8,200.00 without a look at the payables.
  expect_to_close_on_8200();
}

TEST_F(AccrualBooks, InTheOrdinaryFormatAreWarnedOfPayablesThatNoExpenseCarries) {
  ASSERT_NO_FATAL_FAILURE(live_the_year(""));
  adjust(6000, 2100, 300_m);
  post_adjustments();
  // 9,000 - 2,000 + 1,500: the 300.00 of the bill is missing from the statement, and the close
  // must notice that before it goes on.
  EXPECT_THAT(printed('H', "NET INCOME"), ContainsRegex(" 8,500.00$"));
  Station station(books, 'O');
  station.press(Key::F6);
  EXPECT_TRUE(station.shows("NET INCOME NOT = EARNINGS"));
}

}  // namespace
}  // namespace vorkel
