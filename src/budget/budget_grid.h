#pragma once

#include <vector>

#include "budget/budget_work.h"
#include "common/console.h"

namespace vorkel::budget {

// The grid in which budgets are typed: a page of accounts of one section, and a quarter at a time.
class BudgetGrid {
 public:
  BudgetGrid(Console& console, CommonBlock& block, CompanyRec& company,
             const EnterpriseRec& enterprise, BudgetWork& work)
      : console_(console), block_(block), company_(company), enterprise_(enterprise), work_(work) {}

  // Every amount goes into `work` as it is typed. True if the operator wants them saved.
  [[nodiscard]] bool run();

 private:
  Key enter_budget_cell();
  void next_cell();
  void previous_cell();
  void next_quarter();
  void first_page();
  void next_page();
  void add_budget_account();
  void open_page(std::vector<BudgetWorkRec> page);
  void show_page() const;
  int rows() const { return static_cast<int>(page_.size()); }

  Console& console_;
  CommonBlock& block_;
  CompanyRec& company_;
  const EnterpriseRec& enterprise_;
  BudgetWork& work_;

  std::vector<BudgetWorkRec> page_;  // empty only if the chart has no account to budget
  BudgetWorkRec blank_row_;          // takes what is typed on an empty page
  int first_period_ = 1;             // of the quarter shown
  // The cursor, counted from 0.
  int row_ = 0;
  int column_ = 0;
};

}  // namespace vorkel::budget
