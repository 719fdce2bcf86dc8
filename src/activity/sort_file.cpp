/*
 * Writes one sort record for each listed item, with a key that orders the records by the report's
 * group, then by date, type and number.
 */
#include "activity/sort_file.h"

namespace vorkel::activity {
namespace {

// The two sides of a transfer are named for what they are, and a voided transaction for nobody.
std::string_view listed_name(const TransRec& trans, ItemKind kind) {
  switch (kind) {
    case ItemKind::TakeFrom: return "FROM";
    case ItemKind::ApplyTo: return "TO";
    case ItemKind::Voided: return "";
    default: return trans.trans_name;
  }
}

}  // namespace

void SortFile::write(const TransRec& trans, const ListedItems& items) {
  const int count = static_cast<int>(items.size());
  for (int seq = 0; seq < count; ++seq) {
    const ListedItem& item = items[seq];
    // The item's place comes last in the key, so the lines of one transaction keep the order in
    // which they were selected.
    const SortKey key{group_of(trans, item),
                      trans.date().yymmdd(),
                      trans.trans_type,
                      trans.trans_number,
                      trans.trans_period,
                      trans.trans_cash_acct,
                      seq};
    // The count is tested first, so the item after the last is never touched. Kinds TakeFrom,
    // TakeFrom, ApplyTo give false, true, true.
    const bool ends_series = seq + 1 == count || items[seq + 1].kind != item.kind;
    file_.write({key, listed_name(trans, item.kind), item, ends_series});
  }
}

int SortFile::group_of(const TransRec& trans, const ListedItem& item) const {
  switch (grouping_) {
    // Going through unsigned char keeps the group number from being negative.
    case Grouping::ByType: return static_cast<unsigned char>(trans.trans_type);
    case Grouping::ByAccount: return item.account().number();
    default: return 0;
  }
}

}  // namespace vorkel::activity
