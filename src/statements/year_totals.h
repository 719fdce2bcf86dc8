#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "common/year_recs.h"
#include "statements/selection.h"

namespace vorkel::statements {

// All that a statement needs of the books. It is read at one moment, so a slow printer keeps no
// other station from posting.
struct YearTotals {
  std::vector<AcctMstrRec> totals;       // of one enterprise, in the order of their accounts
  std::map<AccountKey, ChartRec> chart;  // those of their accounts that the chart has

  // An account that the chart lacks has no unit, and a name that says so.
  ChartRec chart_rec(AccountKey account) const;
};

// Reads the selected year and enterprise. If the year has no totals, shows `missing_year` with the
// year's digits as an error, and returns nothing.
std::optional<YearTotals> read_year_totals(Console& console, const Selection& selection,
                                           std::string_view missing_year);

}  // namespace vorkel::statements
