#include "platform/record_file.h"

#include <algorithm>
#include <limits>

#include "platform/database.h"

// A file is the table `records`. The record is stored once, and each key is an index on a slice of
// it, so a key can never disagree with its record. The row number `id` is the order of writing, or
// the record number in a relative file.

namespace vorkel::platform {
namespace {

std::string slice(const KeyField& key) {
  return "substr(record, " + std::to_string(key.offset + 1) + ", " + std::to_string(key.length) +
         ")";
}

FileStatus copy_record(std::string_view stored, std::span<char> record) {
  if (stored.size() != record.size()) return FileStatus::Damaged;
  stored.copy(record.data(), record.size());  // at once, where a range copy goes byte by byte
  return FileStatus::Ok;
}

}  // namespace

RecordFile::RecordFile(std::shared_ptr<Database> database, std::string schema, FileLayout layout,
                       bool writable)
    : database_(std::move(database)),
      schema_(std::move(schema)),
      layout_(std::move(layout)),
      writable_(writable),
      cursors_(layout_.keys.size()) {}

RecordFile::~RecordFile() = default;

void RecordFile::close() {
  changes_.clear();
  cursors_.clear();
  database_.reset();
}

// The statements that make the file. With no `prefix` they read as SQLite stores them.
std::vector<std::string> RecordFile::definitions(const std::string& prefix) const {
  std::vector<std::string> statements = {
      "CREATE TABLE " + prefix + "records(id INTEGER PRIMARY KEY, record BLOB NOT NULL " +
      "CHECK(length(record) = " + std::to_string(layout_.record_size) + "))"};
  for (size_t n = 0; n < layout_.keys.size(); ++n) {
    const KeyField& key = layout_.keys[n];
    statements.push_back((key.duplicates ? "CREATE INDEX " : "CREATE UNIQUE INDEX ") + prefix +
                         "key" + std::to_string(n) + " ON records(" + slice(key) + ")");
  }
  return statements;
}

FileStatus RecordFile::inspect() {
  Statement query(*database_, "SELECT sql FROM " + schema_ +
                                  ".sqlite_master WHERE tbl_name = 'records' "
                                  "ORDER BY type DESC, name");
  std::vector<std::string> found;
  FileStatus status = FileStatus::Ok;
  while ((status = query.step()) == FileStatus::Ok) found.emplace_back(query.blob(0));
  if (status != FileStatus::EndOfFile) return status;
  if (found.empty()) return FileStatus::Missing;
  present_ = true;
  return found == definitions("") ? FileStatus::Ok : FileStatus::OtherLayout;
}

FileStatus RecordFile::create() {
  if (!database_ || !writable_) return FileStatus::NotOpen;
  std::string script;
  for (const std::string& sql : definitions("IF NOT EXISTS " + schema_ + ".")) script += sql + ";";
  if (layout_.shared) {
    script = "BEGIN IMMEDIATE;" + script + "COMMIT";
  } else if (FileStatus status = remove(); status != FileStatus::Ok) {
    return status;
  }
  const FileStatus status = database_->execute(script);
  present_ = status == FileStatus::Ok;
  return status;
}

FileStatus RecordFile::remove() {
  if (!database_ || !writable_) return FileStatus::NotOpen;
  if (FileStatus status = database_->begin(); status != FileStatus::Ok) return status;
  database_->reset_statements();
  present_ = false;
  key_ = 0;
  after_value_.clear();
  return database_->execute("DROP TABLE IF EXISTS " + schema_ + ".records");
}

FileStatus RecordFile::begin(bool changing) {
  if (!present_) return FileStatus::Missing;
  if (!database_ || (changing && !writable_)) return FileStatus::NotOpen;
  if (changing) pause_cursor();
  return database_->begin();
}

Statement& RecordFile::cursor() {
  std::unique_ptr<Statement>& cursor = cursors_[key_];
  if (!cursor) {
    const std::string key = slice(layout_.keys[key_]);
    cursor = std::make_unique<Statement>(
        *database_, "SELECT record, id, " + key + " FROM " + schema_ + ".records WHERE " + key +
                        " >= ?1 AND (id > ?2 OR " + key + " > ?1) ORDER BY " + key + ", id");
  }
  return *cursor;
}

void RecordFile::pause_cursor() {
  if (key_ < cursors_.size() && cursors_[key_]) cursors_[key_]->reset();
}

// Brings the cursor onto the record after the position, without moving the position.
FileStatus RecordFile::look_ahead() {
  if (!cursor().running()) {
    cursor().bind(1, after_value_).bind(2, after_row_);
  } else if (looked_ahead_) {
    return FileStatus::Ok;
  }
  looked_ahead_ = true;
  const FileStatus status = cursor().step();
  return status == FileStatus::Ok && !cursor_is_sound() ? FileStatus::Damaged : status;
}

// SQLite trusts its pages. Where one has been spoilt, a record can differ from its entry in the
// index or come out of order, and a pass over the file would then skip records or never end.
bool RecordFile::cursor_is_sound() {
  const KeyField& key = layout_.keys[key_];
  const std::string_view stored = cursor().blob(0), indexed = cursor().blob(2);
  return stored.size() == layout_.record_size && stored.substr(key.offset, key.length) == indexed &&
         indexed >= after_value_;
}

FileStatus RecordFile::take_record(std::span<char> record) {
  const FileStatus status = copy_record(cursor().blob(0), record);
  const KeyField& key = layout_.keys[key_];
  after_value_.assign(record.data() + key.offset, key.length);
  after_row_ = key.duplicates ? cursor().number(1) : std::numeric_limits<int64_t>::max();
  looked_ahead_ = false;
  if (database_->statements_run_alone()) pause_cursor();
  return status;
}

FileStatus RecordFile::start(const KeyField& key, std::string_view value) {
  if (FileStatus status = begin(false); status != FileStatus::Ok) return status;
  const auto known = std::ranges::find(layout_.keys, key);
  if (known == layout_.keys.end()) return FileStatus::OtherLayout;
  pause_cursor();
  key_ = static_cast<size_t>(known - layout_.keys.begin());
  after_value_ = value;
  after_row_ = 0;
  const FileStatus status = look_ahead();
  if (database_->statements_run_alone()) pause_cursor();
  return status == FileStatus::EndOfFile ? FileStatus::NotFound : status;
}

// A read further on in the order that the file is being read in needs no new search when the record
// after the position has the key sought or one beyond it, as when the lines of one transaction
// after another are read.
FileStatus RecordFile::read(const KeyField& key, std::string_view value, std::span<char> record) {
  if (FileStatus status = begin(false); status != FileStatus::Ok) return status;
  if (key_ < layout_.keys.size() && layout_.keys[key_] == key && cursor().running() &&
      after_value_ < value) {
    const FileStatus status = look_ahead();
    if (status != FileStatus::Ok && status != FileStatus::EndOfFile) return status;
    const int order = status == FileStatus::EndOfFile ? 1 : cursor().blob(2).compare(value);
    if (order >= 0) {
      after_value_ = value;
      after_row_ = 0;
      return order > 0 ? FileStatus::NotFound : take_record(record);
    }
  }
  FileStatus status = start(key, value);
  if (status == FileStatus::Ok) status = look_ahead();
  if (status != FileStatus::Ok) {
    return status == FileStatus::EndOfFile ? FileStatus::NotFound : status;
  }
  const std::string_view stored = cursor().blob(0);
  if (stored.substr(key.offset, key.length) == value) return take_record(record);
  pause_cursor();
  return FileStatus::NotFound;
}

FileStatus RecordFile::read_next(std::span<char> record) {
  FileStatus status = begin(false);
  if (status == FileStatus::Ok) status = look_ahead();
  return status == FileStatus::Ok ? take_record(record) : status;
}

Statement& RecordFile::statement(Change change) {
  std::unique_ptr<Statement>& statement = changes_[change];
  if (!statement) {
    const std::string table = schema_ + ".records";
    std::string sql;
    switch (change) {
      case kWrite: sql = "INSERT INTO " + table + "(record) VALUES(?1)"; break;
      case kRewrite:
        sql = "UPDATE " + table + " SET record = ?1 WHERE " + slice(layout_.keys[0]) + " = ?2";
        break;
      case kErase:
        sql = "DELETE FROM " + table + " WHERE " + slice(layout_.keys[0]) + " = ?1";
        break;
      case kWriteAt: sql = "REPLACE INTO " + table + "(record, id) VALUES(?1, ?2)"; break;
    }
    statement = std::make_unique<Statement>(*database_, sql);
  }
  return *statement;
}

FileStatus RecordFile::apply(Statement& change) {
  const FileStatus status = change.run();
  return status == FileStatus::Ok && database_->rows_changed() == 0 ? FileStatus::NotFound : status;
}

FileStatus RecordFile::write(std::string_view record) {
  if (FileStatus status = begin(true); status != FileStatus::Ok) return status;
  return apply(statement(kWrite).bind(1, record));
}

FileStatus RecordFile::rewrite(std::string_view record) {
  if (FileStatus status = begin(true); status != FileStatus::Ok) return status;
  const KeyField& prime = layout_.keys[0];
  return apply(
      statement(kRewrite).bind(1, record).bind(2, record.substr(prime.offset, prime.length)));
}

FileStatus RecordFile::erase(std::string_view prime_key) {
  if (FileStatus status = begin(true); status != FileStatus::Ok) return status;
  return apply(statement(kErase).bind(1, prime_key));
}

FileStatus RecordFile::read_at(int number, std::span<char> record) {
  if (FileStatus status = begin(false); status != FileStatus::Ok) return status;
  Statement query(*database_, "SELECT record FROM " + schema_ + ".records WHERE id = ?1");
  const FileStatus status = query.bind(1, int64_t{number}).step();
  if (status == FileStatus::Ok) return copy_record(query.blob(0), record);
  return status == FileStatus::EndOfFile ? FileStatus::NotFound : status;
}

FileStatus RecordFile::write_at(int number, std::string_view record) {
  if (FileStatus status = begin(true); status != FileStatus::Ok) return status;
  return apply(statement(kWriteAt).bind(1, record).bind(2, int64_t{number}));
}

}  // namespace vorkel::platform
