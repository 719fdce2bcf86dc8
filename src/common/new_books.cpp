/*
 * Lays the files of new books group by group, and finds out beforehand what is already there.
 * Creation goes through the typed files within a step, or writes a sequential file whole from its
 * initial content. The questions open or read a file and take the status as their answer, keeping
 * Missing apart from other failures. When the company file can be read, its working year is
 * preferred to the one the caller gives.
 */
#include "common/new_books.h"

#include "platform/sequential_file.h"
#include "platform/settings.h"

namespace vorkel {
namespace {

void create_company_file(FileAlerts& alerts, int year, BasisOption basis) {
  CompanyRec company;
  // The record stores the year before the first working one, so readers must go through
  // working_year() to find the year of the files.
  company.co_year = previous_year(year);
  company.co_basis_option = basis;
  const std::vector<std::string> codes = platform::operator_codes();
  // Codes beyond the slots of the record are dropped, and slots beyond the codes keep their
  // initial content.
  for (size_t n = 0; n < std::min(codes.size(), company.co_operator.size()); ++n) {
    company.co_operator[n].co_oper_code = codes[n];
  }
  CompanyFile file(alerts);
  Step step(alerts, {file.output()});
  file.write(company);
  step.commit();
}

template <Record... Recs>
void create_empty(FileAlerts& alerts, DataFile<Recs>&&... files) {
  // Opening for output and committing without a write leaves the files empty. All files of one
  // call share a single step.
  Step(alerts, {files.output()...}).commit();
}

template <Record... Recs>
void create_empty(FileAlerts& alerts, const FileId<Recs>&... ids) {
  // The temporary files live until the inner call returns, and so outlast the step that uses them.
  create_empty(alerts, DataFile(alerts, ids)...);
}

// These go past the typed files, because here a file that cannot be read is an answer and not an
// error.
FileStatus try_to_open(platform::FileSet& files, BasicFile& file) {
  // With one file in the set the culprit can only be that file, so the index is dropped.
  size_t culprit = 0;
  return files.open({file.input().request}, culprit);
}

// Makes a single attempt. year_of_books wraps it in a retry, while missing_files takes the first
// answer. If the open fails, `company` is left untouched.
FileStatus try_to_read(FileAlerts& alerts, CompanyRec& company) {
  CompanyFile file(alerts);
  platform::FileSet files;
  const FileStatus status = try_to_open(files, file);
  if (status != FileStatus::Ok) return status;
  return files.file(0)->read_at(CompanyFile::kRecordNumber, area_of(company));
}

bool holds_records(FileAlerts& alerts, BasicFile&& file) {
  const platform::OpenRequest request = file.input().request;
  platform::FileSet files;
  FileStatus status = open_with_retry(alerts, [&] { return try_to_open(files, file); });
  // An opened indexed file may still be empty, so it is positioned by its prime key, and NotFound
  // then means no records. A file without keys counts as holding records once it opens.
  if (status == FileStatus::Ok && !request.layout.keys.empty()) {
    status = files.file(0)->start(request.layout.keys[0], {});
  }
  return status != FileStatus::Missing && status != FileStatus::NotFound;
}

// Compares bytes with a newly constructed record: an enterprise table as create_files lays it
// gives false, and one entry filled in gives true. A file that cannot be read also gives true,
// unless it is missing.
template <Record Rec>
bool differs_from_new(FileAlerts& alerts, const FileId<Rec>& id) {
  Rec stored;
  const FileStatus status = open_with_retry(
      alerts, [&] { return platform::read_sequential_file(id.path, area_of(stored)); });
  if (status == FileStatus::Missing) return false;
  return status != FileStatus::Ok || bytes_of(stored) != bytes_of(Rec());
}

}  // namespace

void create_files(FileAlerts& alerts, FileGroup group, int year, BasisOption basis) {
  switch (group) {
    case FileGroup::Company: return create_company_file(alerts, year, basis);
    case FileGroup::Accounts:
      create_empty(alerts, chart_file());
      for (int chart = 1; chart <= kDefaultCharts; ++chart) {
        write_whole_file(alerts, default_chart_file(chart), default_chart(chart));
      }
      return;
    case FileGroup::Vendors: return create_empty(alerts, vendor_file());
    case FileGroup::Enterprises:
      return write_whole_file(alerts, enterprise_file(), EnterpriseTbl());
    case FileGroup::Templates: return create_empty(alerts, template_file());
    case FileGroup::Transactions: return create_empty(alerts, trans_file(year), trans_tbl(year));
    case FileGroup::AccountTotals: return create_empty(alerts, acct_mstr(year));
    case FileGroup::PayeeTotals: return create_empty(alerts, vent_mstr(year));
    case FileGroup::BalanceSheet:
      return write_whole_file(alerts, balance_sheet_file(), BalanceSheetRec());
  }
}

bool holds_records(FileAlerts& alerts, FileGroup group, int year) {
  const auto holds = [&](const auto& id) { return holds_records(alerts, DataFile(alerts, id)); };
  switch (group) {
    case FileGroup::Company: return holds_records(alerts, CompanyFile(alerts));
    case FileGroup::Accounts: return holds(chart_file());
    case FileGroup::Vendors: return holds(vendor_file());
    case FileGroup::Enterprises: return differs_from_new(alerts, enterprise_file());
    case FileGroup::Templates: return holds(template_file());
    // Records in either file are enough, because create_files replaces both together.
    case FileGroup::Transactions: return holds(trans_file(year)) || holds(trans_tbl(year));
    case FileGroup::AccountTotals: return holds(acct_mstr(year));
    case FileGroup::PayeeTotals: return holds(vent_mstr(year));
    case FileGroup::BalanceSheet: break;
  }
  return differs_from_new(alerts, balance_sheet_file());
}

int year_of_books(FileAlerts& alerts, int year) {
  CompanyRec company;
  const FileStatus status = open_with_retry(alerts, [&] { return try_to_read(alerts, company); });
  return status == FileStatus::Ok ? company.working_year() : year;
}

std::vector<std::string> missing_files(FileAlerts& alerts, int year) {
  CompanyRec company;
  // The search goes on only if the company file is missing or its books are new. In the second
  // case its own year replaces the caller's, since the yearly files are chosen by it.
  if (const FileStatus status = try_to_read(alerts, company); status != FileStatus::Missing) {
    if (status != FileStatus::Ok || !company.new_books()) return {};
    year = company.working_year();
  }

  std::vector<std::string> missing;
  const auto look_for = [&](BasicFile&& file) {
    platform::FileSet files;
    // Any other status, even that of a damaged file, counts as present.
    if (try_to_open(files, file) == FileStatus::Missing) missing.push_back(file.path());
  };
  const auto look_for_sequential = [&](const std::string& path) {
    // The area is empty because only the status matters here, not the content.
    if (platform::read_sequential_file(path, {}) == FileStatus::Missing) missing.push_back(path);
  };
  look_for(CompanyFile(alerts));
  look_for(DataFile(alerts, chart_file()));
  look_for(DataFile(alerts, vendor_file()));
  look_for(DataFile(alerts, template_file()));
  look_for(DataFile(alerts, trans_file(year)));
  look_for(DataFile(alerts, trans_tbl(year)));
  look_for(DataFile(alerts, acct_mstr(year)));
  look_for(DataFile(alerts, vent_mstr(year)));
  for (int chart = 1; chart <= kDefaultCharts; ++chart) {
    look_for_sequential(default_chart_file(chart).path);
  }
  look_for_sequential(enterprise_file().path);
  look_for_sequential(balance_sheet_file().path);
  std::ranges::sort(missing);
  return missing;
}

}  // namespace vorkel
