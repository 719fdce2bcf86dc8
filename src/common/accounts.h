// Accounts: their keys, their numbering plan, and which way an amount counts on them.
#pragma once

#include <compare>

#include "common/money.h"

namespace vorkel {

struct AccountKey {
  int account = 0;  // five digits
  int sub = 0;      // three digits

  // Transactions store the key as one number of eight digits.
  static constexpr AccountKey from_number(int number) {
    return {number / 1000 % 100000, number % 1000};
  }
  constexpr int number() const { return account * 1000 + sub; }
  constexpr bool none() const { return account == 0 && sub == 0; }

  constexpr auto operator<=>(const AccountKey&) const = default;
};

struct AccountRange {
  int first = 0;
  int last = 0;

  constexpr bool contains(int account) const { return account >= first && account <= last; }
};

namespace account_plan {

inline constexpr AccountRange kCashAndBank{0, 1100};
inline constexpr AccountRange kBalanceSheet{1000, 3999};
inline constexpr AccountRange kAssets{1000, 1999};
inline constexpr AccountRange kCurrentAssets{1000, 1299};
inline constexpr AccountRange kIntermediateAssets{1300, 1599};
inline constexpr AccountRange kFixedAssets{1600, 1699};
inline constexpr AccountRange kLiabilities{2000, 2999};
inline constexpr AccountRange kCurrentLiabilities{2000, 2599};
inline constexpr AccountRange kIntermediateLiabilities{2600, 2699};
inline constexpr AccountRange kLongTermLiabilities{2700, 2799};
inline constexpr AccountRange kCapital{3000, 3999};
inline constexpr int kRetainedEarnings = 3610;

inline constexpr AccountRange kIncomeAndExpense{4000, 5999};
inline constexpr AccountRange kIncome{4000, 4999};
// The four groups, in the order of their titles in the company record.
inline constexpr AccountRange kBusinessIncome{4000, 4799};
inline constexpr AccountRange kNonBusinessIncome{4800, 4999};
inline constexpr AccountRange kBusinessExpenses{5000, 5799};
inline constexpr AccountRange kOtherExpenditures{5800, 5999};
// Budgets and the cash flow set these apart from their groups.
inline constexpr AccountRange kCapitalReceipts{4600, 4799};
inline constexpr AccountRange kCapitalExpenses{5600, 5799};

}  // namespace account_plan

enum class ChartType : char {
  None = ' ',  // the account is not in the chart
  Asset = 'A',
  Bank = 'B',
  Capital = 'C',
  Expense = 'E',
  Liability = 'L',
  Revenue = 'R',
};

enum class TransType : char { None = ' ', Deposit = '1', Cheque = '2', NonCash = '5' };

// Every balance is kept positive in its natural direction: these accounts grow by a debit ...
constexpr bool grows_by_debit(ChartType type) {
  return type == ChartType::Asset || type == ChartType::Bank || type == ChartType::Expense;
}

// ... and these by a credit.
constexpr bool grows_by_credit(ChartType type) {
  return type == ChartType::Liability || type == ChartType::Revenue || type == ChartType::Capital;
}

// What a distribution item adds to its account. A cheque debits the account and a deposit credits
// it; the lines of a non-cash transaction carry their own signs.
constexpr Money posting_amount(TransType transaction, ChartType account, Money stored) {
  const bool opposite = (transaction == TransType::Cheque && grows_by_credit(account)) ||
                        (transaction == TransType::Deposit && grows_by_debit(account));
  return opposite ? -stored : stored;
}

// What a deposit or a cheque adds to its bank account.
constexpr Money cash_side_amount(TransType transaction, Money stored) {
  return transaction == TransType::Cheque ? -stored : stored;
}

// Adds up the lines of a non-cash transaction, with their amounts as entered. They offset when
// their debits equal their credits.
class OffsetCheck {
 public:
  constexpr void take_from(ChartType type, Money amount) {
    take_from_total_ += amount;
    offset_net_ += grows_by_debit(type) ? -amount : amount;
  }
  constexpr void apply_to(ChartType type, Money amount) {
    apply_to_total_ += amount;
    offset_net_ += grows_by_credit(type) ? -amount : amount;
  }

  constexpr bool empty() const { return take_from_total_.zero() && apply_to_total_.zero(); }
  constexpr bool offsets() const { return offset_net_.zero(); }
  constexpr Money offset_net() const { return offset_net_; }

 private:
  Money take_from_total_;
  Money apply_to_total_;
  Money offset_net_;
};

}  // namespace vorkel
