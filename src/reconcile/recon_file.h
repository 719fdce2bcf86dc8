// The reconciliation file holds the outstanding items of every bank account and every year: what is
// in the books and not yet on a bank statement.
#pragma once

#include <optional>
#include <vector>

#include "common/data_files.h"

namespace vorkel::reconcile {

// The two kinds of outstanding items. A transfer line is a deposit or a draft by its sign.
enum class ListType { Deposits, Drafts };

constexpr TransType trans_type_of(ListType list) {
  return list == ListType::Deposits ? TransType::Deposit : TransType::Cheque;
}

// An amount with the sign that it has in the bank account, as it counts on one of the lists.
constexpr Money as_counted_in(ListType list, Money amount) {
  return list == ListType::Deposits ? amount : -amount;
}

// The lines of one transfer on one bank account share a key, so only one can be outstanding.
struct ReconKey {
  Packed<5> recon_account;
  TransType recon_type = TransType::None;
  Packed<4> recon_number;
};

// A deposit, a cheque or a transfer line. It is outstanding for as long as it is in the file.
struct ReconRec : ReconKey {
  Packed<4> recon_date;  // MMDDYY
  Text<30> recon_name;
  PackedMoney<6> recon_amount;  // a cheque is positive; a transfer line keeps its sign
  Digits<2> recon_period;
  Digits<2> recon_year;  // of the transaction file

  using Key = ReconKey;

  bool transfer() const { return recon_type == TransType::NonCash; }
};
static_assert(sizeof(ReconRec) == 54);

FileId<ReconRec> recon_file();

// What the items come to as deposits or as drafts.
Money outstanding_total(const std::vector<ReconRec>& items, ListType list);

// One bank account's view of the file. Several stations may reconcile at once: each call sees the
// file as it then stands, and each change is on disk when the call returns.
class OutstandingItems {
 public:
  OutstandingItems(FileAlerts& alerts, AccountKey bank)
      : alerts_(alerts), bank_(bank), file_(alerts, recon_file()) {}

  bool file_present();
  // Every call below needs the file. One that exists is kept.
  void create_file();

  // The account's items in key order, from the place of its first deposit or its first cheque on.
  // Nothing if the file ends before that place; an empty list if only later accounts follow.
  std::optional<std::vector<ReconRec>> read_from(ListType list);

  bool contains(const ReconKey& key);
  // Each does nothing if it has been done already, here or at another station.
  void mark(const ReconRec& item);
  void unmark(const ReconKey& key);

 private:
  FileAlerts& alerts_;
  AccountKey bank_;
  DataFile<ReconRec> file_;
};

}  // namespace vorkel::reconcile
