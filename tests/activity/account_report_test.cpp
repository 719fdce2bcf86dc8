/*
 * Drives the account activity listing through its screen and checks what it prints and what it
 * leaves in the totals file. Each test builds books of its own, adds what it needs, types keys
 * through a Station or through books.print, and compares screen text, report lines, raw printer
 * bytes or the stored record. put_totals gives each period a different balance, so a beginning
 * balance tells which period the report started from. Totals have to be in place before the report
 * runs; one test changes them while it waits, to stand for a second station.
 */
#include "fixture.h"

namespace vorkel::activity_test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Totals whose balance at the end of period p is 1,000.00 plus p hundreds.
void put_totals(const Books& books, AccountKey account, Money stored_balance) {
  AcctMstrRec totals{MstrKey::of(kWholeBusiness, account)};
  for (int period = 0; period <= kPeriods; ++period) {
    // Period 0 holds 1,000.00, the opening of the year, and period 2 holds 1,200.00; the tests
    // below count on both.
    totals.mstr_period[period].mstr_balance = stored(1000_m + (100_m).portion(period, 1));
  }
  totals.mstr_stored_bal = stored(stored_balance);
  totals.mstr_last_check = 101;
  books.put(acct_mstr(Books::kYear), {totals});
}

TEST(AccountActivity, RefusedChoicesReturnToTheirDefaultsAndKeepTheAccount) {
  const Farm books;
  books.set_last_posted(5);
  // A year that ends in June starts in July, so period 5, the last one posted, is November, the
  // month the screen offers.
  books.change_company([](CompanyRec& company) { company.co_fye_month = 6; });
  Station station(books, 'E');
  ASSERT_TRUE(station.shows(13, 30, " Account Activity Listing "));
  EXPECT_TRUE(station.shows(15, 22, "FOR MONTH BEGINNING: [11]"));
  EXPECT_TRUE(station.shows(16, 33, "FOR YEAR: [26]"));
  EXPECT_TRUE(station.shows(17, 30, "FOR ACCOUNT: [      ]"));

  // Each set breaks one thing: no account, month 13, month 00, year 00. The second set also types
  // the account, which the screen keeps, so the last two fail on the month and the year alone.
  const Station::Keys kRefused[] = {{Key::F7},  // no account yet
                                    account_keys("13", kFeed),
                                    {"00", Key::F7},
                                    {Key::Enter, "00", Key::F7}};
  for (const Station::Keys& keys : kRefused) {
    station.keys(keys);
    ASSERT_TRUE(station.shows_error("ENTER REQUIRED INFO"));
    station.press(Key::Enter);
    ASSERT_TRUE(station.shows("F7=PRNT"));
    ASSERT_TRUE(station.shows(15, 44, "11"));
    ASSERT_TRUE(station.shows(16, 44, "26"));
  }

  station.keys({Key::Enter, Key::Enter, "ZZ", Key::Enter});
  ASSERT_TRUE(station.shows("[ ACCOUNTS ]"));
  station.press(Key::Esc);
  ASSERT_TRUE(station.no_longer_shows("[ ACCOUNTS ]"));
  EXPECT_TRUE(station.shows(17, 44, "05100 ]"));
  EXPECT_TRUE(station.shows(18, 30, "Feed"));

  // The choices are now valid, but the test has added no entries, so the report ends before it
  // prints a page.
  station.press(Key::F7);
  ASSERT_TRUE(station.shows_error("RECORD NOT FOUND"));
  station.press(Key::Enter);
  EXPECT_TRUE(station.shows_menu());
  EXPECT_EQ(books.printout_count(), 0);
}

TEST(AccountActivity, ListsAnExpenseAccountFromTheChosenMonth) {
  const Farm books;
  // With a year ending in November, period 1 is December, so February is period 3 and the listing
  // begins from the 1,200.00 of period 2.
  books.change_company([](CompanyRec& company) { company.co_fye_month = 11; });
  books.set_last_posted(2);
  put_totals(books, kFeed, 0_m);
  // Dates, not the order of entry, set the order of the lines, with the deposit ahead of the
  // cheques of the same day. A voided cheque with one item is listed at 0.00, and one with two
  // items is not. In cheque 104 the zero amount ends the items, so its 6.00 is left out.
  books.add({
      {.number = 90, .period = 2, .name = "TOO EARLY", .items = {{kFeed, 9_m}}},
      {.number = 101,
       .period = 3,
       .name = "MILL",
       .items = {{kFeed, 10_m, 0, "OATS"}, {kLoan, 500_m}, {kFeed, 20.25_m, 0, "SALT"}}},
      {.number = 101,
       .period = 3,
       .bank = kSavings,
       .name = "CO-OP",
       .items = {{kFeed, 1_m, 0, "HAY"}, {kFeed, 2_m, 0, "STRAW"}}},
      {.type = kDeposit,
       .number = 500,
       .period = 3,
       .name = "MILL",
       .items = {{kFeed, 3.25_m, 0, "REFUND"}}},
      {.number = 102, .period = 3, .name = "GONE", .items = {{kFeed, 7_m}}, .voided = true},
      {.number = 103, .period = 3, .items = {{kFeed, 7_m}, {kFeed, 8_m}}, .voided = true},
      {.number = 104,
       .period = 3,
       .date = 20126,
       .name = "ENDS AT ZERO",
       .items = {{kFeed, 5_m}, {kLoan, 0_m}, {kFeed, 6_m}}},
      {.number = 1'123'456, .period = 4, .name = "HIGH", .items = {{kFeed, 1_m}, {kFeed, 1_m}}},
      {.type = kTransfer,
       .number = 1,
       .period = 12,
       .items = {{kFeed, -2000_m, 0, "OUT"}, {kFeed, 4_m, 0, "IN"}, {kLoan, 1_m}}},
  });

  // The total runs from 1,200.00 through 5.00, less 3.25, and so on to 1,237.00, and then the
  // transfer takes it to -763.00 and -759.00. Cheque 1,123,456 shows only its last six digits.
  const Printout printout = books.print('E', account_keys("02", kFeed));
  ASSERT_EQ(printout.pages.size(), 1);
  EXPECT_THAT(printout.underlines(), ElementsAre("11-13 16-21 24-31 35-56 65-83 92-99 104-112"));
  EXPECT_THAT(
      printout.pages[0],
      ElementsAre(
          columns({{1, "TEST FARM"}, {51, "ACCOUNT ACTIVITY REPORT"}, {121, "PAGE NO.   1"}}),
          columns({{1, "Feed"}, {62, "FOR  FEBRUARY"}, {112, "PRINTED ON: 01/20/26"}}),
          std::string(132, '='), "",
          columns({{11, "TXN"}, {16, "DP/CHK"}, {26, "ACCT"}, {71, "ACCOUNT"}}),
          columns({{11, "TYP"},
                   {16, "NUMBER"},
                   {26, "DATE"},
                   {36, "PAID TO/ RECV FROM"},
                   {71, "PURPOSE"},
                   {94, "AMOUNT"},
                   {107, "TOTAL"}}),
          "", beginning("1,200.00"),
          detail("CK", "104", "02/01/26", "ENDS AT ZERO", "", "5.00", "1,205.00"),
          detail("DP", "500", "02/15/26", "MILL", "REFUND", "-3.25", "1,201.75"),
          detail("CK", "101", "02/15/26", "MILL", "OATS", "10.00", "1,211.75"),
          detail("CK", "", "", "", "SALT", "20.25", "1,232.00"),
          detail("CK", "101", "02/15/26", "CO-OP", "HAY", "1.00", "1,233.00"),
          detail("CK", "", "", "", "STRAW", "2.00", "1,235.00"),
          detail("CK", "102", "02/15/26", "", "VOIDED TRANSACTION", "0.00", "1,235.00"),
          detail("CK", "123456", "03/15/26", "HIGH", "", "1.00", "1,236.00"),
          detail("CK", "123456", "03/15/26", "HIGH", "", "1.00", "1,237.00"),
          detail("NC", "1", "11/15/26", "FROM", "OUT", "-2,000.00", "-763.00"),
          detail("NC", "1", "11/15/26", "TO", "IN", "4.00", "-759.00"), "", kEnd));
}

TEST(AccountActivity, BeginsWithTheUnpostedMonthsBeforeItsStartCountedIn) {
  const Farm books;
  books.set_last_posted(2);
  const std::vector<Entry> entries = {
      {.number = 1, .period = 2, .items = {{kFeed, 5000_m}}},
      {.number = 2, .period = 3, .items = {{kFeed, 1_m}, {kLoan, 2_m}}},
      {.number = 3, .period = 3, .items = {{kLoan, 5000_m}}, .voided = true},
      {.type = kDeposit, .number = 1, .period = 4, .items = {{kLoan, 40_m}}},
      {.type = kTransfer, .number = 1, .period = 4, .items = {{kChecking, -8_m}, {kSavings, 8_m}}},
      {.number = 4, .period = 5, .items = {{kLoan, 500_m}}}};
  books.add(entries);
  // February ends on 1,200.00, which the posting has carried through the year.
  for (const AccountKey account : {kChecking, kLoan}) {
    AcctMstrRec totals{MstrKey::of(kWholeBusiness, account)};
    for (int period = 2; period <= kPeriods; ++period) {
      totals.mstr_period[period].mstr_balance = stored(1200_m);
    }
    books.put(acct_mstr(26), {totals});
    books.put(acct_mstr(25), {totals});
  }
  // Checking has 1,200.00 less the cheque of 3.00, plus the deposit of 40.00, less the transfer of
  // 8.00, which makes 1,229.00. May's cheque of 500.00 then leaves 729.00.
  EXPECT_THAT(body(books.print('E', account_keys("05", kChecking))),
              ElementsAre(beginning("1,229.00"), EndsWith(" 729.00"), "", kEnd));
  // On a loan the signs turn round: the cheque's 2.00 pays it down and the deposit's 40.00 adds to
  // it, so 1,200.00 becomes 1,238.00.
  EXPECT_THAT(body(books.print('E', account_keys("05", kLoan))),
              ElementsAre(beginning("1,238.00"), EndsWith(" 738.00"), "", kEnd));

  // A closed year has no unposted month.
  books.add(entries, 25);
  EXPECT_EQ(body(books.print('E', {"05", Key::Enter, "25", Key::Enter, "02610", Key::F7})).at(0),
            beginning("1,200.00"));
}

TEST(AccountActivity, ListsEverySideThatTouchesABankAccount) {
  const Farm books;
  books.add({
      {.type = kDeposit, .number = 1, .name = "ELEVATOR", .items = {{kGrain, 12'345'678.90_m}}},
      {.type = kDeposit,
       .number = 2,
       .bank = kSavings,
       .name = "SAVED",
       .items = {{kChecking, 12'345'000_m}}},
      {.number = 1, .name = "OWN SPLIT", .items = {{kFeed, 70_m, 0, "OATS"}, {kLoan, 8.90_m}}},
      {.number = 2, .bank = kSavings, .name = "WHOLE", .items = {{kChecking, 50_m, 0, "TOP UP"}}},
      {.number = 3,
       .bank = kSavings,
       .name = "SPLIT",
       .items = {{kFeed, 900_m}, {kChecking, 5_m, 0, "CHANGE"}}},
      {.number = 4, .name = "ITSELF", .items = {{kChecking, 30_m}}},
      {.number = 5, .name = "PARTLY", .items = {{kChecking, 1_m, 0, "BACK"}, {kFeed, 2_m}}},
      {.number = 6, .bank = kSavings, .items = {{kChecking, 1_m}, {kFeed, 2_m}}, .voided = true},
      {.number = 7, .bank = kSavings, .items = {{kFeed, 2_m}}},
      {.type = kTransfer, .number = 1, .items = {{kChecking, -53_m}, {kSavings, 53_m}}},
  });

  const std::string day = "01/15/26";
  // A whole cheque from savings into checking is listed as a deposit, while an item of a split
  // cheque stays a cheque. Cheque 4, drawn on checking and paid to it, gives both lines, which
  // cancel out. Cheque 7 does not touch checking and is absent. The first total prints without its
  // commas, though the amount beside it has them.
  EXPECT_THAT(body(books.print('E', account_keys("01", kChecking))),
              ElementsAre(beginning("0.00"),
                          detail("DP", "1", day, "ELEVATOR", "", "12,345,678.90", "12345678.90"),
                          detail("DP", "2", day, "SAVED", "", "-12,345,000.00", "678.90"),
                          detail("CK", "1", day, "OWN SPLIT", "", "-78.90", "600.00"),
                          detail("DP", "2", day, "WHOLE", "TOP UP", "50.00", "650.00"),
                          detail("CK", "3", day, "SPLIT", "CHANGE", "5.00", "655.00"),
                          detail("CK", "4", day, "ITSELF", "", "-30.00", "625.00"),
                          detail("DP", "4", day, "ITSELF", "", "30.00", "655.00"),
                          detail("CK", "5", day, "PARTLY", "", "-3.00", "652.00"),
                          detail("CK", "", "", "", "BACK", "1.00", "653.00"),
                          detail("CK", "6", day, "", "VOIDED TRANSACTION", "0.00", "653.00"),
                          detail("NC", "1", day, "FROM", "", "-53.00", "600.00"), "", kEnd));
  // The books had no totals record for checking, and the listing must not create one.
  EXPECT_THAT(books.all(acct_mstr(Books::kYear)), testing::IsEmpty());
}

TEST(AccountActivity, StoresABanksBalanceOnlyFromAWholeListingOfTheWorkingPeriod) {
  // The working period follows the last one posted: period 3 after 2, and period 1 once all twelve
  // are posted. The first two cases store 1,200.00 less 25.00 and 1,000.00 less 25.00. The others
  // keep 1.00, because of another month, an Esc, or an account that is not a bank.
  const struct {
    int last_posted;
    AccountKey account;
    Station::Keys keys;
    Money stored_after;
  } kCases[] = {
      {2, kChecking, account_keys("03", kChecking), 1175_m},
      {12, kChecking, account_keys("01", kChecking), 975_m},
      {2, kChecking, account_keys("02", kChecking), 1_m},
      {2, kChecking, with_esc_after(6, account_keys("03", kChecking)), 1_m},  // on the last line
      {2, kFeed, account_keys("03", kFeed), 1_m},
  };
  for (const auto& [last_posted, account, keys, stored_after] : kCases) {
    const Farm books;
    books.set_last_posted(last_posted);
    put_totals(books, account, 1_m);
    books.add({.number = 101, .period = 3, .items = {{kFeed, 25_m}}});
    // Taken before the report and compared byte by byte, so a change to a field other than the
    // stored balance also fails.
    AcctMstrRec expected = books.totals(account);
    expected.mstr_stored_bal = stored(stored_after);
    books.print('E', keys);
    EXPECT_EQ(bytes_of(books.totals(account)), bytes_of(expected)) << stored_after.cents();
  }
}

TEST(AccountActivity, KeepsABalanceThatAnotherStationHasChangedMeanwhile) {
  const Farm books;
  put_totals(books, kChecking, 1_m);
  books.add_cheques(1, kFeed);
  // A printer failure holds the report between its sort pass and its end.
  Station station(books, 'E', {{"VORKEL_LPT1", "no-such-folder/printer"}});
  station.keys(account_keys("01", kChecking));
  ASSERT_TRUE(station.shows(19, 30, "PRINTING ACCOUNT BALANCE REPORT"));
  // This stands for the other station. Left to itself the report would arrive at 999.00, but it
  // must leave the newer -24.00 alone.
  put_totals(books, kChecking, -24_m);
  station.press(Key::Enter);
  ASSERT_TRUE(station.shows_menu());
  EXPECT_EQ(books.totals(kChecking).mstr_stored_bal.value(), -24_m);
}

TEST(AccountActivity, KeepsABalanceThatCountsAWaitingAdjustment) {
  const Farm books;
  books.set_last_posted(12);
  books.add_cheques(1, kFeed);
  books.add_adjustment(1, {{kChecking, -100_m}, {kFeed, 100_m}});
  // This is 1,000.00 less the cheque of 1.00 and the waiting 100.00. A listing that counts the
  // cheque alone would end on 999.00 and must not replace it.
  put_totals(books, kChecking, 899_m);
  books.print('E', account_keys("01", kChecking));
  EXPECT_EQ(books.totals(kChecking).mstr_stored_bal.value(), 899_m);
}

TEST(AccountActivity, RefusesToStoreABalanceThatDoesNotFit) {
  const Farm books;
  put_totals(books, kChecking, 1_m);
  books.add({.type = kDeposit, .number = 1, .items = {{kGrain, 999'999'999_m}}});
  Station station(books, 'E');
  station.keys(account_keys("01", kChecking));
  ASSERT_TRUE(station.shows_error("AMOUNT TOO LARGE"));
  EXPECT_EQ(books.totals(kChecking).mstr_stored_bal.value(), 1_m);
}

TEST(AccountActivity, BreaksPagesAfterFiftyLinesOnEitherPrinter) {
  const Farm books;
  books.add_cheques(100, kFeed);
  const auto title_at = [](int column) {
    return std::string(column - 1, ' ') + "ACCOUNT ACTIVITY REPORT";
  };
  // The s after each literal keeps the zero bytes inside it; without it the string would end at
  // the first one.
  const std::tuple<std::string, std::string, std::string> kPrinters[] = {
      {"", "\r\033CB\0\0\0\r\033P\0\0\0\0\r\x12\0\0\0\0\0"s,
       "\r\x0F\0\x0E\0\0\0"s + title_at(26) + "\r\x14\0\0\0\0\0\r\x0F\0\0\0\0\0TEST FARM"s},
      {"pcl", "\r\033E\0\0\0\0"s,
       "\r\033(s3B\0"s + title_at(32) + "\r\033(s0B\0\r\033&k2S\0TEST FARM"s}};
  const std::string eject = "\r\f\0\0\0\0\0"s;
  for (const auto& [printer, set_up, top] : kPrinters) {
    const Printout printout =
        books.print('E', account_keys("01", kFeed), {{"VORKEL_PRINTER", printer}});
    // The set-up is sent once, at the start; the later pages repeat only the heading.
    EXPECT_THAT(printout.bytes, StartsWith(set_up + top));
    // The beginning balance takes the first of the fifty lines, so page one ends on cheque 49,
    // page two on cheque 99, and the last cheque is alone on page three.
    EXPECT_THAT(printout.bytes, HasSubstr(" 49.00" + eject + top));
    EXPECT_THAT(printout.bytes, HasSubstr(" 99.00" + eject + top));
    EXPECT_THAT(printout.bytes, EndsWith(kEnd + eject));
    ASSERT_EQ(printout.pages.size(), 3);
    EXPECT_THAT(printout.pages[2][0], EndsWith("PAGE NO.   3"));
  }
}

TEST(AccountActivity, SaysWhenItFindsNothingOrIsAborted) {
  const Farm books;
  books.add_cheques(3, kFeed);
  const std::string aborted = columns({{56, "**** REPORT ABORTED BY USER ****"}});

  EXPECT_THAT(body(books.print('E', account_keys("01", kLoan))),
              ElementsAre(beginning("0.00"), "", kNoTransactions, "", kEnd));
  // Here Esc comes before the first cheque is printed; one line later, below, that cheque stands.
  // Either way the abort line takes the place of the end mark.
  EXPECT_THAT(body(books.print('E', with_esc_after(5, account_keys("01", kFeed)))),
              ElementsAre(beginning("0.00"), "", kNoTransactions, "", aborted));
  const Printout printout = books.print('E', with_esc_after(6, account_keys("01", kFeed)));
  EXPECT_THAT(body(printout), ElementsAre(beginning("0.00"), EndsWith("1.00"), "", aborted));
  EXPECT_THAT(printout.bytes, EndsWith("\r\f\0\0\0\0\0"s));
}

}  // namespace
}  // namespace vorkel::activity_test
