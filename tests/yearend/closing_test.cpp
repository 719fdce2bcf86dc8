#include "support/station.h"

namespace vorkel::yearend {
namespace {

using testing::HasSubstr;

AcctMstrRec totals_of(AccountKey account, Money closing, Money opening = {},
                      int enterprise = kWholeBusiness) {
  AcctMstrRec rec{MstrKey::of(enterprise, account)};
  for (MstrPeriod& period : rec.mstr_period) period.mstr_balance = stored(opening);
  rec.mstr_period[12].mstr_balance = stored(closing);
  return rec;
}

void close_year(const Books& books) {
  Station station(books, 'O');
  station.press(Key::F6);
  ASSERT_TRUE(station.shows_menu());
}

const std::string kEarningsWarning = "**** WARNING!! NET INCOME NOT = EARNINGS****.";

void expect_refusal(const Books& books, const std::string& message) {
  const Books::Contents before = books.contents();
  const int printouts = books.printout_count();
  Station station(books, 'O');
  station.press(Key::F6);
  ASSERT_TRUE(station.shows_error(message));
  station.press(Key::Enter);
  ASSERT_TRUE(station.shows_menu());
  EXPECT_EQ(books.contents(), before) << message;
  EXPECT_EQ(books.printout_count(), printouts);
}

// A fully posted year on the cash basis, with a net income of 1,200.
class YearEndClose : public testing::Test {
 protected:
  YearEndClose() {
    books.set_last_posted(12);
    books.change_company([](CompanyRec& company) { company.co_basis_option = BasisOption::Cash; });
    books.put(acct_mstr(26),
              {totals_of({1050}, 1200_m), totals_of({4100}, 3200_m), totals_of({5100}, 2000_m)});
  }

  Books books;
};

TEST_F(YearEndClose, WarnsAndWaitsForF6) {
  const Books::Contents before = books.contents();
  Station station(books, 'O');
  EXPECT_TRUE(station.shows(10, 25, "*** WARNING!! YOU HAVE SELECTED"));
  EXPECT_TRUE(station.shows(17, 28, "Press F6 to Continue, Esc to Abort"));
  EXPECT_TRUE(station.cursor_at(17, 62));
  station.keys({"Y", Key::Enter, Key::F7, Key::Esc});
  ASSERT_TRUE(station.shows_menu());
  EXPECT_EQ(books.contents(), before);
}

TEST_F(YearEndClose, CarriesBalancesAndAddsTheNetIncomeOnce) {
  AcctMstrRec bank = totals_of({1050}, 900_m, 100_m);
  bank.mstr_period[11].mstr_budget = stored(11_m);
  bank.mstr_period[12].mstr_budget = stored(12_m);
  bank.mstr_period[12].mstr_quantity = stored(7.5_m);
  bank.mstr_stored_bal = stored(850_m);
  bank.mstr_last_check = 1234;
  bank.unused_bank_fields = {5, 6};
  bank.unused_1 = 7;
  bank.unused_2 = 8;
  books.put(acct_mstr(26),
            {bank, totals_of({1410}, 5340_m, 4940_m), totals_of({3610}, 5000_m, 5000_m),
             totals_of({3610, 1}, 40_m, 40_m), totals_of({3610}, 50_m, {}, 5),
             totals_of({3999}, -3_m, {}, 0), totals_of({4000}, 999_m, {}, 5),
             totals_of({5999}, 999_m, {}, 0), totals_of({6000}, 77_m)});
  books.add({.number = 1, .items = {{{5100}, 2000_m}}});
  books.add({.number = 2, .items = {{{5100}, 1_m}}}, 27);  // a leftover, without totals
  Books::Contents expected = books.contents();
  CompanyRec company = books.company();
  close_year(books);

  AcctMstrRec new_bank = totals_of({1050}, 900_m, 900_m);
  for (MstrPeriod& period : new_bank.mstr_period) period.mstr_quantity = stored(7.5_m);
  new_bank.mstr_period[0].mstr_budget = stored(12_m);
  new_bank.mstr_stored_bal = stored(850_m);
  new_bank.mstr_last_check = 1234;
  new_bank.unused_bank_fields = {5, 6};
  for (const AcctMstrRec& rec :
       {totals_of({3999}, -3_m, -3_m, 0), totals_of({3610}, 50_m, 50_m, 5), new_bank,
        totals_of({1410}, 5340_m, 5340_m), totals_of({3610}, 6200_m, 6200_m),
        totals_of({3610, 1}, 40_m, 40_m), totals_of({6000}, 77_m, 77_m)}) {
    expected["VRKMS27D.DAT"] += bytes_of(rec);
  }
  expected["VRKTX27D.DAT"] = expected["VRKDT27D.DAT"] = expected["VRKVN27D.DAT"] = "";
  company.co_year = 26;
  company.co_year_end_flag = YearEndFlag::No;
  expected["VRK1010D.DAT"] = bytes_of(company);
  EXPECT_EQ(books.contents(), expected);
}

TEST_F(YearEndClose, PrintsItsRecord) {
  books.put(acct_mstr(26), {totals_of({2100}, 2434.50_m), totals_of({5800}, 2434.50_m)});
  close_year(books);
  EXPECT_EQ(books.totals({3610}, kWholeBusiness, 27).balance(0), -1234.50_m);

  using namespace std::string_literals;
  const auto rule = [](int width) { return std::string(width, '_'); };
  const std::string over = "\r\x0F\0\0\0"s, next = "\r\n\x0F\0\0\0"s;
  // clang-format off
  EXPECT_EQ(books.last_printout().bytes,
      "\r\033P\0\0\r\x12\0\0\0\r\x0F\0\x0E\0"s + columns({{26, "TRANSACTION DETAIL"}}) +
      "\r\x14\0\0\0\r\x14\0\0\0"s + columns({{1, "TEST FARM"}, {121, "PAGE NO."}, {132, "1"}}) +
      next + columns({{62, "FOR"}, {66, "YEAR-END"}, {112, "PRINTED ON:"}, {124, "01/20/26"}}) +
      next + std::string(132, '=') +
      "\r\n" + next + columns({{1, "TXN DP/CHK"}, {40, "ACCT"}, {54, "ACCOUNT"}}) +
      next + columns({{1, "TYP NUMBER"}, {14, "PAID TO/ RECV FROM"}, {40, "DATE"},
                      {52, "DESCRIPTION"}, {74, "ENTRP"}, {85, "PURPOSE"}, {103, "QUANT"},
                      {114, "AMOUNT"}, {127, "TOTAL"}}) +
      over + columns({{1, rule(3)}, {5, rule(6)}, {14, rule(18)}, {38, rule(8)}, {48, rule(19)},
                      {74, rule(5)}, {81, rule(16)}, {102, rule(7)}, {113, rule(8)},
                      {125, rule(8)}}) +
      next +
      next + "Non-Cash Closing Activity" +
      over + "Non-Cash Closing Activity" +
      next + "Transactions Generated to Set All Income Accounts to Zero" +
      next + "Transactions Generated to Set All Expense Accounts to Zero" +
      "\r\n\r\n" + next +
      "Net Income(Income Less Expense) =      -1,234.50 added to Retained Earnings" +
      next + columns({{56, "-*- END OF REPORT -*-"}}) +
      "\f\x0F\0\0\0"s);
  // clang-format on
}

TEST_F(YearEndClose, CarriesTheIncomeStatementsNetIncomeForEveryBasisAndFormat) {
  books.put(acct_mstr(26),
            {totals_of({1210}, 1000_m, 400_m),  // stock rose by 600
             totals_of({2100}, 50_m),           // payables rose by 50
             totals_of({4100}, 10000_m), totals_of({4850}, 500_m),
             totals_of({5060}, 1000_m),  // purchases, which the farm format passes over
             totals_of({5100}, 2000_m), totals_of({5250}, 300_m), totals_of({5850}, 200_m),
             totals_of({6000}, 77_m)});
  const std::tuple<BasisOption, FormatOption, Money, std::string> kCases[] = {
      {BasisOption::Cash, FormatOption::Ordinary, 7000_m, " 7,000.00"},
      {BasisOption::Accrual, FormatOption::Ordinary, 7600_m, " 7,600.00"},
      {BasisOption::Cash, FormatOption::Farm, 8000_m, " 8,000.00"},
      {BasisOption::Accrual, FormatOption::Farm, 8550_m, " 8,550.00"}};
  for (const auto& [basis, format, net_income, printed] : kCases) {
    const Books copy = books;
    copy.change_company([&](CompanyRec& company) {
      company.co_basis_option = basis;
      company.co_format_option = format;
    });
    Station statement(copy, 'H');
    statement.press(Key::F7);
    ASSERT_TRUE(statement.shows_menu());
    EXPECT_THAT(copy.last_printout().line_with("NET INCOME"), testing::EndsWith(printed));

    copy.put(acct_mstr(26), {totals_of({1050}, net_income - 550_m)});
    close_year(copy);
    EXPECT_EQ(copy.totals({3610}, kWholeBusiness, 27).balance(0), net_income);
    EXPECT_THAT(copy.last_printout().line_with("Net Income"), HasSubstr(printed));
  }
}

TEST_F(YearEndClose, WarnsOnlyIfItWouldLeaveEarningsThatTheYearDidNotOpenWith) {
  // The bank has no capital against its opening, so the year opens with earnings of 50.
  for (const auto& [closing, warns] : {std::pair{1200_m, false}, {1250_m, false}, {1201_m, true}}) {
    const Books copy = books;
    copy.put(acct_mstr(26), {totals_of({1050}, closing, 50_m)});
    Station station(copy, 'O');
    station.press(Key::F6);
    EXPECT_TRUE(warns ? station.shows(kEarningsWarning) : station.shows_menu());
  }
}

TEST_F(YearEndClose, AfterTheWarningNothingIsHeldOrChangedUntilF6IsPressedAgain) {
  books.change_company([](CompanyRec& company) { company.co_format_option = FormatOption::Farm; });
  books.put(acct_mstr(26), {totals_of({1050}, 1100_m), totals_of({5010}, 100_m)});
  const Books::Contents before = books.contents();
  Station closing(books, 'O'), leaving(books, 'O');
  for (Station* station : {&closing, &leaving}) {
    station->press(Key::F6);
    ASSERT_TRUE(station->shows(25, 2, kEarningsWarning));
  }
  leaving.press(Key::Enter);
  EXPECT_TRUE(leaving.cursor_at(17, 62));
  EXPECT_TRUE(leaving.no_longer_shows("Calculating"));
  leaving.press(Key::Esc);
  ASSERT_TRUE(leaving.shows_menu());
  EXPECT_EQ(books.contents(), before);
  EXPECT_FALSE(books.has_file("VRKMS27D.DAT") || books.has_file("VRKTX27D.DAT"));

  closing.keys({Key::Enter, Key::F6});
  ASSERT_TRUE(closing.shows_menu());
  EXPECT_EQ(books.totals({3610}, kWholeBusiness, 27).balance(0), 1200_m);
}

TEST_F(YearEndClose, RefusesAndChangesNothing) {
  using Change = std::function<void(const Books&)>;
  const std::pair<Change, std::string> kCases[] = {
      {[](const Books& b) { b.set_last_posted(11); }, "MNTH LAST UPDATED INVALID"},
      {close_year, "FILE EXISTS, YR CLOSED"},
      {[](const Books& b) {
         b.put(acct_mstr(27), {});
         b.add({.number = 1, .items = {{{5100}, 1_m}}}, 27);
       },
       "FILES FOR 27 EXISTS"},
      {[](const Books& b) { std::filesystem::remove(b.path() / "VRKMS26D.DAT"); },
       "MASTER FILE FOR 26"},
      {[](const Books& b) {
         b.add_adjustment(1, {{{5100}, -1_m}, {{5200}, 1_m}});
       },
       "Y/E ADJ NOT POSTED"},
      {[](const Books& b) { b.put(acct_mstr(26), {totals_of({3610}, 999999000_m, 999999000_m)}); },
       "AMOUNT TOO LARGE"}};
  for (const auto& [change, message] : kCases) {
    const Books copy = books;
    change(copy);
    expect_refusal(copy, message);
  }
}

TEST_F(YearEndClose, NewBooksCloseUnlessTheyHoldMoneyThatWasNeverPosted) {
  const Books installed;
  installed.add_adjustment(1, {{{1050}, -1_m}, {{1410}, 1_m}});
  Station posting(installed, 'N');
  posting.keys({"F", Key::Enter});
  ASSERT_TRUE(posting.shows_menu());
  installed.put(year_end_trans_file(26), {});
  for (const auto& [type, period] : {std::pair{TransType::Deposit, 12},
                                     {TransType::Cheque, 12},
                                     {TransType::NonCash, 3},
                                     {TransType::NonCash, 12}}) {
    const Books copy = installed;
    copy.add({.type = type, .number = 2, .period = period, .items = {{{5100}, 1_m}}});
    expect_refusal(copy, "MNTH LAST UPDATED INVALID");
  }
  close_year(installed);
  EXPECT_EQ(installed.company().co_year, 26);
}

TEST_F(YearEndClose, NewTotalsInUseOrDamagedAreNotTakenForAbsent) {
  const Books damaged = books;
  damaged.write_file("VRKMS27D.DAT", std::string(2000, 'x'));
  Station failing(damaged, 'O');
  failing.press(Key::F6);
  EXPECT_TRUE(failing.shows_file_error("VRKMS27D.DAT", static_cast<int>(FileStatus::Damaged)));
  EXPECT_EQ(damaged.company().co_year, 25);

  books.put(acct_mstr(27), {});
  DataFile totals(books.enter(), acct_mstr(27));
  Step other_station(books.enter(), {totals.update()});
  Station waiting(books, 'O');
  waiting.press(Key::F6);
  ASSERT_TRUE(waiting.shows("File in use - please wait."));
  other_station.close();
  EXPECT_TRUE(waiting.shows_error("FILES FOR 27 EXISTS"));
}

TEST_F(YearEndClose, IsNotRepeatedByAStationThatWaitedAtTheWarning) {
  Station late(books, 'O');
  ASSERT_TRUE(late.shows("Press F6"));
  close_year(books);
  late.press(Key::F6);
  EXPECT_TRUE(late.shows_error("FILE EXISTS, YR CLOSED"));
}

TEST_F(YearEndClose, TurnsTheCentury) {
  for (const auto& [last_closed, closing, opening] : {std::tuple{98, 99, 0}, {99, 0, 1}}) {
    const Books copy = books;
    copy.change_company([&](CompanyRec& company) { company.co_year = last_closed; });
    copy.put(acct_mstr(closing), {totals_of({1050}, 5_m), totals_of({4100}, 5_m)});
    close_year(copy);
    EXPECT_EQ(copy.company().co_year, closing);
    EXPECT_EQ(copy.totals({3610}, kWholeBusiness, opening).balance(0), 5_m);
    EXPECT_TRUE(copy.has_file("VRKTX0" + std::to_string(opening) + "D.DAT"));
  }
}

TEST_F(YearEndClose, KilledAtAnyPointItCanBeRunAgain) {
  const Books closed = books;
  close_year(closed);
  expect_all_or_nothing(books, 'O', {Key::F6}, Fault::Kill, [&](const Books& interrupted) {
    if (interrupted.company().year_fully_posted()) close_year(interrupted);
    EXPECT_EQ(interrupted.contents(), closed.contents());
  });
}

TEST_F(YearEndClose, AFullDiskLeavesTheYearOpen) {
  expect_all_or_nothing(books, 'O', {Key::F6}, Fault::FullDisk);
}

}  // namespace
}  // namespace vorkel::yearend
