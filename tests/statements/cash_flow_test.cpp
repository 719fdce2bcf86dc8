/*
 * Runs the cash flow report through its screen and compares the printed pages with text laid out
 * column by column. add_crop_year posts one set of accounts that feeds both the actual and the
 * budgeted report; the last test uses numbered items to see where a new pair of pages starts. A
 * year is spread over two pages, so a row is checked twice, with left for the first page and right
 * for the second. Books must be filled before printed is called, since that runs the report.
 */
#include "fixtures.h"

namespace vorkel {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using Figures = std::array<std::string, 7>;

// The year's total, then six periods.
std::string left(const std::string& name, const Figures& figures) {
  // The figures end at columns 50, 63 and so on to 128. For "1,635" at column 50, ending starts
  // the text at 50 + 1 - 5 = 46.
  std::vector<std::pair<int, std::string>> texts = {{7, name}};
  for (int i = 0; i < 7; ++i) texts.push_back(ending(50 + 13 * i, figures[i]));
  return columns(texts);
}

// Six periods, then the year's total.
std::string right(const std::string& name, const Figures& figures) {
  std::vector<std::pair<int, std::string>> texts = {{100, name}};
  for (int i = 0; i < 7; ++i) texts.push_back(ending(15 + 13 * i, figures[i]));
  return columns(texts);
}

// CHECKING and the account without totals must not show up, NEW TRACTOR must print a row of zeros,
// and 4040 must print without a name of its own.
void add_crop_year(const Books& books) {
  books.set_last_posted(8);
  add_account(books, {1050}, "CHECKING", {{0_m, 99_m}});
  // Balances are running sums, so a month is the difference from the one before: period 3 gives
  // 1134.99 - 1234.99 = -100, and period 8 gives 500.51, printed as 500. The first month is
  // expected as 1,234, so the opening 7 is not taken off.
  add_account(books, {4010}, "CORN SALES",
              {.balances = {7_m, 1234.99_m, 1234.99_m, 1134.99_m, 1134.99_m, 1134.99_m, 1134.99_m,
                            1134.99_m, 1635.50_m},
               .budgets = {10_m, 20_m, 0_m, 0_m, 0_m, 0_m, 70_m}});
  add_account(books, {4020}, "HAY SALES", {{0_m, 0.75_m}});
  add_account(books, {5600}, "NEW TRACTOR", {});
  books.add_account({4030}, ChartType::Revenue, "WITHOUT TOTALS");
  books.put(acct_mstr(26), {totals_of({4040}, {{0_m, 5_m}})});  // not in the chart
}

TEST(CashFlow, PrintsTheActualYearOnAPairOfPages) {
  const Books books;
  books.change_company([](CompanyRec& company) { company.co_fye_month = 6; });
  add_crop_year(books);
  const Figures zeros = {"0", "0", "0", "0", "0", "0", "0"};

  const Printout printout = printed(books, kCashFlow, {"A", Key::F7});
  ASSERT_EQ(printout.pages.size(), 2);
  // Cents are dropped only on printing. July adds up to 1234.99 + 0.75 + 5 = 1240.74 and prints as
  // 1,240, although its rows show 1,234, 0 and 5.
  const Lines first = {
      columns({{1, "TEST FARM"}, {55, "ACTUAL CASH FLOW"}, {122, "PAGE NO.  1"}}),
      columns({{1, "TOTAL BUSINESS"}, {113, "PRINTED ON:  1/20/26"}}),
      std::string(132, '='),
      "",
      columns({{45, "TOTAL"},
               {59, "JUL          AUG          SEP          OCT          NOV          DEC"}}),
      columns({{5, "BUSINESS INCOME"}}),
      left("CORN SALES", {"1,635", "1,234", "0", "-100", "0", "0", "0"}),
      left("HAY SALES", zeros),
      left("NOT  DEFINED", {"5", "5", "0", "0", "0", "0", "0"}),
      left("TOTAL BUSINESS INCOME", {"1,641", "1,240", "0", "-100", "0", "0", "0"}),
      "",
      columns({{5, "CAPITAL EXPENSES"}}),
      left("NEW TRACTOR", zeros),
      left("TOTAL CAPITAL EXPENSES", zeros),
  };
  EXPECT_THAT(printout.pages[0], ElementsAreArray(first));
  const std::string left_rule = "44-50 57-63 70-76 83-89 96-102 109-115 122-128";
  const std::string right_rule = "9-15 22-28 35-41 48-54 61-67 74-80 87-93";
  // Each rule is listed twice because both totals, income and capital, need one on either page.
  EXPECT_THAT(printout.underlines(),
              testing::IsSupersetOf({left_rule, left_rule, right_rule, right_rule}));
  const Lines second = {
      "",
      columns({{9, "JAN          FEB          MAR          APR          MAY          JUN"},
               {86, "TOTAL"}}),
      columns({{98, "BUSINESS INCOME"}}),
      right("CORN SALES", {"0", "500", "0", "0", "0", "0", "1,635"}),
      right("HAY SALES", zeros),
      right("NOT  DEFINED", {"0", "0", "0", "0", "0", "0", "5"}),
      right("TOTAL BUSINESS INCOME", {"0", "500", "0", "0", "0", "0", "1,641"}),
      "",
      columns({{98, "CAPITAL EXPENSES"}}),
      right("NEW TRACTOR", zeros),
      right("TOTAL CAPITAL EXPENSES", zeros),
      "",
      "",
      columns({{40, "**** END OF REPORT ****"}}),
  };
  EXPECT_THAT(body_of(printout, 1), ElementsAreArray(second));
}

TEST(CashFlow, IsProjectedFromTheBudgetsUnlessAskedOtherwise) {
  const Books books;
  add_crop_year(books);
  const Printout printout = printed(books, kCashFlow);
  EXPECT_THAT(printout.lines().at(0), HasSubstr(" PROJECTED CASH FLOW "));
  EXPECT_EQ(body_of(printout, 0).at(3),
            left("CORN SALES", {"100", "10", "20", "0", "0", "0", "0"}));
  EXPECT_EQ(body_of(printout, 1).at(3),
            right("CORN SALES", {"70", "0", "0", "0", "0", "0", "100"}));
}

TEST(CashFlow, TakesFiftyAccountsToAPairAndTotalsEachPair) {
  // Items carry 10.00 each, so 60 of them make 500 on the first pair and 100, not 600, on the
  // second.
  const std::pair<int, Lines> kCases[] = {{0, {"0"}}, {50, {"500"}}, {60, {"500", "100"}}};
  for (const auto& [accounts, pair_totals] : kCases) {
    const Books books;
    books.set_last_posted(1);
    add_items(books, 4000, accounts);
    // After 50 items this is the 51st account in the chart, yet it must not open a second pair, as
    // it has no totals.
    books.add_account({5900}, ChartType::Expense, "WITHOUT TOTALS");
    const std::string label = accounts > 0 ? "TOTAL BUSINESS INCOME" : "";

    const Printout printout = printed(books, kCashFlow, {"A", Key::F7});
    ASSERT_EQ(printout.pages.size(), 2 * pair_totals.size());
    for (size_t pair = 0; pair < pair_totals.size(); ++pair) {
      const std::string& total = pair_totals[pair];
      EXPECT_THAT(printout.pages[2 * pair],
                  testing::Contains(left(label, {total, total, "0", "0", "0", "0", "0"})));
      EXPECT_THAT(printout.pages[2 * pair + 1],
                  testing::Contains(right(label, {"0", "0", "0", "0", "0", "0", total})));
    }
  }
}

}  // namespace
}  // namespace vorkel
