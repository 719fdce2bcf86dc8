// What each activity report lists of a transaction, and which way the amounts count.
#pragma once

#include <vector>

#include "common/data_files.h"

namespace vorkel::activity {

enum class ItemKind : char {
  CashSide,  // the whole amount, on the transaction's bank account
  Whole,     // the whole amount, on the one account that it is distributed to
  SplitLine,
  TakeFrom,
  ApplyTo,
  Voided,
};

// What a transaction does to one account. A report prints one line for each item.
struct ListedItem {
  ItemKind kind = ItemKind::Whole;
  Packed<5> account_number;
  Text<18> purpose;
  PackedMoney<6> amount;  // as stored, before any sign rule

  AccountKey account() const { return AccountKey::from_number(account_number.value()); }
  bool voided() const { return kind == ItemKind::Voided; }
  // What the posting adds to the item's account.
  Money posted_amount(TransType transaction, ChartType account_type) const;
};
using ListedItems = std::vector<ListedItem>;

// The items that the posting finds in the transaction, apart from its cash side.
ListedItems read_distribution(DataFile<TransTblRec>& lines, const TransRec& trans);

// Each takes the transaction's distribution, and returns the items of its report.
ListedItems select_for_account(const TransRec& trans, ListedItems items, const ChartRec& account);
ListedItems select_for_capital(const TransRec& trans, ListedItems items);
ListedItems select_for_payee(const TransRec& trans, ListedItems items);

}  // namespace vorkel::activity
