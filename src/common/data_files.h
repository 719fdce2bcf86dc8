// The files of the books, and the ways of reading them that several programs share.
#pragma once

#include <vector>

#include "common/company_rec.h"
#include "common/file_access.h"
#include "common/master_recs.h"
#include "common/recon_rec.h"
#include "common/year_recs.h"

namespace vorkel {

FileId<ChartRec> chart_file();
FileId<VendorRec> vendor_file();
FileId<TemplateRec> template_file();
FileId<ExaminerRec> examiner_file();
FileId<ReconRec> recon_file();

// Sequential.
FileId<EnterpriseTbl> enterprise_file();
FileId<DefaultChartRec> default_chart_file(int chart);
FileId<BalanceSheetRec> balance_sheet_file();

// By the two digits of the year.
FileId<TransRec> trans_file(int year);
FileId<TransTblRec> trans_tbl(int year);
FileId<AcctMstrRec> acct_mstr(int year);
FileId<VentMstrRec> vent_mstr(int year);
// Year-end adjustments wait here until the year-end list posts them.
FileId<TransRec> year_end_trans_file(int year);
FileId<TransTblRec> year_end_trans_tbl(int year);

// The relative file whose one record is the company's. A step that must not race with a posting or
// a close holds it together with its other files.
class CompanyFile : public BasicFile {
 public:
  static constexpr int kRecordNumber = 1;

  explicit CompanyFile(FileAlerts& alerts);

  // A record whose months are not months counts as damaged.
  CompanyRec read();
  void write(const CompanyRec& company);

  // Lets `change` set fields in the record as it now stands, so that no other station's change is
  // lost.
  template <class Change>
  void rewrite_company_rec(Change change) {
    CompanyRec company = read();
    change(company);
    write(company);
  }
};

// Holds the company file only for the moment of the call.
CompanyRec read_company_rec(FileAlerts& alerts);

// False for a year of which the books have no file at all. The working year is always kept: a file
// that it lacks has been lost.
bool year_is_kept(FileAlerts& alerts, const CompanyRec& company, int year);

// Whether a transaction in the working year's file is in the totals. An adjustment enters that file
// by being posted, which in new books is ahead of its month.
bool is_posted(const TransRec& trans, const CompanyRec& company);

// The account; if the chart lacks it, a record without a type that is named `missing_name`.
ChartRec read_chart_rec(DataFile<ChartRec>& chart, AccountKey account,
                        std::string_view missing_name = "ACCOUNT NOT FOUND");

// The lines of one series that count: the first missing number or zero amount ends it. A spoilt
// amount does not, so that a posting comes to see it.
std::vector<TransTblRec> read_lines(DataFile<TransTblRec>& lines, const TransKey& transaction,
                                    LineSeries series);

// A bank account's totals under the whole business, which are created if the year has none yet.
// Holds the totals file only for the moment of the call.
AcctMstrRec read_bank_totals(FileAlerts& alerts, int year, AccountKey bank);

}  // namespace vorkel
