/*
 * Keeps a running sum per account of what has not reached the posted totals, and adds it to a
 * bank's last period to get the stored balance. The constructor fills the sums from waiting
 * adjustments and unposted transactions, and later changes go through the same count with a sign.
 * lines_that_count chooses the lines that go with a transaction.
 */
#include "standins/loader/bank_balances.h"

#include "standins/loader/held_books.h"

namespace vorkel::loader {

BankBalances::BankBalances(const CompanyRec& company, DataFile<TransRec>& transactions,
                           DataFile<TransTblRec>& lines, DataFile<TransTblRec>& adjustment_lines) {
  for_each_record(adjustment_lines, [&](const TransTblRec& line) {
    unposted_[line.account()] += line.tbl_amount.value();
  });
  // Skips the posted periods: with three of them, reading starts at period 4. From there is_posted
  // decides for each record.
  if (!transactions.present() || !transactions.start({company.posted_periods() + 1})) return;
  while (const std::optional<TransRec> rec = transactions.read_next()) {
    if (!is_posted(*rec, company)) add(*rec, lines_that_count(lines, *rec));
  }
}

bool BankBalances::set_stored_balance(AcctMstrRec& bank) {
  // An account with nothing unposted gets a zero entry here. A balance of 500.00 with 55.00
  // unposted is stored as 555.00.
  return bank.mstr_stored_bal.set(bank.balance(kPeriods) + unposted_[bank.account()]);
}

void BankBalances::count(const TransRec& rec, std::span<const TransTblRec> lines, Sign sign) {
  if (rec.trans_void) return;
  const auto move = [&](AccountKey account, Money amount) {
    unposted_[account] += sign == Sign::Minus ? -amount : amount;
  };
  // The account's real type is not looked up; a sum has meaning only when a bank asks for it.
  const auto distribute = [&](AccountKey account, Money stored) {
    move(account, posting_amount(rec.trans_type, ChartType::Bank, stored));
  };
  // A non-cash transaction moves money through its lines alone. A split one has no account of its
  // own, so its total falls under the empty key while its lines carry the real accounts.
  if (rec.trans_type != TransType::NonCash) {
    move(rec.cash_account(), cash_side_amount(rec.trans_type, rec.trans_amount.value()));
    distribute(rec.dist_account(), rec.trans_amount.value());
  }
  for (const TransTblRec& line : lines) distribute(line.account(), line.tbl_amount.value());
}

std::vector<TransTblRec> lines_that_count(DataFile<TransTblRec>& lines, const TransRec& rec) {
  if (rec.trans_type != TransType::NonCash) {
    if (!rec.dist_account().none()) return {};
    return read_lines(lines, rec, LineSeries::Split);
  }
  std::vector<TransTblRec> found = read_lines(lines, rec, LineSeries::TakeFrom);
  std::ranges::copy(read_lines(lines, rec, LineSeries::ApplyTo), std::back_inserter(found));
  return found;
}

}  // namespace vorkel::loader
