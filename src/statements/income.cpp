/*
 * Works out net income from a year's account totals and records each step as a line to be shown.
 * IncomeComputation keeps the whole business's totals, then goes through gross income, operating
 * expenses, farm lines, other income and other expenditures, in the order in which the lines are
 * to appear. Each step appends its lines and returns its amounts, so the shown figures and the
 * result come from one pass. Accounts that a separate line carries are set aside from their
 * section's total, or they would count twice. The free functions below give the posted amounts and
 * balance sheet earnings on which the reports also draw.
 */
#include "statements/income.h"

#include <algorithm>
#include <utility>

namespace vorkel {
namespace {

using Kind = IncomeLine::Kind;

constexpr AccountRange kDisposals{4510, 4599};
constexpr AccountRange kPurchases{5050, 5099};
constexpr AccountRange kDepreciation{5200, 5299};
// A farm has no cost of goods sold, so its expenses begin after the purchases.
constexpr AccountRange kFarmExpenses{5100, account_plan::kBusinessExpenses.last};

// What an adjustment line takes from its accounts. In the current-period column the previous
// balance sheet is that of the period before; in the year-to-date column it is the year's opening.
// That is why the twelve periods add up to the year. The movement is the one sheet less the other.
enum class Figure { CurrentSheet, PreviousSheet, Movement, Posted };
// list_adjustments negates the amounts of a Minus line before it shows and adds them, so a total
// is always a plain sum of the lines above it.
enum class Sign { Plus, Minus };

struct Adjustment {
  std::string_view caption;
  AccountRange accounts;
  Sign sign;
  Figure figure;
};

using enum Figure;
using enum Sign;

// What was bought, less what of it went into stock.
constexpr Adjustment kCostOfGoodsSold[] = {
    {"Value of Inventory on Hand/Curr Bal Sht", {1210, 1229}, Minus, CurrentSheet},
    {"Less Value of Inventory /Prev Bal Sht", {1210, 1229}, Plus, PreviousSheet},
    {"Purchases", kPurchases, Plus, Posted},
};

// These signs build up income, so a rise in stock adds to it: feed of 300 before and 500 now gives
// +500 - 300 = 200.
constexpr Adjustment kFarmIncomeAdjustments[] = {
    {"Value Feed & Crops on Hand/Curr Bal Sht", {1230, 1239}, Plus, CurrentSheet},
    {"Less Value Feed & Crops /Prev Bal Sht", {1230, 1239}, Minus, PreviousSheet},
    {"Value Livestock & Poultry/Curr Bal Sht", {1210, 1219}, Plus, CurrentSheet},
    {"Less Value Livestk & Poultry/Prev Bal Sh", {1210, 1219}, Minus, PreviousSheet},
    {"Less Livestock & Crops Purchased/Resale", {1220, 1229}, Minus, Movement},
    {"Notes & Accounts Receivable/Curr Bal Sht", {1150, 1159}, Plus, CurrentSheet},
    {"Less Notes & Accts Recvable/Prev Bal Sht", {1150, 1159}, Minus, PreviousSheet},
};

// The total is added to the expenses. What is owed at the end adds and what was owed before comes
// off: accrued interest of 50 before and 80 now gives 30 more. Stocks work the other way, since
// using them up is a cost.
constexpr Adjustment kFarmExpenseAdjustments[] = {
    {"Accrued Interest from Current Bal Sheet", {2160, 2169}, Plus, CurrentSheet},
    {"Less Accrued Interest from Prev Bal Sht", {2160, 2169}, Minus, PreviousSheet},
    {"Investment Growing Crops/Prev Bal Sheet", {1240, 1249}, Plus, PreviousSheet},
    {"Less Invest Growing Crops/Curr Bal Sheet", {1240, 1249}, Minus, CurrentSheet},
    {"Supplies Inventory from Prev Bal Sheet", {1250, 1259}, Plus, PreviousSheet},
    {"Less Supplies Inventory / Curr Bal Sheet", {1250, 1259}, Minus, CurrentSheet},
    {"Rent Due from Current Bal Sheet", {1270, 1279}, Plus, CurrentSheet},
    {"Less Rent Due from Previous Bal Sheet", {1270, 1279}, Minus, PreviousSheet},
    {"Notes & Accounts Payable/Current Bal Sht", {2100, 2119}, Plus, CurrentSheet},
    {"Less Notes & Accts Payable/Prev Bal Sht", {2100, 2119}, Minus, PreviousSheet},
};

struct Section {
  int group;  // index of its title
  AccountRange accounts;
  std::string_view total_word;
  // Otherwise the total line is left out when the totals end before the section begins.
  bool always_totalled;
};

constexpr Section kBusinessIncome{0, account_plan::kBusinessIncome, "GROSS ", false};
constexpr Section kNonBusinessIncome{1, account_plan::kNonBusinessIncome, "TOTAL ", true};
constexpr Section kBusinessExpenses{2, account_plan::kBusinessExpenses, "NET ", false};
constexpr Section kFarmBusinessExpenses{2, kFarmExpenses, "NET ", false};
constexpr Section kOtherExpenditures{3, account_plan::kOtherExpenditures, "TOTAL ", true};

// With an opening balance of 10, then 30 and 45 after periods 1 and 2, the movement for period 2
// is 45 - 30 = 15 in the current column and 45 - 10 = 35 for the year. In period 1 both columns go
// back to the opening, balance(0).
PeriodFigures figure_of(const AcctMstrRec& totals, int period, Figure figure) {
  switch (figure) {
    case CurrentSheet: return {totals.balance(period), totals.balance(period)};
    case PreviousSheet: return {totals.balance(period - 1), totals.balance(0)};
    case Movement:
      return figure_of(totals, period, CurrentSheet) -= figure_of(totals, period, PreviousSheet);
    case Posted: break;
  }
  return posted_amounts(totals, period);
}

class IncomeComputation {
 public:
  IncomeComputation(std::span<const AcctMstrRec> totals, int period, const IncomeOptions& options)
      : period_(period), options_(options) {
    // Filtered once here, so that the later loops need not test the enterprise. Other enterprises'
    // totals would otherwise be added to those of the whole business.
    std::ranges::copy_if(totals, std::back_inserter(totals_), [](const AcctMstrRec& rec) {
      return rec.mstr_enterprise == kWholeBusiness;
    });
  }

  // Callable only on an expiring object, because it moves the lines out. The calls also set the
  // order of the lines, so they cannot be rearranged as mere arithmetic.
  IncomeStatement run() && {
    PeriodFigures income = gross_income();
    income -= operating_expenses();
    add(Kind::Blank);
    add(Kind::Result, "INCOME FROM OPERATIONS", income);
    if (farm_lines()) income = net_farm_income(income);
    income += list_section(kNonBusinessIncome);
    income -= list_section(kOtherExpenditures);
    add(Kind::Result, "NET INCOME", income);
    return {std::move(lines_), income};
  }

 private:
  // Two separate settings that may differ. This one rules the gross income adjustments and the
  // range of expenses, the next one the farm lines, and neither can stand in for the other.
  bool farm_format() const { return options_.cb_format_option == FormatOption::Farm; }
  bool farm_lines() const { return options_.co_format_option == FormatOption::Farm; }

  PeriodFigures gross_income() {
    PeriodFigures income = list_section(kBusinessIncome);
    // On a cash basis the section's total is already the gross income, and no adjusted line
    // follows.
    if (options_.cb_basis_option == BasisOption::Cash) return income;
    if (farm_format()) {
      income += list_adjustments(kFarmIncomeAdjustments);
    } else {
      // The adjustments are listed before the total is added, since the argument is worked out
      // first. The total line therefore comes below them.
      income -= add(Kind::Total, "COST OF GOODS SOLD", list_adjustments(kCostOfGoodsSold));
    }
    return add(Kind::Total, "ADJUSTED GROSS INCOME", income);
  }

  PeriodFigures operating_expenses() {
    PeriodFigures expenses =
        list_section(farm_format() ? kFarmBusinessExpenses : kBusinessExpenses);
    // Needs both an accrual basis and the farm lines, by the company record. Otherwise the
    // section's total stands as it is.
    if (options_.co_basis_option == BasisOption::Cash || !farm_lines()) return expenses;
    expenses += list_adjustments(kFarmExpenseAdjustments);
    return add(Kind::Total, "ADJUSTED OPERATING EXPENSES", expenses);
  }

  PeriodFigures net_farm_income(PeriodFigures income) {
    // Runs only with farm lines, the same condition under which set_aside keeps disposals out of
    // business income, so the gain is counted once.
    income += add(Kind::Caption, "GAIN/LOSS DISPOSAL FARM ASSETS", sum(kDisposals, Posted));
    // Without the farm format, depreciation is already in the expenses. The line is then shown
    // with zeros, because taking it off again would count it twice.
    income -= add(Kind::Caption, "LESS DEPRECIATION",
                  farm_format() ? sum(kDepreciation, Posted) : PeriodFigures());
    return add(Kind::Total, "NET FARM INCOME", income);
  }

  bool set_aside(int account) const {
    // An account set aside is still recorded but is left out of its section's total. On an accrual
    // basis in the ordinary format, for instance, account 5060 counts through the cost of goods
    // sold and not as an expense.
    return (farm_lines() && kDisposals.contains(account)) ||
           (farm_format() && kDepreciation.contains(account)) ||
           (options_.cb_basis_option == BasisOption::Accrual && kPurchases.contains(account));
  }

  PeriodFigures list_section(const Section& section) {
    const std::string_view title = options_.group_titles[section.group];
    add(Kind::Heading, trim_right(title));
    PeriodFigures total;
    bool totalled = section.always_totalled;
    for (const AcctMstrRec& rec : totals_) {
      const AccountKey key = rec.account();
      // Comes before the skip below, so that even an idle account, or one beyond the section,
      // brings out the total line. For the farm expenses, totals that end at account 5060 give no
      // line, while one at 5100 or above does.
      totalled = totalled || key.account >= section.accounts.first;
      if (!section.accounts.contains(key.account) || dormant(rec, period_)) continue;
      const Kind kind = set_aside(key.account) ? Kind::SetAside : Kind::Account;
      lines_.push_back({kind, "", posted_amounts(rec, period_), key});
      if (kind == Kind::Account) total += lines_.back().amounts;
    }
    if (totalled) {
      add(Kind::Total, std::string(section.total_word).append(up_to_double_blank(title)), total);
    }
    // Returned even when no total line was added, so the caller can reckon with it either way.
    return total;
  }

  PeriodFigures list_adjustments(std::span<const Adjustment> adjustments) {
    add(Kind::Blank);
    PeriodFigures total;
    for (const Adjustment& line : adjustments) {
      const PeriodFigures amounts = sum(line.accounts, line.figure);
      total += add(Kind::Caption, line.caption, line.sign == Minus ? -amounts : amounts);
    }
    return total;
  }

  // Goes through all the kept totals, whatever section they belong to, because adjustments draw on
  // balance sheet accounts that no section lists.
  PeriodFigures sum(AccountRange accounts, Figure figure) const {
    PeriodFigures total;
    for (const AcctMstrRec& rec : totals_) {
      if (accounts.contains(rec.account().account)) total += figure_of(rec, period_, figure);
    }
    return total;
  }

  // Returns the line's amounts, so that what is shown is what is reckoned with.
  PeriodFigures add(Kind kind, std::string_view caption = "", PeriodFigures amounts = {}) {
    lines_.push_back({kind, std::string(caption), amounts});
    return amounts;
  }

  std::vector<AcctMstrRec> totals_;
  int period_;
  // Only a reference, so the options must live until run has finished.
  const IncomeOptions& options_;
  std::vector<IncomeLine> lines_;
};

}  // namespace

// Balances run on through the year, so a period's amount is a difference: 120 after period 3 and
// 200 after period 4 give 80 for the period and 200 for the year. In period 1 nothing is taken
// off, and both figures are the same.
PeriodFigures posted_amounts(const AcctMstrRec& totals, int period) {
  const Money before = period == 1 ? Money() : totals.balance(period - 1);
  return {totals.balance(period) - before, totals.balance(period)};
}

PeriodFigures posted_quantities(const AcctMstrRec& totals, int period) {
  const Quantity before = period == 1 ? Quantity() : totals.quantity(period - 1);
  return {totals.quantity(period) - before, totals.quantity(period)};
}

// A dormant account has posted amounts of zero in both columns, so leaving it out changes no
// total. One that falls from 50 to 0 still gets its line for that period, with -50, and is dormant
// in the next.
bool dormant(const AcctMstrRec& totals, int period) {
  return totals.balance(period).zero() &&
         totals.balance(period == 1 ? kPeriods : period - 1).zero();
}

IncomeOptions IncomeOptions::of(const CommonBlock& block, const CompanyRec& company) {
  IncomeOptions options{block.cb_format_option, block.cb_basis_option, company.co_format_option,
                        company.co_basis_option};
  // Copies as many titles as the options hold, so the company record must have at least that many.
  std::copy_n(company.co_group_title.begin(), options.group_titles.size(),
              options.group_titles.begin());
  return options;
}

IncomeStatement income_statement(std::span<const AcctMstrRec> totals, int period,
                                 const IncomeOptions& options) {
  // The totals are copied and the captions are strings of their own, so the statement stays valid
  // after the totals and options are gone.
  return IncomeComputation(totals, period, options).run();
}

Money net_income_of_year(std::span<const AcctMstrRec> totals, const IncomeOptions& options) {
  // Builds the whole statement and drops its lines, so that this figure cannot drift from the
  // printed one. The options matter, since they decide which adjustments count.
  return income_statement(totals, kPeriods, options).net_income.year_to_date;
}

Money current_earnings(std::span<const AcctMstrRec> totals, int period) {
  using namespace account_plan;
  Money earnings;
  for (const AcctMstrRec& rec : totals) {
    const int account = rec.account().account;
    if (rec.mstr_enterprise != kWholeBusiness || !kBalanceSheet.contains(account)) continue;
    // Liabilities and capital have positive balances here and are taken off. Assets of 900,
    // liabilities of 500 and capital of 300 leave 100 as earned.
    earnings += kAssets.contains(account) ? rec.balance(period) : -rec.balance(period);
  }
  return earnings;
}

}  // namespace vorkel
