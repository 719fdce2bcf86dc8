#include "platform/recovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <numeric>
#include <vector>

#include "platform/database.h"
#include "platform/posix.h"
#include "platform/programs.h"
#include "platform/settings.h"
#include "platform/station_lock.h"

namespace vorkel::platform {
namespace {

const std::string kJournalSuffix = "-journal";
const std::string kSuperJournalPrefix = kUnitAnchor + "-mj";

// In SQLite's file format, a journal that names a super-journal ends in a page number, the path,
// the path's length and checksum, and a mark. The numbers have four bytes, the highest first.
constexpr size_t kNumberSize = 4;
constexpr std::string_view kMark = "\xD9\xD5\x05\xF9\x20\xA1\x63\xD7";
constexpr size_t kAfterPath = 2 * kNumberSize + kMark.size();
constexpr off_t kLongestEnding = 1024;

uint32_t number_at(std::string_view bytes, size_t offset) {
  uint32_t number = 0;
  for (const unsigned char byte : bytes.substr(offset, kNumberSize)) number = number << 8 | byte;
  return number;
}

struct JournalEnding {
  std::string books;          // where the unit ran; empty unless a super-journal is named
  std::string super_journal;  // within the books
  off_t offset = 0;           // where the ending starts
};

// An ending that a power failure has left half written names nothing, for SQLite as for us.
JournalEnding parse_ending(std::string_view tail, off_t journal_size) {
  if (tail.size() < kAfterPath || !tail.ends_with(kMark)) return {};
  const size_t end = tail.size() - kAfterPath;
  const size_t length = number_at(tail, end);
  if (length + kNumberSize > end) return {};
  const std::string path(tail.substr(end - length, length));
  const uint32_t checksum = std::accumulate(path.begin(), path.end(), uint32_t{0});
  const size_t name = path.rfind(kSuperJournalPrefix);
  if (checksum != number_at(tail, end + kNumberSize) || name == path.npos) return {};
  return {path.substr(0, name), path.substr(name),
          journal_size - static_cast<off_t>(kNumberSize + length + kAfterPath)};
}

FileStatus read_ending(const std::string& journal, JournalEnding& ending) {
  const Descriptor file(::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!file) return errno == ENOENT ? FileStatus::Ok : status_of_errno(errno);
  const off_t size = ::lseek(file.get(), 0, SEEK_END);
  ::lseek(file.get(), -std::min(size, kLongestEnding), SEEK_END);
  std::string tail;
  if (!read_all(file.get(), tail)) return status_of_errno(errno);
  ending = parse_ending(tail, size);
  return FileStatus::Ok;
}

bool cut(const std::string& path, off_t size) {
  const Descriptor file(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
  return file && ::ftruncate(file.get(), size) == 0;
}

std::vector<std::string> files_with_journals() {
  std::vector<std::string> files;
  for (const std::string& path : paths_in(".")) {
    if (!path.ends_with(kJournalSuffix)) continue;
    files.push_back(path.substr(0, path.size() - kJournalSuffix.size()));
  }
  if (!absent(examiner_path() + kJournalSuffix)) files.push_back(examiner_path());
  return files;
}

// The anchor is older than any super-journal. Where it is gone too, a super-journal's absence does
// not say that its unit has happened.
void refuse_if_outcome_is_lost(const std::string& path) {
  JournalEnding ending;
  (void)read_ending(path + kJournalSuffix, ending);
  if (ending.books.empty() || !absent(kUnitAnchor)) return;
  refuse_to_run("cannot open these books: a change to them was interrupted, and their folder " +
                kPrivateFolder + " is missing.\nPut it back, or start the books in " +
                ending.books + " once and copy them again.");
}

// A first read makes SQLite undo the file. A journal that never reached the disk has nothing to
// undo and would stay, but SQLite removes it when it is told to keep journals no longer.
void recover_file(const std::string& path) {
  StationLock lock;
  Database database;
  if (lock.acquire(path, StationLock::Kind::Shared) == FileStatus::Ok &&
      settle_journal(path) == FileStatus::Ok &&
      database.open(path, Database::IfAbsent::Fail) == FileStatus::Ok) {
    (void)database.execute(
        "SELECT count(*) FROM sqlite_master;"
        "PRAGMA journal_mode = PERSIST; PRAGMA journal_mode = DELETE");
  }
}

}  // namespace

void recover_books() {
  const std::vector<std::string> files = files_with_journals();
  for (const std::string& path : files) refuse_if_outcome_is_lost(path);
  for (const std::string& path : files) recover_file(path);

  // A unit's journals come before its super-journal and go after it. So if no journal is found
  // once the super-journals have been listed, no unit needs any of them.
  const std::vector<std::string> private_files = paths_in(kPrivateFolder);
  if (is_link(kPrivateFolder) || !files_with_journals().empty()) return;
  for (const std::string& path : private_files) {
    if (path.starts_with(kSuperJournalPrefix)) ::unlink(path.c_str());
  }
}

FileStatus settle_journal(const std::string& path) {
  const std::string journal = path + kJournalSuffix;
  JournalEnding ending;
  const FileStatus status = read_ending(journal, ending);
  if (ending.books.empty()) return status;
  const bool settled =
      absent(ending.super_journal) ? ::unlink(journal.c_str()) == 0 : cut(journal, ending.offset);
  // Another reader of the file may have been quicker.
  return settled || errno == ENOENT ? FileStatus::Ok : status_of_errno(errno);
}

}  // namespace vorkel::platform
