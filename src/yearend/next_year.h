// The account totals with which a new year starts.
#pragma once

#include <span>

#include "common/file_access.h"
#include "common/year_recs.h"

namespace vorkel::yearend {

// Creates the file with every account of the closing year at its closing balance. Income and
// expense accounts start each year at nothing, and are left behind.
void create_next_year_totals(DataFile<AcctMstrRec>& new_totals,
                             std::span<const AcctMstrRec> closing_year);

// Adds the net income to the retained earnings of the whole business, which are created if they are
// missing. Their sub-accounts and enterprises get none, or it would be counted twice. False if the
// sum does not fit.
[[nodiscard]] bool post_net_income(DataFile<AcctMstrRec>& new_totals, Money net_income);

}  // namespace vorkel::yearend
