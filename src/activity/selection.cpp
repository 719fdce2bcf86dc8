/*
 * Breaks a transaction into the items that it posts and keeps those that one report lists.
 * read_distribution() builds the items, a select function for each report filters them and reduces
 * voided ones, and posted_amount() gives an item its sign when it is printed. The kind set at the
 * start has to stay with the item throughout, since the sign, the listed name and the end of a
 * series depend on it.
 */
#include "activity/selection.h"

namespace vorkel::activity {
namespace {

// The accounts whose movements count as capital receipts and expenditures.
constexpr AccountRange kCapitalRanges[] = {{1400, 1499}, {1620, 1629}, {2600, 2649}, {2700, 2719}};

bool capital_account_test(AccountKey key) {
  return std::ranges::any_of(kCapitalRanges,
                             [&](AccountRange range) { return range.contains(key.account); });
}

bool non_cash(const TransRec& trans) { return trans.trans_type == TransType::NonCash; }
// A distribution account of zero marks a split, but not for a transfer, whose accounts are all in
// its lines.
bool split(const TransRec& trans) { return !non_cash(trans) && trans.trans_dist_acct == 0; }

ListedItem whole_amount(ItemKind kind, const Packed<5>& account, const TransRec& trans) {
  return {kind, account, trans.trans_purpose, trans.trans_amount};
}

ListedItem voided(const ListedItem& item) {
  // The stored amount is left behind here, so it does not reach the running total.
  return {ItemKind::Voided, item.account_number, kVoidedTransaction};
}

// A voided transaction takes one line, however many of its items were selected.
ListedItems one_line_if_voided(const TransRec& trans, ListedItems items) {
  // front() needs at least one item, so a transaction with none selected stays empty and is not
  // listed at all.
  if (trans.trans_void && !items.empty()) items = {voided(items.front())};
  return items;
}

}  // namespace

Money ListedItem::posted_amount(TransType transaction, ChartType account_type) const {
  return kind == ItemKind::CashSide ? cash_side_amount(transaction, amount.value())
                                    : posting_amount(transaction, account_type, amount.value());
}

ListedItems read_distribution(DataFile<TransTblRec>& lines, const TransRec& trans) {
  ListedItems items;
  const auto add_series = [&](LineSeries series, ItemKind kind) {
    for (const TransTblRec& line : read_lines(lines, trans, series)) {
      items.push_back({kind, line.tbl_account, line.tbl_purpose, line.tbl_amount});
    }
  };
  // Each side is added as one unbroken run, because SortFile::write() ends a series where the kind
  // changes.
  if (non_cash(trans)) {
    add_series(LineSeries::TakeFrom, ItemKind::TakeFrom);
    add_series(LineSeries::ApplyTo, ItemKind::ApplyTo);
  } else if (split(trans)) {
    add_series(LineSeries::Split, ItemKind::SplitLine);
  } else {
    items.push_back(whole_amount(ItemKind::Whole, trans.trans_dist_acct, trans));
  }
  return items;
}

ListedItems select_for_account(const TransRec& trans, ListedItems items, const ChartRec& account) {
  const AccountKey key = account.account();
  std::erase_if(items, [&](const ListedItem& item) { return item.account() != key; });
  if (account.chart_type != ChartType::Bank) {
    // A voided split vanishes from the accounts it was distributed to, while its bank account
    // still gets one voided line through the cash side below.
    if (trans.trans_void && split(trans)) return {};
  } else if (non_cash(trans)) {
    // A bank account's report describes a transfer by its own purpose, not by its lines'.
    for (ListedItem& item : items) item.purpose = trans.trans_purpose;
  } else if (trans.cash_account() == key) {
    // The cash side is not part of the distribution, so it is added after the filter. Being first,
    // it is also the item that a voided transaction's single line is made from.
    items.insert(items.begin(), whole_amount(ItemKind::CashSide, trans.trans_cash_acct, trans));
  }
  return one_line_if_voided(trans, std::move(items));
}

ListedItems select_for_capital(const TransRec& trans, ListedItems items) {
  if (trans.trans_void && split(trans)) return {};
  std::erase_if(items,
                [](const ListedItem& item) { return !capital_account_test(item.account()); });
  return one_line_if_voided(trans, std::move(items));
}

ListedItems select_for_payee(const TransRec& trans, ListedItems items) {
  if (!trans.trans_void) return items;
  if (split(trans)) return {};
  // Every item keeps its own voided line here, because the payee report groups by account: a
  // voided transfer over three accounts shows one in each group.
  std::ranges::transform(items, items.begin(), voided);
  return items;
}

}  // namespace vorkel::activity
