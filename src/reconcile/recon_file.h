// A bank account's outstanding items, and how they count as deposits or as drafts.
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
  // Those that make up the list's total, and that total.
  std::vector<ReconRec> counted_in(ListType list);
  Money total(ListType list);

  // A stored record belongs only to the item of its own year and period.
  bool contains(const ReconRec& item);
  // Each does nothing if it has been done already, here or at another station. A mark is refused
  // while another item's record has its key.
  [[nodiscard]] bool mark(const ReconRec& item);
  void unmark(const ReconRec& item);

 private:
  FileAlerts& alerts_;
  AccountKey bank_;
  DataFile<ReconRec> file_;
};

}  // namespace vorkel::reconcile
