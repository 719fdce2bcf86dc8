/*
 * Tests how a year-end adjustment is typed, checked and saved. The first test calls the offset
 * check directly with small tables, while the others drive program M through a terminal station
 * and then read the books back from disk. An adjustment passes through a date screen, a table of
 * accounts to take from and a table to apply to, with F4 leading from one to the next, and F9
 * checks and saves it all. The fixture sets up books whose twelve months are posted, because the
 * program does not open in mid-year, and its key helpers depend on where the cursor stands when
 * they begin.
 */
#include "yearend/adjustment.h"

#include "support/station.h"

namespace vorkel::yearend {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kNoAccounts[] = "NO ACCOUNTS DEFINED";
constexpr char kNoOffset[] = "ACCOUNTS DO NOT OFFSET";
constexpr char kMonthWarning[] = "**** WARNING!! MNTH LAST UPDATED INVALID****.";
constexpr Key kEnter = Key::Enter;

TEST(AdjustmentCheck, WantsAccountsAndDebitsEqualToCredits) {
  using enum ChartType;
  using Side = std::vector<std::pair<ChartType, Money>>;
  // Each case lists what is taken, what is applied and the faults in their expected order. Taking
  // lowers an account and applying raises it, and the rise in banks, assets and expenses must
  // equal the rise in liabilities, capital and revenue. So 70.00 applied to both an asset and
  // capital offsets, but taking 100.00 from a liability and applying it to an asset does not: one
  // side falls by 100.00 while the other rises by it.
  const std::tuple<Side, Side, std::vector<std::string_view>> kCases[] = {
      {{{Expense, 100_m}}, {{Expense, 100_m}}, {}},
      {{{Bank, 250_m}}, {{Asset, 200_m}, {Expense, 50_m}}, {}},
      {{}, {{Asset, 70_m}, {Capital, 70_m}}, {}},
      {{{Bank, 30_m}, {Liability, 30_m}}, {}, {}},
      {{{Liability, 100_m}}, {{Asset, 100_m}}, {kNoOffset}},
      {{{Bank, 250_m}}, {{Revenue, 250_m}}, {kNoOffset}},
      {{{Expense, 100_m}}, {{Expense, 99.99_m}}, {kNoOffset}},
      {{}, {}, {kNoAccounts}},
      {{{Asset, 100_m}, {Asset, -100_m}}, {}, {kNoAccounts}},
      {{{Liability, 100_m}, {Asset, -100_m}}, {}, {kNoAccounts, kNoOffset}},
      {{{Expense, 100_m}}, {{None, 100_m}}, {kNoAccounts}},
      {{{None, 100_m}}, {{Revenue, 100_m}}, {kNoAccounts}}};
  const auto table_of = [](const Side& side) {
    AdjTbl table;
    // The tables are filled from the last line upwards, so a check that stopped at the first blank
    // line would miss these entries.
    auto line = table.rbegin();
    for (const auto& [type, amount] : side) {
      *line++ = {
          .adj_account = {type == None ? 0 : 1234}, .adj_type = type, .adj_amount = stored(amount)};
    }
    return table;
  };
  for (int n = 0; const auto& [from, to, faults] : kCases) {
    EXPECT_EQ(check_offset({table_of(from), table_of(to)}), faults) << "case " << ++n;
  }
}

class AdjustmentEntry : public testing::Test {
 protected:
  AdjustmentEntry() {
    books.add_account({1050, 2}, ChartType::Bank, "Checking", "BANK");
    books.add_account({2100}, ChartType::Liability, "Operating Loan", "LOAN");
    books.add_account({5100}, ChartType::Expense, "Feed Purchased for Resale", "FEED");
    books.add_account({5200}, ChartType::Expense, "Seed", "SEED");
    books.add_enterprise(7, "HOGS", "Hogs", 10000);
    // The tests start at the year's end, with all twelve months posted, which is when the program
    // lets adjustments be entered.
    books.set_last_posted(12);
  }

  // From the code field to the amount field, which is left open.
  static Station::Keys line(const std::string& code, const std::string& amount) {
    // A bank account has no enterprise, so the cursor skips that field and one Enter fewer is
    // needed. The remaining ones accept the purpose that is offered and pass the quantity.
    if (code == "BANK") return {code, kEnter, kEnter, kEnter, amount};
    return {code, kEnter, kEnter, kEnter, kEnter, amount};
  }

  // From the date screen, up to the key that would save.
  static Station::Keys transfer(const std::string& from, const std::string& to,
                                const std::string& amount) {
    // The station must be on the date screen. The first F4 opens the take-from table and the
    // second the apply-to table, where the cursor stays in the amount field of the first line.
    Station::Keys keys;
    for (const std::string& code : {from, to}) {
      keys.push_back(Key::F4);
      std::ranges::copy(line(code, amount), std::back_inserter(keys));
    }
    return keys;
  }

  // Waiting for the cursor to be back in the date field lets the caller type the next adjustment
  // at once.
  static void save(Station& station) {
    station.press(Key::F9);
    ASSERT_TRUE(station.shows(13, 9, "TRANSACTIONS ARE SAVED"));
    station.press(kEnter);
    ASSERT_TRUE(station.cursor_at(12, 38));
  }

  std::vector<int> saved_numbers() const {
    std::vector<int> numbers;
    for (const TransRec& header : books.all(year_end_trans_file(26))) {
      numbers.push_back(header.trans_number.value());
    }
    return numbers;
  }

  // Line number, account, enterprise, purpose, quantity, amount.
  using SavedLine = std::tuple<int, int, int, std::string, Quantity, Money>;
  std::vector<SavedLine> saved_lines() const {
    std::vector<SavedLine> lines;
    for (const TransTblRec& rec : books.all(year_end_trans_tbl(26))) {
      // An account and its subdivision are saved as one number: 1050 with 2 becomes 1050002.
      lines.emplace_back(rec.tbl_line.value(), rec.tbl_account.value(), rec.tbl_enterprise.value(),
                         rec.tbl_purpose.trimmed(), rec.tbl_quantity.value(),
                         rec.tbl_amount.value());
    }
    return lines;
  }

  Money bank_balance() const { return books.totals({1050, 2}).mstr_stored_bal.value(); }

  Books books;
};

TEST_F(AdjustmentEntry, IsTypedWithLookUpsAndSavedAsOneTransaction) {
  // The company record holds the last number used, so the two adjustments saved below get 42 and
  // 43.
  books.change_company([](CompanyRec& company) { company.co_txn_number = 41; });
  Station station(books, 'M');
  ASSERT_TRUE(station.shows(12, 35, "[  000000]"));
  EXPECT_TRUE(station.shows(25, 1, columns({{1, "F1=HELP"}, {25, "F4=FROM"}, {73, "Esc=ABT"}})));

  station.keys({"123126", Key::F4});
  ASSERT_TRUE(station.shows(5, 27, "[ TAKE FROM ACCOUNTS ]"));
  EXPECT_TRUE(station.shows(6, 7, "Code     Entpr        Description       Quantity       Amount"));
  EXPECT_TRUE(station.shows(
      25, 1, "F1=HELP F2=TOP          F4=TO   F5=SRCH F6=DEL  F9=QSAV ↕=NXTLN F10=BOT Esc=ABT"));
  // The code is typed in small letters and still finds FEED. F5 in the enterprise field then opens
  // the list, where Enter takes the only enterprise there is.
  station.keys({"feed", kEnter, Key::F5});
  ASSERT_TRUE(station.shows("[ ENTERPRISES ]"));
  station.keys({kEnter, kEnter, "-12.5", kEnter, "1234.56", kEnter});
  EXPECT_TRUE(
      station.shows(7, 5, "[FEED  ]  [HOGS  ]  [Feed Purchased for]  [   -12.50]  [   $1,234.56]"));
  // A line with only a quantity is not saved and leaves no gap.
  station.keys({kEnter, kEnter, kEnter, "3", kEnter, kEnter, Key::F5});
  ASSERT_TRUE(station.shows("[ ACCOUNTS ]"));
  station.press(kEnter);
  ASSERT_TRUE(station.cursor_at(9, 26)) << "a bank account has no enterprise";
  EXPECT_TRUE(station.shows(25, 25, "F4=TO                   F6=DEL  ↕=NXTLN"));
  // F4 is pressed while the amount is still open, and the 150.00 must be kept all the same.
  station.keys({"Bank fee", kEnter, kEnter, "150", Key::F4});

  ASSERT_TRUE(station.shows(9, 29, "[ APPLY TO ACCOUNTS ]"));
  EXPECT_TRUE(station.shows(25, 25, "F4=DATE"));
  EXPECT_TRUE(station.shows(
      20, 7, "[      ]  [      ]  [                  ]  [ 00000.00]  [        $.00]"));
  // 1,234.56 + 150.00 = 1,384.56, all of it in accounts that debits raise, so the two tables
  // offset.
  station.keys(line("SEED", "1384.56"));
  // F1 puts a box over the message that the transactions are saved, so it takes two Enters to get
  // back: one for the box and one for the message.
  station.keys({Key::F9, Key::F1});
  ASSERT_TRUE(station.shows_error("NO HELP ON THIS SCREEN."));
  EXPECT_TRUE(station.shows(14, 9, "PRESS ENTER TO CONTINUE"));
  station.keys({kEnter, kEnter});
  ASSERT_TRUE(station.shows(12, 35, "[  123126]"));

  using namespace std::string_literals;
  // The header is compared byte for byte, which pins the layout on disk. The s suffix keeps the
  // zero bytes that would otherwise end a literal, and the "5" stands apart because it would be
  // read as part of the hex escape before it.
  EXPECT_EQ(bytes_of(books.all(year_end_trans_file(26)).at(0)),
            "\x01\x2C\0\0\0\0\x0C"s + "5" + "\0\0\x04\x2C\0\0\0\x0C\x01\x23\x12\x6C"s +
                std::string(30, ' ') + "\0\0\0\0\0\x0C\0\0\0\0\x0C\0\x0C"s + std::string(19, ' ') +
                std::string(18, '\0'));
  // Lines taken from are numbered from 10 and lines applied to from 20. Taken amounts are stored
  // as negative, while the quantity keeps the sign that was typed. The purpose is the account's
  // name cut to 18 characters unless another is entered.
  EXPECT_THAT(saved_lines(),
              ElementsAre(SavedLine{10, 5100000, 7, "Feed Purchased for", -12.5_m, -1234.56_m},
                          SavedLine{11, 1050002, 0, "Bank fee", 0_m, -150_m},
                          SavedLine{20, 5200000, 0, "Seed", 0_m, 1384.56_m}));
  // Saving changes the bank's stored balance at once. The expense accounts get no master record
  // until the list posts the adjustment.
  EXPECT_EQ(bank_balance(), -150_m);
  EXPECT_EQ(books.all(acct_mstr(26)).size(), 1) << "nothing else is posted yet";

  // The next adjustment starts empty.
  station.keys(transfer("SEED", "BANK", "20"));
  save(station);
  EXPECT_THAT(saved_numbers(), ElementsAre(42, 43));
  EXPECT_EQ(books.company().co_txn_number, 43);
  // -150.00 + 20.00, since the second adjustment applies to the bank.
  EXPECT_EQ(bank_balance(), -130_m);
}

TEST_F(AdjustmentEntry, ReachesTheNewYearOnceTheListHasPostedIt) {
  Station station(books, 'M');
  station.keys(transfer("BANK", "SEED", "75.25"));
  save(station);
  station.keys({Key::Esc, Key::Esc});
  station.choose('O');
  station.press(Key::F6);
  // The close refuses while a saved adjustment has not been posted by program N.
  ASSERT_TRUE(station.shows_error("Y/E ADJ NOT POSTED"));
  station.press(kEnter);

  station.choose('N');
  station.keys({"F", Key::F7});
  station.choose('O');
  EXPECT_EQ(books.totals({5200}).balance(12), 75.25_m);
  station.press(Key::F6);
  ASSERT_TRUE(station.shows_menu());

  // The bank was already lowered when the adjustment was saved. Both figures show that posting and
  // closing did not take the 75.25 a second time.
  const AcctMstrRec bank = books.totals({1050, 2}, kWholeBusiness, 27);
  EXPECT_EQ(bank.balance(0), -75.25_m);
  EXPECT_EQ(bank.mstr_stored_bal.value(), -75.25_m);
  // The seed is the year's only expense and there is no revenue, so its cost lowers retained
  // earnings by the same amount.
  EXPECT_EQ(books.totals({3610}, kWholeBusiness, 27).balance(0), -75.25_m);
}

TEST_F(AdjustmentEntry, KeysMoveBetweenFieldsLinesAndScreens) {
  Station station(books, 'M');
  // Each step goes on from where the last one left the cursor, so a step cannot be moved or
  // removed alone. The ten take-from lines are on rows 7 to 16, with their fields at columns 6,
  // 16, 26, 48 and 62. The apply-to lines are on rows 11 to 20, two columns further right. For
  // example, F10 and Enter stay in the last amount at 16, 62, and two Ups go back over the
  // quantity to the purpose at 16, 26.
  const std::tuple<Station::Keys, int, int> kSteps[] = {
      {{Key::F1, kEnter, Key::Esc, Key::F4}, 7, 6},
      {{Key::Up, kEnter}, 7, 16},
      {{kEnter, Key::F3}, 7, 48},
      {{kEnter, kEnter}, 8, 6},
      {{Key::Up}, 7, 6},
      {{Key::F10, kEnter}, 16, 62},
      {{Key::Up, Key::Up}, 16, 26},
      {{Key::Up}, 16, 16},
      {{Key::Esc, Key::F9, Key::Up}, 16, 6},
      {{Key::F6, Key::F2}, 16, 16},
      {{Key::F2, "BANK", kEnter}, 7, 26},
      {{Key::F4}, 11, 8},
      {{kEnter}, 11, 28},  // the account chosen last was a bank
      {{Key::Up}, 11, 8},
      {{Key::F6, Key::F10}, 20, 64},
      {{Key::F4}, 12, 38},
      {{Key::F4}, 7, 6}};
  for (const auto& [keys, row, column] : kSteps) {
    station.keys(keys);
    ASSERT_TRUE(station.cursor_at(row, column));
  }

  // F1 in another field asks for the look-up of the next code field.
  station.keys({kEnter, Key::F1, kEnter, kEnter, kEnter});
  ASSERT_TRUE(station.shows("[ ACCOUNTS ]"));
  station.keys({kEnter, Key::Esc});
  ASSERT_TRUE(station.shows("PRESS ESC AGAIN TO ABORT"));
  station.press(Key::Esc);
  ASSERT_TRUE(station.shows_menu());
  // Leaving without a save must not even create the file for adjustments.
  EXPECT_FALSE(books.has_file("VRKTY26D.DAT"));
}

TEST_F(AdjustmentEntry, ARefusedAdjustmentKeepsItsLinesForCorrection) {
  Station station(books, 'M');
  station.press(Key::F4);
  for (const char* code : {"LOAN", "FEED"}) {
    station.keys(line(code, "100"));
    station.press(kEnter);
  }
  station.press(Key::F4);
  station.keys(line("SEED", "100"));
  station.press(Key::F9);
  // 100.00 each from a loan and an expense against 100.00 to an expense: the two expenses cancel
  // and the fall of the loan is left over.
  ASSERT_TRUE(station.shows_error(kNoOffset));

  // After a refusal the program is back at the date screen with both tables kept, so F4 opens the
  // take-from lines again. F6 has to be pressed twice to delete one.
  station.keys({kEnter, Key::F4, Key::F6});
  ASSERT_TRUE(station.shows(25, 2, "PRESS F-6 TO CONFIRM DELETE LINE SHOWN."));
  station.press(Key::F6);
  ASSERT_TRUE(station.shows(7, 5, "[FEED  ]"));
  EXPECT_TRUE(station.shows(8, 5, "[      ]"));

  // With its code blanked the line still offsets, but its amount has nowhere to go.
  station.keys({" ", kEnter, Key::F9});
  ASSERT_TRUE(station.shows_error(kNoAccounts));
  EXPECT_THAT(saved_numbers(), IsEmpty());

  // Only the code has to be typed again, as the line has kept its amount of 100.00.
  station.keys({kEnter, Key::F4, "FEED", kEnter});
  save(station);
  EXPECT_THAT(saved_lines(),
              ElementsAre(SavedLine{10, 5100000, 0, "Feed Purchased for", 0_m, -100_m},
                          SavedLine{20, 5200000, 0, "Seed", 0_m, 100_m}));
}

TEST_F(AdjustmentEntry, ALineKeepsItsAccountUnlessAnotherIsChosen) {
  Station station(books, 'M');
  station.press(Key::F4);
  station.keys(line("FEED", "100"));
  station.press(kEnter);
  station.keys(line("LOAN", "100"));
  // No account has this code, so Enter opens the list. Leaving it with Esc brings back the account
  // that the line had.
  station.keys({Key::F2, "NONE", kEnter});
  ASSERT_TRUE(station.shows("[ ACCOUNTS ]"));
  station.press(Key::Esc);
  ASSERT_TRUE(station.cursor_at(7, 16));
  EXPECT_TRUE(station.shows(7, 5, "[FEED  ]  [      ]  [Feed Purchased for]"));

  // Neither code is confirmed with Enter: Up leaves the first and F10 the second. Both must be
  // dropped, although each would have matched something.
  station.keys({"HOGS", Key::Up, "SEED", Key::F10});
  ASSERT_TRUE(station.cursor_at(16, 62));
  EXPECT_TRUE(station.shows(7, 5, "[FEED  ]  [      ]"));
  save(station);
  EXPECT_THAT(saved_lines(),
              ElementsAre(SavedLine{10, 5100000, 0, "Feed Purchased for", 0_m, -100_m},
                          SavedLine{11, 2100000, 0, "Operating Loan", 0_m, -100_m}));
}

TEST_F(AdjustmentEntry, F9OnAChangedCodeSavesOnlyWithWhatIsChosen) {
  Station station(books, 'M');
  // Each case gives the keys from the last amount back to a code field, the list that a wrong code
  // opens there, and the keys that choose properly and save.
  const std::tuple<Station::Keys, std::string, Station::Keys> kCases[] = {
      {{Key::F2}, "[ ACCOUNTS ]", {"FEED", Key::F9}},
      {{Key::F2, kEnter}, "[ ENTERPRISES ]", {"HOGS", Key::F9, kEnter}}};
  for (const auto& [to_code, look_up, choice] : kCases) {
    station.keys(transfer("BANK", "SEED", "5"));
    station.keys(to_code);
    station.keys({"NONE", Key::F9});
    // F9 must not save past a code that matches nothing. It opens the list first, and after Esc
    // the adjustment is still unsaved.
    ASSERT_TRUE(station.shows(look_up));
    station.press(Key::Esc);
    ASSERT_TRUE(station.no_longer_shows(look_up));
    station.keys(choice);
    ASSERT_TRUE(station.shows("TRANSACTIONS ARE SAVED"));
    station.press(kEnter);
  }
  // Both adjustments take the same 5.00 from the bank and differ only in the line they apply to:
  // the first changed its account, the second its enterprise.
  const SavedLine from_bank{10, 1050002, 0, "Checking", 0_m, -5_m};
  EXPECT_THAT(saved_lines(),
              ElementsAre(from_bank, SavedLine{20, 5100000, 0, "Feed Purchased for", 0_m, 5_m},
                          from_bank, SavedLine{20, 5200000, 7, "Seed", 0_m, 5_m}));
}

TEST_F(AdjustmentEntry, IsOpenOnlyBeforeACloseOrInNewBooks) {
  // Twelve posted months are not enough by themselves. The flag decides, as the second and third
  // cases differ in nothing else.
  const std::tuple<int, YearEndFlag, std::string> kCases[] = {
      {11, YearEndFlag::No, kMonthWarning},
      {12, YearEndFlag::No, kMonthWarning},
      {12, YearEndFlag::Installed, "[ EFFECTIVE DATE ]"}};
  for (const auto& [month, flag, text] : kCases) {
    books.change_company([&](CompanyRec& company) {
      company.co_last_month = month;
      company.co_year_end_flag = flag;
    });
    EXPECT_TRUE(Station(books, 'M').shows(text));
  }
}

TEST_F(AdjustmentEntry, IsNotSavedIntoAYearThatWasClosedMeanwhile) {
  // The next year may even have reached its own end.
  for (const YearEndFlag flag : {YearEndFlag::No, YearEndFlag::Yes}) {
    const Books copy = books;
    Station station(copy, 'M');
    station.keys(transfer("BANK", "SEED", "5"));
    ASSERT_TRUE(station.shows("[ APPLY TO ACCOUNTS ]"));
    // This stands in for a close at another station while the entry is on the screen. With the
    // flag at Yes the new year would itself accept adjustments, so the program must also notice
    // that the year is not the one it began with.
    copy.change_company([&](CompanyRec& company) {
      company.co_year = 26;
      company.co_year_end_flag = flag;
    });
    // Taken after the change above, so any difference found later was made by F9.
    const Books::Contents before = copy.contents();
    station.press(Key::F9);
    ASSERT_TRUE(station.shows(25, 2, kMonthWarning));
    station.press(kEnter);
    ASSERT_TRUE(station.shows_menu());
    EXPECT_EQ(copy.contents(), before);
  }
}

TEST_F(AdjustmentEntry, NoNumberIsUsedTwice) {
  books.add_adjustment(2, {{{5100}, -1_m}, {{5200}, 1_m}});
  books.add({.type = TransType::NonCash, .number = 3, .period = 12});
  // Both stations are open before either saves, so a number picked on entry would be the same for
  // both.
  Station first(books, 'M'), second(books, 'M');
  for (Station* station : {&first, &second}) {
    station->keys(transfer("BANK", "SEED", "5"));
    ASSERT_TRUE(station->shows("[ APPLY TO ACCOUNTS ]"));
  }
  save(first);
  save(second);
  // The first save gets 1. The second passes over 2, an earlier adjustment, and 3, an ordinary
  // non-cash transaction, and gets 4.
  EXPECT_THAT(saved_numbers(), ElementsAre(1, 2, 4));
  EXPECT_EQ(bank_balance(), -10_m);
}

TEST_F(AdjustmentEntry, RefusesToOverflowABankBalance) {
  AcctMstrRec bank{MstrKey::of(kWholeBusiness, {1050, 2})};
  // The largest balance that fits, so one more cent must be refused. No file may change, not even
  // the adjustment's own.
  bank.mstr_stored_bal = stored(999999999.99_m);
  books.put(acct_mstr(26), {bank});
  const Books::Contents before = books.contents();
  Station station(books, 'M');
  station.keys(transfer("SEED", "BANK", ".01"));
  station.press(Key::F9);
  ASSERT_TRUE(station.shows_error("AMOUNT TOO LARGE"));
  EXPECT_EQ(books.contents(), before);
}

TEST_F(AdjustmentEntry, IsSavedWholeOrNotAtAll) {
  Station::Keys keys = transfer("BANK", "SEED", "5");
  // The keys go on past the save, through the message and two Escs, so that an undisturbed run
  // ends back at the menu.
  keys.insert(keys.end(), {Key::F9, kEnter, Key::Esc, Key::Esc});
  expect_all_or_nothing(books, 'M', keys, Fault::Kill);
}

}  // namespace
}  // namespace vorkel::yearend
