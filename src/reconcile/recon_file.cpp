#include "reconcile/recon_file.h"

namespace vorkel::reconcile {

FileId<ReconRec> recon_file() {
  return {.path = "VRK5010D.DAT", .shown_name = "VRK5010D", .shared = true};
}

Money outstanding_total(const std::vector<ReconRec>& items, ListType list) {
  Money total;
  for (const ReconRec& item : items) {
    const Money amount = item.recon_amount.value();
    if (item.recon_type == trans_type_of(list)) total += amount;
    if (item.transfer() && as_counted_in(list, amount).positive()) total += amount.abs();
  }
  return total;
}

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
    if (item->recon_account != bank_.number()) break;
    items.push_back(*item);
  }
  return items;
}

bool OutstandingItems::contains(const ReconKey& key) {
  const Step step(alerts_, {file_.input()});
  return file_.read(key).has_value();
}

void OutstandingItems::mark(const ReconRec& item) {
  const Step step(alerts_, {file_.update()});
  (void)file_.try_write(item);
}

void OutstandingItems::unmark(const ReconKey& key) {
  const Step step(alerts_, {file_.update()});
  file_.erase(key);
}

}  // namespace vorkel::reconcile
