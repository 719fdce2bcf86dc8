// VRK5060T: compares what was posted in a month, and in the year so far, with the budget.

#include "common/program.h"
#include "statements/group_report.h"
#include "statements/income.h"
#include "statements/page_frame.h"

namespace vorkel::statements {
namespace {

PeriodFigures planned_amounts(const AcctMstrRec& totals, int period) {
  PeriodFigures plan{.current = totals.budget(period)};
  for (int each = 1; each <= period; ++each) plan.year_to_date += totals.budget(each);
  return plan;
}

// The variance is actual less plan, for income and expenses alike. An account is left out only
// when it would add nothing to any total.
std::vector<Money> budget_figures(const AcctMstrRec& totals, int period) {
  const PeriodFigures actual = posted_amounts(totals, period);
  const PeriodFigures plan = planned_amounts(totals, period);
  if (actual == PeriodFigures() && plan == PeriodFigures()) return {};
  return {actual.current,      plan.current,      actual.current - plan.current,
          actual.year_to_date, plan.year_to_date, actual.year_to_date - plan.year_to_date};
}

constexpr FigureColumn kFigures[] = {
    {"ACTUAL", 52, 49}, {"PLAN", 67, 62},   {"VARIANCE", 77, 75},
    {"ACTUAL", 95, 91}, {"PLAN", 110, 104}, {"VARIANCE", 120, 117},
};

constexpr GroupLayout kLayout = {
    .name = " Budget Performance ",
    .title = "BUDGET PERFORMANCE",
    .current_period = {.caption = 62, .dates = 59},
    .year_to_date = {.caption = 106, .dates = 102},
    .picture = kWholeUnits,
    .figures = kFigures,
    .figures_of = budget_figures,
};

struct BudgetPerformance : GroupReport {
  explicit BudgetPerformance(CommonBlock& block) : GroupReport(block, kLayout) {}
};

}  // namespace
}  // namespace vorkel::statements

int main() { vorkel::run_program<vorkel::statements::BudgetPerformance>(); }
