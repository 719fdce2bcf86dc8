#pragma once

#include <map>
#include <span>

#include "common/data_files.h"

namespace vorkel::loader {

// Works out a bank's stored balance afresh: what is posted, plus all that is not posted yet. The
// stored figure is nothing to build on, because a posting drops the later months from it.
class BankBalances {
 public:
  // Sums up the year's unposted transactions and the adjustments that wait.
  BankBalances(const CompanyRec& company, DataFile<TransRec>& transactions,
               DataFile<TransTblRec>& lines, DataFile<TransTblRec>& adjustment_lines);

  // For the transactions that have come and gone since.
  void add(const TransRec& rec, std::span<const TransTblRec> lines) {
    count(rec, lines, Sign::Plus);
  }
  void remove(const TransRec& rec, std::span<const TransTblRec> lines) {
    count(rec, lines, Sign::Minus);
  }

  // `bank` is its totals record under the whole business. False if the balance does not fit.
  [[nodiscard]] bool set_stored_balance(AcctMstrRec& bank);

 private:
  enum class Sign { Plus, Minus };
  void count(const TransRec& rec, std::span<const TransTblRec> lines, Sign sign);

  std::map<AccountKey, Money> unposted_;  // of every account, reckoned as if it were a bank
};

// The lines that a posting of the transaction reads.
std::vector<TransTblRec> lines_that_count(DataFile<TransTblRec>& lines, const TransRec& rec);

}  // namespace vorkel::loader
