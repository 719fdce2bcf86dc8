// Loads the enterprises and their shares.

#include "standins/loader/csv_file.h"
#include "standins/loader/held_books.h"
#include "standins/loader/loads.h"

namespace vorkel::loader {
namespace {

// A percentage with two decimals reads like an amount, and its cents are the share.
int read_share(const Cell& cell) {
  const int64_t share = cell.amount().cents();
  if (share < 0 || share > kFullShare) cell.refuse("is not from 0 to 100 percent");
  return static_cast<int>(share);
}

int sum_of_shares(const EnterpriseTbl& table) {
  int sum = 0;
  for (const EnterpriseRec& entry : table) sum += entry.ent_share.value();
  return sum;
}

}  // namespace

Tally load_enterprises(const Request& request) {
  CsvFile csv(request.path, {{"number", "code", "name"}, {"share"}});
  HeldBooks books(request.alerts);
  books.hold({});
  // No station waits for anything while it holds this file, so it is safe to take within the step.
  EnterpriseTbl table = read_whole_file(request.alerts, enterprise_file());

  Tally tally;
  Place last_share = csv.place();
  while (csv.next_row()) {
    const int number = csv["number"].required().number(1, static_cast<int>(table.size()));
    EnterpriseRec& entry = table[static_cast<size_t>(number - 1)];
    tally.count(entry.ent_number != 0);
    entry.ent_number = number;
    csv["code"].required().store(entry.ent_code);
    csv["name"].required().store(entry.ent_name);
    entry.ent_share = read_share(csv["share"]);
    if (entry.ent_share != 0) last_share = csv.place();
    if (std::ranges::count(table, entry.ent_code, &EnterpriseRec::ent_code) > 1) {
      csv["code"].refuse("already belongs to another enterprise");
    }
  }
  // Only now, because a later row may lower the share that an earlier one took.
  if (sum_of_shares(table) > kFullShare) {
    last_share.refuse("the shares add up to more than 100 percent");
  }
  write_whole_file(request.alerts, enterprise_file(), table);
  return tally;
}

}  // namespace vorkel::loader
