/*
 * Loads the sample farm into empty books with its own script, then reads the data files directly
 * to check that the figures agree with each other. The fixture repeats the load for each test. One
 * test adds up opening balances and enterprise shares; the other replays the year's transactions
 * against checking, day by day.
 */
#include "support/station.h"

namespace vorkel {
namespace {

class SampleFarm : public testing::Test {
 protected:
  void SetUp() override {
    // The date and examiner file set here must leave no trace: the first test expects year 26 and
    // finds neither a master file for year 31 nor REAL.DAT.
    Station station(books, {{VORKEL_SOURCE_DIR "/sample/load", VORKEL_BIN_DIR "/vorkel-load"},
                            {{"VORKEL_DATE", "2031-07-04"}, {"VORKEL_EXAMINERS", "REAL.DAT"}}});
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a failed load isn't
    // followed by misleading errors about missing records.
    ASSERT_EQ(station.exit_status(), 0) << station.output();
  }

  const Books books{Books::Start::Empty};
};

TEST_F(SampleFarm, OpensInBalanceIn2026WhateverTheStationsSettings) {
  EXPECT_EQ(books.company().working_year(), 26);
  EXPECT_EQ(books.company().working_period(), 1);
  EXPECT_FALSE(books.has_file("VRKMS31D.DAT") || books.has_file("REAL.DAT"));
  EXPECT_EQ(books.all(examiner_file()).size(), 2);

  Money debits, credits;
  for (const ChartRec& account : books.all(chart_file())) {
    const Money opening = books.totals(account.account()).balance(0);
    (grows_by_debit(account.chart_type) ? debits : credits) += opening;
  }
  EXPECT_EQ(debits, 1'383'250_m);
  EXPECT_EQ(credits, debits);

  int shares = 0;
  for (const EnterpriseRec& entry : read_whole_file(books.enter(), enterprise_file())) {
    shares += entry.ent_share.value();
  }
  EXPECT_EQ(shares, kFullShare);
}

TEST_F(SampleFarm, NeverOverdrawsCheckingAndLeavesTheNextChequeFree) {
  constexpr AccountKey kChecking{1050};
  const AcctMstrRec totals = books.totals(kChecking);
  const std::vector<TransTblRec> lines = books.all(trans_tbl(26));
  // The map sorts by yymmdd, so the later loop meets the days in order whatever the order in the
  // file. Changes within a day are netted: from 100, a payment of 150 and a deposit of 200 on one
  // day pass at 150.
  std::map<int, Money> change_by_day;
  for (const TransRec& trans : books.all(trans_file(26))) {
    Money& change = change_by_day[trans.date().yymmdd()];
    if (trans.cash_account() == kChecking) {
      change += cash_side_amount(trans.trans_type, trans.trans_amount.value());
      EXPECT_LE(trans.trans_number.value(), totals.mstr_last_check.value());
    }
    // Checking can also be on the other side of a transaction, in its distribution lines, so both
    // sides must be counted.
    for (const TransTblRec& line : lines) {
      if (line.tbl_trans_key == trans.key() && line.account() == kChecking) {
        change += posting_amount(trans.trans_type, ChartType::Bank, line.tbl_amount.value());
      }
    }
  }

  Money balance = totals.balance(0);
  for (const auto& [day, change] : change_by_day) {
    balance += change;
    EXPECT_TRUE(balance.positive()) << day;
  }
  EXPECT_EQ(totals.mstr_stored_bal.value(), balance);
}

}  // namespace
}  // namespace vorkel
