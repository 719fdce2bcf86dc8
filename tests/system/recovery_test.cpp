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

// The shortest run there is. It reads every file and changes none.
StationOptions loader(int killed_at = kNever) {
  return {{"vorkel-load", "missing"}, fault_at(Fault::Kill, killed_at)};
}

// False if the posting was killed.
bool post(const Books& books, int killed_at = kNever) {
  Station station(books, 'D', fault_at(Fault::Kill, killed_at));
  station.keys({"F", Key::Enter});
  EXPECT_TRUE(station.wait_until([&] { return station.ended() || station.has("[ MAIN MENU ]"); },
                                 "an ending"));
  if (!station.ended()) return true;
  EXPECT_EQ(station.exit_status(), 128 + SIGKILL) << "the posting ended of itself";
  return false;
}

void expect_recovered(const Books& books, const Books::Contents& outcome) {
  EXPECT_THAT(leftovers(books), IsEmpty());
  EXPECT_TRUE(books.contents() == outcome);
}

void expect_run_to_recover(const Books& books, const Books::Contents& outcome) {
  EXPECT_EQ(Station(books, loader()).exit_status(), 0);
  expect_recovered(books, outcome);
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
    // Opened where they were killed, the files are recovered by SQLite alone.
    first_call_after_commit =
        *std::ranges::partition_point(std::views::iota(1, kNever), [&](int call) {
          const Books trial = books;
          return !post(trial, call) && trial.contents() == open;
        });
  }

  // Just before its commit, when it has changed every file.
  void kill_posting_with_most_to_undo(const Books& in) const {
    ASSERT_FALSE(post(in, first_call_after_commit - 1));
  }

  const Books books;
  Books::Contents open, posted;
  int first_call_after_commit = 0;
};

// The calls are dealt out to several tests, which run side by side.
class RecoveryAtEveryCall : public Recovery, public testing::WithParamInterface<int> {
 public:
  static constexpr int kShares = 3;
};

TEST_P(RecoveryAtEveryCall, BooksThatAreMovedOrCopiedEndAsTheirOriginalDoes) {
  int call = GetParam();
  for (;; call += kShares) {
    SCOPED_TRACE("the posting was killed at call " + std::to_string(call));
    const Books killed = books, elsewhere(Books::Start::Empty);
    if (post(killed, call)) break;
    const Books::Contents& outcome = call < first_call_after_commit ? open : posted;
    const Books moved = killed, in_use = killed, early_copy = killed, late_copy = killed;

    move(killed, elsewhere);
    expect_run_to_recover(moved, outcome);
    // A station that was already running meets the files one by one.
    EXPECT_EQ(in_use.company().working_period() == 1, outcome == open);
    EXPECT_EQ(in_use.all(acct_mstr(26)).empty(), outcome == open);
    EXPECT_EQ(in_use.all(vent_mstr(26)).empty(), outcome == open);
    move(elsewhere, killed);

    const Books::Contents original = raw_files(killed);
    expect_run_to_recover(early_copy, outcome);
    EXPECT_TRUE(raw_files(killed) == original) << "the copy has touched its original";

    // The books are started once. They can then be copied and moved with nothing left to recover.
    EXPECT_TRUE(Station(killed, {.environment = fault_at(Fault::Kill, kNever)}).shows_menu());
    expect_recovered(Books(killed), outcome);
    expect_run_to_recover(late_copy, outcome);
    move(killed, elsewhere);
    expect_recovered(elsewhere, outcome);
  }
  EXPECT_GT(call, first_call_after_commit);
}

INSTANTIATE_TEST_SUITE_P(, RecoveryAtEveryCall,
                         testing::Range(1, RecoveryAtEveryCall::kShares + 1));

TEST_F(Recovery, ComesFirstInInstallationAndCanItselfBeKilledAnywhere) {
  const Books first_place = books, killed(Books::Start::Empty);
  kill_posting_with_most_to_undo(first_place);
  move(first_place, killed);
  int call = 1;
  for (;; ++call) {
    SCOPED_TRACE("the recovery was killed at call " + std::to_string(call));
    const Books copy = killed, moved(Books::Start::Empty);
    if (Station(copy, loader(call)).exit_status() != 128 + SIGKILL) break;
    move(copy, moved);
    expect_run_to_recover(moved, open);
  }
  EXPECT_GT(call, 6);

  EXPECT_TRUE(Station(killed, {{"VRKINSTT"}}).shows("OPERATOR FILE?"));
  expect_recovered(killed, open);
}

// As `cp books/* elsewhere` makes it.
TEST_F(Recovery, RefusesACopyWithoutThePrivateFolderUntouched) {
  const Books killed = books;
  kill_posting_with_most_to_undo(killed);
  const Books copy = killed;
  fs::remove_all(copy.path() / ".vorkel");
  const Books::Contents as_copied = raw_files(copy);
  Station station(copy);
  EXPECT_EQ(station.exit_status(), 2);
  EXPECT_THAT(station.output(),
              testing::HasSubstr("start the books in " + fs::canonical(killed.path()).string()));
  EXPECT_TRUE(raw_files(copy) == as_copied);
}

TEST(AUnitInProgress, IsNeitherWaitedForNorDisturbedByAStart) {
  const Books books;
  DataFile chart(books.enter(), chart_file());
  DataFile payees(books.enter(), vendor_file());
  Step other_station(books.enter(), {chart.update(), payees.update()});
  chart.write({ChartKey::of({5200}), "FUEL"});
  payees.write({{1}, "Alder Feeds"});
  books.write_file(".vorkel/unit-mj123456978", "as if the unit were committing");
  EXPECT_TRUE(Station(books).shows_menu());
  EXPECT_EQ(leftovers(books).size(), 3);
  other_station.commit();
  other_station.close();
  EXPECT_EQ(books.all(vendor_file()).size(), 1);
}

}  // namespace
}  // namespace vorkel
