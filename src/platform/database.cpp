#include "platform/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/ending.h"
#include "platform/posix.h"

namespace vorkel::platform {
namespace {

// Station locks keep writers and readers apart, so SQLite's own locks are met only briefly: on a
// shared file, or while a station recovers a file after a crash.
constexpr int kBusyMilliseconds = 30'000;

// An absolute path is never taken for a URI or for one of SQLite's special names.
std::string absolute(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::absolute(path, ignored).string();
}

}  // namespace

Statement::Statement(Database& database, const std::string& sql) : database_(database) {
  compiled_ = database.status_of(
      sqlite3_prepare_v2(database.connection_, sql.c_str(), -1, &statement_, nullptr));
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::bind(int parameter, std::string_view blob) {
  reset();
  sqlite3_bind_blob(statement_, parameter, blob.empty() ? "" : blob.data(),
                    static_cast<int>(blob.size()), SQLITE_TRANSIENT);
  return *this;
}

Statement& Statement::bind(int parameter, int64_t number) {
  reset();
  sqlite3_bind_int64(statement_, parameter, number);
  return *this;
}

FileStatus Statement::step() {
  if (compiled_ != FileStatus::Ok) return compiled_;
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return FileStatus::Ok;
  const FileStatus status =
      result == SQLITE_DONE ? FileStatus::EndOfFile : database_.status_of(result);
  reset();
  return status;
}

FileStatus Statement::run() {
  std::optional<EndingHold> hold;
  if (database_.statements_run_alone()) hold.emplace();  // the statement is its own commit
  const FileStatus status = step();
  return status == FileStatus::EndOfFile ? FileStatus::Ok : status;
}

void Statement::reset() { sqlite3_reset(statement_); }

bool Statement::running() const { return sqlite3_stmt_busy(statement_) != 0; }

std::string_view Statement::blob(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
}

int64_t Statement::number(int column) const { return sqlite3_column_int64(statement_, column); }

Database::~Database() { sqlite3_close(connection_); }

FileStatus Database::open(const std::string& path, IfAbsent if_absent) {
  // Nobody reads SQLite's count of its memory, and keeping it takes a lock at every allocation. It
  // can be turned off only before SQLite's first use in the process; later calls change nothing.
  static const int memory_count_off = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  (void)memory_count_off;
  // Even a reader asks for write access, to undo what a crash has left half done.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX |
                    (if_absent == IfAbsent::Create ? SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW : 0);
  const int result = sqlite3_open_v2(absolute(path).c_str(), &connection_, flags, nullptr);
  if (result == SQLITE_OK) sqlite3_busy_timeout(connection_, kBusyMilliseconds);
  return status_of(result);
}

FileStatus Database::attach(const std::string& path, const std::string& schema) {
  return Statement(*this, "ATTACH CAST(?1 AS TEXT) AS " + schema).bind(1, absolute(path)).run();
}

FileStatus Database::execute(const std::string& sql) {
  return status_of(sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::run_statements_alone() {
  (void)commit();  // only readers are switched over, and a reader has nothing to lose
  alone_ = true;
}

FileStatus Database::begin() {
  return !alone_ && sqlite3_get_autocommit(connection_) ? execute("BEGIN") : FileStatus::Ok;
}

FileStatus Database::commit() {
  const EndingHold hold;
  reset_statements();
  return sqlite3_get_autocommit(connection_) ? FileStatus::Ok : execute("COMMIT");
}

void Database::reset_statements() {
  for (sqlite3_stmt* statement = sqlite3_next_stmt(connection_, nullptr); statement;
       statement = sqlite3_next_stmt(connection_, statement)) {
    sqlite3_reset(statement);
  }
}

int Database::rows_changed() const { return sqlite3_changes(connection_); }

FileStatus Database::status_of(int result) const {
  switch (result) {
    case SQLITE_OK: return FileStatus::Ok;
    case SQLITE_CONSTRAINT: return FileStatus::DuplicateKey;
    case SQLITE_FULL: return FileStatus::DiskFull;
    case SQLITE_PERM:
    case SQLITE_READONLY: return FileStatus::Refused;
    case SQLITE_ERROR:  // our statements are sound, so the file is not what it claims to be
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return FileStatus::Damaged;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      // SQLite does not keep the cause of a failed commit, as when a sync finds the disk full.
      return status_of_errno(errno == ENOSPC ? ENOSPC : sqlite3_system_errno(connection_));
    default: return FileStatus::Failed;
  }
}

}  // namespace vorkel::platform
