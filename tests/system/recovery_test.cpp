// What becomes of books in which a posting was killed: they are started, moved or copied, in any
// order, and the month is then either posted or open, in every file alike.

#include <signal.h>

#include <ranges>

#include "support/station.h"

namespace vorkel {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// A call that no run here comes to.
constexpr int kNever = 1000;

// The names of the journals and super-journals.
std::vector<std::string> leftovers(const Books& books) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(books.path())) {
    const std::string name = entry.path().filename();
    if (name.ends_with("-journal") || name.starts_with("unit-")) names.push_back(name);
  }
  return names;
}

// Every file as it lies on disk. Unlike `Books::contents`, this recovers nothing.
Books::Contents raw_files(const Books& books) {
  Books::Contents files;
  for (const auto& entry : fs::recursive_directory_iterator(books.path())) {
    if (entry.is_regular_file()) files[entry.path()] = books.file_bytes(entry.path());
  }
  return files;
}

// Leaves nothing at the old place.
void move(const Books& from, const Books& to) { fs::rename(from.path(), to.path()); }

// Goes to the menu and leaves it. Returns the exit status.
int start(const Books& books, int killed_at = kNever) {
  Station station(books, {.environment = fault_at(Fault::Kill, killed_at)});
  EXPECT_TRUE(station.wait_until([&] { return station.ended() || station.has("[ MAIN MENU ]"); },
                                 "the menu"));
  station.press(Key::Esc);
  return station.exit_status();
}

// False if the posting was killed.
bool post(const Books& books, int killed_at = kNever) {
  Station station(books, 'D', fault_at(Fault::Kill, killed_at));
  station.keys({"F", Key::Enter});
  EXPECT_TRUE(station.wait_until([&] { return station.ended() || station.has("[ MAIN MENU ]"); },
                                 "an ending"));
  return !station.ended();
}

class Recovery : public testing::Test {
 protected:
  Recovery() {
    books.add_account({1050}, ChartType::Bank, "Checking");
    books.add_account({5100}, ChartType::Expense, "Feed");
    books.add({.number = 7, .payee = 3, .items = {{{5100}, 10_m}}});
    const Books copy = books;
    EXPECT_TRUE(post(copy));
    open = books.contents();
    posted = copy.contents();
  }

  // Hands `then` the books of a posting that was killed at each of its calls in turn.
  void after_every_kill(const std::function<void(const Books&)>& then) const {
    int call = 1;
    for (;; ++call) {
      SCOPED_TRACE("the posting was killed at call " + std::to_string(call));
      const Books killed = books;
      if (post(killed, call)) break;
      then(killed);
    }
    EXPECT_GT(call, 20);
  }

  // Kills a posting in `killed` just before its commit, when it has changed every file.
  void kill_with_most_to_undo(const Books& killed) const {
    const int first_done =
        *std::ranges::partition_point(std::views::iota(1, kNever), [&](int call) {
          const Books trial = books;
          return !post(trial, call) && trial.contents() == open;
        });
    ASSERT_FALSE(post(killed, first_done - 1));
  }

  void expect_whole(const Books& recovered) const {
    const Books::Contents contents = recovered.contents();
    EXPECT_TRUE(contents == open || contents == posted) << "half posted";
  }

  void expect_start_to_recover(const Books& killed) const {
    EXPECT_EQ(start(killed), 0);
    EXPECT_THAT(leftovers(killed), IsEmpty());
    expect_whole(killed);
  }

  const Books books;
  Books::Contents open, posted;
};

TEST_F(Recovery, BooksThatWereStartedOnceCanBeCopiedAndMoved) {
  after_every_kill([&](const Books& killed) {
    EXPECT_EQ(start(killed), 0);
    EXPECT_THAT(leftovers(killed), IsEmpty());
    const Books copy = killed, moved(Books::Start::Empty);
    move(killed, moved);
    expect_whole(moved);
    expect_whole(copy);
  });
}

TEST_F(Recovery, BooksThatWereMovedAreRecoveredWhereTheyLie) {
  after_every_kill([&](const Books& killed) {
    const Books moved(Books::Start::Empty);
    move(killed, moved);
    // A station that was already running meets the files one by one, without a start.
    const Books running = moved;
    const bool month_posted = running.company().working_period() == 2;
    EXPECT_EQ(running.all(acct_mstr(26)).empty(), !month_posted);
    EXPECT_EQ(running.all(vent_mstr(26)).empty(), !month_posted);
    expect_start_to_recover(moved);
  });
}

TEST_F(Recovery, ACopyAndItsOriginalAreRecoveredAlikeWhicheverComesFirst) {
  after_every_kill([&](const Books& killed) {
    const Books early = killed, late = killed;
    const Books::Contents original = raw_files(killed);
    expect_start_to_recover(early);
    EXPECT_TRUE(raw_files(killed) == original) << "the copy has touched its original";

    expect_start_to_recover(killed);
    EXPECT_TRUE(killed.contents() == early.contents());
    EXPECT_TRUE(post(killed));
    expect_start_to_recover(late);
    EXPECT_TRUE(late.contents() == early.contents());
  });
}

TEST_F(Recovery, TheLoaderAndInstallationRecoverToo) {
  const Books killed = books;
  kill_with_most_to_undo(killed);
  const Books loaded = killed, installed = killed;
  loaded.write_file("none.csv", "number,name\n");
  EXPECT_EQ(Station(loaded, {{"vorkel-load", "payees", "none.csv"}}).exit_status(), 0);
  EXPECT_TRUE(Station(installed, {{"VRKINSTT"}}).shows("OPERATOR FILE?"));
  for (const Books* each : {&loaded, &installed}) {
    EXPECT_THAT(leftovers(*each), IsEmpty());
    EXPECT_TRUE(each->contents() == open);
  }
}

TEST_F(Recovery, CanItselfBeKilledAnywhereAndMovedAgain) {
  const Books killed = books, original(Books::Start::Empty);
  kill_with_most_to_undo(killed);
  move(killed, original);
  int call = 1;
  for (;; ++call) {
    SCOPED_TRACE("the recovery was killed at call " + std::to_string(call));
    const Books copy = original, moved(Books::Start::Empty);
    if (start(copy, call) != 128 + SIGKILL) break;
    move(copy, moved);
    expect_start_to_recover(moved);
    EXPECT_TRUE(moved.contents() == open);
  }
  EXPECT_GT(call, 6);
}

// As `cp books/* elsewhere` makes it.
TEST_F(Recovery, ACopyWithoutThePrivateFolderIsRecoveredOrRefusedUntouched) {
  int refused = 0;
  after_every_kill([&](const Books& killed) {
    const Books copy = killed;
    fs::remove_all(copy.path() / ".vorkel");
    const Books::Contents as_copied = raw_files(copy);
    Station station(copy, {.columns = 200});
    station.press(Key::Esc);
    if (station.exit_status() == 0) return expect_whole(copy);
    ++refused;
    EXPECT_EQ(station.exit_status(), 2);
    EXPECT_TRUE(station.shows("start the books in " + fs::canonical(killed.path()).string()));
    EXPECT_TRUE(raw_files(copy) == as_copied);
  });
  EXPECT_GT(refused, 0);
}

TEST_F(Recovery, NeitherWaitsForNorDisturbsAUnitInProgress) {
  DataFile chart(books.enter(), chart_file());
  DataFile payees(books.enter(), vendor_file());
  Step other_station(books.enter(), {chart.update(), payees.update()});
  chart.write({ChartKey::of({5200}), "FUEL"});
  payees.write({{1}, "Alder Feeds"});
  books.write_file(".vorkel/unit-mj123456978", "as if the unit were committing");
  EXPECT_EQ(start(books), 0);
  EXPECT_EQ(leftovers(books).size(), 3);
  other_station.commit();
  other_station.close();
  EXPECT_EQ(books.all(vendor_file()).size(), 1);
}

}  // namespace
}  // namespace vorkel
