/*
 * Keeps the marks of one bank account in a file that stations share, and decides what counts as a
 * deposit or as a draft. Lists and totals are built from a fresh read, so nothing is held between
 * calls.
 */
#include "reconcile/recon_file.h"

namespace vorkel::reconcile {
namespace {

// A transfer of 50.00 counts as a deposit, one of -50.00 as a draft, and one of zero as neither.
bool counts_in(ListType list, const ReconRec& item) {
  return item.transfer() ? as_counted_in(list, item.recon_amount.value()).positive()
                         : item.recon_type == trans_type_of(list);
}

// The key alone does not tell: a number may come again in another period or year.
bool same_item(const std::optional<ReconRec>& stored, const ReconRec& item) {
  return stored && stored->recon_year == item.recon_year &&
         stored->recon_period == item.recon_period;
}

}  // namespace

bool OutstandingItems::file_present() {
  const Step step(alerts_, {file_.input().or_missing()});
  return file_.present();
}

void OutstandingItems::create_file() {
  const Step step(alerts_, {file_.update().or_missing()});
  if (!file_.present()) file_.create();
}

std::optional<std::vector<ReconRec>> OutstandingItems::read_from(ListType list) {
  const Step step(alerts_, {file_.input()});
  if (!file_.start({bank_.number(), trans_type_of(list), 0})) return std::nullopt;
  std::vector<ReconRec> items;
  while (const auto item = file_.read_next()) {
    // Only a change of account ends the list. Items of types that sort later come along, and the
    // callers filter them.
    if (item->recon_account != bank_.number()) break;
    items.push_back(*item);
  }
  return items;
}

std::vector<ReconRec> OutstandingItems::counted_in(ListType list) {
  std::vector<ReconRec> items = read_from(list).value_or(std::vector<ReconRec>());
  std::erase_if(items, [&](const ReconRec& item) { return !counts_in(list, item); });
  return items;
}

Money OutstandingItems::total(ListType list) {
  Money total;
  for (const ReconRec& item : counted_in(list)) {
    const Money amount = item.recon_amount.value();
    // On the drafts list a cheque of 100.00 and a transfer of -50.00 make 150.00.
    total += item.transfer() ? as_counted_in(list, amount) : amount;
  }
  return total;
}

bool OutstandingItems::contains(const ReconRec& item) {
  const Step step(alerts_, {file_.input()});
  return same_item(file_.read(item), item);
}

bool OutstandingItems::mark(const ReconRec& item) {
  const Step step(alerts_, {file_.update()});
  // When the write is refused, the stored record decides: the same item counts as marked, whoever
  // wrote it.
  return file_.try_write(item) || same_item(file_.read(item), item);
}

void OutstandingItems::unmark(const ReconRec& item) {
  const Step step(alerts_, {file_.update()});
  // The record under this key may be the mark of another year's item, which has to stay.
  if (same_item(file_.read(item), item)) file_.erase(item);
}

}  // namespace vorkel::reconcile
