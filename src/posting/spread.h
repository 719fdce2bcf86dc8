#pragma once

#include <vector>

#include "common/master_recs.h"

namespace vorkel::posting {

// What one enterprise receives of a distribution item.
struct Share {
  int enterprise = kNoEnterprise;
  Text<6> ent_code;
  Money amount;
  Quantity quantity;
};

// Divides an item among the enterprises. The shares always add up to the item.
//
// An item that names an enterprise goes to it, known or not. One that names none stays under
// enterprise 0, unless its account is marked for spreading; with a zero amount it has no share.
std::vector<Share> shares_of(Money amount, Quantity quantity, int enterprise,
                             const ChartRec& account, const EnterpriseTbl& enterprises);

}  // namespace vorkel::posting
