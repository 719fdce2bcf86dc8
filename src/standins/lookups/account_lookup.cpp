// VRK1035P: returns an account of the chart, or account 00000 when nothing was chosen.

#include "common/data_files.h"
#include "common/picture.h"
#include "common/program.h"
#include "standins/lookups/lookup_window.h"

namespace vorkel {
namespace {

class AccountLookup {
 public:
  AccountLookup(CommonBlock& block, CompanyRec&, ChartRec& chart)
      : block_(block), chart_(chart), console_(block) {}

  void run() {
    const std::vector<ChartRec> accounts = read_accounts();
    // The index one past the end stands for "nothing chosen": a cancelled list and a return of an
    // unlisted account both arrive here as accounts.size(). With 40 accounts, 39 copies the last
    // one and 40 puts a default record in the caller's area.
    const size_t chosen = choose(accounts).value_or(accounts.size());
    chart_ = chosen < accounts.size() ? accounts[chosen] : ChartRec();
  }

 private:
  std::vector<ChartRec> read_accounts() {
    DataFile file(console_, chart_file());
    const Step step(console_, {file.input()});
    std::vector<ChartRec> accounts;
    while (const auto account = file.read_next()) {
      // A call of class Bank sees bank accounts alone, in return mode too, so an account of
      // another type is then not found.
      if (block_.call_class != CallClass::Bank || account->chart_type == ChartType::Bank) {
        accounts.push_back(*account);
      }
    }
    return accounts;
  }

  std::optional<size_t> choose(const std::vector<ChartRec>& accounts) const {
    if (block_.call_mode == CallMode::Return) {
      return std::ranges::find(accounts, chart_.account(), &ChartRec::account) - accounts.begin();
    }
    LookupList list{"[ ACCOUNTS ]"};
    // Items go in unfiltered and in the order of the accounts, because run() uses the chosen list
    // index as an index into that vector.
    for (const ChartRec& account : accounts) {
      list.items.push_back({std::string(account.chart_code), std::string(account.chart_name),
                            edit("99999-999  ", account.account().number()) +
                                static_cast<char>(account.chart_type)});
    }
    return list.choose_by_code(block_, chart_.chart_code);
  }

  const CommonBlock& block_;
  ChartRec& chart_;
  Console console_;
};

}  // namespace

extern "C" bool vorkel_entry(const CallAreas& areas) {
  return run_plug_in<AccountLookup, CommonBlock, CompanyRec, ChartRec>(areas);
}

}  // namespace vorkel
