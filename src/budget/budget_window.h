// The [ BUDGET ENTRY ] window, which serves the choice of the enterprise and then the grid.
#pragma once

#include <string_view>

#include "common/company_rec.h"
#include "common/console.h"
#include "common/master_recs.h"

namespace vorkel::budget {

inline constexpr Position kEnterpriseCodeAt = {5, 17};

// The window has a column of amounts for each period of a quarter.
inline constexpr int kPeriodsShown = 3;
inline constexpr int kColumnWidth = 13;

// Draws the window empty but for the enterprise and the headings of the first quarter.
void set_up_budget_window(const EnterpriseRec& enterprise, const CompanyRec& company);

void show_caption(std::string_view caption);
// Heads the columns with the calendar months of `first_period` and the two periods after it.
void show_month_headings(int first_period, const CompanyRec& company);

}  // namespace vorkel::budget
