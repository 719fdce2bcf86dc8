// The reconciliation file holds the outstanding items of every bank account and every year: what is
// in the books and not yet on a bank statement.
#pragma once

#include "common/year_recs.h"

namespace vorkel {

// The lines of one transfer on one bank account share a key, and so do items of different years or
// periods that have the same number. Only one of them can be outstanding.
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
  // The item's transaction in the file of its year.
  TransKey transaction() const {
    return {recon_period.value(), transfer() ? 0 : recon_account.value(), recon_type, recon_number};
  }
};
static_assert(sizeof(ReconRec) == 54);

}  // namespace vorkel
