/*
 * Drives the menu as an operator would, by letter or by highlight, and checks the screen that
 * follows. One test walks through the letters, one returns from a program to see what the menu
 * then reports, and one moves the programs into a separate directory to learn where the menu
 * searches. Each test makes its own books, so a printout or a posted month can't leak into
 * another.
 */
#include "support/station.h"

namespace vorkel {
namespace {

namespace fs = std::filesystem;

TEST(Menu, StartsEveryProgramByItsLetter) {
  const Books books;
  books.change_company([](CompanyRec& company) { company.co_checking_acct = 0; });
  // The order is that of the menu letters, a to p, so a program added to the menu needs its screen
  // at the same place here.
  const char* const kFirstScreens[] = {
      "[ BANK ACCOUNT ]",   "[ RECONCILIATION",   "[ BUDGET ENTRY ]",   "Transaction Detail",
      "FOR ACCOUNT:",       "Capitol Asset",      "FOR NAME:",          "Income Statement",
      "Balance Sheet",      "Budget Performance", "Management Summary", "Cash Flow Print",
      "[ EFFECTIVE DATE ]", "Year-end Transact",  "Year-end Close",     "1099 Information Returns"};
  for (char letter = 'a'; const char* first_screen : kFirstScreens) {
    Station station(books, letter++);
    EXPECT_TRUE(station.shows(first_screen));
  }
}

TEST(Menu, ShowsTheWorkingMonthAndTheLastPrintout) {
  const Books books;
  books.set_last_posted(11);
  Station station(books);
  ASSERT_TRUE(station.shows("Working month: DECEMBER of year 26"));
  // Up and the first Down cancel out, leaving the highlight three below its start, on D, whose
  // program VRK5010T names the printout.
  station.keys({Key::Up, Key::Down, Key::Down, Key::Down, Key::Down, Key::Enter, "F", Key::Enter});
  EXPECT_TRUE(station.shows("Last printout: LPT1/0001-VRK5010T.txt"));
  EXPECT_TRUE(station.shows("year 26 awaits its close"));
}

// The books may come from anywhere, so nothing in them is ever run.
TEST(Menu, LooksForProgramsOnlyBesideItself) {
  const Books books, installation(Books::Start::Empty);
  const fs::path built = VORKEL_BIN_DIR;
  for (const char* name : {"VRKMAINT", "VRK0000P", "VRK3010T", "libvorkel-platform.so"}) {
    fs::copy(built / name, installation.path());
  }
  // These two are left out of the installation but lie both among the books and on the PATH, so a
  // search in either place would find them and fail the test.
  for (const char* name : {"VRK5010T", "VRK1045P.so"}) fs::copy(built / name, books.path());

  Station station(books, {{installation.path() / "VRKMAINT"}, {{"PATH", built}}});
  ASSERT_TRUE(station.shows_menu());
  station.type("D");
  ASSERT_TRUE(station.shows_error("VRK5010T IS MISSING"));
  station.keys({Key::Enter, "C", Key::F5});
  ASSERT_TRUE(station.shows_file_error("VRK1045P", 30));
  station.press(Key::Enter);
  EXPECT_EQ(station.exit_status(), 1);
}

}  // namespace
}  // namespace vorkel
