#include <signal.h>

#include "support/station.h"

namespace vorkel {
namespace {

std::string repeated(const std::string& text, int times) {
  return times == 0 ? "" : text + repeated(text, times - 1);
}

const std::string kBottomRule = "╞" + repeated("═", 32) + "[ MESSAGES ]" + repeated("═", 34) + "╡";

TEST(Terminal, ShowsTheStandardScreenAt80By25) {
  const Books books;
  Station station(books);
  EXPECT_TRUE(station.shows(
      1, 1, padded("TEST FARM", 30) + "│   V O R K E L    │" + padded("", 21) + "01/20/26 "));
  EXPECT_TRUE(station.shows(
      2, 1, "╞" + repeated("═", 29) + "╧" + repeated("═", 18) + "╧" + repeated("═", 29) + "╡"));
  EXPECT_TRUE(station.shows(3, 1, repeated("░", 80)));
  EXPECT_TRUE(station.shows(23, 1, repeated("░", 80)));
  EXPECT_TRUE(station.shows(24, 1, kBottomRule));
  EXPECT_TRUE(station.shows(25, 1, "↑↓=NXLN ◄┘=SELC"));
}

TEST(Terminal, LeavesOutRowThreeOn24RowsAndAsksForMoreBelowThat) {
  const Books books;
  Station station(books, {.rows = 24});
  EXPECT_TRUE(station.shows(4, 33, "[ MAIN MENU ]"));
  EXPECT_TRUE(station.shows(23, 1, kBottomRule));
  station.resize(24, 79);
  EXPECT_TRUE(station.shows("Please enlarge the terminal"));
  station.resize(30, 100);
  EXPECT_TRUE(station.shows(24, 1, kBottomRule));
}

TEST(Terminal, IsPutBackHoweverTheRunEnds) {
  const Books books;
  const std::pair<std::function<void(Station&)>, int> kEndings[] = {
      {[](Station& station) {
         station.keys({Key::Esc, Key::Esc});
       },
       0},
      {[](Station& station) { station.type("\x03"); }, 128 + SIGINT},
      {[](Station& station) { station.send_signal(SIGTERM); }, 128 + SIGTERM},
      {[](Station& station) { station.send_signal(SIGABRT); }, 128 + SIGABRT},
  };
  for (const auto& [end, exit_status] : kEndings) {
    Station station(books, 'D');
    ASSERT_TRUE(station.cursor_at(18, 60));
    EXPECT_FALSE(station.terminal_put_back());
    end(station);
    EXPECT_EQ(station.exit_status(), exit_status);
    EXPECT_TRUE(station.terminal_put_back()) << exit_status;
  }
}

TEST(Terminal, ALostTerminalEndsTheRunEvenWhileItWaitsForAFile) {
  const Books books;
  DataFile totals(books.enter(), acct_mstr(26));
  const Step other_station(books.enter(), {totals.update()});
  Station at_the_menu(books), waiting(books, 'D');
  waiting.keys({"F", Key::Enter});
  ASSERT_TRUE(at_the_menu.shows_menu());
  ASSERT_TRUE(waiting.shows("File in use"));
  for (Station* station : {&at_the_menu, &waiting}) {
    station->hang_up();
    EXPECT_GT(station->exit_status(), 0);
  }
}

TEST(Terminal, DropsTheKeysPressedDuringAWaitForAFileButNotThoseTypedAhead) {
  const Books books;
  DataFile totals(books.enter(), acct_mstr(26));
  Step other_station(books.enter(), {totals.update()});
  Station station(books, 'D');
  station.keys({"P", Key::Enter, "n"});
  ASSERT_TRUE(station.shows("File in use"));
  station.keys({Key::Esc, Key::Esc});
  other_station.close();
  ASSERT_TRUE(station.shows("Year-end Transactions"));
  station.type("x");
  EXPECT_TRUE(station.shows(18, 60, "x"));
}

TEST(Terminal, KeepsTheFatalLineThatAKeyTypedAheadHasDismissed) {
  const Books books;
  std::filesystem::remove(books.path() / "VRKVN26D.DAT");
  Station station(books, 'D');
  station.keys({"F", Key::Enter, Key::Enter});
  EXPECT_EQ(station.exit_status(), 1);
  EXPECT_TRUE(station.terminal_put_back());
  EXPECT_TRUE(station.shows(1, 1, "*** FILE VRKVN26D.DAT ERROR # 30 ***"));
}

TEST(HandOver, NeitherClearsTheScreenNorLosesAKey) {
  const Books books;
  Station station(books);
  ASSERT_TRUE(station.shows(25, 73, "Esc=END"));
  const size_t shown = station.output().size();
  station.keys({"d", Key::Esc, "n", "x"});
  ASSERT_TRUE(station.shows("Year-end Transactions"));
  EXPECT_TRUE(station.shows(18, 60, "x"));
  EXPECT_THAT(station.output().substr(shown), testing::Not(testing::HasSubstr("\033[2J")));
  EXPECT_THAT(station.output().substr(shown), testing::Not(testing::HasSubstr("V O R K E L")));
}

TEST(HandOver, AProgramStartedByHandSaysSo) {
  const Books books;
  Station station(books, {{"VRK5010T"}});
  EXPECT_EQ(station.exit_status(), 2);
  EXPECT_TRUE(station.shows("VRK5010T was started without its areas"));
}

}  // namespace
}  // namespace vorkel
