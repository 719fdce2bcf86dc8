// What every program that writes does when the machine lets it down: a file missing or damaged, a
// full disk, a kill, a lost terminal, another station in its way. The operator is told, the exit
// status tells, and the books stay whole.

#include <signal.h>

#include "platform/station_lock.h"
#include "support/station.h"

namespace vorkel {
namespace {

using enum Key;
using Names = std::vector<std::string>;

const std::string kChart = "VRK1030D.DAT", kEnterprises = "VRK1040D.DAT", kPayees = "VRK1050D.DAT",
                  kTemplates = "VRK1060D.DAT", kExaminers = "KTW2/KTW0300D.DAT",
                  kOutstanding = "VRK5010D.DAT", kTransactions = "VRKTX26D.DAT",
                  kLines = "VRKDT26D.DAT", kTotals = "VRKMS26D.DAT", kPayeeTotals = "VRKVN26D.DAT",
                  kAdjustments = "VRKTY26D.DAT", kAdjustmentLines = "VRKDY26D.DAT";

const std::string kSyncWatcher = VORKEL_TESTS_DIR "/sync-watcher.so";

constexpr char kLoader = 0;  // in place of a menu letter

enum class Season { January, YearEnd, AdjustmentWaiting };

// A run that changes the books in one unit of work.
struct Writer {
  std::string name;
  char menu_letter;
  Season season;
  Station::Keys keys;   // from its first screen back to the menu
  Names needs;          // it stops without any of these
  Names may_lack;       // it can do without these, but not with a damaged one
  std::string changes;  // one of the files that it changes
  // The faults that its subsystem's own tests do not put at every write.
  std::vector<Fault> untried;
  bool prints_for_the_record = false;  // what it prints cannot be made again
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

const std::vector<Writer> kWriters = {
    {.name = "Cheque",
     .menu_letter = 'A',
     .season = Season::January,
     .keys = {F10, "C", Enter, "N", Enter, F7, "N", Enter, Enter},
     .needs = {kChart, kTotals, kTransactions, kLines, kPayees, kTemplates, kExaminers},
     .changes = kLines,
     .prints_for_the_record = true},
    {.name = "Template",
     .menu_letter = 'A',
     .season = Season::January,
     .keys = {F10, "C", Enter, "Y", Enter, Enter, Enter, "50", Enter, "05100", Enter, F9, Enter,
              Esc, Esc},
     .needs = {kTemplates},
     .changes = kTemplates,
     .untried = {Fault::FullDisk}},
    {.name = "ReconciliationMark",
     .menu_letter = 'B',
     .season = Season::January,
     .keys = {F10, F5, Enter, "01", F5, Enter, Esc, F7},
     .needs = {kChart, kTotals},
     .may_lack = {kOutstanding, kTransactions},
     .changes = kOutstanding},
    {.name = "Budget",
     .menu_letter = 'C',
     .season = Season::January,
     .keys = {Enter, "1", Enter, F9},
     .needs = {kChart, kTotals},
     .changes = kTotals},
    {.name = "MonthlyList",
     .menu_letter = 'D',
     .season = Season::January,
     .keys = {"F", Enter},
     .needs = {kChart, kEnterprises, kTransactions, kLines, kTotals, kPayeeTotals},
     .changes = kPayeeTotals,
     .prints_for_the_record = true},
    {.name = "StoredBalance",
     .menu_letter = 'E',
     .season = Season::January,
     .keys = {"01", Enter, "26", Enter, "01050", F7},
     .needs = {kChart, kTransactions, kLines, kTotals},
     .changes = kTotals,
     .untried = {Fault::FullDisk, Fault::Kill}},
    {.name = "Adjustment",
     .menu_letter = 'M',
     .season = Season::YearEnd,
     .keys = {"123126", F4, "01050", Enter, Enter, Enter, "5", F4, "05100", Enter, Enter, Enter,
              Enter, "5", F9, Enter, Esc, Esc},
     .needs = {kChart, kTotals},
     .may_lack = {kTransactions, kAdjustments, kAdjustmentLines},
     .changes = kAdjustments,
     .untried = {Fault::FullDisk}},
    {.name = "AdjustmentsList",
     .menu_letter = 'N',
     .season = Season::AdjustmentWaiting,
     .keys = {"F", Enter},
     .needs = {kChart, kEnterprises, kTransactions, kLines, kTotals, kPayeeTotals,
               kAdjustmentLines},
     .may_lack = {kAdjustments},
     .changes = kLines,
     .prints_for_the_record = true},
    {.name = "Close",
     .menu_letter = 'O',
     .season = Season::YearEnd,
     .keys = {F6},
     .may_lack = {kTotals, kTransactions, kAdjustments, "VRKMS27D.DAT"},
     .changes = "VRKVN27D.DAT",
     .prints_for_the_record = true},
    {.name = "Loader",
     .menu_letter = kLoader,
     .season = Season::January,
     .needs = {kChart, kEnterprises, kPayees, kTransactions, kLines, kTotals},
     .changes = kTransactions,
     .untried = {Fault::FullDisk}},
};

class Faults : public testing::TestWithParam<Writer> {
 protected:
  // The bank's stored balance lacks the one cheque, which gives the account report work to do.
  Faults() {
    books.add_account({1050}, ChartType::Bank, "Checking");
    books.add_account({5100}, ChartType::Expense, "Feed");
    books.add({.number = 7, .items = {{{5100}, 10_m}, {{5100}, 20_m}}});
    AcctMstrRec bank{MstrKey::of(kWholeBusiness, {1050})};
    bank.mstr_last_check = 7;
    books.put(acct_mstr(26), {bank});
    VendorRec payee{{1}, "Alder Feeds"};
    payee.vend_auto_amount = stored(250_m);
    payee.vend_auto_flag = true;
    books.put(vendor_file(), {payee});
    books.put(recon_file(), {});
    books.write_file("in.csv",
                     "type,number,date,account,amount\n"
                     "CK,8,2026-01-09,05100,1\nCK,8,2026-01-09,05100,2\n");
    if (writer.season != Season::January) books.set_last_posted(kPeriods);
    if (writer.season == Season::AdjustmentWaiting) {
      books.add_adjustment(1, {{{1050}, -5_m}, {{5100}, 5_m}});
    }
  }

  bool loader() const { return writer.menu_letter == kLoader; }

  std::unique_ptr<Station> start(const Books& on, const Environment& environment = {}) const {
    if (loader()) return std::make_unique<Station>(on, StationOptions{kLoad, environment});
    return std::make_unique<Station>(on, writer.menu_letter, environment);
  }

  // They are all there before the program can come to wait for a file, when it would drop them.
  std::unique_ptr<Station> start_with_keys_typed_ahead() const {
    if (loader()) return start(books);
    auto station = std::make_unique<Station>(books);
    EXPECT_TRUE(station->shows_menu());
    Station::Keys keys = writer.keys;
    keys.insert(keys.begin(), std::string{writer.menu_letter});
    station->keys(keys);
    return station;
  }

  // Holds one of the files that the run changes, for as long as the lock lives.
  void hold_as_another_station(platform::StationLock& lock) const {
    books.enter();
    EXPECT_EQ(lock.acquire(writer.changes, platform::StationLock::Kind::Exclusive), FileStatus::Ok);
  }

  void expect_to_finish(Station& station) {
    if (!loader()) {
      ASSERT_TRUE(station.shows_menu());
      station.press(Esc);
    }
    EXPECT_EQ(station.exit_status(), 0);
  }

  // The books after a run that nothing has disturbed.
  Books::Contents finished() {
    const Books copy = books;
    const auto station = start(copy);
    station->keys(writer.keys);
    expect_to_finish(*station);
    EXPECT_TRUE(copy.contents() != books.contents()) << "the run changed nothing";
    return copy.contents();
  }

  // Runs on a copy of the books in which the file is missing or damaged.
  void expect_file_error(const std::string& file, FileStatus status) {
    SCOPED_TRACE(file);
    const Books copy = books;
    std::filesystem::remove(copy.path() / file);
    if (status != FileStatus::Missing) copy.write_file(file, std::string(1000, 'x'));
    const Books::Contents before = copy.contents();
    const auto station = start(copy);
    station->keys(writer.keys);
    // An Enter that was typed ahead may have dismissed the line already.
    const auto has_shown = [&](const std::string& text) {
      return station->wait_until([&] { return station->output().find(text) != text.npos; }, text);
    };
    ASSERT_TRUE(has_shown(std::filesystem::path(file).stem()));
    ASSERT_TRUE(has_shown(std::to_string(static_cast<int>(status)) + " ***"));
    station->press(Enter);
    EXPECT_EQ(station->exit_status(), 1);
    EXPECT_TRUE(station->terminal_put_back());
    EXPECT_TRUE(copy.contents() == before);
  }

  inline static const Names kLoad = {"vorkel-load", "transactions", "in.csv"};
  const Writer& writer = GetParam();
  const Books books;
};

TEST_P(Faults, AMissingOrDamagedFileEndsTheRunAndChangesNothing) {
  for (const std::string& file : writer.needs) {
    expect_file_error(file, FileStatus::Missing);
    // A sequential file can be told from rubbish only by its length.
    expect_file_error(file, file == kEnterprises ? FileStatus::OtherLayout : FileStatus::Damaged);
  }
  for (const std::string& file : writer.may_lack) expect_file_error(file, FileStatus::Damaged);
}

TEST_P(Faults, WaitsForAnotherStationAndThenDoesItsWholeWork) {
  const Books::Contents before = books.contents(), after = finished();
  platform::StationLock lock;
  hold_as_another_station(lock);
  const auto station = start_with_keys_typed_ahead();
  ASSERT_TRUE(station->shows("File in use - please wait."));
  EXPECT_TRUE(books.contents() == before);
  lock.release();
  expect_to_finish(*station);
  EXPECT_TRUE(books.contents() == after);
}

// Wherever it is lost, the run ends by itself, and so holds up no other station.
TEST_P(Faults, ALostTerminalEndsTheRunAndLeavesTheBooksWhole) {
  const Books::Contents before = books.contents(), after = finished();
  const auto expect_whole = [&](const Books& copy, Station& station) {
    station.hang_up();
    EXPECT_THAT(station.exit_status(), testing::AnyOf(1, 128 + SIGHUP));
    const Books::Contents left = copy.contents();
    EXPECT_TRUE(left == before || left == after);
  };
  for (auto end = writer.keys.begin(); end != writer.keys.end();) {
    const Books copy = books;
    const auto station = start(copy);
    station->keys({writer.keys.begin(), ++end});
    expect_whole(copy, *station);
  }

  platform::StationLock lock;
  hold_as_another_station(lock);
  const auto waiting = start_with_keys_typed_ahead();
  ASSERT_TRUE(waiting->shows("File in use - please wait."));
  expect_whole(books, *waiting);
}

TEST_P(Faults, AnEndingSignalWaitsForTheCommit) {
  const Books::Contents after = finished();
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    const Books copy = books;
    const auto station = start(
        copy, {{"LD_PRELOAD", kSyncWatcher}, {"SIGNAL_AT_COMMIT", std::to_string(signal_number)}});
    station->keys(writer.keys);
    EXPECT_EQ(station->exit_status(), 128 + signal_number);
    EXPECT_TRUE(copy.contents() == after);
    if (writer.name == "Close") {
      EXPECT_NE(copy.last_printout().line_with("END OF REPORT"), "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Faults, testing::ValuesIn(kWriters), testing::PrintToStringParamName());

class PrintoutForTheRecord : public Faults {};

// The closing report follows its commit; the others must be on disk before theirs begins.
TEST_P(PrintoutForTheRecord, IsWhollyOnDiskInTime) {
  for (const bool folder : {true, false}) {
    const Books copy = books;
    const auto station =
        start(copy, {{"LD_PRELOAD", kSyncWatcher}, {"VORKEL_LPT1", folder ? "" : "paper"}});
    station->keys(writer.keys);
    ASSERT_TRUE(station->shows_menu());

    Names printed = {"paper"};
    if (folder) {
      printed.clear();
      for (const auto& file : std::filesystem::directory_iterator(copy.path() / "LPT1")) {
        printed.push_back("LPT1/" + file.path().filename().string());
      }
    }
    std::string syncs = "\n" + copy.file_bytes("syncs");
    syncs = writer.name == "Close" ? syncs.substr(syncs.rfind(".DAT"))
                                   : syncs.substr(0, syncs.find(".vorkel/"));
    for (const std::string& file : printed) {
      const std::string size = std::to_string(copy.file_bytes(file).size());
      EXPECT_THAT(syncs, testing::HasSubstr("\n" + file + " " + size + "\n"));
    }
    EXPECT_THAT(syncs, testing::HasSubstr(folder ? "\nLPT1 0\n" : "\n. 0\n"));
  }
}

std::vector<Writer> with_printout_for_the_record() {
  std::vector<Writer> writers = kWriters;
  std::erase_if(writers, [](const Writer& writer) { return !writer.prints_for_the_record; });
  return writers;
}

INSTANTIATE_TEST_SUITE_P(, PrintoutForTheRecord, testing::ValuesIn(with_printout_for_the_record()),
                         testing::PrintToStringParamName());

class FaultsAtEveryWrite : public Faults {
 protected:
  // The loader has no menu to come back to, and no screen for its message.
  void expect_load_to_report_a_full_disk() {
    const Books::Contents before = books.contents(), after = finished();
    for (int n = 1;; ++n) {
      SCOPED_TRACE("the fault came at call " + std::to_string(n));
      const Books copy = books;
      Station station(copy, {kLoad, fault_at(Fault::FullDisk, n)});
      const int status = station.exit_status();
      const Books::Contents left = copy.contents();
      EXPECT_TRUE(left == after || (status != 0 && left == before));
      if (status == 0 && n > 1) return;
      ASSERT_EQ(status, 1);
      EXPECT_THAT(station.output(), testing::HasSubstr("ERROR # 34"));
    }
  }
};

TEST_P(FaultsAtEveryWrite, LeaveTheBooksAsBeforeOrAsAfter) {
  if (loader()) return expect_load_to_report_a_full_disk();
  for (const Fault fault : writer.untried) {
    expect_all_or_nothing(books, writer.menu_letter, writer.keys, fault);
  }
}

std::vector<Writer> with_untried_faults() {
  std::vector<Writer> writers = kWriters;
  std::erase_if(writers, [](const Writer& writer) { return writer.untried.empty(); });
  return writers;
}

INSTANTIATE_TEST_SUITE_P(, FaultsAtEveryWrite, testing::ValuesIn(with_untried_faults()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vorkel
