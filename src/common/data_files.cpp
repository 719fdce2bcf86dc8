/*
 * Names the data files and holds the reads that several programs share. A FileId only names a
 * file; its records are reached through a DataFile made from it, inside a Step. read_chart_rec and
 * read_lines take such a file and rely on the caller's step, whereas the functions that take
 * FileAlerts make their own file and step.
 */
#include "common/data_files.h"

#include "common/picture.h"
#include "platform/settings.h"

namespace vorkel {
namespace {

constexpr char kCompanyFileName[] = "VRK1010D.DAT";

// Year 91 with the prefix VRKTX gives VRKTX91D.DAT.
std::string year_file_name(const std::string& prefix, int year) {
  return prefix + edit("99", year) + "D.DAT";
}

}  // namespace

FileId<ChartRec> chart_file() { return {"VRK1030D.DAT"}; }
FileId<VendorRec> vendor_file() { return {"VRK1050D.DAT"}; }
FileId<TemplateRec> template_file() { return {"VRK1060D.DAT"}; }
FileId<ExaminerRec> examiner_file() { return {platform::examiner_path(), "KTW0300D.DAT"}; }
FileId<ReconRec> recon_file() {
  return {.path = "VRK5010D.DAT", .shown_name = "VRK5010D", .shared = true};
}

FileId<EnterpriseTbl> enterprise_file() { return {"VRK1040D.DAT"}; }
FileId<DefaultChartRec> default_chart_file(int chart) {
  return {"VRK103" + edit("9", chart) + "D.DAT"};
}
FileId<BalanceSheetRec> balance_sheet_file() { return {"VRK3010D.DAT"}; }

FileId<TransRec> trans_file(int year) { return {year_file_name("VRKTX", year)}; }
FileId<TransTblRec> trans_tbl(int year) { return {year_file_name("VRKDT", year)}; }
FileId<AcctMstrRec> acct_mstr(int year) { return {year_file_name("VRKMS", year)}; }
FileId<VentMstrRec> vent_mstr(int year) { return {year_file_name("VRKVN", year)}; }
FileId<TransRec> year_end_trans_file(int year) { return {year_file_name("VRKTY", year)}; }
FileId<TransTblRec> year_end_trans_tbl(int year) { return {year_file_name("VRKDY", year)}; }

CompanyFile::CompanyFile(FileAlerts& alerts)
    : BasicFile(alerts, kCompanyFileName, kCompanyFileName, {sizeof(CompanyRec)}) {}

CompanyRec CompanyFile::read() {
  CompanyRec company;
  accept(file().read_at(kRecordNumber, area_of(company)));
  // The arithmetic in CompanyRec would hide a bad month: a last month of 13 would make 13 % 12 + 1
  // = 2 the open period. The record is therefore reported as damaged here.
  if (!valid_month(company.co_fye_month.value()) || !valid_month(company.co_last_month.value())) {
    fail(FileStatus::Damaged);
  }
  return company;
}

void CompanyFile::write(const CompanyRec& company) {
  accept(file().write_at(kRecordNumber, bytes_of(company)));
}

CompanyRec read_company_rec(FileAlerts& alerts) {
  CompanyFile file(alerts);
  const Step step(alerts, {file.input()});
  return file.read();
}

// One of the four files is enough, and the working year counts even before it has any. A missing
// file is an answer here, not an error, hence or_missing.
bool year_is_kept(FileAlerts& alerts, const CompanyRec& company, int year) {
  const auto present = [&](const auto& id) {
    DataFile file(alerts, id);
    const Step step(alerts, {file.input().or_missing()});
    return file.present();
  };
  return year == company.working_year() || present(trans_file(year)) || present(trans_tbl(year)) ||
         present(acct_mstr(year)) || present(vent_mstr(year));
}

// In new books no period is posted, yet adjustments count as posted. Otherwise the period decides:
// with period 4 posted last, a transaction of period 4 is posted and one of period 5 is not.
bool is_posted(const TransRec& trans, const CompanyRec& company) {
  if (company.new_books()) return trans.adjustment();
  return trans.trans_period.value() <= company.posted_periods();
}

// For an account not in the chart, the caller gets a record with that key and the name it
// supplied; nothing is written to the file.
ChartRec read_chart_rec(DataFile<ChartRec>& chart, AccountKey account,
                        std::string_view missing_name) {
  const ChartKey key = ChartKey::of(account);
  return chart.read(key).value_or(ChartRec{key, "", missing_name});
}

std::vector<TransTblRec> read_lines(DataFile<TransTblRec>& lines, const TransKey& transaction,
                                    LineSeries series) {
  std::vector<TransTblRec> found;
  for (int index = 0; index < kLinesInSeries; ++index) {
    const TransTblKey key = TransTblKey::of(transaction, series, index);
    // The lines follow each other in the file, so reading them costs no search after the first.
    const std::optional<TransTblRec> line = lines.read(key);
    if (!line) break;
    // A zero amount ends the series just as a missing record does. A spoilt amount is kept even if
    // it reads as zero, so the lines after it are not lost.
    if (line->tbl_amount.value().zero() && !line->tbl_amount.spoilt()) break;
    found.push_back(*line);
  }
  return found;
}

// The first step only reads, and a step for update is opened just when the record is missing. The
// new record is committed before it is returned.
AcctMstrRec read_bank_totals(FileAlerts& alerts, int year, AccountKey bank) {
  const MstrKey key = MstrKey::of(kWholeBusiness, bank);
  DataFile totals(alerts, acct_mstr(year));
  Step reading(alerts, {totals.input()});
  if (const std::optional<AcctMstrRec> stored = totals.read(key)) return *stored;
  reading.close();

  // Another station may create the record between the two steps.
  Step creating(alerts, {totals.update()});
  const AcctMstrRec rec = totals.read_or_new(key);
  totals.put(rec);
  creating.commit();
  return rec;
}

}  // namespace vorkel
