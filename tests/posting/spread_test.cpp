#include "posting/spread.h"

#include "support/books.h"

namespace vorkel::posting {
namespace {

TEST(Spread, SharesAlwaysAddUpToTheItem) {
  using Received = std::vector<std::tuple<int, Money, Quantity>>;
  const struct {
    std::vector<int> shares;
    Money amount;
    Quantity quantity;
    Received expected;
  } kCases[] = {
      {{3333, 3333, 3334}, 10_m, 1_m, {{1, 3.33_m, .33_m}, {2, 3.33_m, .33_m}, {3, 3.34_m, .34_m}}},
      {{3333, 0, 6667}, -10_m, 1_m, {{1, -3.33_m, .33_m}, {3, -6.67_m, .67_m}}},
      {{6000, 4000, 1000}, 100_m, 0_m, {{1, 60_m, 0_m}, {2, 40_m, 0_m}}},
      {{5000, 4999}, 100_m, 10_m, {{1, 50_m, 5_m}, {2, 49.99_m, 4.99_m}, {0, .01_m, .01_m}}},
      {{6000, 6000}, 100_m, 0_m, {{1, 60_m, 0_m}, {2, 60_m, 0_m}, {0, -20_m, 0_m}}},
      {{}, 100_m, 3_m, {{0, 100_m, 3_m}}},
      {{10000}, 0_m, 3_m, {}},
  };
  for (const auto& test : kCases) {
    EnterpriseTbl enterprises;
    for (int n = 0; n < std::ssize(test.shares); ++n)
      enterprises[n] = {"", "", n + 1, test.shares[n]};
    ChartRec account;
    account.chart_spread_flag = true;
    Received received;
    for (const Share& share : shares_of(test.amount, test.quantity, 0, account, enterprises)) {
      received.emplace_back(share.enterprise, share.amount, share.quantity);
    }
    EXPECT_EQ(received, test.expected);
  }
}

}  // namespace
}  // namespace vorkel::posting
