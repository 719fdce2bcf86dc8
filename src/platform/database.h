// A thin owner of SQLite's connections and statements. Private to platform/.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_status.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vorkel::platform {

class Database;

// One SQL statement. If it does not compile, every step says why. It must not outlive its database.
class Statement {
 public:
  Statement(Database& database, const std::string& sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Binding ends the statement's present run.
  Statement& bind(int parameter, std::string_view blob);
  Statement& bind(int parameter, int64_t number);

  // Ok for a row, EndOfFile when the statement is done.
  FileStatus step();
  // Runs a statement that returns no row.
  FileStatus run();
  void reset();
  bool running() const;

  std::string_view blob(int column) const;
  int64_t number(int column) const;

 private:
  Database& database_;
  sqlite3_stmt* statement_ = nullptr;
  FileStatus compiled_;
};

class Database {
 public:
  Database() = default;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  // Whatever was not committed is undone.
  ~Database();

  // With `Create`, a path that leads through a link fails.
  enum class IfAbsent { Fail, Create };
  FileStatus open(const std::string& path, IfAbsent if_absent);
  FileStatus attach(const std::string& path, const std::string& schema);
  FileStatus execute(const std::string& sql);

  // By default, statements gather in one transaction until `commit`. Once this is called, each
  // stands alone, so that the database is locked only for a moment at a time.
  void run_statements_alone();
  bool statements_run_alone() const { return alone_; }

  // Opens the gathering transaction unless it is open.
  FileStatus begin();
  // An ending waits for it.
  FileStatus commit();
  void reset_statements();

  int rows_changed() const;

 private:
  friend class Statement;
  FileStatus status_of(int result) const;

  sqlite3* connection_ = nullptr;
  bool alone_ = false;
};

}  // namespace vorkel::platform
