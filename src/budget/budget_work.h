// The budgets of one enterprise while they are being typed. They reach the books only by `save`.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "common/data_files.h"

namespace vorkel::budget {

using Budgets = std::array<PackedMoney<6>, kPeriods>;  // period 1 comes first

// One account. Its key is that of its totals.
struct BudgetWorkRec : MstrKey {
  Text<30> bw_name;
  Budgets bw_budget;

  using Key = MstrKey;
};
static_assert(sizeof(BudgetWorkRec) == 109);

// The caption of the section of income or expenses in which the account lies.
std::string_view section_caption(int account, const CompanyRec& company);

class BudgetWork {
 public:
  // Starts with every income and expense account of the chart, and the budgets that it has now.
  BudgetWork(FileAlerts& alerts, int year, int enterprise);

  // Up to `rows` accounts of one section, from the first account or from the one after `last`.
  // Empty only when no account is left.
  std::vector<BudgetWorkRec> first_page(size_t rows);
  std::vector<BudgetWorkRec> page_after(const BudgetWorkRec& last, size_t rows);

  void rewrite(const BudgetWorkRec& row) { work_.rewrite(row); }
  // With budgets of zero. An account that is here already stays as it is.
  void add(const ChartRec& account);

  // Copies the budgets that were changed into the account totals, all or none, and changes nothing
  // else there.
  void save();

 private:
  BudgetWorkRec new_row(const ChartRec& account) const;
  std::vector<BudgetWorkRec> read_page(size_t rows);

  FileAlerts& alerts_;
  int enterprise_;
  DataFile<AcctMstrRec> totals_;
  WorkFile<BudgetWorkRec> work_;
  std::map<AccountKey, Budgets> as_opened_;  // zeros for an account that was added
};

}  // namespace vorkel::budget
