// Posting one period into the account totals and the payee totals.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "common/data_files.h"
#include "posting/spread.h"

namespace vorkel::posting {

// A preliminary print posts nothing; it only lays an empty record for each new payee and account.
enum class PrintOption { Preliminary, Final };

// Sums up what each totals record is to receive, so that it is rewritten once and not once for each
// item. Totals are cumulative: the posted period's figure is also carried into every later period.
class Posting {
 public:
  Posting(DataFile<AcctMstrRec>& acct_mstr, DataFile<VentMstrRec>& vent_mstr, int period,
          PrintOption option);

  // The bank account of a deposit or cheque, which belongs to no enterprise.
  void post_cash_side(const TransRec& trans);
  void post_share(const TransRec& trans, AccountKey account, const Share& share);

  // Writes the sums into the files. False if a total has outgrown its field; the unit of work must
  // then not be committed.
  [[nodiscard]] bool finish();

 private:
  struct AccountSum {
    Money amount;
    Quantity quantity;
    bool last_posted_as_bank = false;
    bool ever_posted_otherwise = false;
  };
  // An enterprise or a payee, and an account.
  using SumKey = std::pair<int, AccountKey>;
  struct SumKeyHash {
    size_t operator()(const SumKey& key) const {
      return static_cast<size_t>(key.first * int64_t{100'000'000} + key.second.number());
    }
  };

  void add(int enterprise, AccountKey account, Money amount, Quantity quantity, bool as_bank);
  void add_for_payee(const TransRec& trans, AccountKey account, Money amount);
  void write_account_sums();
  void write_payee_sums();

  DataFile<AcctMstrRec>& acct_mstr_;
  DataFile<VentMstrRec>& vent_mstr_;
  int period_;
  PrintOption option_;
  std::unordered_map<SumKey, AccountSum, SumKeyHash> account_sums_;
  std::unordered_map<SumKey, Money, SumKeyHash> payee_sums_;
  bool fits_ = true;
};

// Sets `period` and all later ones back to the figures of the period before, as if nothing had been
// posted since. Budgets and the bank fields stay.
void clear_through_year(DataFile<AcctMstrRec>& acct_mstr, DataFile<VentMstrRec>& vent_mstr,
                        int period);

}  // namespace vorkel::posting
