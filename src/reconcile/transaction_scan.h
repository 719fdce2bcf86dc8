#pragma once

#include <vector>

#include "reconcile/recon_file.h"

namespace vorkel::reconcile {

// A place in the transaction files: before the first transaction of the year whose key is not less.
struct ScanStart {
  int year = 0;
  TransKey key;
};

// Finds a bank account's deposits or drafts, from a given place through that year and on through
// the later ones. It holds files only during a call, so that an operator who ponders over the list
// keeps nobody from writing cheques.
class TransactionScan {
 public:
  TransactionScan(FileAlerts& alerts, AccountKey bank, ListType list, const ScanStart& start)
      : alerts_(alerts), bank_(bank), list_(list), start_(start), year_(start.year) {}

  // What the start year's own file holds at or after the start, for whichever account.
  enum class Prospect { NoFile, NoTransaction, Transactions };
  Prospect prospect() const;

  // The next items, as they would be stored. Fewer than `count` only at the end.
  std::vector<ReconRec> next_items(size_t count);
  void rewind();

 private:
  bool read_on(size_t count);
  void take_deposit_or_cheque(const TransRec& trans);
  void take_transfer_lines(const TransRec& trans, DataFile<TransTblRec>& lines);
  void take(const TransRec& trans, std::string_view name, const PackedMoney<6>& amount);

  FileAlerts& alerts_;
  AccountKey bank_;
  ListType list_;
  ScanStart start_;

  int year_;
  std::optional<TransKey> last_read_;  // in that year's file
  std::vector<ReconRec> found_;        // and not handed out yet: a page may end within a transfer
};

}  // namespace vorkel::reconcile
