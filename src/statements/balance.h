// The arithmetic of the balance sheet.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/year_recs.h"

namespace vorkel::statements {

struct BalanceLine {
  enum class Kind {
    Heading,   // a section's title
    Account,   // has `account` in place of a caption
    Earnings,  // what makes capital equal to assets less liabilities
    SectionTotal,
    GrandTotal,
  };

  Kind kind = Kind::Heading;
  std::string caption;
  Money amount;
  AccountKey account;
};

// The balance sheet at the end of a fiscal period, from the whole business's totals in key order.
std::vector<BalanceLine> balance_sheet(std::span<const AcctMstrRec> totals, int period);

}  // namespace vorkel::statements
