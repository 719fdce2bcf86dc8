/*
 * Runs the report behind menu letter G against a small farm's books and compares the screen, the
 * printed lines and the raw printer bytes. Each test stores its payees, totals and transactions
 * before a Station starts, directly or through print(), because the program reads them from there.
 * Expected lines come from the fixture's helpers, which place each value at its column.
 */
#include "fixture.h"

namespace vorkel::activity_test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;

TEST(PayeeActivity, ChoosesAPayeeByNameWithoutABeep) {
  const Farm books;
  books.add_payee(7, "VALLEY FEED MILL");
  VendorRec person{{8}};
  person.set_person("SMITH", "MARY ANN");
  books.put(vendor_file(), {person});
  Station station(books, 'G');
  ASSERT_TRUE(station.shows(15, 31, "FOR YEAR: [26]"));
  EXPECT_TRUE(station.shows(17, 31, "FOR NAME: [      ]"));
  station.press(Key::F7);
  ASSERT_TRUE(station.shows_error("ENTER REQUIRED INFO"));

  station.keys({Key::Enter, Key::Enter, "VAL", Key::Enter, Key::Enter});
  ASSERT_TRUE(station.shows(18, 30, "VALLEY FEED MILL"));
  station.keys({Key::Enter, "SM", Key::Enter, Key::Enter});
  // The two trailing blanks matter: this name has 14 characters and VALLEY FEED MILL has 16, so
  // without them leftovers of the longer name would go unnoticed.
  ASSERT_TRUE(station.shows(18, 30, "MARY ANN SMITH  "));
  station.keys({Key::Enter, Key::F5});
  ASSERT_TRUE(station.shows("[ PAYEES ]"));
  station.press(Key::Esc);
  ASSERT_TRUE(station.no_longer_shows("[ PAYEES ]"));
  EXPECT_TRUE(station.shows(17, 42, "SMITH ]"));

  station.press(Key::F7);
  EXPECT_TRUE(station.shows_error("RECORD NOT FOUND"));
  EXPECT_EQ(station.beeps(), 0);
}

TEST(PayeeActivity, ListsTheWholeFiscalYearByAccount) {
  const Farm books;
  // With a year that ends in June, period 1 is July 2025 and period 8 is February 2026.
  books.change_company([](CompanyRec& company) { company.co_fye_month = 6; });
  books.add_payee(121'200'007, "MILL");
  books.add_payee(5, "IDLE");
  // One payee under three numbers: 121200007 in the payee file, its last seven digits here, and 7
  // in the totals. The report must match them all.
  constexpr int kPayee = 1'200'007;
  VentMstrRec totals{VentKey::of(7, kFeed)};
  totals.vent_slot.fill(stored(999_m));
  // The other slots hold 999.00, so a beginning balance taken from the wrong one shows up.
  totals.vent_slot[0] = stored(100_m);
  books.put(vent_mstr(Books::kYear), {totals});
  books.add({
      {.number = 1,
       .period = 8,
       .date = 20326,
       .payee = kPayee,
       .name = "MILL",
       .items = {{kFeed, 40_m, 0, "OATS"}}},
      {.number = 1,
       .period = 8,
       .date = 20326,
       .bank = kSavings,
       .payee = kPayee,
       .name = "MILL",
       .items = {{kFeed, 2_m}}},
      {.type = kDeposit,
       .number = 9,
       .period = 1,
       .date = 70525,
       .payee = kPayee,
       .name = "MILL",
       .items = {{kFeed, 5_m, 0, "REFUND"}, {kGrain, 300_m, 0, "WHEAT"}}},
      {.number = 2, .period = 9, .payee = kPayee, .items = {{kFeed, 7_m}}, .voided = true},
      {.number = 3, .payee = kPayee, .items = {{kLoan, 7_m}, {kLoan, 1_m}}, .voided = true},
      {.type = kTransfer,
       .number = 4,
       .period = 10,
       .payee = kPayee,
       .items = {{kFeed, -30_m}, {{5900}, 30_m}}},
      {.number = 5, .payee = kPayee + 1, .items = {{kFeed, 1_m}}},
  });

  const Printout printout = books.print('G', payee_keys("MILL"));
  EXPECT_EQ(printout.pages[0][1], columns({{62, "FOR MILL"}, {112, "PRINTED ON: 01/20/26"}}));
  // Feed runs 100.00 - 5.00 + 40.00 + 2.00 + 0.00 - 30.00 = 107.00: a deposit lowers an expense,
  // and a voided cheque counts as nothing. Account 5900 is not in the chart but is still listed.
  EXPECT_THAT(
      body(printout),
      ElementsAre(beginning("0.00", "Grain sales"),
                  detail("DP", "9", "07/05/25", "MILL", "WHEAT", "300.00", "300.00"),
                  beginning("100.00", "Feed"), detail("DP", "", "", "", "REFUND", "-5.00", "95.00"),
                  detail("CK", "1", "02/03/26", "MILL", "OATS", "40.00", "135.00"),
                  detail("CK", "1", "02/03/26", "MILL", "", "2.00", "137.00"),
                  detail("CK", "2", "03/15/26", "", "VOIDED TRANSACTION", "0.00", "137.00"),
                  detail("NC", "4", "04/15/26", "FROM", "", "-30.00", "107.00"),
                  beginning("0.00", "ACCOUNT NOT FOUND"),
                  detail("NC", "4", "04/15/26", "TO", "", "30.00", "30.00"), "", kEnd));

  EXPECT_THAT(body(books.print('G', payee_keys("IDLE"))),
              ElementsAre("", columns({{46, kNoTransactions}}), "", kEnd));
}

TEST(PayeeActivity, SendsShortDotMatrixPrefixesToAnyPrinterAndStopsDeadOnEsc) {
  const Farm books;
  books.add_payee(7, "MILL");
  books.add_cheques(60, kFeed);
  // The s suffix keeps the zero bytes, at which a plain C string would end.
  const std::string top = "\r\033P\0\0\r\x12\0\0\0\r\x0F\0\x0E\0"s + std::string(25, ' ') +
                          "ACCOUNT ACTIVITY REPORT\r\x14\0\0\0\r\x14\0\0\0TEST FARM"s;
  const Printout printout = books.print('G', payee_keys("MILL"), {{"VORKEL_PRINTER", "pcl"}});
  EXPECT_THAT(printout.bytes, testing::StartsWith(top));
  EXPECT_THAT(printout.bytes, testing::HasSubstr(" 49.00\r\f\0  "s + top));
  EXPECT_THAT(printout.bytes, EndsWith(kEnd + "\r\f\0  "s));

  // Output breaks off after the second cheque, with neither the closing line nor a form feed.
  EXPECT_THAT(books.print('G', with_esc_after(7, payee_keys("MILL"))).bytes, EndsWith(" 2.00"));
}

}  // namespace
}  // namespace vorkel::activity_test
