/*
 * Checks the two reports that set a month beside the year to date: budget performance and
 * management summary. Totals are put on file, the report is run from its screen, and the printout
 * is compared line by line. Balances and quantities are running sums, so a month is one entry less
 * the one before, while budgets are amounts per period and are added up for the year to date. The
 * month chosen on the screen decides which entries count and which dates are printed.
 */
#include "fixtures.h"

namespace vorkel {
namespace {

using testing::ElementsAreArray;

const std::string kEndLine = columns({{40, "**** END OF REPORT ****"}});

// The figures are actual, plan and variance for the month, then the same three for the year to
// date. Their end columns are those of the underlines checked in the first test.
std::string budget_line(const std::string& name, const std::array<std::string, 6>& figures) {
  return columns({{9, name},
                  ending(59, figures[0]),
                  ending(72, figures[1]),
                  ending(85, figures[2]),
                  ending(101, figures[3]),
                  ending(114, figures[4]),
                  ending(127, figures[5])});
}

TEST(BudgetPerformance, ComparesActualWithPlanAndMissesNothingInItsTotals) {
  const Books books;
  books.set_last_posted(3);
  add_account(books, {1050}, "CHECKING", {{0_m, 99_m}});
  // March is 3000.60 - 1000 = 2000.60 against a plan of 3235, a variance of -1234.40, printed as
  // -1,234. The plan to date is 100 + 200 + 3235 = 3535; the 9 belongs to April and stays out.
  add_account(
      books, {4010}, "CORN SALES",
      {.balances = {0_m, 500_m, 1000_m, 3000.60_m}, .budgets = {100_m, 200_m, 3235_m, 9_m}});
  add_account(books, {4020}, "PLANNED EARLIER", {.budgets = {400_m}});
  // Nothing is posted or planned up to March, so no line is expected.
  add_account(books, {4030}, "PLANNED LATER", {.budgets = {0_m, 0_m, 0_m, 50_m}});
  add_account(books, {4040}, "REFUNDED", {{0_m, 0_m, 70.10_m, 0_m}});
  // Prints as 0, yet its 0.60 counts: 2000.60 - 70.10 + 0.60 = 1931.10 gives a total of 1,931,
  // where the printed figures would add up to 1,930.
  add_account(books, {4050}, "SMALL", {{0_m, 0_m, 0_m, 0.60_m}});
  books.put(acct_mstr(26), {totals_of({5810}, {.budgets = {0_m, 0_m, 25_m}})});

  const Printout printout = printed(books, kBudgetPerformance);
  const Lines expected = {
      columns({{1, "TEST FARM"}, {51, "BUDGET PERFORMANCE"}, {122, "PAGE NO.  1"}}),
      columns({{1, "TOTAL BUSINESS"}, {61, "FOR   MARCH"}, {113, "PRINTED ON: 01/20/26"}}),
      std::string(132, '='),
      "",
      columns({{62, "CURRENT PERIOD"}, {106, "YEAR-TO-DATE"}}),
      columns({{59, "03/01/26 to 03/31/26"}, {102, "01/01/26 to 03/31/26"}}),
      columns(
          {{52, "ACTUAL         PLAN      VARIANCE"}, {95, "ACTUAL         PLAN      VARIANCE"}}),
      "",
      "",
      columns({{6, "BUSINESS INCOME"}}),
      budget_line("CORN SALES", {"2,000", "3,235", "-1,234", "3,000", "3,535", "-534"}),
      budget_line("PLANNED EARLIER", {"0", "0", "0", "0", "400", "-400"}),
      budget_line("REFUNDED", {"-70", "0", "-70", "0", "0", "0"}),
      budget_line("SMALL", {"0", "0", "0", "0", "0", "0"}),
      budget_line("TOTAL BUSINESS INCOME", {"1,931", "3,235", "-1,303", "3,001", "3,935", "-933"}),
      "",
      columns({{6, "OTHER EXPENDITURES"}}),
      budget_line("NOT  DEFINED", {"0", "25", "-25", "0", "25", "-25"}),
      budget_line("TOTAL OTHER EXPENDITURES", {"0", "25", "-25", "0", "25", "-25"}),
      "",
      kEndLine,
  };
  EXPECT_THAT(printout.lines(), ElementsAreArray(expected));
  EXPECT_THAT(printout.underlines(),
              testing::Contains("54-59 67-72 80-85 96-101 109-114 122-127").Times(2));
}

TEST(BudgetPerformance, IsDatedByTheYearThatWasTyped) {
  // A year bears the number of the calendar year it ends in. With a close in June, September of
  // year 26 falls in 2025, and June has the whole year behind it.
  const std::tuple<int, std::string, std::string, std::string> kCases[] = {
      {12, "02", "02/01/26 to 02/28/26", "01/01/26 to 02/28/26"},
      {6, "09", "09/01/25 to 09/30/25", "07/01/25 to 09/30/25"},
      {6, "06", "06/01/26 to 06/30/26", "07/01/25 to 06/30/26"},
  };
  for (const auto& [year_end, month, period, year_so_far] : kCases) {
    const Books books;
    books.change_company([&, year_end = year_end](CompanyRec& company) {
      company.co_fye_month = year_end;
      company.co_year = 26;  // just closed
    });
    EXPECT_EQ(printed(books, kBudgetPerformance, {month, Key::F7}).line_with(" to "),
              columns({{59, period}, {102, year_so_far}}));
  }
}

// Month 13 brings an error here, where the income statement goes back to its defaults. The
// printout it leaves has no lines.
TEST(BudgetPerformance, RefusesAMonthThatIsNone) {
  const Books books;
  books.set_last_posted(1);
  Station station(books, kBudgetPerformance);
  station.keys({"13", Key::F7});
  ASSERT_TRUE(station.shows_error("INVALID MTH IN OPER FILE"));
  station.press(Key::Enter);
  ASSERT_TRUE(station.shows_menu());
  EXPECT_THAT(books.last_printout().lines(), testing::IsEmpty());
}

TEST(ManagementSummary, ReportsTheEnterpriseThatWasLookedUp) {
  const Books books;
  books.set_last_posted(2);
  books.add_enterprise(1, "CORN", "CORN FIELDS", 5000);
  add_account(books, {4010}, "CORN SALES",
              {{0_m, 1000_m, 3500.25_m}, {0_m, 200_m, 1700.50_m}, {}, 1}, "BU");
  // February is 0 - 0.05 = -.05, while the year to date is zero and prints as a rule of
  // underscores. A zero quantity is left blank, though its unit is printed.
  add_account(books, {4020}, "STALKS", {.balances = {0_m, 0.05_m, 0_m}, .enterprise = 1}, "TON");
  add_account(books, {4030}, "ONLY PLANNED", {.budgets = {5_m, 5_m}, .enterprise = 1});
  // The same account under other enterprises, the whole business included; a 9 from one of them
  // would spoil the figures of enterprise 1.
  for (const int other : {kNoEnterprise, 2, kWholeBusiness}) {
    books.put(acct_mstr(26), {totals_of({4010}, {.balances = {0_m, 9_m}, .enterprise = other})});
  }

  Station station(books, kManagementSummary);
  station.keys({Key::Enter, Key::Enter, "CORN", Key::F5});
  ASSERT_TRUE(station.shows("[ ENTERPRISES ]"));
  // Leaving the list with Esc drops the choice and puts the cursor back on the month, so the next
  // keys start from the first field.
  station.press(Key::Esc);
  ASSERT_TRUE(station.no_longer_shows("[ ENTERPRISES ]"));
  EXPECT_TRUE(station.shows(18, 30, "TOTAL BUSINESS"));
  EXPECT_TRUE(station.cursor_at(15, 42));
  station.keys({Key::Enter, Key::Enter, Key::F5, Key::Enter});
  // The trailing blanks matter: CORN FIELDS is shorter than TOTAL BUSINESS and has to wipe out its
  // last letters.
  EXPECT_TRUE(station.shows(18, 30, "CORN FIELDS    "));
  station.press(Key::F7);
  ASSERT_TRUE(station.shows_menu());

  const Lines expected = {
      columns({{1, "TEST FARM"}, {51, "MANAGEMENT SUMMARY"}, {122, "PAGE NO.  1"}}),
      columns({{1, "CORN FIELDS"}, {61, "FOR  FEBRUARY"}, {113, "PRINTED ON: 01/20/26"}}),
      std::string(132, '='),
      "",
      columns({{66, "CURRENT PERIOD"}, {107, "YEAR-TO-DATE"}}),
      columns({{63, "02/01/26 to 02/28/26"}, {103, "01/01/26 to 02/28/26"}}),
      columns({{59, "QUANTITY  UNIT"}, {81, "AMOUNT"}, {99, "QUANTITY  UNIT"}, {120, "AMOUNT"}}),
      "",
      "",
      columns({{6, "BUSINESS INCOME"}}),
      columns({{9, "CORN SALES"},
               {59, "1,500.50  BU"},
               ending(88, "2,500.25"),
               {98, "1,700.50   BU"},
               ending(126, "3,500.25")}),
      columns({{9, "STALKS"}, {69, "TON"}, {85, "-.05"}, {109, "TON"}, {118, "_________"}}),
      columns({{9, "TOTAL BUSINESS INCOME"}, ending(88, "2,500.20"), ending(126, "3,500.25")}),
      "",
      kEndLine,
  };
  EXPECT_THAT(books.last_printout().lines(), ElementsAreArray(expected));
}

}  // namespace
}  // namespace vorkel
