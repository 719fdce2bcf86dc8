// Loads the company's settings, the working year among them.

#include "standins/loader/csv_file.h"
#include "standins/loader/held_books.h"
#include "standins/loader/loads.h"

namespace vorkel::loader {
namespace {

// A record of zeros is no total: merely looking at a bank account leaves one behind.
template <Record Rec>
bool has_totals(DataFile<Rec>& file) {
  bool found = false;
  for_each_record(file, [&](const Rec& rec) {
    // The record is compared with a fresh one under the same key, so that the key itself does not
    // count as content.
    const typename Rec::Key& key = rec;
    found = found || bytes_of(rec) != bytes_of(Rec{key});
  });
  return found;
}

// The four files that every working year has.
class YearFiles {
 public:
  YearFiles(FileAlerts& alerts, int year)
      : transactions_(alerts, trans_file(year)),
        lines_(alerts, trans_tbl(year)),
        totals_(alerts, acct_mstr(year)),
        payee_totals_(alerts, vent_mstr(year)) {}

  std::array<BasicFile*, 4> all() { return {&transactions_, &lines_, &totals_, &payee_totals_}; }

  // Any record in the first two files counts as use, but a totals record does so only if it holds
  // something besides its key.
  bool used() {
    return has_records(transactions_) || has_records(lines_) || has_totals(totals_) ||
           has_totals(payee_totals_);
  }

 private:
  DataFile<TransRec> transactions_;
  DataFile<TransTblRec> lines_;
  DataFile<AcctMstrRec> totals_;
  DataFile<VentMstrRec> payee_totals_;
};

// "26" and "2026" are the same year.
int two_digit_year(const Cell& cell) {
  // "2026" is checked as a full year and then cut to 26, while "26" is taken as it stands.
  return cell.view().size() > 2 ? cell.number(kEarliestYear, kLatestYear) % 100
                                : cell.number(0, 99);
}

// Holds every file that the settings may touch before changing any. The setters then work on the
// company record within books_, and commit makes the result final.
class CompanyLoad {
 public:
  CompanyLoad(FileAlerts& alerts, const CsvFile& row)
      : alerts_(alerts),
        row_(row),
        year_(row["year"].empty() ? books_.year() : two_digit_year(row["year"])) {
    std::vector<Opening> openings = {chart_.input().or_missing(),
                                     adjustments_.input().or_missing()};
    for (BasicFile* file : old_files_.all()) openings.push_back(file->update().or_missing());
    // When the year stays, both sets name the same files, which must not be asked for twice.
    if (year_ != books_.year()) {
      for (BasicFile* file : new_files_.all()) openings.push_back(file->update().or_missing());
    }
    books_.hold(openings);
  }

  // set_year comes last because it removes the old year's files, which set_year_end_month may
  // still have to examine through restart_year.
  void apply() {
    set_address();
    set_options();
    set_default_accounts();
    set_year_end_month();
    set_year();
  }

  void commit() { books_.commit(); }

 private:
  // An absent column leaves the setting as it is, but a column with an empty cell blanks it.
  void set_text(std::string_view column, auto& field) const {
    if (row_.has(column)) row_[column].store(field);
  }

  void set_address() {
    set_text("name", company_.co_name);
    set_text("street", company_.co_street);
    set_text("city", company_.co_city);
    set_text("state", company_.co_state);
    if (row_.has("zip")) company_.co_zip = row_["zip"].zip();
    if (row_.has("payer_id")) company_.co_payer_id = row_["payer_id"].tax_id();
  }

  void set_options() {
    if (row_.has("format")) company_.co_format_option = FormatOption{row_["format"].letter("AF")};
    if (row_.has("basis")) company_.co_basis_option = BasisOption{row_["basis"].letter("AC")};
    // Any form but "1" and "2" records cheques without printing them.
    if (row_.has("check_form")) {
      company_.co_check_form = CheckForm{row_["check_form"].text<1>().view()[0]};
    }
    for (size_t group = 0; group < 4; ++group) {
      set_text("title" + std::to_string(group + 1), company_.co_group_title[group]);
    }
  }

  void set_default_accounts() {
    // An empty cell keeps the present account here, whether or not the column exists. The chart is
    // consulted only when the account changes, so repeating the present setting is not refused.
    if (const Cell cell = row_["checking_account"]; !cell.empty()) {
      const AccountKey key = cell.account();
      if (key != company_.checking_account()) check_account(cell, ChartType::Bank);
      company_.co_checking_acct = key.account;
      company_.co_checking_sub = key.sub;
    }
    if (const Cell cell = row_["purpose_account"]; !cell.empty()) {
      const AccountKey key = cell.account();
      // Any type will do for this account; it only has to be in the chart.
      if (key != company_.purpose_account()) check_account(cell, std::nullopt);
      company_.co_purpose_acct = key.account;
      company_.co_purpose_sub = key.sub;
    }
  }

  // New books get their settings before their chart, so an empty chart is not asked.
  void check_account(const Cell& cell, std::optional<ChartType> wanted) {
    if (!has_records(chart_)) return;
    const std::optional<ChartRec> account = chart_.read(ChartKey::of(cell.account()));
    if (!account) cell.refuse("is not in the chart of accounts");
    if (wanted && account->chart_type != wanted) cell.refuse("is not a bank account");
  }

  void set_year_end_month() {
    const Cell cell = row_["year_end_month"];
    // Naming the present month again is no change and returns before restart_year, which would
    // refuse it once the books are in use.
    if (cell.empty() || company_.co_fye_month == cell.number(1, 12)) return;
    restart_year(cell);
    company_.co_fye_month = cell.number(1, 12);
  }

  void set_year() {
    const Cell cell = row_["year"];
    if (cell.empty()) return;
    // Naming the present year creates whichever of its files are missing and leaves the others
    // alone.
    if (year_ == books_.year()) {
      for (BasicFile* file : old_files_.all()) {
        if (!file->present()) file->create();
      }
      return;
    }
    // Both sets are checked before the first file is removed: the old one in restart_year, the new
    // one just below.
    restart_year(cell);
    if (new_files_.used()) cell.refuse("already has transactions or totals of its own");
    // Files left behind would stop the close that comes to their year.
    for (BasicFile* file : old_files_.all()) file->remove();
    for (BasicFile* file : new_files_.all()) file->create();
    // The company record holds the year before the working one, so loading 2026 stores 25.
    company_.co_year = previous_year(year_);
  }

  // What was posted or closed empty means nothing in another calendar, so the books are new again.
  void restart_year(const Cell& cause) {
    // Waiting year-end adjustments count as use too, although they lie outside the four files of
    // the year.
    if (old_files_.used() || has_records(adjustments_)) {
      cause.refuse("cannot be set: the books already hold transactions or totals");
    }
    company_.co_last_month = kPeriods;
    company_.co_year_end_flag = YearEndFlag::Installed;
  }

  FileAlerts& alerts_;
  const CsvFile& row_;
  HeldBooks books_{alerts_};
  CompanyRec& company_ = books_.company();
  // Must stay below books_, which supplies the year when the cell is empty, and above new_files_,
  // which is opened by it.
  const int year_;
  YearFiles old_files_{alerts_, books_.year()};
  YearFiles new_files_{alerts_, year_};
  DataFile<ChartRec> chart_{alerts_, chart_file()};
  DataFile<TransRec> adjustments_{alerts_, year_end_trans_file(books_.year())};
};

}  // namespace

Tally load_company(const Request& request) {
  CsvFile csv(request.path,
              {.optional = {"name", "street", "city", "state", "zip", "payer_id", "year",
                            "year_end_month", "format", "basis", "check_form", "checking_account",
                            "purpose_account", "title1", "title2", "title3", "title4"}});
  if (!csv.next_row()) csv.place().refuse("the company's row is missing");
  CompanyLoad load(request.alerts, csv);
  load.apply();
  // A second row can be looked for only after apply, because next_row replaces the cells that the
  // load reads through row_. It must still come before the commit, so that a surplus row refuses
  // the load.
  if (csv.next_row()) csv.place().refuse("the company has only one row");
  load.commit();
  return {.replaced = 1};
}

}  // namespace vorkel::loader
