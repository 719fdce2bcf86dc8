/*
 * Checks the listing of capital assets and loans for one month: the choices it accepts, the
 * sections it prints, the accounts it takes in and the way it breaks off. Expected lines are built
 * by the line helper, which puts each text at its column, and are compared with the body of a
 * printout. Each section keeps a running total of its own, printed on the last line of a
 * transaction.
 */
#include "fixture.h"

namespace vorkel::activity_test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;

const std::string kMachineryName = "Machinery and other equip";

Station::Keys month_keys(const std::string& month) { return {month, Key::Enter, "26", Key::F7}; }

// `start` is the type and the number, as they stand in the first ten columns.
std::string line(const std::string& start, const std::string& name, const std::string& description,
                 const std::string& purpose, const std::string& amount, const std::string& total) {
  // An empty start makes a further line of the same transaction, which has no date either. The
  // date is fixed, as the lines compared here are all of period 3.
  const std::string left = columns({{1, start},
                                    {14, start.empty() ? "" : "03/15/26"},
                                    {25, name},
                                    {57, description},
                                    {83, purpose}});
  // Amounts are placed by where they end, at columns 115 and 129, so the decimals line up.
  const std::string text = ending_at(115, amount, left);
  return total.empty() ? text : ending_at(129, total, text);
}

TEST(CapitalActivity, OffersTheYearLastPostedAndRefusesAWrongMonth) {
  const Farm books;
  books.set_last_posted(12);
  Station station(books, 'F');
  ASSERT_TRUE(station.shows(13, 31, " Capitol Asset Listing "));
  EXPECT_TRUE(station.shows(15, 30, "FOR MONTH: [12]"));
  EXPECT_TRUE(station.shows(16, 31, "FOR YEAR: [26]"));
  station.keys(month_keys("13"));
  ASSERT_TRUE(station.shows_error("ENTER REQUIRED INFO"));
  station.press(Key::Enter);
  station.keys(month_keys("01"));
  EXPECT_TRUE(station.shows_error("RECORD NOT FOUND"));
}

TEST(CapitalActivity, ListsOneMonthInSections) {
  const Farm books;
  // Periods 2 and 4 hold an entry each, to show that the neighbours of March stay out. In cheque
  // 14 each account just outside a range has 64.00 and those inside have 1.00, 2.00, 4.00 and
  // 8.00, so the sum of 15.00 tells which edges were taken in.
  books.add({
      {.number = 1, .period = 2, .items = {{kMachinery, 1_m}}},
      {.number = 1, .period = 4, .items = {{kMachinery, 1_m}}},
      {.type = kDeposit,
       .number = 7,
       .period = 3,
       .name = "AUCTION",
       .items = {{kMachinery, 1234.50_m, 0, "OLD PLOUGH"}}},
      {.type = kDeposit,
       .number = 7,
       .period = 3,
       .bank = kSavings,
       .name = "BANK",
       .items = {{kLoan, 5000_m}}},
      {.number = 11,
       .period = 3,
       .name = "DEALER",
       .items = {{kMachinery, 900_m, 0, "BALER"}, {kLoan, 100_m, 0, "PRINCIPAL"}, {kFeed, 5_m}}},
      {.number = 12, .period = 3, .name = "GONE", .items = {{kLoan, 5_m}}, .voided = true},
      {.number = 13, .period = 3, .items = {{kLoan, 5_m}, {kLoan, 6_m}}, .voided = true},
      {.number = 14,
       .period = 3,
       .name = "EDGES",
       .items = {{{1399, 999}, 64_m},
                 {{1499, 999}, 1_m},
                 {{1500}, 64_m},
                 {{1620}, 2_m},
                 {{1630}, 64_m},
                 {{2649}, 4_m},
                 {{2650}, 64_m},
                 {{2719}, 8_m},
                 {{2720}, 64_m}}},
      {.type = kTransfer,
       .number = 1,
       .period = 3,
       .items = {{kLoan, -40_m}, {kMachinery, 15_m}, {kMachinery, 20_m}}},
  });

  const Printout printout = books.print('F', month_keys("03"));
  EXPECT_EQ(printout.pages[0][4],
            columns({{1, "TXN"}, {6, "DP/CHK"}, {16, "ACCT"}, {64, "ACCOUNT"}}));
  EXPECT_EQ(printout.pages[0][5], columns({{1, "TYP"},
                                           {6, "NUMBER"},
                                           {16, "DATE"},
                                           {26, "PAID TO/ RECV FROM"},
                                           {62, "DESCRIPTION"},
                                           {88, "PURPOSE"},
                                           {111, "AMOUNT"},
                                           {124, "TOTAL"}}));
  EXPECT_THAT(printout.underlines(),
              ElementsAre("1-3 6-11 14-21 25-46 57-75 83-101 110-117 122-130"));
  const std::string voided = "VOIDED TRANSACTION";
  // Each section starts its total again. The receipts go -1,234.50 + 5,000.00 = 3,765.50; the
  // expenditures go 900.00 - 100.00 = 800.00, then 815.00 with cheque 14; the transfer goes -40.00
  // + 15.00 + 20.00 = -5.00. The feed item and the voided cheque with two items are left out.
  EXPECT_THAT(
      body(printout),
      ElementsAre(
          "CAPITAL RECEIPTS",
          line("DP       7", "AUCTION", kMachineryName, "OLD PLOUGH", "-1,234.50", "-1,234.50"),
          line("DP       7", "BANK", "Tractor loan", "", "5,000.00", "3,765.50"),
          "CAPITAL EXPENDITURES",
          line("CK      11", "DEALER", kMachineryName, "BALER", "900.00", ""),
          line("", "", "Tractor loan", "PRINCIPAL", "-100.00", "800.00"),
          line("CK      12", "", voided, voided, "0.00", "800.00"),
          line("CK      14", "EDGES", "", "", "1.00", ""), line("", "", "", "", "2.00", ""),
          line("", "", "", "", "4.00", ""), line("", "", "", "", "8.00", "815.00"),
          "CAPITAL EXPENDITURES",
          line("NC       1", "FROM", "Tractor loan", "", "-40.00", "-40.00"),
          line("NC       1", "TO", kMachineryName, "", "15.00", ""),
          line("NC       1", "TO", kMachineryName, "", "20.00", "-5.00"), "", kEnd));

  EXPECT_THAT(body(books.print('F', month_keys("01"))),
              ElementsAre("CAPITAL RECEIPTS", "", columns({{46, kNoTransactions}}), "", kEnd));
}

TEST(CapitalActivity, SetsUpThePrinterOnEveryPageAndStopsDeadOnEsc) {
  const Farm books;
  books.add_cheques(60, kMachinery);
  const std::string top = "\r\033E\0\0\0\0\r\033(s3B\0"s + std::string(24, ' ') +
                          "CAPITAL ACTIVITY REPORT\r\033(s0B\0\r\033(s0B\0TEST FARM"s;
  const Printout printout = books.print('F', month_keys("01"), {{"VORKEL_PRINTER", "pcl"}});
  EXPECT_THAT(printout.bytes, testing::StartsWith(top));
  // The two section titles count among the fifty lines of a page, so it is full at cheque 48.
  EXPECT_THAT(printout.bytes, testing::HasSubstr(" 48.00\r\f\0\0\0\0\0"s + top));

  // Four checked lines of heading and two titles come before the cheques.
  EXPECT_THAT(books.print('F', with_esc_after(8, month_keys("01"))).bytes, EndsWith(" 2.00"));
}

}  // namespace
}  // namespace vorkel::activity_test
