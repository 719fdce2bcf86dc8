/*
 * Tests the keyed record files and the sets that open, lock and commit them, on small files in a
 * folder of their own. The fixture writes the same four records to A.DAT and B.DAT and closes
 * them, and each of its tests opens them again in the mode it needs. Locks and permissions need a
 * second process, which OtherStation forks and steers through two pipes. The last test runs a
 * separate program and kills it at one call after another, to show that a unit of work is kept
 * whole or not at all.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_set.h"
#include "platform/sequential_file.h"
#include "support/station.h"

namespace vorkel::platform {
namespace {

using enum FileStatus;
using enum OpenMode;
using testing::ElementsAre;

// Records of four bytes: a prime key of two, a group that may repeat, and a tag that may not.
constexpr KeyField kPrime{0, 2}, kGroup{2, 1, true}, kTag{3, 1};
// In "30ya" the prime key is "30", the group "y" and the tag "a".
const FileLayout kLayout = {4, {kPrime, kGroup, kTag}};

// The station's locks are remembered by its process, so another station is started before this one
// takes any, and then acts when it is told.
class OtherStation {
 public:
  // The child never leaves this constructor, so the action it refers to stays alive. It runs the
  // action once for each byte received and keeps one FileSet throughout, so files it has opened
  // stay open and locked until it is killed.
  explicit OtherStation(const std::function<FileStatus(FileSet&)>& action) {
    // The single bar makes both pipes even if the first fails; two bars would skip the second.
    EXPECT_EQ(pipe(go_) | pipe(answer_), 0);
    if ((pid_ = fork()) != 0) return;
    FileSet files;
    for (char signal = 0; read(go_[0], &signal, 1) == 1;) {
      const FileStatus status = action(files);
      if (write(answer_[1], &status, sizeof status) < 0) break;
    }
    // Leaves at once, so that the copy of the test program neither runs destructors nor goes on
    // with the tests.
    _exit(0);
  }
  ~OtherStation() { kill(); }

  // Returns once the other process has finished the action, so the caller may rely on its locks
  // being held. A process that gives no answer counts as Failed.
  FileStatus act() {
    FileStatus status = Failed;
    EXPECT_TRUE(write(go_[1], "!", 1) == 1 && read(answer_[0], &status, sizeof status) > 0);
    return status;
  }
  // SIGKILL leaves the process no chance to tidy up, as in a crash. Waiting for its end matters,
  // because its locks are to be gone when this returns. The number is reset to 0 so that a second
  // call does nothing; a signal sent to process 0 would hit the tests' own process group.
  void kill() {
    if (pid_ != 0 && ::kill(pid_, SIGKILL) == 0) waitpid(std::exchange(pid_, 0), nullptr, 0);
  }

 private:
  int go_[2];
  int answer_[2];
  pid_t pid_ = 0;
};

// Opens a set of one file. Which file was at fault is clear then, so the culprit is dropped.
FileStatus open(FileSet& files, OpenMode mode, const std::string& name = "A.DAT",
                const FileLayout& layout = kLayout) {
  size_t culprit = 0;
  return files.open({{name, layout, mode}}, culprit);
}

// Goes on from the file's present place and in its present key order, not from the start. The
// check of the last status keeps damage from passing as the end of the file.
std::vector<std::string> read_to_end(RecordFile& file) {
  std::vector<std::string> records;
  std::string record(4, ' ');
  FileStatus status = Ok;
  while ((status = file.read_next(record)) == Ok) records.push_back(record);
  EXPECT_EQ(status, EndOfFile);
  return records;
}

class FileService : public testing::Test {
 protected:
  FileService() {
    // File names are relative, so the folder of the books has to be the current one before the
    // first open.
    books.enter();
    for (const char* name : {"A.DAT", "B.DAT"}) {
      EXPECT_EQ(open(files, Output, name), Ok);
      // The records are written in an order that neither the prime key nor the tag follows.
      // "\3600xb" is four bytes, the first of them octal 360; it sorts last only if bytes compare
      // as unsigned.
      for (const char* bytes : {"30ya", "\3600xb", "10yc", "20yd"}) {
        EXPECT_EQ(files.file(0)->write(bytes), Ok);
      }
      // Changes that are not committed are undone, so without this the tests would find no
      // records.
      EXPECT_EQ(files.commit(), Ok);
    }
    files.close();
  }

  const Books books{Books::Start::Empty};
  FileSet files;
  std::string record = "    ";
};

TEST_F(FileService, ReadsInTheOrderOfEitherKeyAndDuplicatesAsWritten) {
  ASSERT_EQ(open(files, Input), Ok);
  RecordFile& file = *files.file(0);
  EXPECT_THAT(read_to_end(file), ElementsAre("10yc", "20yd", "30ya", "\3600xb"));
  // In the group "y" the records come as they were written, 30, 10, 20, and not by prime key. A
  // start sets the place before the first match, so that record is still to be read.
  EXPECT_EQ(file.start(kGroup, "y"), Ok);
  EXPECT_THAT(read_to_end(file), ElementsAre("30ya", "10yc", "20yd"));
  // A keyed read also switches the order to its key and leaves the place behind the record found,
  // so reading on gives the one tag after "c".
  EXPECT_EQ(file.read(kTag, "c", record), Ok);
  EXPECT_EQ(record, "10yc");
  EXPECT_THAT(read_to_end(file), ElementsAre("20yd"));
}

// Reads one after another in the order of a key find what a search finds, records written
// meanwhile included.
TEST_F(FileService, ReadsFurtherOnAsASearchWould) {
  ASSERT_EQ(open(files, Update), Ok);
  RecordFile& file = *files.file(0);
  std::vector<std::string> found;
  const auto read = [&](const KeyField& key, std::string_view value) {
    found.push_back(file.read(key, value, record) == Ok ? record : "none");
  };
  read(kPrime, "10");
  // A miss between two hits must not disturb the next search, which looks further on from here.
  read(kPrime, "15");
  read(kPrime, "20");
  read(kPrime, "\3600");
  read(kPrime, "\3601");
  EXPECT_EQ(file.start(kGroup, "x"), Ok);
  // Asked twice for "y", the file gives the first of the duplicates both times and does not move
  // on to "10yc".
  read(kGroup, "y");
  read(kGroup, "y");
  read(kTag, "b");
  read(kTag, "d");
  read(kPrime, "10");
  // The new record falls right behind the place, between 10 and 20, where a next record fetched
  // earlier would hide it.
  EXPECT_EQ(file.write("15zz"), Ok);
  read(kPrime, "15");
  read(kPrime, "30");
  EXPECT_THAT(found, ElementsAre("10yc", "none", "20yd", "\3600xb", "none", "30ya", "30ya",
                                 "\3600xb", "20yd", "10yc", "15zz", "30ya"));
  EXPECT_THAT(read_to_end(file), ElementsAre("\3600xb"));
}

TEST_F(FileService, AnswersEachOperationWithItsStatus) {
  ASSERT_EQ(open(files, Update), Ok);
  // Holding the pointer keeps the file object alive after the set is closed, so that its answer
  // can be tested.
  const std::shared_ptr<RecordFile> file = files.file(0);
  EXPECT_EQ(file->read(kPrime, "15", record), NotFound);
  EXPECT_EQ(file->start(kGroup, "z"), NotFound);
  EXPECT_EQ(file->write("10qq"), DuplicateKey);
  // The prime key "11" is free, but the tag "a" belongs to "30ya" and may not repeat.
  EXPECT_EQ(file->write("11qa"), DuplicateKey);
  EXPECT_EQ(file->rewrite("11qq"), NotFound);
  EXPECT_EQ(file->erase("11"), NotFound);
  files.close();
  // Closing a closed set must do no harm.
  files.close();
  EXPECT_EQ(file->read_next(record), NotOpen);
  ASSERT_EQ(open(files, Input), Ok);
  // A file opened for input refuses a write with the same status as a closed one.
  EXPECT_EQ(files.file(0)->write("11qq"), NotOpen);
}

TEST_F(FileService, KeepsItsPlaceThroughChangesAndUndoesWhatIsNotCommitted) {
  ASSERT_EQ(open(files, Update), Ok);
  RecordFile& file = *files.file(0);
  ASSERT_EQ(file.read(kGroup, "y", record), Ok);
  // The place is on this very record. Reading on must still find the rest of the group, although
  // the record it would count from is gone.
  EXPECT_EQ(file.erase("30"), Ok);
  EXPECT_EQ(files.commit(), Ok);
  // The tag changes from "c" to "z", but the record keeps its place among the duplicates, before
  // "20yd".
  EXPECT_EQ(file.rewrite("10yz"), Ok);
  EXPECT_THAT(read_to_end(file), ElementsAre("10yz", "20yd"));

  // Opening again drops the rewrite, which was not committed, so "10yc" is back. The erased "30ya"
  // stays away.
  ASSERT_EQ(open(files, Input), Ok);
  EXPECT_THAT(read_to_end(*files.file(0)), ElementsAre("10yc", "20yd", "\3600xb"));
}

TEST_F(FileService, TellsAMissingFileFromEveryOtherFailure) {
  // An empty file counts as missing, not as damaged. The cut file still begins like a sound one,
  // so its beginning alone does not show the damage.
  books.write_file("EMPTY.DAT", "");
  books.write_file("TEXT.DAT", std::string(5000, 'x'));
  books.write_file("CUT.DAT", books.file_bytes("A.DAT").substr(0, 5000));
  for (const OpenMode mode : {Input, Update}) {
    EXPECT_EQ(open(files, mode, "NONE.DAT"), Missing);
    EXPECT_EQ(open(files, mode, "EMPTY.DAT"), Missing);
    EXPECT_EQ(open(files, mode, "TEXT.DAT"), Damaged);
    EXPECT_EQ(open(files, mode, "CUT.DAT"), Damaged);
    // A different record length or a different set of keys is enough to refuse the file.
    EXPECT_EQ(open(files, mode, "A.DAT", {5, kLayout.keys}), OtherLayout);
    EXPECT_EQ(open(files, mode, "A.DAT", {4, {kPrime}}), OtherLayout);
  }
  // An open that fails neither creates the missing file nor removes the empty one.
  EXPECT_FALSE(books.has_file("NONE.DAT"));
  EXPECT_TRUE(books.has_file("EMPTY.DAT"));
  // Output starts a file afresh, so damage in the old one is no obstacle.
  EXPECT_EQ(open(files, Output, "TEXT.DAT"), Ok);
  EXPECT_EQ(open(files, Output, "CUT.DAT"), Ok);

  EXPECT_EQ(read_sequential_file("NONE.DAT", record), Missing);
  EXPECT_EQ(write_sequential_file("PLAIN.DAT", "12345"), Ok);
  // The length of the buffer states the record length expected: four here, while the file holds
  // five bytes.
  EXPECT_EQ(read_sequential_file("PLAIN.DAT", record), OtherLayout);
}

// Read on regardless, such a file would lose records, or lead a pass that rewrites round in
// circles.
TEST_F(FileService, ARecordThatDisagreesWithItsIndexIsDamage) {
  const std::string sound = books.file_bytes("A.DAT");
  const std::pair<std::string, std::string> kDamage[] = {
      {"20yd", "10yd"},              // the record has an earlier key
      {"20yd", "90yd"},              // or a later one
      {"\x10\00120", "\x10\00100"},  // the index is out of order
  };
  for (const auto& [from, to] : kDamage) {
    // The file of the round before has to be closed before its bytes are replaced.
    files.close();
    // Each round starts from the sound bytes and changes four for four, so nothing else in the
    // file moves.
    books.write_file("A.DAT", std::string(sound).replace(sound.find(from), from.size(), to));
    // The open succeeds, since this damage shows only when the record is reached: the first read
    // is still good, the second is not.
    ASSERT_EQ(open(files, Input), Ok);
    EXPECT_EQ(files.file(0)->read_next(record), Ok);
    EXPECT_EQ(files.file(0)->read_next(record), Damaged) << to;
  }
}

TEST_F(FileService, ARefusedPermissionShowsAtTheOpen) {
  // Root is not bound by file permissions, so a process running as root gives up its rights first.
  // It cannot take them back, hence a process of its own, which is killed as the statement ends
  // and leaves no lock for the next case.
  const auto open_as_stranger = [](OpenMode mode) {
    constexpr uid_t kNobody = 65534;
    return OtherStation([&](FileSet& its) {
             return geteuid() == 0 && setuid(kNobody) != 0 ? Failed : open(its, mode);
           })
        .act();
  };
  const auto permit = [](const char* name, mode_t mode) { ASSERT_EQ(chmod(name, mode), 0); };
  // Opens up everything around the file, so that the permissions varied below decide the outcome.
  for (const char* name : {".", ".vorkel", ".vorkel/A.DAT.lock"}) permit(name, 0777);
  permit("A.DAT", 0);
  EXPECT_EQ(open_as_stranger(Input), Refused);
  permit("A.DAT", 0444);
  EXPECT_EQ(open_as_stranger(Input), Ok);
  EXPECT_EQ(open_as_stranger(Update), Refused);
  permit("A.DAT", 0666);
  // The file itself may be written here, but an update needs a writable folder as well.
  permit(".", 0555);
  EXPECT_EQ(open_as_stranger(Update), Refused);
  permit(".", 0777);
  EXPECT_EQ(open_as_stranger(Update), Ok);
}

TEST_F(FileService, TheGroupMayChangeNewFilesIfTheUmaskSaysSo) {
  // New files ask for 0666, and a umask of 002 leaves 0664. The umask belongs to the whole
  // process, so it is put back for the tests that follow.
  const mode_t before = umask(002);
  for (const bool shared : {false, true}) {
    const std::string name = shared ? "SHARED.DAT" : "FOLDER/OWN.DAT";
    EXPECT_EQ(open(files, Output, name, {4, kLayout.keys, shared}), Ok);
    EXPECT_EQ(std::filesystem::status(name).permissions(), std::filesystem::perms{0664});
  }
  umask(before);
}

TEST_F(FileService, StationsShareInputAndNothingElse) {
  // Both processes are forked here, before this one takes a lock, and stay idle until act is
  // called.
  OtherStation reader([](FileSet& its) { return open(its, Input); });
  OtherStation writer([](FileSet& its) { return open(its, Update); });
  ASSERT_EQ(reader.act(), Ok);
  EXPECT_EQ(open(files, Input), Ok);
  EXPECT_EQ(open(files, Update), InUse);
  EXPECT_EQ(open(files, Output), InUse);
  reader.kill();

  // This also shows that the failed opens above left no lock of ours behind, not even the one from
  // the input that had succeeded.
  ASSERT_EQ(writer.act(), Ok);
  EXPECT_EQ(open(files, Input), InUse);
  writer.kill();
  EXPECT_EQ(open(files, Update), Ok);
}

TEST_F(FileService, OpensAllOfASetOrNone) {
  OtherStation holds_b([](FileSet& its) { return open(its, Update, "B.DAT"); });
  OtherStation wants_a([](FileSet& its) { return open(its, Update); });
  ASSERT_EQ(holds_b.act(), Ok);
  size_t culprit = 0;
  EXPECT_EQ(files.open({{"A.DAT", kLayout, Output}, {"B.DAT", kLayout, Input}}, culprit), InUse);
  // The culprit is an index into the set: 1 is B.DAT.
  EXPECT_EQ(culprit, 1);
  // A.DAT came first in the set and was free, so its lock must have been given back when B.DAT
  // failed.
  EXPECT_EQ(wants_a.act(), Ok);
}

TEST_F(FileService, AStationNeverWaitsForItself) {
  OtherStation other([](FileSet& its) { return open(its, Update); });
  FileSet reading;
  ASSERT_EQ(open(reading, Input), Ok);
  ASSERT_EQ(reading.file(0)->read_next(record), Ok);
  // Another station would get InUse here, but the input that stands in the way is this station's
  // own.
  ASSERT_EQ(open(files, Update), Ok);
  EXPECT_EQ(files.file(0)->erase("20"), Ok);
  EXPECT_EQ(files.commit(), Ok);
  files.close();
  // The other set reads on from its place behind "10yc" and no longer finds the erased "20yd".
  EXPECT_THAT(read_to_end(*reading.file(0)), ElementsAre("30ya", "\3600xb"));
  // Closing one set must not release the lock while another set of the same station still has the
  // file open.
  EXPECT_EQ(other.act(), InUse);
}

// With the third value of the layout set, two stations may update a file together. The record
// "15ye" is written while this station stands at "10yc", and must come next, before "20yd".
TEST_F(FileService, StationsSeeEachOthersChangesToASharedFileAtOnce) {
  const FileLayout shared = {4, kLayout.keys, true};
  OtherStation other([&](FileSet& its) {
    const FileStatus status = open(its, Update, "A.DAT", shared);
    return status == Ok ? its.file(0)->write("15ye") : status;
  });
  ASSERT_EQ(open(files, Update, "A.DAT", shared), Ok);
  ASSERT_EQ(files.file(0)->read_next(record), Ok);
  EXPECT_EQ(other.act(), Ok);
  EXPECT_EQ(files.file(0)->read_next(record), Ok);
  EXPECT_EQ(record, "15ye");
}

TEST_F(FileService, WorkFilesOfAKilledRunAreClearedAway) {
  const auto make_work_file = [](FileSet&) {
    std::shared_ptr<RecordFile> file;
    return create_work_file("VRKTMP1D.DAT", kLayout, file);
  };
  const auto work_folders = [] {
    return std::ranges::count_if(std::filesystem::directory_iterator(".vorkel"),
                                 [](const auto& entry) { return entry.is_directory(); });
  };
  OtherStation killed(make_work_file), living(make_work_file);
  ASSERT_EQ(killed.act(), Ok);
  ASSERT_EQ(living.act(), Ok);
  killed.kill();
  // Making a work file clears the folders of dead processes first. Of three folders, the killed
  // run's goes, while those of the living station and of this one stay.
  ASSERT_EQ(make_work_file(files), Ok);
  EXPECT_EQ(work_folders(), 2);
  // Removes this process's own folder and leaves the living station's alone.
  remove_work_files();
  EXPECT_EQ(work_folders(), 1);
}

// In books that a group shares, any of its members could plant the link.
TEST_F(FileService, NothingThatItMakesIsWrittenThroughALink) {
  namespace fs = std::filesystem;
  // Carries a change through open, create and commit, and returns the first status that is not Ok.
  // A link may thus be refused at any of these steps.
  const auto change = [&](OpenMode mode) {
    size_t culprit = 0;
    FileStatus status = files.open({{"A.DAT", kLayout, mode, true}}, culprit);
    if (status == Ok) status = files.file(0)->create();
    if (status == Ok) status = files.commit();
    files.close();
    return status;
  };
  const auto update = [&] { return change(Update); };
  const auto copy = [] { return write_sequential_file("PLAIN.DAT", "12345"); };
  const auto work = [] {
    std::shared_ptr<RecordFile> file;
    return create_work_file("WORK.DAT", kLayout, file);
  };
  // Work folders are named by process number, so the link is laid exactly where this process will
  // look.
  const std::string work_folder = ".vorkel/work-" + std::to_string(getpid());
  // Each case puts a link at a path inside the books, pointing into another folder. Ok means that
  // the link is replaced by a real file, Refused that the action gives up; in neither case may it
  // be followed.
  const struct {
    std::string link, target;
    std::function<FileStatus()> action;
    FileStatus status;
  } kCases[] = {
      {".vorkel/PLAIN.DAT.new", "WORK.DAT", copy, Ok},
      {"PLAIN.DAT", "WORK.DAT", copy, Ok},
      {".vorkel/A.DAT.lock", "absent", update, Refused},
      {".vorkel/unit", "absent", update, Refused},
      {"A.DAT-journal", "empty", update, Refused},
      {"A.DAT", "empty", update, Refused},
      {"A.DAT", "empty", [&] { return change(Output); }, Refused},
      {".vorkel", ".", update, Refused},
      {".vorkel", ".", work, Refused},
      {work_folder, ".", work, Refused},
      {work_folder + "/WORK.DAT", "WORK.DAT", work, Ok},
  };
  for (const auto& [link, target, action, status] : kCases) {
    SCOPED_TRACE(link);
    // Each case gets fresh copies, so no link or change carries over to the next.
    const Books shared = books, elsewhere(Books::Start::Empty);
    elsewhere.write_file("WORK.DAT", "private");
    elsewhere.write_file("empty", "");
    shared.enter();
    // Some links lie in .vorkel or in the work folder, so both must exist before the link takes
    // the place of whatever is there.
    fs::create_directories(work_folder);
    fs::remove_all(link);
    fs::create_symlink(elsewhere.path() / target, link);
    EXPECT_EQ(action(), status);
    EXPECT_EQ(elsewhere.file_bytes("WORK.DAT") + elsewhere.file_bytes("empty"), "private");
    // Still two entries: a link to the name "absent" must not bring that file into being.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), {}), 2);
  }
}

TEST(UnitOfWork, IsNeverTornWhereverItIsKilled) {
  const Books books;
  books.add_payee(1, "There before");
  books.add_account({1050}, ChartType::Bank, "There before");
  // Runs the program on a copy, so each run starts from the same books. The contents are taken
  // after it has ended.
  const auto run = [&](const Environment& environment, int& exit_status) {
    const Books copy = books;
    exit_status =
        Station(copy, {{VORKEL_TESTS_DIR "/unit-of-work-probe"}, environment}).exit_status();
    return copy.contents();
  };
  int exit_status = -1;
  const Books::Contents before = books.contents(), after = run({}, exit_status);
  ASSERT_EQ(exit_status, 0);
  ASSERT_TRUE(after.contains("VRKTX27D.DAT") && !after.contains("VRK1060D.DAT"));

  int undone = 0, done = 0;
  // Kills the run at its first call, then at its second, and so on. Once the number is past the
  // last call the program ends by itself, and so does the loop.
  for (int call = 1;; ++call) {
    const Books::Contents left = run(fault_at(Fault::Kill, call), exit_status);
    if (exit_status != 128 + SIGKILL) break;
    ASSERT_TRUE(left == before || left == after) << "torn at call " << call;
    ++(left == before ? undone : done);
  }
  EXPECT_EQ(exit_status, 0);
  // Both counts must be above zero, or the kills would all lie on one side of the commit and prove
  // little.
  EXPECT_GT(undone, 0);
  EXPECT_GT(done, 0);
  std::cout << "killed at " << undone + done << " calls\n";
}

}  // namespace
}  // namespace vorkel::platform
