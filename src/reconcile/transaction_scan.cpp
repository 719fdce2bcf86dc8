/*
 * Walks the transaction files from a start key, year after year, and turns what touches the bank
 * account and fits the list into items. read_on fills found_, and next_items hands it out a page
 * at a time. The files are open only during a read, so year_ and last_read_ keep the place between
 * pages.
 */
#include "reconcile/transaction_scan.h"

namespace vorkel::reconcile {
namespace {

// The take-from lines and the apply-to lines of a transfer follow each other.
constexpr int kFirstTransferLine = static_cast<int>(LineSeries::TakeFrom);
constexpr int kLastTransferLine = static_cast<int>(LineSeries::ApplyTo) + kLinesInSeries - 1;

}  // namespace

TransactionScan::Prospect TransactionScan::prospect() const {
  DataFile transactions(alerts_, trans_file(start_.year));
  const Step step(alerts_, {transactions.input().or_missing()});
  if (!transactions.present()) return Prospect::NoFile;
  // This tells only that some transaction follows the start key. None need belong to the account,
  // so the list may still turn out empty.
  return transactions.start(start_.key) ? Prospect::Transactions : Prospect::NoTransaction;
}

void TransactionScan::rewind() {
  year_ = start_.year;
  last_read_.reset();
  found_.clear();
}

std::vector<ReconRec> TransactionScan::next_items(size_t count) {
  // A year that ends too soon also gives true, and the loop goes on in the next one.
  while (found_.size() < count && read_on(count)) {
  }
  // A transfer can add several items at once, so found_ may hold more than a page. The rest waits
  // for the next call.
  const auto end = found_.begin() + static_cast<std::ptrdiff_t>(std::min(count, found_.size()));
  std::vector<ReconRec> items(found_.begin(), end);
  found_.erase(found_.begin(), end);
  return items;
}

// Reads until `count` items are found or the year's file ends. False if no year is left to read.
bool TransactionScan::read_on(size_t count) {
  DataFile transactions(alerts_, trans_file(year_));
  DataFile lines(alerts_, trans_tbl(year_));
  const Step step(alerts_, {transactions.input().or_missing(), lines.input().or_missing()});
  if (!transactions.present()) return false;
  if (last_read_ || year_ == start_.year) transactions.start(last_read_.value_or(start_.key));

  while (const auto trans = transactions.read_next()) {
    // Resuming starts at the last key read, and that transaction has been taken already.
    if (last_read_ == trans->key()) continue;
    last_read_ = trans->key();
    if (trans->trans_type == TransType::NonCash) {
      take_transfer_lines(*trans, lines);
    } else {
      take_deposit_or_cheque(*trans);
    }
    if (found_.size() >= count) return true;
  }
  year_ = next_year(year_);
  last_read_.reset();
  // Back at the start year the round is complete, which ends the scan.
  return year_ != start_.year;
}

void TransactionScan::take_deposit_or_cheque(const TransRec& trans) {
  const ListType other = list_ == ListType::Deposits ? ListType::Drafts : ListType::Deposits;
  if (trans.trans_cash_acct != bank_.number() || trans.trans_type == trans_type_of(other)) return;
  take(trans, trans.trans_void ? kVoidedTransaction : trans.trans_name.view(), trans.trans_amount);
}

// A gap or a zero amount does not end the lines here: whatever touches the bank account is offered.
void TransactionScan::take_transfer_lines(const TransRec& trans, DataFile<TransTblRec>& lines) {
  lines.start({trans.key(), kFirstTransferLine});
  while (const auto line = lines.read_next()) {
    if (line->tbl_trans_key != trans.key() || line->tbl_line.value() > kLastTransferLine) break;
    // A line of -75.00 on the bank account is offered as a draft and not as a deposit.
    if (line->tbl_account == bank_.number() &&
        as_counted_in(list_, line->tbl_amount.value()).positive()) {
      take(trans, line->tbl_purpose, line->tbl_amount);
    }
  }
}

void TransactionScan::take(const TransRec& trans, std::string_view name,
                           const PackedMoney<6>& amount) {
  // The key has no year or period. They are stored beside it because same_item needs them to tell
  // repeated numbers apart.
  found_.push_back({{bank_.number(), trans.trans_type, trans.trans_number},
                    trans.trans_date,
                    name,
                    amount,
                    trans.trans_period.value(),
                    year_});
}

}  // namespace vorkel::reconcile
