// The kinds of load. Each is one unit of work on the books in the current directory; bad input ends
// the run before anything is committed.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/file_access.h"

namespace vorkel::loader {

struct Request {
  FileAlerts& alerts;
  std::string_view path;  // of the CSV file
  bool replace = false;   // a transaction that is already there is replaced, not refused
};

struct Tally {
  int64_t added = 0;
  int64_t replaced = 0;

  void count(bool was_there) { ++(was_there ? replaced : added); }
};

Tally load_company(const Request& request);
Tally load_accounts(const Request& request);
Tally load_enterprises(const Request& request);
Tally load_payees(const Request& request);
Tally load_examiners(const Request& request);
Tally load_transactions(const Request& request);

// Adds the accounts of a default chart that the chart of accounts lacks.
Tally copy_default_chart(FileAlerts& alerts, int chart);
// Lays an empty examiner file unless one exists.
void lay_examiner_file(FileAlerts& alerts);

}  // namespace vorkel::loader
