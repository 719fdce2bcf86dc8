/*
 * Prints balance sheets from small sets of accounts and compares the text column by column. Each
 * test adds accounts with a list of balances, opening balance first and then month by month, and a
 * short list carries its last figure forward. The heading and item helpers place names at two
 * depths and end the amounts in column 72. Current earnings are the figure that makes both sides
 * agree, not a sum of income accounts.
 */
#include "fixtures.h"

namespace vorkel {
namespace {

using testing::ElementsAreArray;

std::string heading(const std::string& title, const std::string& amount = "") {
  return columns({{11, title}, ending(72, amount)});
}

std::string item(const std::string& name, const std::string& amount) {
  return columns({{16, name}, ending(72, amount)});
}

// The year ends in June, so September is its third month and the fourth figure in each list
// counts: -250.50 for CHECKING, with the later 7 ignored. Assets of 120,749.50 less liabilities of
// 80,749.50 and retained earnings of 41,000.00 leave current earnings of -1,000.00. The 55 of CORN
// SALES plays no part.
TEST(BalanceSheet, BalancesWithTheCurrentEarnings) {
  const Books books;
  books.change_company([](CompanyRec& company) { company.co_fye_month = 6; });
  add_account(books, {1050}, "CHECKING", {{900_m, 900_m, 1000_m, -250.50_m, 7_m}});
  // Zero in September but 5 in August, so the account is still printed, with .00.
  add_account(books, {1060}, "JUST EMPTIED", {{5_m, 5_m, 5_m, 0_m}});
  // Zero in both August and September, so its line is dropped, though the heading and total of its
  // group remain.
  add_account(books, {1300}, "LONG EMPTY", {{5_m, 5_m, 0_m}});
  add_account(books, {1600}, "LAND", {{120000_m}});
  // An account numbered between two groups must still be counted, here with the fixed assets, or
  // the sheet would lose 1,000.00.
  add_account(books, {1750}, "BETWEEN THE RANGES", {{1000_m}});
  add_account(books, {2100}, "PAYABLES", {{749.50_m}});
  add_account(books, {2700}, "MORTGAGE", {{80000_m}});
  add_account(books, {3610}, "RETAINED EARNINGS", {{41000_m}});
  add_account(books, {4010}, "CORN SALES", {{0_m, 55_m}});

  const Printout printout = printed(books, kBalanceSheet, {"09", Key::Enter, "26", Key::F7});
  EXPECT_EQ(printout.lines().at(0),
            columns({{1, "TEST FARM"}, {51, "BALANCE SHEET"}, {122, "PAGE NO.  1"}}));
  EXPECT_THAT(body_of(printout), ElementsAreArray(Lines{
                                     "",
                                     heading("CURRENT ASSETS"),
                                     item("CHECKING", "-250.50"),
                                     item("JUST EMPTIED", ".00"),
                                     item("TOTAL CURRENT ASSETS", "-250.50"),
                                     "",
                                     heading("INTERMEDIATE ASSETS", "_________"),
                                     item("TOTAL INTERMEDIATE ASSETS", ".00"),
                                     "",
                                     heading("FIXED ASSETS"),
                                     item("LAND", "120,000.00"),
                                     item("BETWEEN THE RANGES", "1,000.00"),
                                     item("TOTAL FIXED ASSETS", "121,000.00"),
                                     "",
                                     heading("TOTAL ASSETS", "120,749.50"),
                                     "",
                                     heading("CURRENT LIABILITIES"),
                                     item("PAYABLES", "749.50"),
                                     item("TOTAL CURRENT LIABILITIES", "749.50"),
                                     "",
                                     heading("LONG TERM LIABILITIES"),
                                     item("MORTGAGE", "80,000.00"),
                                     item("TOTAL LONG TERM LIABILITIES", "80,000.00"),
                                     "",
                                     heading("TOTAL LIABILITIES", "80,749.50"),
                                     "",
                                     heading("CAPITOL"),
                                     item("RETAINED EARNINGS", "41,000.00"),
                                     item("CURRENT EARNINGS", "-1,000.00"),
                                     item("TOTAL CAPITOL", "40,000.00"),
                                     "",
                                     heading("TOTAL LIAB + CAPITOL", "120,749.50"),
                                 }));
  // Nine columns ending at 72, directly beneath the amounts and as wide as the row of underscores
  // expected beside INTERMEDIATE ASSETS.
  EXPECT_THAT(printout.underlines(), testing::ContainerEq(Lines(6, "64-72")));
}

// Nothing is owed and no capital account exists, so the whole 500.00 becomes earnings. Groups
// without accounts leave out their heading and total, but TOTAL LIABILITIES is printed even at
// .00.
TEST(BalanceSheet, OfANewFarmWithOnlyABankAccountShowsItsBalanceAsEarnings) {
  const Books books;
  books.set_last_posted(1);
  add_account(books, {1050}, "CHECKING", {{0_m, 500_m}});
  EXPECT_THAT(body_of(printed(books, kBalanceSheet)), ElementsAreArray(Lines{
                                                          "",
                                                          heading("CURRENT ASSETS"),
                                                          item("CHECKING", "500.00"),
                                                          item("TOTAL CURRENT ASSETS", "500.00"),
                                                          "",
                                                          heading("TOTAL ASSETS", "500.00"),
                                                          "",
                                                          heading("TOTAL LIABILITIES", ".00"),
                                                          "",
                                                          heading("CAPITOL"),
                                                          item("CURRENT EARNINGS", "500.00"),
                                                          item("TOTAL CAPITOL", "500.00"),
                                                          "",
                                                          heading("TOTAL LIAB + CAPITOL", "500.00"),
                                                      }));
}

// The loan's number, 2850, lies above the mortgage's 2700 in the first test and must still fall
// under long term liabilities. Counted as an asset it would make the total 700.00 instead of
// 500.00.
TEST(BalanceSheet, NeverCountsADebtAmongTheAssets) {
  const Books books;
  books.set_last_posted(1);
  add_account(books, {1050}, "CHECKING", {{500_m}});
  add_account(books, {2850}, "FAMILY LOAN", {{200_m}});
  const Printout printout = printed(books, kBalanceSheet);
  EXPECT_EQ(printout.line_with("TOTAL ASSETS"), heading("TOTAL ASSETS", "500.00"));
  EXPECT_EQ(printout.line_with("TOTAL LONG"), item("TOTAL LONG TERM LIABILITIES", "200.00"));
}

// An income account has activity but no place on this sheet, so its 55 appears nowhere: earnings
// stay at .00 and the message closes the page.
TEST(BalanceSheet, WithoutAnyBalanceSheetAccountSaysSo) {
  const Books books;
  books.set_last_posted(1);
  add_account(books, {4010}, "CORN SALES", {{0_m, 55_m}});
  const Lines expected = {
      "",
      heading("CURRENT ASSETS"),
      item("CURRENT EARNINGS", ".00"),
      item("TOTAL CURRENT ASSETS", ".00"),
      "",
      heading("TOTAL LIAB + CAPITOL", ".00"),
      "",
      columns({{31, "*** No Activity Found for Month Selected ***"}}),
  };
  EXPECT_THAT(body_of(printed(books, kBalanceSheet)), ElementsAreArray(expected));
}

}  // namespace
}  // namespace vorkel
