#pragma once

#include <optional>
#include <vector>

#include "common/data_files.h"
#include "standins/loader/cell.h"

namespace vorkel::loader {

// The one step of a load. It always holds the company file for update, so that no posting, close or
// other load runs beside it.
class HeldBooks {
 public:
  // Holds nothing yet: it learns the working year, after which the load's files are named.
  explicit HeldBooks(FileAlerts& alerts);

  int year() const { return year_; }
  void hold(std::vector<Opening> openings);

  // As it stood when the files were taken. Changes to it are committed with the rest.
  CompanyRec& company() { return company_; }
  void commit();

 private:
  FileAlerts& alerts_;
  int year_;
  CompanyFile company_file_;
  CompanyRec company_;
  std::optional<Step> step_;
};

// Calls `visit` on every record. A missing file has none.
template <Record Rec, class Visit>
void for_each_record(DataFile<Rec>& file, Visit visit) {
  if (!file.present() || !file.rewind()) return;
  while (const std::optional<Rec> rec = file.read_next()) visit(*rec);
}

template <Record Rec>
bool has_records(DataFile<Rec>& file) {
  return file.present() && file.rewind();
}

}  // namespace vorkel::loader
