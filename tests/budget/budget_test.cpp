/*
 * Types budgets into the screen behind menu letter C and checks what reaches the account totals.
 * Most tests put records and accounts in the books, drive one or two stations by keys, wait for
 * the menu to return after the save, and then compare the stored records. The wait matters, since
 * the records are read straight from the books. Between them the tests cover moving between cells,
 * quarters and sections, saves that meet another station's changes, and saves that are
 * interrupted.
 */
#include "support/station.h"

namespace vorkel {
namespace {

constexpr char kMenuLetter = 'C';
constexpr AccountKey kGrain = {4100};
constexpr AccountKey kHay = {4100, 1};

class Budget : public testing::Test {
 protected:
  // Grain and hay share number 4100 and differ in the second part of the key, so they are separate
  // rows and separate records.
  Budget() {
    books.add_account({1050}, ChartType::Bank, "Checking");
    books.add_account(kGrain, ChartType::Revenue, "Grain", "GRAIN");
    books.add_account(kHay, ChartType::Revenue, "Hay", "HAY");
    books.add_enterprise(3, "CORN", "Corn fields", 10000);
  }

  // Periods left out of the map keep the record's initial value. Period 0 can be set too, although
  // the screen starts at period 1.
  static AcctMstrRec with_budgets(int enterprise, AccountKey account,
                                  const std::map<int, Money>& budgets) {
    AcctMstrRec rec{MstrKey::of(enterprise, account)};
    for (const auto& [period, amount] : budgets) {
      rec.mstr_period[period].mstr_budget = stored(amount);
    }
    return rec;
  }

  // Compares whole records byte for byte, so a change to any other field fails as well. The
  // expected records must be in file order, where enterprise 3 comes before the whole business.
  // The size check returns early and so keeps the index within both lists.
  void expect_totals(const std::vector<AcctMstrRec>& expected) const {
    const std::vector<AcctMstrRec> found = books.all(acct_mstr(Books::kYear));
    ASSERT_EQ(found.size(), expected.size());
    for (size_t n = 0; n < found.size(); ++n) {
      EXPECT_EQ(bytes_of(found[n]), bytes_of(expected[n])) << "record " << n;
    }
  }

  Books books;
};

TEST_F(Budget, SavesWhatIsTypedAcrossQuartersAndSectionsAndNothingElse) {
  books.add_account({5100}, ChartType::Expense, "Seed");
  books.add_account({5200}, ChartType::Expense, "Fuel");
  // A year that ends in November makes December period 1, so the first quarter shows periods 1 to
  // 3. The 5.00 in period 0 and the corn record must come through the save unchanged.
  books.change_company([](CompanyRec& company) { company.co_fye_month = 11; });
  const AcctMstrRec corn = with_budgets(3, kGrain, {{1, 7_m}});
  AcctMstrRec grain = with_budgets(kWholeBusiness, kGrain, {{0, 5_m}, {2, 20_m}, {3, -1234.5_m}});
  books.put(acct_mstr(Books::kYear), {corn, grain});

  Station station(books, kMenuLetter);
  ASSERT_TRUE(station.shows(6, 4, "Press ENTER for TOTAL BUSINESS"));
  EXPECT_TRUE(station.shows(5, 44, "TOTAL BUSINESS"));
  station.press(Key::Enter);
  ASSERT_TRUE(station.shows(6, 4, padded("BUSINESS INCOME", 34) + " December      January"));
  EXPECT_TRUE(station.shows(7, 4, padded("Grain", 31) + " 000000000.00        20.00    -1,234.50"));
  EXPECT_TRUE(station.shows(25, 1, "F1=HELP F2=TOP          F4=MNTH         F8=ADD  F9=QSAV ↕"));

  // Enter goes from cell to cell along the rows: grain gets periods 1 and 2, its period 3 is
  // passed over, and the 2 lands in hay's period 2. F4 then shows the next quarter with the cursor
  // on the same row, in its first column.
  station.keys({"12345678.9", Key::Enter, "0", Key::Enter, Key::Enter, Key::Enter, "2", Key::F4});
  EXPECT_TRUE(station.shows(6, 38, "    March        April          May"));
  EXPECT_TRUE(station.cursor_at(8, 35));
  // Up goes to the previous cell, not the one above: from hay's period 4 it reaches grain's period
  // 6. Two F4s lead to period 10, where Up has nowhere to go, and two Enters reach period 12.
  station.keys({Key::Up, "6", Key::F4, Key::F4, Key::Up, Key::Enter, Key::Enter, "12", Key::F10});
  ASSERT_TRUE(station.shows(6, 4, padded("BUSINESS EXPENSES", 34) + " December"));
  // After the page's last cell comes its first.
  station.keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, "-3",
                Key::F2, Key::F4, Key::F4, Key::F4, Key::F4, Key::Enter});
  EXPECT_TRUE(station.shows(7, 35, " 12345,678.90"));

  // A month is posted at another station meanwhile.
  grain.mstr_period[1].mstr_balance = stored(99_m);
  // The station read this record before the balance and quantity changed, so a save that wrote
  // back its own copy would lose them.
  grain.mstr_period[1].mstr_quantity = stored(8_m);
  books.put(acct_mstr(Books::kYear), {grain});
  station.press(Key::F9);
  ASSERT_TRUE(station.shows_menu());

  // The typed zero belongs here: it replaces the 20.00 in period 2. Fuel had nothing typed, so no
  // record is expected for it.
  const std::pair<int, Money> kTyped[] = {{1, 12345678.9_m}, {2, 0_m}, {6, 6_m}, {12, 12_m}};
  for (const auto& [period, amount] : kTyped) {
    grain.mstr_period[period].mstr_budget = stored(amount);
  }
  expect_totals({corn, grain, with_budgets(kWholeBusiness, kHay, {{2, 2_m}}),
                 with_budgets(kWholeBusiness, {5100}, {{1, -3_m}})});
}

TEST_F(Budget, ASaveLeavesWhatAnotherStationHasSavedMeanwhile) {
  books.put(acct_mstr(Books::kYear), {with_budgets(kWholeBusiness, kGrain, {{3, 9_m}})});
  Station one(books, kMenuLetter), two(books, kMenuLetter);
  // Both stations must have read the old budgets before either saves; otherwise there would be
  // nothing stale to write back.
  for (Station* station : {&one, &two}) {
    station->press(Key::Enter);
    ASSERT_TRUE(station->shows(7, 4, "Grain"));
  }
  one.keys({"100", Key::Enter, Key::Enter, "300", Key::Enter, "5", Key::F9});
  ASSERT_TRUE(one.shows_menu());
  // The cursor passes over the three budgets that the other station has changed.
  two.keys({Key::Enter, "200", Key::Enter, Key::Enter, Key::F9});
  ASSERT_TRUE(two.shows_menu());
  // Station two had read 9.00 for period 3 and nothing for period 1, yet its save changes period 2
  // alone.
  expect_totals({with_budgets(kWholeBusiness, kGrain, {{1, 100_m}, {2, 200_m}, {3, 300_m}}),
                 with_budgets(kWholeBusiness, kHay, {{1, 5_m}})});
}

TEST_F(Budget, PagesPassOverNoAccountAndHoldOneSectionEach) {
  // With grain and hay, the first section fills its page exactly; the expenses need two pages.
  std::vector<int> accounts = {4600, 4799, 4800, 5600, 5999, 6000};
  // Accounts 4588 to 4599 with grain and hay make 14 rows, a full page. The 15 from 5000 on leave
  // one row for a second page.
  for (int n = 0; n < 12; ++n) accounts.push_back(4588 + n);
  for (int n = 0; n < 15; ++n) accounts.push_back(5000 + n);
  for (const int account : accounts) {
    books.add_account({account}, ChartType::Expense, std::to_string(account));
  }
  Station station(books, kMenuLetter);
  station.press(Key::Enter);

  const std::tuple<std::string, std::string, int, std::string> kPages[] = {
      {"BUSINESS INCOME", "Grain", 14, "4599"},   {"CAPITOL RECEIPTS", "4600", 2, "4799"},
      {"NON-BUSINESS INCOME", "4800", 1, "4800"}, {"BUSINESS EXPENSES", "5000", 14, "5013"},
      {"BUSINESS EXPENSES", "5014", 1, "5014"},   {"CAPITOL EXPENDITURES", "5600", 1, "5600"},
      {"OTHER EXPENDITURES", "5999", 1, "5999"}};
  for (const auto& [caption, first, rows, last] : kPages) {
    ASSERT_TRUE(station.shows(7, 4, first));
    EXPECT_TRUE(station.shows(6, 4, padded(caption, 30)));
    EXPECT_TRUE(station.shows(6 + rows, 4, last));
    EXPECT_TRUE(station.shows(7 + rows, 4, rows < 14 ? "    " : "────"));
    station.press(Key::F10);
  }
  EXPECT_TRUE(station.shows_error("NO RECORDS REMAIN"));
}

TEST_F(Budget, F8AddsAnAccountThatEnteredTheChartMeanwhile) {
  Station station(books, kMenuLetter);
  station.keys({Key::F5, "corn", Key::Enter});
  ASSERT_TRUE(station.shows(7, 4, "Grain"));
  EXPECT_TRUE(station.shows(5, 4, padded("Enterprise: [CORN  ]", 40) + "Corn fields"));
  books.add_account({4050}, ChartType::Revenue, "Eggs");

  // A balance-sheet account is ignored, and one that is there already keeps what was typed.
  station.keys({"1", Key::Enter, Key::F8, "checking", Key::Enter, "2", Key::F8, "grain", Key::Enter,
                Key::F8, "eggs", Key::Enter});
  ASSERT_TRUE(station.shows(7, 4, "Eggs"));
  station.keys({"3", Key::F9});
  ASSERT_TRUE(station.shows_menu());
  expect_totals(
      {with_budgets(3, {4050}, {{1, 3_m}}), with_budgets(3, kGrain, {{1, 1_m}, {2, 2_m}})});
}

TEST_F(Budget, EscTwiceDiscardsWhatWasTyped) {
  books.add_account({5100}, ChartType::Expense, "Seed");
  Station station(books, kMenuLetter);
  // Enter after the first Esc calls off the abort and keeps the 2. The later pair of Escs discards
  // the typing on both pages.
  station.keys({Key::Enter, "1", Key::F10, "2", Key::Esc, Key::Enter});
  ASSERT_TRUE(station.shows(7, 35, " 000000002.00"));
  station.press(Key::Esc);
  ASSERT_TRUE(station.shows("PRESS ESC AGAIN TO ABORT"));
  station.press(Key::Esc);
  ASSERT_TRUE(station.shows_menu());
  expect_totals({});
}

// Doesn't use the fixture, whose constructor would add accounts. The 5 has no cell to go into.
TEST(BudgetWithoutAccounts, ShowsAnEmptyPageAndSavesNothing) {
  const Books books;
  Station station(books, kMenuLetter);
  station.keys({Key::Enter, "5", Key::Enter, Key::Enter, Key::Enter, Key::F4, Key::F10});
  ASSERT_TRUE(station.shows_error("NO RECORDS REMAIN"));
  station.keys({Key::Enter, Key::F9});
  ASSERT_TRUE(station.shows_menu());
  EXPECT_THAT(books.all(acct_mstr(Books::kYear)), testing::IsEmpty());
}

TEST_F(Budget, TheSaveIsAllOrNothing) {
  books.put(acct_mstr(Books::kYear), {with_budgets(kWholeBusiness, kGrain, {{1, 9_m}})});
  // The save changes grain's record and adds one for hay, so stopping between the two would leave
  // a visible half.
  const Station::Keys keys = {Key::Enter, "1", Key::Enter, Key::Enter, Key::Enter, "2", Key::F9};
  expect_all_or_nothing(books, kMenuLetter, keys, Fault::Kill);
  expect_all_or_nothing(books, kMenuLetter, keys, Fault::FullDisk);
}

}  // namespace
}  // namespace vorkel
