// What the operator chooses before a statement prints. Each function shows its screen and returns
// the choice after F7, or nothing after Esc.
#pragma once

#include <optional>
#include <string_view>

#include "common/company_rec.h"
#include "common/master_recs.h"
#include "common/print_choices.h"

namespace vorkel::statements {

struct Selection {
  CompanyRec company;
  Digits<2> year;
  Digits<2> month;  // of the calendar
  EnterpriseRec enterprise = EnterpriseRec::whole_business();
  Text<1> cf_kind = "P";

  int fiscal_period() const { return company.fiscal_period(month.value()); }
  // Any other answer, a small "p" too, asks for the actual cash flow.
  bool projected() const { return cf_kind == "P"; }
};

enum class YearZero { Accepted, Refused };

// For a statement of the whole business. A month or year that cannot be printed brings the screen
// back with its defaults.
std::optional<Selection> select_month_ending(Console& console, ReportName name, YearZero year_zero);

// The month comes back unchecked.
std::optional<Selection> select_month_and_enterprise(Console& console, CommonBlock& block,
                                                     ReportName name);

std::optional<Selection> select_cash_flow(Console& console, CommonBlock& block);

}  // namespace vorkel::statements
