/*
 * Holds the budgets of the income and expense accounts in a work file between opening and saving.
 * The constructor fills it from the chart and the account totals and keeps a copy in `as_opened_`;
 * pages are read from it and rewritten as the operator types. `save` compares each row with that
 * copy and carries over the differences.
 */
#include "budget/budget_work.h"

namespace vorkel::budget {
namespace {

using namespace account_plan;

// Capital items are budgeted apart from the groups in which they lie.
enum class Section {
  BusinessIncome,
  CapitalReceipts,
  NonBusinessIncome,
  BusinessExpenses,
  CapitalExpenses,
  OtherExpenditures,
};

// The capital ranges must be tested first, since they lie inside the wider groups, which would
// otherwise claim their accounts. Whatever matches no range counts as other expenditure, so
// callers pass income and expense accounts only.
Section section_of(int account) {
  if (kCapitalReceipts.contains(account)) return Section::CapitalReceipts;
  if (kCapitalExpenses.contains(account)) return Section::CapitalExpenses;
  if (kBusinessIncome.contains(account)) return Section::BusinessIncome;
  if (kNonBusinessIncome.contains(account)) return Section::NonBusinessIncome;
  if (kBusinessExpenses.contains(account)) return Section::BusinessExpenses;
  return Section::OtherExpenditures;
}

Section section_of(const BudgetWorkRec& row) { return section_of(row.mstr_account.value()); }

}  // namespace

std::string_view section_caption(int account, const CompanyRec& company) {
  switch (section_of(account)) {
    case Section::BusinessIncome: return company.co_group_title[0];
    case Section::CapitalReceipts: return "CAPITOL RECEIPTS";
    case Section::NonBusinessIncome: return company.co_group_title[1];
    case Section::BusinessExpenses: return company.co_group_title[2];
    case Section::CapitalExpenses: return "CAPITOL EXPENDITURES";
    case Section::OtherExpenditures: break;
  }
  return company.co_group_title[3];
}

BudgetWork::BudgetWork(FileAlerts& alerts, int year, int enterprise)
    : alerts_(alerts),
      enterprise_(enterprise),
      totals_(alerts, acct_mstr(year)),
      work_(alerts, "VRKTMP4D.DAT", "VRKTMP4D") {
  DataFile chart(alerts, chart_file());
  const Step step(alerts, {chart.input(), totals_.input()});
  while (const auto account = chart.read_next()) {
    if (!kIncomeAndExpense.contains(account->chart_account.value())) continue;
    BudgetWorkRec row = new_row(*account);
    const AcctMstrRec stored = totals_.read_or_new(row);
    for (int period = 1; period <= kPeriods; ++period) {
      // The totals hold period 1 at index 1, the row holds it at index 0.
      row.bw_budget[period - 1] = stored.mstr_period[period].mstr_budget;
    }
    as_opened_[row.account()] = row.bw_budget;
    (void)work_.try_write(row);
  }
}

BudgetWorkRec BudgetWork::new_row(const ChartRec& account) const {
  return {MstrKey::of(enterprise_, account.account()), account.chart_name};
}

void BudgetWork::add(const ChartRec& account) { (void)work_.try_write(new_row(account)); }

std::vector<BudgetWorkRec> BudgetWork::first_page(size_t rows) {
  work_.rewind();
  return read_page(rows);
}

std::vector<BudgetWorkRec> BudgetWork::page_after(const BudgetWorkRec& last, size_t rows) {
  work_.read(last);
  return read_page(rows);
}

// The first row read sets the section. If five accounts of business income precede a capital
// receipt, the page ends at five rows however many were asked for. The receipt has been read but
// is not lost, because `page_after` positions the file again by the last row shown.
std::vector<BudgetWorkRec> BudgetWork::read_page(size_t rows) {
  std::vector<BudgetWorkRec> page;
  while (page.size() < rows) {
    const std::optional<BudgetWorkRec> row = work_.read_next();
    if (!row || (!page.empty() && section_of(*row) != section_of(page.front()))) break;
    page.push_back(*row);
  }
  return page;
}

// The totals are read afresh, since another station may have posted a month or saved budgets of its
// own while the operator typed.
void BudgetWork::save() {
  Step step(alerts_, {totals_.update()});
  work_.rewind();
  while (const auto row = work_.read_next()) {
    // For an account that was added, the look-up creates an entry of zeros, so each amount typed
    // for it counts as a change.
    const Budgets& before = as_opened_[row->account()];
    for (int period = 1; period <= kPeriods; ++period) {
      const PackedMoney<6>& budget = row->bw_budget[period - 1];
      // A budget opened at 100 and left at 100 is skipped, so a 150 saved meanwhile by another
      // station stays. Had the operator typed 120, that would replace the 150.
      if (budget.value() == before[period - 1].value()) continue;
      // Read again for each changed period, so that a second change to an account builds on the
      // first.
      AcctMstrRec rec = totals_.read_or_new(*row);
      rec.mstr_period[period].mstr_budget = budget;
      totals_.put(rec);
    }
  }
  step.commit();
}

}  // namespace vorkel::budget
