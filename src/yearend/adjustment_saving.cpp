#include "yearend/adjustment_saving.h"

#include <map>

#include "common/data_files.h"

namespace vorkel::yearend {
namespace {

using BankMovements = std::map<AccountKey, Money>;

Money signed_amount(const AdjLine& line, LineSeries side) {
  return side == LineSeries::TakeFrom ? -line.adj_amount.value() : line.adj_amount.value();
}

void add_bank_movements(BankMovements& movements, const AdjTbl& table, LineSeries side) {
  for (const AdjLine& line : table) {
    if (line.used() && line.adj_type == ChartType::Bank) {
      movements[line.adj_account] += signed_amount(line, side);
    }
  }
}

// A bank's stored balance is what cheque writing shows, so it does not wait for the posting.
[[nodiscard]] bool update_bank_balances(DataFile<AcctMstrRec>& totals,
                                        const BankMovements& movements) {
  for (const auto& [bank, movement] : movements) {
    AcctMstrRec rec = totals.read_or_new(MstrKey::of(kWholeBusiness, bank));
    if (!rec.mstr_stored_bal.add(movement)) return false;
    totals.put(rec);
  }
  return true;
}

// Draws the number from the company record. One that is taken, by a waiting adjustment or in the
// year's file to which the adjustment will be appended, is passed over.
TransKey write_header(DataFile<TransRec>& headers, DataFile<TransRec>& year_file,
                      CompanyRec& company, Date effective_date) {
  TransRec header{{.trans_period = kPeriods, .trans_type = TransType::NonCash}};
  header.trans_date = effective_date.mmddyy();
  header.mark_as_adjustment();
  do {
    company.co_txn_number = company.co_txn_number.value() + 1;
    header.trans_number = company.co_txn_number.value();
  } while ((year_file.present() && year_file.read(header)) || !headers.try_write(header));
  return header.key();
}

// The numbers run without gaps, because a reader stops at the first that is missing.
void write_adj_lines(DataFile<TransTblRec>& lines, const TransKey& header, const AdjTbl& table,
                     LineSeries side) {
  int written = 0;
  for (const AdjLine& line : table) {
    if (!line.used()) continue;
    TransTblRec rec{TransTblKey::of(header, side, written++), line.adj_account.number(),
                    line.adj_enterprise, line.adj_description, line.adj_quantity};
    (void)rec.tbl_amount.set(signed_amount(line, side));  // as wide as the field it was typed in
    lines.write(rec);
  }
}

}  // namespace

SaveResult save_adjustment(FileAlerts& alerts, int year, Date effective_date,
                           const Adjustment& adjustment) {
  BankMovements movements;
  add_bank_movements(movements, adjustment.take_from_tbl, LineSeries::TakeFrom);
  add_bank_movements(movements, adjustment.apply_to_tbl, LineSeries::ApplyTo);

  DataFile headers(alerts, year_end_trans_file(year));
  DataFile lines(alerts, year_end_trans_tbl(year));
  DataFile year_file(alerts, trans_file(year));
  DataFile totals(alerts, acct_mstr(year));
  CompanyFile company_file(alerts);
  std::vector openings = {headers.update().or_missing(), lines.update().or_missing(),
                          company_file.update(), year_file.input().or_missing()};
  if (!movements.empty()) openings.push_back(totals.update());
  Step step(alerts, openings);

  CompanyRec company = company_file.read();
  if (!company.takes_adjustments() || company.working_year() != year) {
    return SaveResult::YearMovedOn;
  }
  if (!update_bank_balances(totals, movements)) return SaveResult::AmountTooLarge;

  if (!headers.present()) headers.create();
  if (!lines.present()) lines.create();
  const TransKey header = write_header(headers, year_file, company, effective_date);
  write_adj_lines(lines, header, adjustment.take_from_tbl, LineSeries::TakeFrom);
  write_adj_lines(lines, header, adjustment.apply_to_tbl, LineSeries::ApplyTo);
  company_file.write(company);
  step.commit();
  return SaveResult::Saved;
}

}  // namespace vorkel::yearend
