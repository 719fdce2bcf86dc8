// Loads deposits, cheques and non-cash transactions, and keeps in step what the programs keep in
// step when they record one.

#include <set>

#include "standins/loader/bank_balances.h"
#include "standins/loader/held_books.h"
#include "standins/loader/loads.h"
#include "standins/loader/transaction_reader.h"

namespace vorkel::loader {
namespace {

// What makes two transactions of a year the same one, whatever their dates.
struct Identity {
  Packed<5> bank;
  TransType type = TransType::None;
  Packed<4> number;

  using Key = Identity;
  static Identity of(const TransKey& key) {
    return {key.trans_cash_acct, key.trans_type, key.trans_number};
  }
  bool operator==(const Identity&) const = default;
};

// A bank account that the load touches.
struct TouchedBank {
  int last_cheque = 0;
  Place place;  // of the last transaction that touched it
};

std::string person_name(std::string_view given_name, std::string_view surname) {
  const std::string given(trim_right(given_name));
  return (given.empty() ? "" : given + " ").append(surname);
}

// The transaction that is the same as `rec`. Cheque writing lets a number be used again in a later
// month; then it is the one of the same period, or else the one recorded last.
std::optional<TransRec> find_same(DataFile<TransRec>& file, const TransRec& rec) {
  std::optional<TransRec> same;
  for (std::optional<TransRec> found = file.read_by(TransRec::kByTypeAndNumber, rec);
       found && found->trans_type == rec.trans_type && found->trans_number == rec.trans_number;
       found = file.read_next()) {
    if (found->key() == rec.key()) return found;
    if (Identity::of(*found) == Identity::of(rec)) same = found;
  }
  return same;
}

class TransactionsLoad {
 public:
  explicit TransactionsLoad(const Request& request) : alerts_(request.alerts) {
    // An enterprise is never removed, so the table need not be held.
    directory_.enterprises = read_whole_file(alerts_, enterprise_file());
    books_.hold({transactions_.update(), lines_.update(), totals_.update(), chart_.input(),
                 payees_.input(), examiners_.input().or_missing(),
                 adjustments_.input().or_missing(), adjustment_lines_.input().or_missing(),
                 outstanding_.input().or_missing()});
    fill_directory();
    for_each_record(outstanding_, [&](const ReconRec& item) {
      if (item.recon_year == books_.year()) marked_.emplace(bytes_of(item.transaction()));
    });
    balances_.emplace(books_.company(), transactions_, lines_, adjustment_lines_);
    if (request.replace) loaded_.emplace(alerts_, "VRKTMP9D.DAT");
  }

  Tally run(CsvFile& csv) {
    TransactionReader reader(csv, directory_);
    Tally tally;
    while (const std::optional<Transaction> transaction = reader.next()) {
      tally.count(make_room(*transaction));
      write(*transaction);
    }
    write_bank_changes();
    books_.commit();
    return tally;
  }

 private:
  bool replacing() const { return loaded_.has_value(); }

  void fill_directory() {
    directory_.company = books_.company();
    for_each_record(
        chart_, [&](const ChartRec& rec) { directory_.accounts[rec.account()] = rec.chart_type; });
    // An examiner can be paid before cheque writing has made a payee of him or her.
    for_each_record(examiners_, [&](const ExaminerRec& rec) {
      directory_.payees[rec.payee_number()] = person_name(rec.exam_given_name, rec.exam_surname);
    });
    for_each_record(payees_, [&](const VendorRec& rec) {
      directory_.payees[rec.vend_number.value()] =
          rec.person() ? Text<30>(person_name(rec.given_name(), rec.surname())) : rec.vend_name;
    });
  }

  // Removes the transaction that this one replaces; false if there is none.
  bool make_room(const Transaction& transaction) {
    const TransRec& rec = transaction.rec;
    if (rec.trans_type == TransType::NonCash && adjustments_.present() &&
        find_same(adjustments_, rec)) {
      transaction.refuse("has the number of a year-end adjustment that waits to be posted");
    }
    // Rows that were sorted apart must not replace each other.
    if (replacing() && !loaded_->try_write(Identity::of(rec))) {
      transaction.refuse("stands in this file twice");
    }
    const std::optional<TransRec> old = find_same(transactions_, rec);
    if (!old) return false;
    if (!replacing()) transaction.refuse("is already there; --replace replaces it");
    if (is_posted(*old, directory_.company)) {
      transaction.refuse("is already posted and cannot be replaced");
    }
    // The mark is a copy of the item, and would go on counting as it was.
    if (marked_.contains(std::string(bytes_of(old->key())))) {
      transaction.refuse("is marked as outstanding; unmark it first");
    }
    remove({transaction.place, *old, lines_that_count(lines_, *old)});
    return true;
  }

  void remove(const Transaction& old) {
    balances_->remove(old.rec, old.lines);
    touch_banks(old);
    transactions_.erase(old.rec);
    for (lines_.start({old.rec}); const std::optional<TransTblRec> line = lines_.read_next();) {
      if (line->tbl_trans_key != old.rec.key()) break;
      lines_.erase(*line);
    }
  }

  void write(const Transaction& transaction) {
    const TransRec& rec = transaction.rec;
    transactions_.write(rec);
    for (const TransTblRec& line : transaction.lines) lines_.write(line);
    balances_->add(rec, transaction.lines);
    touch_banks(transaction);

    const int number = rec.trans_number.value();
    if (rec.trans_type == TransType::Cheque) {
      int& last_cheque = banks_[rec.cash_account()].last_cheque;
      last_cheque = std::max(last_cheque, number);
    } else if (rec.trans_type == TransType::NonCash) {
      // Adjustments are numbered on from here, and never reach a number too wide for the field.
      Packed<3>& last = books_.company().co_txn_number;
      if (number > last.value() && Packed<3>(number) == number) last = number;
    }
  }

  void touch_banks(const Transaction& transaction) {
    const auto touch = [&](AccountKey account) {
      if (directory_.type_of(account) == ChartType::Bank) banks_[account].place = transaction.place;
    };
    touch(transaction.rec.cash_account());
    touch(transaction.rec.dist_account());
    for (const TransTblRec& line : transaction.lines) touch(line.account());
  }

  void write_bank_changes() {
    for (const auto& [account, bank] : banks_) {
      AcctMstrRec rec = totals_.read_or_new(MstrKey::of(kWholeBusiness, account));
      if (!balances_->set_stored_balance(rec)) {
        bank.place.refuse("the balance of bank " + account_text(account) + " grows too large");
      }
      rec.mstr_last_check = std::max(rec.mstr_last_check.value(), bank.last_cheque);
      totals_.put(rec);
    }
  }

  FileAlerts& alerts_;
  HeldBooks books_{alerts_};
  DataFile<TransRec> transactions_{alerts_, trans_file(books_.year())};
  DataFile<TransTblRec> lines_{alerts_, trans_tbl(books_.year())};
  DataFile<AcctMstrRec> totals_{alerts_, acct_mstr(books_.year())};
  DataFile<ChartRec> chart_{alerts_, chart_file()};
  DataFile<VendorRec> payees_{alerts_, vendor_file()};
  DataFile<ExaminerRec> examiners_{alerts_, examiner_file()};
  DataFile<TransRec> adjustments_{alerts_, year_end_trans_file(books_.year())};
  DataFile<TransTblRec> adjustment_lines_{alerts_, year_end_trans_tbl(books_.year())};
  DataFile<ReconRec> outstanding_{alerts_, recon_file()};
  std::set<std::string> marked_;              // the keys of the transactions that are outstanding
  std::optional<WorkFile<Identity>> loaded_;  // only when replacing
  Directory directory_;
  std::optional<BankBalances> balances_;
  std::map<AccountKey, TouchedBank> banks_;
};

}  // namespace

Tally load_transactions(const Request& request) {
  CsvFile csv(request.path, transaction_columns());
  return TransactionsLoad(request).run(csv);
}

}  // namespace vorkel::loader
