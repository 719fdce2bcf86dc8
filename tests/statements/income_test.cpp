/*
 * Tests the income statement on two levels: some tests hand a list of account totals straight to
 * income_statement or net_income_of_year, others put accounts on file and read the printed page.
 * Ordinary or farm format and cash or accrual basis turn the same totals from farm_totals into
 * four different statements. On a cash basis only the movement of income and expense accounts
 * counts. On an accrual basis, balance sheet accounts come in as well, with what they held at the
 * start and at the end of the span.
 */
#include "statements/income.h"

#include "fixtures.h"

namespace vorkel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Kind = IncomeLine::Kind;

// The entries are the opening balance and periods 1 to 3; the last one holds to the end of the
// year, so nothing moves after period 3, and its year to date is also the result of the year. The
// first record belongs to enterprise 1, and its 77 must not reach a statement of the whole
// business.
std::vector<AcctMstrRec> farm_totals() {
  return {
      totals_of({4010}, {.balances = {0_m, 77_m}, .enterprise = 1}),
      totals_of({1150}, {{100_m, 100_m, 130_m, 180_m}}),
      totals_of({1160}, {{1_m, 2_m, 3_m, 5_m}}),  // in no adjustment
      totals_of({1210}, {{600_m, 700_m, 800_m, 1000_m}}),
      totals_of({1219, 1}, {{400_m, 400_m, 400_m, 500_m}}),
      totals_of({1220}, {{40_m, 50_m, 60_m, 90_m}}),
      totals_of({1230}, {{300_m, 300_m, 280_m, 250_m}}),
      totals_of({1240}, {{10_m, 10_m, 20_m, 70_m}}),
      totals_of({1250}, {{60_m, 50_m, 45_m, 25_m}}),
      totals_of({1270}, {{5_m, 5_m, 6_m, 9_m}}),
      totals_of({2119}, {{200_m, 200_m, 260_m, 240_m}}),
      totals_of({2160}, {{7_m, 8_m, 9_m, 13_m}}),
      totals_of({4010}, {{0_m, 1000_m, 3000_m, 7000_m}}),
      totals_of({4020}, {{0_m, 5_m, 0_m}}),  // back at zero since period 2
      totals_of({4510}, {{0_m, 0_m, 100_m, 500_m}}),
      totals_of({4810}, {{0_m, 10_m, 20_m, 35_m}}),
      totals_of({5050}, {{0_m, 200_m, 500_m, 900_m}}),
      totals_of({5110}, {{0_m, 300_m, 600_m, 1200_m}}),
      totals_of({5210}, {{0_m, 50_m, 100_m, 150_m}}),
      totals_of({5810}, {{0_m, 100_m, 200_m, 320_m}}),
      totals_of({6000}, {{0_m, 9_m, 9_m, 99_m}}),
  };
}

// Both pairs of fields get the same choice here. They are read separately, which the test with
// mixed options relies on.
IncomeOptions options(FormatOption format, BasisOption basis) {
  return IncomeOptions::of({.cb_format_option = format, .cb_basis_option = basis},
                           {.co_format_option = format, .co_basis_option = basis});
}

const IncomeOptions kCash = options(FormatOption::Ordinary, BasisOption::Cash);
const IncomeOptions kAccrual = options(FormatOption::Ordinary, BasisOption::Accrual);
const IncomeOptions kFarmCash = options(FormatOption::Farm, BasisOption::Cash);
const IncomeOptions kFarmAccrual = options(FormatOption::Farm, BasisOption::Accrual);

// The lines that show amounts, in whole units: the period's, then the year's so far.
Lines figures(const IncomeStatement& statement) {
  Lines lines;
  for (const IncomeLine& line : statement.lines) {
    if (line.kind == Kind::Heading || line.kind == Kind::Blank || line.kind == Kind::SetAside) {
      continue;
    }
    // An account is named by its number, another line by its caption. The division drops cents, of
    // which farm_totals has none.
    lines.push_back(
        (line.kind == Kind::Account ? std::to_string(line.account.account) : line.caption) + " " +
        std::to_string(line.amounts.current.cents() / 100) + " " +
        std::to_string(line.amounts.year_to_date.cents() / 100));
  }
  return lines;
}

// Farm format takes 4510 out of gross income and 5210 out of the expenses and shows them below the
// income from operations. In the adjustments the closing balance is the same in both columns; only
// the start differs, being that of the period or that of the year.
TEST(Income, FollowsTheBasisAndTheFormat) {
  // Ordinary accrual, for the month: closing stock is 1000 + 500 + 90 = 1590, the stock before it
  // 800 + 400 + 60 = 1260, and with purchases of 400 the cost is -1590 + 1260 + 400 = 70. For the
  // year to date, the opening stock is 600 + 400 + 40 = 1040 and the cost -1590 + 1040 + 900 =
  // 350.
  const std::tuple<IncomeOptions, Lines, std::string> kCases[] = {
      {kCash,
       {
           "4010 4000 7000",
           "4510 400 500",
           "GROSS BUSINESS INCOME 4400 7500",
           "5050 400 900",
           "5110 600 1200",
           "5210 50 150",
           "NET BUSINESS EXPENSES 1050 2250",
           "INCOME FROM OPERATIONS 3350 5250",
       },
       "NET INCOME 3245 4965"},
      {kAccrual,
       {
           "4010 4000 7000",
           "4510 400 500",
           "GROSS BUSINESS INCOME 4400 7500",
           "Value of Inventory on Hand/Curr Bal Sht -1590 -1590",
           "Less Value of Inventory /Prev Bal Sht 1260 1040",
           "Purchases 400 900",
           "COST OF GOODS SOLD 70 350",
           "ADJUSTED GROSS INCOME 4330 7150",
           "5110 600 1200",
           "5210 50 150",
           "NET BUSINESS EXPENSES 650 1350",
           "INCOME FROM OPERATIONS 3680 5800",
       },
       "NET INCOME 3575 5515"},
      {kFarmCash,
       {
           "4010 4000 7000",
           "GROSS BUSINESS INCOME 4000 7000",
           "5110 600 1200",
           "NET BUSINESS EXPENSES 600 1200",
           "INCOME FROM OPERATIONS 3400 5800",
           "GAIN/LOSS DISPOSAL FARM ASSETS 400 500",
           "LESS DEPRECIATION 50 150",
           "NET FARM INCOME 3750 6150",
       },
       "NET INCOME 3645 5865"},
      {kFarmAccrual,
       {
           "4010 4000 7000",
           "GROSS BUSINESS INCOME 4000 7000",
           "Value Feed & Crops on Hand/Curr Bal Sht 250 250",
           "Less Value Feed & Crops /Prev Bal Sht -280 -300",
           "Value Livestock & Poultry/Curr Bal Sht 1500 1500",
           "Less Value Livestk & Poultry/Prev Bal Sh -1200 -1000",
           "Less Livestock & Crops Purchased/Resale -30 -50",
           "Notes & Accounts Receivable/Curr Bal Sht 180 180",
           "Less Notes & Accts Recvable/Prev Bal Sht -130 -100",
           "ADJUSTED GROSS INCOME 4290 7480",
           "5110 600 1200",
           "NET BUSINESS EXPENSES 600 1200",
           "Accrued Interest from Current Bal Sheet 13 13",
           "Less Accrued Interest from Prev Bal Sht -9 -7",
           "Investment Growing Crops/Prev Bal Sheet 20 10",
           "Less Invest Growing Crops/Curr Bal Sheet -70 -70",
           "Supplies Inventory from Prev Bal Sheet 45 60",
           "Less Supplies Inventory / Curr Bal Sheet -25 -25",
           "Rent Due from Current Bal Sheet 9 9",
           "Less Rent Due from Previous Bal Sheet -6 -5",
           "Notes & Accounts Payable/Current Bal Sht 240 240",
           "Less Notes & Accts Payable/Prev Bal Sht -260 -200",
           "ADJUSTED OPERATING EXPENSES 557 1225",
           "INCOME FROM OPERATIONS 3733 6255",
           "GAIN/LOSS DISPOSAL FARM ASSETS 400 500",
           "LESS DEPRECIATION 50 150",
           "NET FARM INCOME 4083 6605",
       },
       "NET INCOME 3978 6320"},
  };
  for (auto [reckoning, expected, net_income] : kCases) {
    // These groups come out alike under the four choices. On an ordinary cash basis, the year's
    // net income is 5250 + 35 - 320 = 4965. The loop copies each case because expected is extended
    // here.
    expected.insert(expected.end(),
                    {"4810 15 35", "TOTAL NON-BUSINESS INCOME 15 35", "5810 120 320",
                     "TOTAL OTHER EXPENDITURES 120 320", net_income});
    EXPECT_THAT(figures(income_statement(farm_totals(), 3, reckoning)), ElementsAreArray(expected));
  }
}

TEST(Income, OfTwelveMonthsAddsUpToTheYears) {
  const std::pair<IncomeOptions, Money> kCases[] = {
      {kCash, 4965_m}, {kAccrual, 5515_m}, {kFarmCash, 5865_m}, {kFarmAccrual, 6320_m}};
  for (const auto& [reckoning, year] : kCases) {
    // Adding up the months tests the opening side of the adjustments: the closing balance of one
    // month must be the opening balance of the next, or the sum would drift away from the year to
    // date.
    Money months;
    for (int period = 1; period <= kPeriods; ++period) {
      const PeriodFigures net = income_statement(farm_totals(), period, reckoning).net_income;
      months += net.current;
      EXPECT_EQ(months, net.year_to_date) << "period " << period;
    }
    EXPECT_EQ(months, year);
    EXPECT_EQ(net_income_of_year(farm_totals(), reckoning), year);
  }
}

TEST(Income, IsNotLoweredByStockThatIsBoughtAndKept) {
  // Stock rises by 1000 and purchases are 1000, so the cost of goods sold is -1000 + 0 + 1000 = 0.
  const std::vector totals = {totals_of({1210}, {{0_m, 1000_m}}),
                              totals_of({5050}, {{0_m, 1000_m}})};
  EXPECT_EQ(net_income_of_year(totals, kAccrual), 0_m);
}

TEST(Income, IsNotLoweredByPurchasedLivestockThatTheYearOpenedWith) {
  // The 40,000 is there from the opening on and does not move. Purchases for resale count as the
  // change in 1220, here zero; taking the balance itself would show a loss of 40,000.
  const std::vector totals = {totals_of({1220}, {{40'000_m}})};
  EXPECT_EQ(income_statement(totals, 1, kFarmAccrual).net_income, PeriodFigures());
}

TEST(Income, TakesGrossIncomeFromTheBlockAndTheFarmLinesFromTheCompany) {
  // The cb fields stay on ordinary cash, so 4510 and the depreciation in 5210 are already within
  // the income from operations. The co fields add the operating adjustments of the farm accrual
  // statement, 1225 - 1200 = 25, which gives 4965 - 25 = 4940.
  IncomeOptions mixed = kCash;
  mixed.co_format_option = FormatOption::Farm;
  mixed.co_basis_option = BasisOption::Accrual;
  // The cash figure less the operating adjustments; depreciation is taken off once.
  EXPECT_EQ(net_income_of_year(farm_totals(), mixed), 4940_m);
}

std::string income_line(int column, const std::string& caption, const std::string& current,
                        const std::string& year_to_date) {
  // The amounts end where the underlines 51-59 and 68-76 do, and the nine underscores of an empty
  // group fill the same width.
  return columns({{column, caption}, ending(59, current), ending(76, year_to_date)});
}

TEST(IncomeStatement, PrintsAMonthOfAYearThatEndsInJune) {
  const Books books;
  books.change_company([](CompanyRec& company) {
    company.co_fye_month = 6;
    company.co_basis_option = BasisOption::Accrual;
    // The double blank matters: the total is expected as TOTAL OTHER, cut off there, while OTHER
    // EXPENDITURES with its single blank is kept whole.
    company.co_group_title[1] = "OTHER  INCOME";
  });
  books.set_last_posted(3);
  // Closing stock is 850, against 600 at the start of the month and 500 at the start of the year.
  // With 300 and 400 bought, the cost is 50 in either column.
  add_account(books, {1210}, "CATTLE", {{500_m, 500_m, 600_m, 850_m}});
  add_account(books, {4010}, "CORN SALES", {{0_m, 1000_m, 1000_m, 13345.67_m}});
  add_account(books, {5050}, "CATTLE BOUGHT", {{0_m, 0_m, 100_m, 400_m}});
  // This account has no chart entry. Its balance falls from 20.05 to 20.00, so the month's expense
  // is -.05 and lifts the income from operations to 12,295.72.
  books.put(acct_mstr(26), {totals_of({5110}, {{0_m, 0_m, 20.05_m, 20_m}})});

  const Printout printout = printed(books, kIncomeStatement);
  ASSERT_EQ(printout.pages.size(), 1);
  EXPECT_THAT(printout.pages[0],
              ElementsAreArray(Lines{
                  columns({{1, "TEST FARM"}, {51, "INCOME STATEMENT"}, {122, "PAGE NO.  1"}}),
                  columns({{61, "FOR  SEPTEMBER"}, {113, "PRINTED ON: 01/20/26"}}),
                  std::string(132, '='),
                  "",
                  columns({{48, "CURRENT PERIOD"}, {67, "YEAR-TO-DATE"}}),
                  "",
                  "BUSINESS INCOME",
                  income_line(6, "CORN SALES", "12,345.67", "13,345.67"),
                  income_line(6, "GROSS BUSINESS INCOME", "12,345.67", "13,345.67"),
                  "",
                  income_line(6, "Value of Inventory on Hand/Curr Bal Sht", "-850.00", "-850.00"),
                  income_line(6, "Less Value of Inventory /Prev Bal Sht", "600.00", "500.00"),
                  income_line(6, "Purchases", "300.00", "400.00"),
                  income_line(6, "COST OF GOODS SOLD", "50.00", "50.00"),
                  income_line(6, "ADJUSTED GROSS INCOME", "12,295.67", "13,295.67"),
                  "",
                  "BUSINESS EXPENSES",
                  income_line(6, "NOT  DEFINED", "-.05", "20.00"),
                  income_line(6, "NET BUSINESS EXPENSES", "-.05", "20.00"),
                  "",
                  income_line(1, "INCOME FROM OPERATIONS", "12,295.72", "13,275.67"),
                  "",
                  income_line(1, "OTHER  INCOME", "_________", "_________"),
                  income_line(6, "TOTAL OTHER", ".00", ".00"),
                  "",
                  income_line(1, "OTHER EXPENDITURES", "_________", "_________"),
                  income_line(6, "TOTAL OTHER EXPENDITURES", ".00", ".00"),
                  income_line(1, "NET INCOME", "12,295.72", "13,275.67"),
                  "",
                  columns({{40, "**** END OF REPORT ****"}}),
              }));
  const std::string amounts = "51-59 68-76";
  // The first rule belongs to the column heads. IsSupersetOf needs a separate match for each
  // entry, so at least five rules for amounts must be there.
  EXPECT_THAT(printout.underlines(), testing::IsSupersetOf(Lines{"48-61 67-78", amounts, amounts,
                                                                 amounts, amounts, amounts}));
}

TEST(IncomeStatement, FindsNoActivityOnlyWhereNothingHasMoved) {
  // Movement in a balance sheet account counts as activity too. The last two cases have none: 1210
  // just keeps its opening balance, and 5220 first moves in period 2 while period 1 is printed.
  const std::tuple<int, Totals, bool> kCases[] = {{4520, {{0_m, 5_m}}, true},
                                                  {5220, {{0_m, 5_m}}, true},
                                                  {1210, {{0_m, 5_m}}, true},
                                                  {1210, {{5_m}}, false},
                                                  {5220, {{0_m, 0_m, 5_m}}, false}};
  for (const auto& [account, totals, moved] : kCases) {
    const Books books;
    books.change_company([](CompanyRec& rec) { rec.co_format_option = FormatOption::Farm; });
    books.set_last_posted(1);
    add_account(books, {account}, "ACCOUNT", totals);
    EXPECT_EQ(printed(books, kIncomeStatement).line_with("No Activity").empty(), moved) << account;
  }
}

TEST(IncomeStatement, OfAnEmptyYearHasNoBusinessTotals) {
  // Without accounts, gross income and net business expenses get no line at all, but the other
  // totals stay and show zero.
  EXPECT_THAT(figures(income_statement({}, 1, kCash)),
              ElementsAre("INCOME FROM OPERATIONS 0 0", "TOTAL NON-BUSINESS INCOME 0 0",
                          "TOTAL OTHER EXPENDITURES 0 0", "NET INCOME 0 0"));
}

}  // namespace
}  // namespace vorkel
