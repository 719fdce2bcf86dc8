#include "posting/spread.h"

namespace vorkel::posting {
namespace {

Text<6> find_ent_code(int enterprise, const EnterpriseTbl& enterprises) {
  for (const EnterpriseRec& entry : enterprises) {
    if (entry.ent_number == enterprise) return entry.ent_code;
  }
  return "??????";
}

// Each enterprise gets its percentage without the fraction of a cent, and the one that completes
// 100 percent takes what is left. If none does, the rest stays under enterprise 0.
std::vector<Share> spread(Money amount, Quantity quantity, const EnterpriseTbl& enterprises) {
  std::vector<Share> shares;
  Share rest = {.amount = amount, .quantity = quantity};
  int share_sum = 0;
  for (const EnterpriseRec& entry : enterprises) {
    const int share = entry.ent_share.value();
    if (share == 0) continue;
    share_sum += share;
    if (share_sum == kFullShare) {
      rest.enterprise = entry.ent_number.value();
      rest.ent_code = entry.ent_code;
      break;
    }
    shares.push_back({entry.ent_number.value(), entry.ent_code, amount.portion(share, kFullShare),
                      quantity.portion(share, kFullShare)});
    rest.amount -= shares.back().amount;
    rest.quantity -= shares.back().quantity;
    if (rest.amount.zero()) break;
  }
  shares.push_back(rest);
  return shares;
}

}  // namespace

std::vector<Share> shares_of(Money amount, Quantity quantity, int enterprise,
                             const ChartRec& account, const EnterpriseTbl& enterprises) {
  if (enterprise != kNoEnterprise) {
    return {{enterprise, find_ent_code(enterprise, enterprises), amount, quantity}};
  }
  if (amount.zero()) return {};
  if (account.chart_spread_flag) return spread(amount, quantity, enterprises);
  return {{.amount = amount, .quantity = quantity}};
}

}  // namespace vorkel::posting
