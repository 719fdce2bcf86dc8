#pragma once

#include "common/console.h"
#include "reconcile/recon_block.h"
#include "reconcile/transaction_scan.h"

namespace vorkel::reconcile {

// The colour of the reconciliation window and of the start window.
inline constexpr int kWindowColour = 26;

// Offers the list from the month last posted, in its own year. New books have only the working
// year.
void set_start_defaults(ReconBlock& recon, const CompanyRec& company);

// One choice of a bank account's outstanding deposits or drafts: finds where the list starts, lets
// the operator mark it, and puts the total into Plus Deposits or Less Drafts.
class Selection {
 public:
  Selection(Console& console, const CommonBlock& block, const CompanyRec& company,
            ReconBlock& recon, AccountKey bank, ListType list);

  // Leaves its windows on the screen. False if the start year has no transaction file, which ends
  // the reconciliation.
  [[nodiscard]] bool run();

 private:
  bool start_at_stored_item();
  bool accept_start();
  ScanStart scan_start() const;
  void take_total();
  void clear_totals();
  SignedMoney<11>& list_total();

  Console& console_;
  const CommonBlock& block_;
  const CompanyRec& company_;
  ReconBlock& recon_;
  AccountKey bank_;
  ListType list_;
  OutstandingItems outstanding_;
};

}  // namespace vorkel::reconcile
