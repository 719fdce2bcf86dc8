// Account totals written as a few figures, and a statement printed as an operator would.
#pragma once

#include "support/station.h"

namespace vorkel {

inline constexpr char kIncomeStatement = 'H';
inline constexpr char kBalanceSheet = 'I';
inline constexpr char kBudgetPerformance = 'J';
inline constexpr char kManagementSummary = 'K';
inline constexpr char kCashFlow = 'L';

using Lines = std::vector<std::string>;

struct Totals {
  // From the opening on; the last figure stands for the rest of the year.
  std::vector<Money> balances = {0_m};
  std::vector<Quantity> quantities = {0_m};
  std::vector<Money> budgets;  // from period 1 on
  int enterprise = kWholeBusiness;
};

inline AcctMstrRec totals_of(AccountKey account, const Totals& totals) {
  AcctMstrRec rec{MstrKey::of(totals.enterprise, account)};
  for (size_t entry = 0; entry <= kPeriods; ++entry) {
    MstrPeriod& period = rec.mstr_period[entry];
    period.mstr_balance = stored(totals.balances[std::min(entry, totals.balances.size() - 1)]);
    period.mstr_quantity = stored(totals.quantities[std::min(entry, totals.quantities.size() - 1)]);
    if (entry >= 1 && entry <= totals.budgets.size()) {
      period.mstr_budget = stored(totals.budgets[entry - 1]);
    }
  }
  return rec;
}

inline void add_account(const Books& books, AccountKey account, std::string_view name,
                        const Totals& totals, std::string_view unit = "") {
  books.put(chart_file(), {{ChartKey::of(account), std::to_string(account.account), name, unit}});
  books.put(acct_mstr(Books::kYear), {totals_of(account, totals)});
}

// Accounts "ITEM 1", "ITEM 2" and so on from `first`, each with 10.00 posted in period 1.
inline void add_items(const Books& books, int first, int count) {
  std::vector<ChartRec> chart;
  std::vector<AcctMstrRec> totals;
  for (int n = 0; n < count; ++n) {
    const AccountKey key{first + n};
    chart.push_back(
        {ChartKey::of(key), std::to_string(key.account), "ITEM " + std::to_string(n + 1)});
    totals.push_back(totals_of(key, {{0_m, 10_m}}));
  }
  books.put(chart_file(), chart);
  books.put(acct_mstr(Books::kYear), totals);
}

inline Printout printed(const Books& books, char menu_letter, const Station::Keys& keys = {Key::F7},
                        const Environment& environment = {}) {
  Station station(books, menu_letter, environment);
  EXPECT_TRUE(station.shows("[ PRINT CHOICES ]"));
  station.keys(keys);
  EXPECT_TRUE(station.shows_menu());
  return books.last_printout();
}

// A page without the three lines that head every statement.
inline Lines body_of(const Printout& printout, size_t page = 0) {
  if (page >= printout.pages.size() || printout.pages[page].size() < 3) return {};
  return {printout.pages[page].begin() + 3, printout.pages[page].end()};
}

// For `columns`: a text that ends in the given column.
inline std::pair<int, std::string> ending(int column, const std::string& text) {
  return {column + 1 - static_cast<int>(text.size()), text};
}

}  // namespace vorkel
