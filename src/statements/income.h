// The arithmetic of the income statement. The year-end close carries the same net income to
// retained earnings, so nothing here knows of screens or paper.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/company_rec.h"
#include "common/year_recs.h"

namespace vorkel {

// A figure for one fiscal period, and for the year up to the end of that period.
struct PeriodFigures {
  Money current;
  Money year_to_date;

  PeriodFigures operator-() const { return {-current, -year_to_date}; }
  PeriodFigures& operator+=(PeriodFigures other) {
    current += other.current;
    year_to_date += other.year_to_date;
    return *this;
  }
  PeriodFigures& operator-=(PeriodFigures other) { return *this += -other; }
  bool operator==(const PeriodFigures&) const = default;
};

// What was posted to an income or expense account. Such an account starts the year at nothing, so
// its opening entry is never taken off.
PeriodFigures posted_amounts(const AcctMstrRec& totals, int period);
PeriodFigures posted_quantities(const AcctMstrRec& totals, int period);

// Whether the account stood at zero at the end of this period and of the one before, and so needs
// no line. Period 12 counts as the one before period 1.
bool dormant(const AcctMstrRec& totals, int period);

// How income is reckoned. The common block rules gross income and which expense accounts are
// listed; the company record rules the operating adjustments and the farm lines.
struct IncomeOptions {
  FormatOption cb_format_option = FormatOption::Ordinary;
  BasisOption cb_basis_option = BasisOption::Cash;
  FormatOption co_format_option = FormatOption::Ordinary;
  BasisOption co_basis_option = BasisOption::Cash;
  std::array<Text<25>, 4> group_titles;

  static IncomeOptions of(const CommonBlock& block, const CompanyRec& company);
};

struct IncomeLine {
  enum class Kind {
    Heading,   // a section's title
    Account,   // has `account` in place of a caption
    SetAside,  // an account that its section passes over, because another line carries it
    Blank,
    Caption,  // an accrual adjustment or a farm line
    Total,    // of the lines above it
    Result,   // income from operations, and net income
  };

  Kind kind = Kind::Blank;
  std::string caption;
  PeriodFigures amounts;
  AccountKey account;
};

struct IncomeStatement {
  std::vector<IncomeLine> lines;
  PeriodFigures net_income;
};

// The statement for a fiscal period from 1 to 12. `totals` are a year's account totals in key
// order; only those of the whole business count, and no account above the plan's last does.
IncomeStatement income_statement(std::span<const AcctMstrRec> totals, int period,
                                 const IncomeOptions& options);

// The year-to-date net income of period 12. A loss is negative.
Money net_income_of_year(std::span<const AcctMstrRec> totals, const IncomeOptions& options);

// What the balance sheet shows as earned: the whole business's assets less its liabilities and
// capital at the end of a period. Period 0 is the opening.
Money current_earnings(std::span<const AcctMstrRec> totals, int period);

}  // namespace vorkel
