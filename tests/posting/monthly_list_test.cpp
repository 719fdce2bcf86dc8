#include "posting/farm.h"

namespace vorkel::posting {
namespace {

using namespace std::string_literals;
using enum TransType;

const Station::Keys kFinal = {"F", Key::Enter};

class MonthlyList : public testing::Test {
 protected:
  MonthlyList() { set_up_farm(books); }

  void add_january() {
    books.add({
        {.type = NonCash,
         .number = 7,
         .items = {{kChecking, -500_m}, {kSavings, 470_m}, {kFuel, 30_m}}},
        {.type = Deposit,
         .number = 100,
         .payee = 7,
         .name = "Elevator",
         .items = {{kSales, 12345.67_m, 1, "Corn", 2500.5_m}}},
        {.number = 100,
         .payee = 1200042,
         .name = "A seed dealer with a long name",
         .items = {{kSeed, 10_m, 1, "Seed corn"}, {kLoan, 20_m}, {{5999}, 30_m, 9}}},
        {.number = 101, .voided = true},
        {.number = 102, .payee = 7, .name = "Elevator", .items = {{kSales, 100.01_m, 0, "Refund"}}},
        {.type = Deposit,
         .number = 1,
         .bank = kSavings,
         .name = "Transfer",
         .items = {{kChecking, 25_m}}},
    });
  }

  Money payee_total(int payee, AccountKey account, int period) {
    for (const VentMstrRec& rec : books.all(vent_mstr(26))) {
      if (rec.vent_payee == payee && rec.account() == account) return rec.vent_slot[period].value();
    }
    ADD_FAILURE() << "no totals for payee " << payee << " on " << account.account;
    return {};
  }

  const Books books;
};

TEST_F(MonthlyList, ChoicesScreenTakesOnlyItsLetters) {
  Station station(books, 'D');
  EXPECT_TRUE(station.shows(9, 20, "┌─────────────[ PRINT CHOICES ]────────────────┐"));
  EXPECT_TRUE(station.shows(12, 33, "Transaction Detail"));
  EXPECT_TRUE(station.shows(14, 26, "*** NOTE: All Monthly Transactions"));
  EXPECT_TRUE(station.shows(15, 30, "Should be Entered and Verified"));
  EXPECT_TRUE(station.shows(25, 9, "F=FINAL         P=PRELM"));
  EXPECT_TRUE(station.cursor_at(18, 60));
  station.keys({"x", Key::Enter, Key::Enter, "F", Key::Esc});
  EXPECT_TRUE(station.shows_menu());
  EXPECT_EQ(books.printout_count(), 0);
}

TEST_F(MonthlyList, ListsEveryKindOfItem) {
  add_january();
  run_list(books, 'D', {"p", Key::Enter});
  const std::vector<std::string> lines = books.last_printout().lines();
  const std::string date = "01/15/26";
  EXPECT_THAT(
      std::vector(lines.begin() + 7, lines.end()),
      testing::ElementsAreArray<std::string>({
          "Non-Cash Activity",
          columns({{1, "NC     7  FROM"},
                   {38, date},
                   {48, "Checking Account"},
                   {114, "-500.00"},
                   {126, "-500.00"}}),
          columns({{1, "NC     7  TO"},
                   {38, date},
                   {48, "Savings  at the co-op"},
                   {115, "470.00"},
                   {127, "470.00"}}),
          columns({{48, "Fuel"}, {74, "CORN"}, {116, "30.00"}}),
          columns({{48, "Fuel"}, {74, "HOGS"}, {116, "30.00"}, {128, "30.00"}}),
          "",
          "Checking Account Activity",
          columns({{1, "DP   100  Elevator"},
                   {38, date},
                   {48, "Cash Sales"},
                   {74, "CORN   Corn"},
                   {102, "2500.50   12,345.67   12,345.67"}}),
          columns({{1, "CK   100  A seed dealer with a long"},
                   {38, date},
                   {48, "Seed"},
                   {74, "CORN   Seed corn"},
                   {116, "10.00"}}),
          columns({{48, "Tractor loan"}, {116, "20.00*"}}),
          columns({{48, "ACCOUNT NOT FOUND"}, {74, "??????"}, {116, "30.00"}, {128, "60.00"}}),
          columns({{1, "CK   101"},
                   {38, date},
                   {48, "VOIDED TRANSACTION"},
                   {81, "VOIDED TRANSACTION"}}),
          columns({{1, "CK   102  Elevator"},
                   {38, date},
                   {48, "Cash Sales"},
                   {74, "CORN   Refund"},
                   {115, "100.01*"}}),
          columns({{48, "Cash Sales"}, {74, "HOGS   Refund"}, {115, "100.01"}, {127, "100.01"}}),
          "",
          "Savings Activity",
          columns({{1, "DP     1  Transfer"},
                   {38, date},
                   {48, "Checking Account"},
                   {116, "25.00*"},
                   {128, "25.00"}}),
          "",
          columns({{93, "ACCOUNTS WILL POST OPPOSITE *"}}),
          "",
          columns({{56, "-*- END OF REPORT -*-"}}),
      }));

  // A preliminary print posts nothing, but lays the payees' records.
  EXPECT_THAT(books.all(acct_mstr(26)), testing::IsEmpty());
  EXPECT_EQ(payee_total(42, kSeed, 1), 0_m);
  EXPECT_EQ(books.company().working_period(), 1);
}

TEST_F(MonthlyList, SendsEachPrinterFamilyItsOwnBytes) {
  books.change_company([](CompanyRec& company) { company.co_fye_month = 6; });
  books.add({.number = 5, .name = "Co-op", .items = {{kSeed, 9.5_m}}});
  const auto expected = [](const std::string& set_up, const std::string& title,
                           const std::string& title_off, const std::string& narrow) {
    const std::string over = "\r" + narrow, next = "\r\n" + narrow, skip = "\r\n" + next;
    return set_up + "\r" + title + "TRANSACTION DETAIL\r" + title_off + over +
           columns({{1, "TEST FARM"}, {121, "PAGE NO.   1"}}) + next +
           columns({{1, "PRELIMINARY PRINT"}, {62, "FOR    JULY"}, {112, "PRINTED ON: 01/20/26"}}) +
           next + std::string(132, '=') + skip +
           columns({{1, "TXN DP/CHK"}, {40, "ACCT"}, {54, "ACCOUNT"}}) + next +
           "TYP NUMBER   PAID TO/ RECV FROM        DATE        DESCRIPTION           ENTRP "
           "     PURPOSE           QUANT      AMOUNT       TOTAL" +
           over +
           "___ ______   __________________      ________  ___________________       _____ "
           " ________________     _______    ________    ________" +
           next + next + "Non-Cash Activity" + over + "Non-Cash Activity" + next + next +
           "Checking Account Activity" + over + "Checking Account Activity" + next +
           columns({{1, "CK     5  Co-op"}, {38, "07/15/26  Seed"}, {117, "9.50"}, {129, "9.50"}}) +
           skip + columns({{93, "ACCOUNTS WILL POST OPPOSITE *"}}) + skip +
           columns({{56, "-*- END OF REPORT -*-"}}) + "\r\f\0\0\0\0\0"s;
  };

  run_list(books, 'D', {"P", Key::Enter});
  EXPECT_EQ(books.last_printout().bytes, expected("\r\033CB\0\0\0\r\033P\0\0\0\0\r\x12\0\0\0\0\0"s,
                                                  "\x0F\0\x0E\0\0\0"s + std::string(25, ' '),
                                                  "\x14\0\0\0\0\0"s, "\x0F\0\0\0\0\0"s));
  EXPECT_EQ(books.last_printout().lines().at(0),
            columns({{1, "TEST FARM"}, {51, "TRANSACTION DETAIL"}, {121, "PAGE NO.   1"}}));

  run_list(books, 'D', {"P", Key::Enter}, {{"VORKEL_PRINTER", "pcl"}});
  EXPECT_EQ(books.last_printout().bytes,
            expected("\r\033E\0\0\0\0\r\033&k0S\0"s, "\033(s3B\0"s + std::string(31, ' '),
                     "\033(s0B\0"s, "\033&k2S\0"s));
}

TEST_F(MonthlyList, StartsANewPageAfterFiftyLines) {
  std::vector<Entry> cheques;
  for (int number = 1; number <= 98; ++number)
    cheques.push_back({.number = number, .items = {{kSeed, 1_m}}});
  books.add(cheques);
  run_list(books, 'D', {"P", Key::Enter});

  // On the first page, the two section lines and the blank between them take three of the fifty.
  const auto pages = books.last_printout().pages;
  ASSERT_EQ(pages.size(), 3);
  EXPECT_THAT(pages[0].back(), testing::StartsWith("CK    47"));
  EXPECT_THAT(pages[1].back(), testing::StartsWith("CK    97"));
  EXPECT_THAT(pages[2].at(0), testing::EndsWith("PAGE NO.   3"));
  EXPECT_THAT(pages[2].at(7), testing::StartsWith("CK    98"));
}

TEST_F(MonthlyList, PostsEachMonthOnTopOfTheLast) {
  add_january();
  books.add({.number = 103, .period = 2, .payee = 42, .items = {{kSeed, 5_m, 2, "", 1.5_m}}});
  AcctMstrRec checking{MstrKey::of(kWholeBusiness, kChecking)};
  for (MstrPeriod& period : checking.mstr_period) period.mstr_balance = stored(1000_m);
  checking.mstr_period[1].mstr_budget = stored(77_m);
  checking.mstr_last_check = 103;
  books.put(acct_mstr(26), {checking});

  run_list(books, 'D', kFinal);
  EXPECT_EQ(books.company().co_last_month, 1);
  EXPECT_EQ(books.company().co_year_end_flag, YearEndFlag::No);
  EXPECT_EQ(books.totals(kSeed).balance(12), 10_m);
  run_list(books, 'D', kFinal);

  const struct {
    AccountKey account;
    int enterprise;
    Money january, february;
  } kTotals[] = {
      // 1000 - 500 + 12345.67 - 60 - 100.01 - 25
      {kChecking, 999, 12660.66_m, 12655.66_m},
      {kChecking, 0, -525_m, -525_m},
      {kSavings, 999, 495_m, 495_m},
      {kLoan, 999, -20_m, -20_m},
      {kSales, 999, 12245.66_m, 12245.66_m},
      {kSales, 1, 12285.67_m, 12285.67_m},
      {kSales, 2, -40.01_m, -40.01_m},
      {kFuel, 1, 18_m, 18_m},
      {kFuel, 2, 12_m, 12_m},
      {kSeed, 999, 10_m, 15_m},
      {kSeed, 2, 0_m, 5_m},
      {{5999}, 9, 30_m, 30_m},
  };
  for (const auto& expected : kTotals) {
    SCOPED_TRACE(std::to_string(expected.account.account) + "/" +
                 std::to_string(expected.enterprise));
    const AcctMstrRec totals = books.totals(expected.account, expected.enterprise);
    EXPECT_EQ(totals.balance(1), expected.january);
    EXPECT_EQ(totals.balance(2), expected.february);
    EXPECT_EQ(totals.balance(12), expected.february);
    EXPECT_EQ(totals.mstr_stored_bal.value(),
              expected.account.account < 1101 ? expected.february : 0_m);
  }
  EXPECT_EQ(books.totals(kSales, 1).quantity(12), 2500.5_m);
  EXPECT_EQ(books.totals(kChecking).balance(0), 1000_m);
  EXPECT_EQ(books.totals(kChecking).budget(1), 77_m);
  EXPECT_EQ(books.totals(kChecking).mstr_last_check, 103);

  // Payees 42 and 1200042 share their last five digits.
  EXPECT_EQ(payee_total(42, kSeed, 1), 10_m);
  EXPECT_EQ(payee_total(42, kSeed, 12), 15_m);
  EXPECT_EQ(payee_total(42, kChecking, 2), -65_m);
  EXPECT_EQ(payee_total(7, kSales, 1), 12245.66_m);
}

TEST_F(MonthlyList, PostsWhatTheSharesLeaveUnderNoEnterprise) {
  books.add_enterprise(2, "HOGS", "Hogs", 0);
  books.add({.number = 1, .payee = 3, .items = {{kFuel, 100_m}}});
  run_list(books, 'D', kFinal);
  EXPECT_EQ(books.last_printout().lines().at(11),
            columns({{48, "Fuel"}, {115, "100.00"}, {127, "100.00"}}));
  EXPECT_EQ(books.totals(kFuel, 0).balance(1), 40_m);
  EXPECT_EQ(books.totals(kFuel).balance(1), 100_m);
  EXPECT_EQ(payee_total(3, kFuel, 1), 100_m);
}

TEST_F(MonthlyList, AGapOrAZeroAmountEndsTheLines) {
  books.add({.number = 1, .items = {{kSeed, 1_m}, {kSeed, 0_m}, {kSeed, 2_m}}});
  books.add({.number = 2, .items = {{kSeed, 10_m, 0, "", 1_m}}});
  TransTblRec after_gap = books.all(trans_tbl(26)).back();
  after_gap.tbl_line = 3;
  books.put(trans_tbl(26), {after_gap});
  run_list(books, 'D', kFinal);
  EXPECT_EQ(books.totals(kSeed).balance(1), 11_m);
}

TEST_F(MonthlyList, TheTwelfthMonthEndsTheYearUntilItIsClearedAndPostedAgain) {
  books.add({.number = 1, .period = 1, .payee = 3, .items = {{kSeed, 10_m}}});
  books.add({.number = 2, .period = 12, .payee = 3, .items = {{kSeed, 7_m}}});
  run_list(books, 'D', kFinal);
  books.set_last_posted(11);
  run_list(books, 'D', kFinal);
  EXPECT_TRUE(books.company().year_fully_posted());
  expect_refusal(books, 'D', "MNTH LAST UPDATED INVALID");

  Station station(books, 'D');
  station.keys({"r", Key::Enter});
  ASSERT_TRUE(
      station.shows(25, 1, "WARNING! DO YOU REALLY WISH TO CLEAR  JANUARY   THRU FISCAL YEAR"));
  station.press(Key::Enter);
  ASSERT_TRUE(station.shows(25, 9, "F=FINAL"));
  EXPECT_EQ(books.totals(kSeed).balance(12), 17_m);

  station.keys({"R", Key::Enter, "y", Key::Enter});
  ASSERT_TRUE(station.shows_menu());
  EXPECT_EQ(books.company().co_last_month, 1);
  EXPECT_EQ(books.totals(kSeed).balance(1), 10_m);
  EXPECT_EQ(books.totals(kSeed).balance(12), 10_m);
  EXPECT_EQ(payee_total(3, kSeed, 12), 10_m);
}

TEST_F(MonthlyList, TwoStationsDoNotPostAMonthTwice) {
  add_january();
  DataFile totals(books.enter(), acct_mstr(26));
  Step third_station(books.enter(), {totals.input()});
  Station first(books, 'D'), second(books, 'D');
  for (Station* station : {&first, &second}) {
    station->keys(kFinal);
    ASSERT_TRUE(station->shows(25, 1, "File in use - please wait."));
  }
  third_station.close();

  ASSERT_TRUE(
      first.wait_until([&] { return first.has("INVALID") || second.has("INVALID"); }, "a refusal"));
  EXPECT_TRUE((first.has("INVALID") ? second : first).shows_menu());
  EXPECT_EQ(books.company().co_last_month, 1);
  EXPECT_EQ(books.totals(kSeed).balance(12), 10_m);
}

TEST_F(MonthlyList, AStationThatWaitedAtThePromptDoesNotPostTheNextMonth) {
  Station late(books, 'D');
  ASSERT_TRUE(late.shows("Valid Options"));
  run_list(books, 'D', kFinal);
  late.keys(kFinal);
  EXPECT_TRUE(late.shows_error("MNTH LAST UPDATED INVALID"));
  EXPECT_EQ(books.company().co_last_month, 1);
}

TEST_F(MonthlyList, RefusesATotalThatOutgrowsItsField) {
  books.add({{.number = 1, .items = {{kLoan, 600'000'000_m}}},
             {.number = 2, .items = {{kLoan, 600'000'000_m}}}});
  expect_refusal(books, 'D', "AMOUNT TOO LARGE");
  EXPECT_THAT(books.last_printout().line_with("CK     1"),
              testing::EndsWith("600000000.00************"));
}

TEST_F(MonthlyList, AMissingFileIsFatal) {
  std::filesystem::remove(books.path() / "VRKVN26D.DAT");
  Station station(books, 'D');
  station.keys(kFinal);
  ASSERT_TRUE(station.shows_file_error("VRKVN26D.DAT", 30));
  EXPECT_TRUE(station.cursor_at(25, 63));
  station.press(Key::Enter);
  EXPECT_EQ(station.exit_status(), 1);
  EXPECT_TRUE(station.terminal_put_back());
}

TEST_F(MonthlyList, APrinterFailureIsToldOnceAndThePostingGoesOn) {
  add_january();
  Station station(books, 'D', {{"VORKEL_LPT1", "/dev/full"}});
  station.keys(kFinal);
  ASSERT_TRUE(station.shows(25, 2, "*** PRINTER LPT1 ERROR # 34 *** PRESS ENTER TO CONTINUE."));
  station.press(Key::Enter);
  ASSERT_TRUE(station.shows_menu());
  EXPECT_EQ(books.company().co_last_month, 1);
}

TEST_F(MonthlyList, AKilledFinalPrintCanBeRunAgain) {
  add_january();
  const Books never_killed = books;
  run_list(never_killed, 'D', kFinal);
  expect_all_or_nothing(books, 'D', kFinal, Fault::Kill, [&](const Books& killed) {
    if (killed.company().working_period() == 1) run_list(killed, 'D', kFinal);
    EXPECT_TRUE(killed.contents() == never_killed.contents());
  });
}

TEST_F(MonthlyList, AFullDiskLeavesTheBooksWhole) {
  add_january();
  expect_all_or_nothing(books, 'D', {"R", Key::Enter, "Y", Key::Enter}, Fault::FullDisk);
}

}  // namespace
}  // namespace vorkel::posting
