#include "yearend/next_year.h"

namespace vorkel::yearend {
namespace {

// Balances and quantities are cumulative, so they stand in every period until something is posted.
// A budget belongs to its period alone.
AcctMstrRec carried_forward(const AcctMstrRec& old) {
  const MstrPeriod& closing = old.mstr_period[kPeriods];
  AcctMstrRec rec = old;
  rec.mstr_period.fill({{}, closing.mstr_balance, closing.mstr_quantity});
  rec.mstr_period[0] = closing;
  rec.unused_1 = 0;
  rec.unused_2 = 0;
  return rec;
}

}  // namespace

void create_next_year_totals(DataFile<AcctMstrRec>& new_totals,
                             std::span<const AcctMstrRec> closing_year) {
  new_totals.create();
  for (const AcctMstrRec& old : closing_year) {
    if (!account_plan::kIncomeAndExpense.contains(old.mstr_account.value())) {
      new_totals.write(carried_forward(old));
    }
  }
}

bool post_net_income(DataFile<AcctMstrRec>& new_totals, Money net_income) {
  AcctMstrRec retained =
      new_totals.read_or_new(MstrKey::of(kWholeBusiness, {account_plan::kRetainedEarnings}));
  for (MstrPeriod& period : retained.mstr_period) {
    if (!period.mstr_balance.add(net_income)) return false;
  }
  new_totals.put(retained);
  return true;
}

}  // namespace vorkel::yearend
