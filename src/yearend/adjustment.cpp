/*
 * Edits the lines of an adjustment table and checks that both sides together may be saved.
 */
#include "yearend/adjustment.h"

#include <algorithm>

namespace vorkel::yearend {
namespace {

bool has_amount_without_account(const AdjTbl& table) {
  return std::ranges::any_of(
      table, [](const AdjLine& line) { return line.used() && line.adj_account.none(); });
}

}  // namespace

void delete_adj_line(AdjTbl& table, int line) {
  std::shift_left(table.begin() + line, table.end(), 1);
  // Shifting leaves the last place with its old or moved-from contents, so it must be cleared.
  table.back() = {};
}

std::vector<std::string_view> check_offset(const Adjustment& adjustment) {
  OffsetCheck check;
  for (const AdjLine& line : adjustment.take_from_tbl) {
    check.take_from(line.adj_type, line.adj_amount.value());
  }
  for (const AdjLine& line : adjustment.apply_to_tbl) {
    check.apply_to(line.adj_type, line.adj_amount.value());
  }

  std::vector<std::string_view> faults;
  // Lines with a zero amount need no account. One message covers both an empty adjustment and an
  // amount without an account, and the offset fault may follow it.
  if (check.empty() || has_amount_without_account(adjustment.take_from_tbl) ||
      has_amount_without_account(adjustment.apply_to_tbl)) {
    faults.push_back("NO ACCOUNTS DEFINED");
  }
  if (!check.offsets()) faults.push_back("ACCOUNTS DO NOT OFFSET");
  return faults;
}

}  // namespace vorkel::yearend
