// What the five statements share: the selection, the pages, the abort.

#include "fixtures.h"

namespace vorkel {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The column is that of the first character, so "Year: [26]" at column 35 has its digits at 42,
// where later tests look for them.
struct Shown {
  int row;
  int column;
  std::string text;
};

TEST(StatementSelection, OffersTheMonthLastPostedAndLeavesOnEsc) {
  const std::pair<char, std::vector<Shown>> kScreens[] = {
      {kIncomeStatement,
       {{10, 31, "PRINT REPORT REQUESTED"},
        {12, 33, "Income Statement"},
        {14, 27, "Month Ending: [01]"},
        {15, 35, "Year: [26]"}}},
      {kBalanceSheet, {{12, 35, "Balance Sheet"}}},
      {kBudgetPerformance,
       {{11, 31, "PRINT REPORT REQUESTED"},
        {13, 35, "Budget Performance"},
        {15, 30, "FOR MONTH: [01]"},
        {16, 31, "FOR YEAR: [26]"},
        {17, 25, "FOR ENTERPRISE: [      ]"},
        {18, 30, "TOTAL BUSINESS"}}},
      {kManagementSummary, {{13, 35, "Management Summary"}}},
      {kCashFlow,
       {{13, 35, "Cash Flow Print"},
        {15, 24, "PROJECTED OR ACTUAL: [P] (P or A)"},
        {16, 35, "FOR YEAR: [26]"},
        {18, 29, "FOR ENTERPRISE: [      ]"},
        {19, 34, "TOTAL BUSINESS"}}},
  };
  const Books books;
  books.change_company([](CompanyRec& company) { company.co_fye_month = 6; });
  // In a year that ends in June, period 7 is January, which is why the screens offer month 01 and
  // not 07.
  books.set_last_posted(7);
  Station station(books);
  for (const auto& [letter, texts] : kScreens) {
    station.choose(letter);
    for (const auto& [row, column, text] : texts) EXPECT_TRUE(station.shows(row, column, text));
    station.press(Key::Esc);
    ASSERT_TRUE(station.shows_menu());
  }
  EXPECT_EQ(books.printout_count(), 0);
}

TEST(StatementSelection, ComesBackWithItsDefaultsAfterNoMonthOrYearZero) {
  const Books books;
  books.set_last_posted(3);
  Station station(books, kIncomeStatement);
  // Each pair has one entry out of range: month 13, month 00 or year 00. The selection stays open,
  // so the next pair is typed into the same screen.
  for (const auto& [month, year] : {std::pair{"13", "25"}, {"00", "25"}, {"04", "00"}}) {
    station.keys({month, Key::Enter, year});
    // Seeing the typed year first makes the 26 below proof of a reset; otherwise the untouched
    // screen could pass the check.
    ASSERT_TRUE(station.shows(15, 42, year));
    station.press(Key::F7);
    ASSERT_TRUE(station.shows(15, 42, "26"));
    EXPECT_TRUE(station.shows(14, 42, "03"));
  }
}

TEST(StatementSelection, TellsOfAYearWithoutTotals) {
  // A year typed as 7 is named as 07. Year 00 gets as far as the master file on the balance sheet,
  // while the income statement goes back to its defaults.
  const std::tuple<char, std::string, std::string> kCases[] = {
      {kIncomeStatement, "19", "NO MASTER FILE FOR 19"},
      {kBalanceSheet, "00", "MASTER FILE FOR 00"},
      {kBudgetPerformance, "7", "NO MASTER FILE FOR 07"},
      {kManagementSummary, "19", "NO MASTER FILE FOR 19"},
      {kCashFlow, "19", "MASTER FILE FOR 19"},
  };
  const Books books;
  Station station(books);
  for (const auto& [letter, year, message] : kCases) {
    station.choose(letter);
    station.keys({Key::Enter, year, Key::F7});
    ASSERT_TRUE(station.shows_error(message));
    station.press(Key::Enter);
    ASSERT_TRUE(station.shows_menu());
  }
  EXPECT_EQ(books.printout_count(), 0);
}

TEST(StatementPages, SayWhenThereWasNoActivity) {
  const Books books;
  books.set_last_posted(1);
  for (const char letter : {kIncomeStatement, kBudgetPerformance, kManagementSummary}) {
    const Lines lines = printed(books, letter).lines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_THAT(Lines(lines.end() - 3, lines.end()),
                testing::ElementsAre("*** No Activity Found for Month Selected ***", "",
                                     columns({{40, "**** END OF REPORT ****"}})));
  }
}

// Heading, title and accounts come to 53 lines in each case: 9 + 2 + 42, or 1 + 2 + 50. Accounts
// that just reach this count stay on one page, and the totals and the end line run on below them;
// one more account starts a new page.
TEST(StatementPages, BreakOnlyBeforeAnAccount) {
  // The heading counts 9 lines, or 1 on the balance sheet, and a section's title 2.
  const std::tuple<char, int, int> kCases[] = {
      {kIncomeStatement, 4000, 42}, {kBalanceSheet, 1000, 50}, {kManagementSummary, 4000, 42}};
  for (const auto& [letter, first_account, fitting] : kCases) {
    const Books books;
    books.set_last_posted(1);
    add_items(books, first_account, fitting);
    EXPECT_EQ(printed(books, letter).pages.size(), 1) << letter;

    add_items(books, first_account, fitting + 1);
    const Printout printout = printed(books, letter);
    ASSERT_EQ(printout.pages.size(), 2) << letter;
    EXPECT_THAT(printout.pages[0].back(), HasSubstr("ITEM " + std::to_string(fitting)));
    EXPECT_THAT(printout.pages[1].front(), EndsWith("PAGE NO.  2"));
  }
}

TEST(StatementPages, BreakOffAtEsc) {
  const std::string by_user = std::string(39, ' ') + "**** REPORT ABORTED BY USER ****";
  const std::string by_operator = std::string(37, ' ') + "-*-   REPORT ABORTED BY OPERATOR   -*-";
  // The s suffix keeps the zero bytes; a plain literal turned into a string would end at the first
  // one.
  const std::string normal = "\x12\0\0\0\0\0"s;
  const std::string condensed = "\x0F\0\0\0\0\0"s;
  // Each look at the keyboard drops one other key, so `dropped` decides where Esc is met.
  struct Case {
    char letter;
    size_t dropped;
    std::string last_line;
    std::string abort_line;
  };
  // The more spaces stand before Esc, the further the report gets. On the income statement one
  // space stops it in the heading, still in condensed print, while five let ITEM 2 through in
  // normal print.
  const Case kCases[] = {
      {kIncomeStatement, 1, "PRINTED ON", condensed + by_user},
      {kIncomeStatement, 5, "ITEM 2", normal + by_user},
      {kBalanceSheet, 4, "ITEM 2", normal + by_operator},
      {kBudgetPerformance, 7, "ITEM 2", condensed + by_user},
      {kCashFlow, 4, "ITEM 2", condensed + by_user},
  };
  const Books books;
  books.set_last_posted(1);
  // The accounts from 1000 feed the balance sheet, those from 4000 the other statements. Sixty are
  // more than a page holds, so a printout of one page shows that the report really stopped.
  add_items(books, 1000, 60);
  add_items(books, 4000, 60);
  for (const auto& [letter, dropped, last_line, abort_line] : kCases) {
    const Printout printout =
        printed(books, letter, {Key::F7, std::string(dropped, ' '), Key::Esc});
    ASSERT_EQ(printout.pages.size(), 1) << letter;
    ASSERT_GE(printout.pages[0].size(), 3) << letter;
    // The abort line is last and a blank line stands before it, so the last line of the report
    // proper is third from the end.
    EXPECT_THAT(printout.pages[0].end()[-3], HasSubstr(last_line));
    EXPECT_THAT(printout.bytes, EndsWith("\r\n\r\n" + abort_line + "\r\f\0\0\0\0\0"s));
  }
}

TEST(StatementPages, CarryTheControlsOfEitherPrinterFamily) {
  // balance_total is sent before a total on the balance sheet. It has the same bytes as title_off
  // in the first family, but as normal in the second.
  struct Family {
    std::string printer, set_up, title, title_off, condensed, normal, balance_total;
  };
  const Family kFamilies[] = {
      {"", "\r\033CB\0\0\0\r\033P\0\0\0\0\r\x12\0\0\0\0\0"s, "\x0F\0\x0E\0\0\0"s, "\x14\0\0\0\0\0"s,
       "\x0F\0\0\0\0\0"s, "\x12\0\0\0\0\0"s, "\x14\0\0\0\0\0"s},
      {"pcl", "\r\033E\0\0\0\0\r\033&k0S\0"s, "\033(s3B\0"s, "\033(s0B\0"s, "\033&k2S\0"s,
       "\033&k0S\0"s, "\033&k0S\0"s},
  };
  const Books books;
  books.set_last_posted(1);
  for (const Family& family : kFamilies) {
    const auto bytes = [&](char letter) {
      return printed(books, letter, {Key::F7}, {{"VORKEL_PRINTER", family.printer}}).bytes;
    };
    const auto top = [&](const std::string& title) {
      return family.set_up + "\r" + family.title + std::string(25, ' ') + title + "\r" +
             family.title_off + "\r" + family.condensed + "TEST FARM";
    };
    // Headings and totals are made bold by overprinting: a bare carriage return goes back to the
    // start, and the line is sent again on top of itself.
    const auto twice = [](const std::string& line) { return "\r\n" + line + "\r" + line; };

    const std::string income = bytes(kIncomeStatement);
    EXPECT_THAT(income, StartsWith(top("INCOME STATEMENT")));
    EXPECT_THAT(income, HasSubstr(twice(family.normal + "BUSINESS INCOME")));
    EXPECT_THAT(bytes(kBalanceSheet),
                HasSubstr(twice(family.balance_total +
                                columns({{16, "TOTAL CURRENT ASSETS"}, {70, ".00"}}))));
    const std::string budget = bytes(kBudgetPerformance);
    ASSERT_THAT(budget, StartsWith(top("BUDGET PERFORMANCE")));
    // The set-up itself ends with the normal code, so it is cut off before the search. The ASSERT
    // above also proves the printout long enough, as substr throws when asked to start past the
    // end.
    EXPECT_THAT(budget.substr(family.set_up.size()), Not(HasSubstr(family.normal)));
    // A form feed must be followed by the whole set-up and title, not by the text alone.
    EXPECT_THAT(bytes(kCashFlow), HasSubstr("\r\f\0\0\0\0\0"s + top("PROJECTED CASH FLOW") + "\r"));
  }
}

}  // namespace
}  // namespace vorkel
