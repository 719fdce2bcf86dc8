#include "reconcile_fixture.h"

namespace vorkel::reconcile {
namespace {

using ReconcileScreen = ReconcileFixture;

TEST_F(ReconcileScreen, WorksOutBalanceAndDifferenceAfterLessDrafts) {
  Station station(books, kMenuLetter);
  ASSERT_TRUE(station.shows(5, 5, "Checking Acct: [CHECK ]"));
  EXPECT_TRUE(station.shows(6, 5, "Checking at the Valley Savings"));
  EXPECT_TRUE(station.shows(19, 8, "Difference:         -850.00"));

  station.keys({Key::Enter, "13126", Key::Enter, "1000", Key::Enter, "200", Key::Enter, "350"});
  EXPECT_TRUE(station.shows(7, 4, "Statement Date: [01/31/26]       (from Bank Statement)"));
  EXPECT_TRUE(station.shows(9, 4, "Ending Balance: [      1,000.00] (from Bank Statement)"));
  EXPECT_TRUE(station.shows(11, 5, "Plus Deposits: [        200.00] (not shown on Statement)"));
  EXPECT_TRUE(station.shows(25, 1, "F1=HELP F2=TOP  F5=SRCH                 F7=PRNT F9=QSAV ↕"));
  EXPECT_TRUE(figure(station, 15, ".00"));
  station.press(Key::Enter);
  EXPECT_TRUE(figure(station, 15, "850.00"));
  EXPECT_TRUE(figure(station, 19, ".00"));

  // Another account brings its book balance and leaves the other figures.
  station.keys({"SAVE", Key::Enter});
  EXPECT_TRUE(station.shows(17, 7, "VRK Balance:           40.00"));
  EXPECT_TRUE(figure(station, 19, "810.00"));

  station.keys({Key::Enter, "999999999.99", Key::F10, "-200", Key::Enter});
  EXPECT_TRUE(figure(station, 15, "1000000399.99"));
  EXPECT_TRUE(figure(station, 19, "1000000359.99"));
}

TEST_F(ReconcileScreen, KeysMoveBetweenTheFieldsAndEscLeavesWithoutATrace) {
  const Books::Contents before = books.contents();
  Station station(books, kMenuLetter);
  const std::tuple<Key, int, int> kMoves[] = {
      {Key::F10, 13, 22}, {Key::Up, 11, 22}, {Key::Up, 9, 22}, {Key::F2, 7, 23}, {Key::F2, 5, 21},
      {Key::Up, 5, 21},   {Key::F9, 7, 23},  {Key::F5, 9, 22}, {Key::F1, 11, 22}};
  for (const auto& [key, row, column] : kMoves) {
    station.press(key);
    ASSERT_TRUE(station.cursor_at(row, column));
  }
  // The F1 is answered when the account is next accepted.
  station.keys({Key::Enter, Key::Enter, Key::Enter});
  ASSERT_TRUE(station.shows("[ ACCOUNTS ]"));
  station.press(Key::Esc);
  ASSERT_TRUE(station.cursor_at(7, 23));

  station.press(Key::Esc);
  ASSERT_TRUE(station.shows("PRESS ESC AGAIN TO ABORT"));
  station.press(Key::Esc);
  EXPECT_TRUE(station.shows_menu());
  EXPECT_EQ(station.beeps(), 0);
  EXPECT_EQ(books.contents(), before);
}

TEST_F(ReconcileScreen, ACodeThatIsNotLookedUpGoesBackToTheHeldAccount) {
  Station station(books, kMenuLetter);
  const Station::Keys kWaysOut[] = {{Key::F2}, {Key::Up}, {Key::Esc, Key::Enter}, {Key::F10}};
  for (const Station::Keys& way_out : kWaysOut) {
    station.type("SAVE");
    ASSERT_TRUE(station.shows(5, 20, "[SAVE  ]"));
    station.keys(way_out);
    ASSERT_TRUE(station.shows(5, 20, "[CHECK ]"));
  }
  EXPECT_TRUE(figure(station, 17, "850.00"));
}

TEST_F(ReconcileScreen, CreatesTotalsOnlyForAnAccountThatIsHeld) {
  books.add_account({1070}, ChartType::Bank, "New account", "NEW");
  for (const int usual_account : {0, 1099}) {
    books.change_company([&](CompanyRec& company) { company.co_checking_acct = usual_account; });
    Station station(books, kMenuLetter);
    ASSERT_TRUE(station.shows(5, 20, "[      ]"));
    station.press(Key::Enter);
    ASSERT_TRUE(station.shows("[ ACCOUNTS ]"));
    station.press(Key::Esc);
    ASSERT_TRUE(station.cursor_at(7, 23));
    EXPECT_EQ(books.all(acct_mstr(Books::kYear)).size(), 2);
  }

  Station station(books, kMenuLetter);
  station.keys({"NEW", Key::Enter});
  ASSERT_TRUE(station.shows(6, 5, "New account"));
  EXPECT_EQ(bytes_of(books.all(acct_mstr(Books::kYear)).back()),
            bytes_of(AcctMstrRec{MstrKey::of(kWholeBusiness, {1070})}));
}

}  // namespace
}  // namespace vorkel::reconcile
