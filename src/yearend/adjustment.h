// A year-end adjustment while it is being entered, and the check that it must pass to be saved.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/company_rec.h"
#include "common/year_recs.h"

namespace vorkel::yearend {

struct AdjLine {
  Text<6> adj_acct_code;
  AccountKey adj_account;
  ChartType adj_type = ChartType::None;
  Text<6> adj_ent_code;
  int adj_enterprise = kNoEnterprise;
  Text<18> adj_description;
  PackedMoney<4> adj_quantity;
  PackedMoney<5> adj_amount;  // as entered, on either side

  // A line without an amount is not saved, whatever else it holds.
  bool used() const { return !adj_amount.value().zero(); }
};

using AdjTbl = std::array<AdjLine, kLinesInSeries>;

struct Adjustment {
  AdjTbl take_from_tbl;
  AdjTbl apply_to_tbl;
};

// The lines below it move up, and the last becomes empty. Lines count from 0.
void delete_adj_line(AdjTbl& table, int line);

// What is wrong with the adjustment, as messages in the order of showing; none if it may be saved.
std::vector<std::string_view> check_offset(const Adjustment& adjustment);

}  // namespace vorkel::yearend
