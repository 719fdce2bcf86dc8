// VRK5070T: prints the quantities and amounts posted in a month and in the year so far.

#include "common/program.h"
#include "statements/group_report.h"
#include "statements/income.h"

namespace vorkel::statements {
namespace {

std::vector<Money> summary_figures(const AcctMstrRec& totals, int period) {
  if (dormant(totals, period)) return {};
  const PeriodFigures quantity = posted_quantities(totals, period);
  const PeriodFigures amount = posted_amounts(totals, period);
  return {quantity.current, amount.current, quantity.year_to_date, amount.year_to_date};
}

// Bushels and head of cattle do not add up, so only the amounts are totalled.
constexpr FigureColumn kFigures[] = {
    {.head = "QUANTITY", .head_column = 59, .column = 53, .totalled = false},
    {.head = "AMOUNT", .head_column = 81, .column = 75},
    {.head = "QUANTITY", .head_column = 99, .column = 92, .totalled = false},
    {.head = "AMOUNT", .head_column = 120, .column = 113},
};
constexpr int kUnitColumns[] = {69, 109};

constexpr GroupLayout kLayout = {
    .name = " Management Summary ",
    .title = "MANAGEMENT SUMMARY",
    .current_period = {.caption = 66, .dates = 63},
    .year_to_date = {.caption = 107, .dates = 103},
    .picture = "---,---,---.--",
    .figures = kFigures,
    .unit_columns = kUnitColumns,
    .figures_of = summary_figures,
};

struct ManagementSummary : GroupReport {
  explicit ManagementSummary(CommonBlock& block) : GroupReport(block, kLayout) {}
};

}  // namespace
}  // namespace vorkel::statements

int main() { vorkel::run_program<vorkel::statements::ManagementSummary>(); }
