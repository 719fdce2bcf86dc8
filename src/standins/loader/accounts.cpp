// Loads the chart of accounts and the opening balances.

#include <set>

#include "standins/loader/bank_balances.h"
#include "standins/loader/csv_file.h"
#include "standins/loader/held_books.h"
#include "standins/loader/loads.h"

namespace vorkel::loader {
namespace {

// The letters of the types that fit an account, the usual one first. The statements go by the
// number and the posting by the type, so the two must agree.
std::string_view fitting_types(int account) {
  using namespace account_plan;
  // An empty result means that no type fits. Both callers test for it: read_type to word its
  // refusal, copy_default_chart to pass over the slot.
  if (account < kBalanceSheet.first) return "";
  if (kCashAndBank.contains(account)) return "BA";
  if (kAssets.contains(account)) return "A";
  if (kLiabilities.contains(account)) return "LC";
  if (kCapital.contains(account)) return "CL";
  if (kIncome.contains(account)) return "R";
  // No statement shows the accounts above the plan, so accrual revaluations are offset there.
  return kIncomeAndExpense.contains(account) ? "E" : "C";
}

// A letter outside the six is refused by letter() first. After that the letter must be among those
// that fit the number, so "A" passes for an account in kCashAndBank, where "BA" fits, and "R" does
// not.
ChartType read_type(const Cell& cell, AccountKey key) {
  const char letter = cell.required().letter("ABCELR");
  const std::string_view fitting = fitting_types(key.account);
  if (fitting.find(letter) != fitting.npos) return ChartType{letter};

  // Joins the fitting letters for the message: "BA" gives "B", then "B or A".
  std::string takes;
  for (const char type : fitting) takes.append(takes.empty() ? "" : " or ").push_back(type);
  cell.refuse("does not fit account " + account_text(key) +
              (takes.empty() ? "; accounts begin at 01000" : ", which takes " + takes));
}

// Whether the same transactions give the same balances on accounts of both types.
bool count_alike(ChartType a, ChartType b) {
  // The direction alone is not enough, because a bank also keeps a stored balance, which
  // change_type must fill or clear.
  return grows_by_debit(a) == grows_by_debit(b) && (a == ChartType::Bank) == (b == ChartType::Bank);
}

// Changes the chart and the totals together while the books are held. Rows go through put and, if
// they have an opening, through set_opening; commit comes once, after the last row, because a
// refused row undoes the whole load.
class AccountsLoad {
 public:
  explicit AccountsLoad(FileAlerts& alerts) : alerts_(alerts) {
    // The chart and the totals are changed. The other three files are only read, to learn which
    // accounts are in use and what is not posted yet, and they may be missing.
    books_.hold({chart_.update(), totals_.update(), transactions_.input().or_missing(),
                 lines_.input().or_missing(), adjustment_lines_.input().or_missing()});
  }

  bool has(AccountKey key) { return chart_.read(ChartKey::of(key)).has_value(); }
  // The account as it stands, or a new one.
  ChartRec read(AccountKey key) { return chart_.read_or_new(ChartKey::of(key)); }

  void put(const ChartRec& account, const Place& place) {
    // Codes are unique across the chart. Finding the code on the same account is no clash, or else
    // an account could not be loaded a second time.
    const std::optional<ChartRec> owner = chart_.read_by(ChartRec::kByCode, account);
    if (owner && owner->account() != account.account()) {
      place.refuse("the code \"" + std::string(account.chart_code.trimmed()) +
                   "\" already belongs to account " + account_text(owner->account()));
    }
    // The old record must be read before the new one replaces it, since change_type depends on the
    // type that it had. It also tells the tally whether the account was replaced or added.
    const std::optional<ChartRec> old = chart_.read(account);
    if (old && !count_alike(old->chart_type, account.chart_type)) change_type(account, place);
    chart_.put(account);
    tally_.count(old.has_value());
  }

  void set_opening(const ChartRec& account, const Cell& cell) {
    const AccountKey key = account.account();
    const MstrKey whole = MstrKey::of(kWholeBusiness, key);
    // An unchanged opening passes before any of the checks. So the same file can be loaded again
    // after a posting, and an income account may say 0 where its opening is zero.
    if (cell.amount() == totals_.read_or_new(whole).balance(0)) return;
    if (!account_plan::kBalanceSheet.contains(key.account)) {
      cell.refuse("is given for an account that is not on the balance sheet");
    }
    if (!books_.company().new_books()) {
      cell.refuse("cannot be changed after the first posting or close; leave the column empty");
    }
    AcctMstrRec totals = with_opening(whole, cell.amount(), cell);
    // The stored balance builds on the last period's balance, so it is worked out after
    // with_opening has moved the periods. It is set on the whole-business record alone.
    if (account.chart_type == ChartType::Bank && !bank_balances().set_stored_balance(totals)) {
      cell.refuse("is too large");
    }
    totals_.put(totals);
    // An opening belongs to no enterprise, so it goes into that record as well as into the one for
    // the whole business.
    totals_.put(with_opening(MstrKey::of(kNoEnterprise, key), cell.amount(), cell));
  }

  Tally commit() {
    books_.commit();
    return tally_;
  }

 private:
  // Transfers were checked to offset, and stored balances were kept, by the type that the account
  // had. So it can count differently only in a year that has not used it.
  void change_type(const ChartRec& account, const Place& place) {
    // Void transactions count as use too, because used_accounts does not look at trans_void.
    if (used_accounts().contains(account.account())) {
      place.refuse("account " + account_text(account.account()) +
                   " has transactions this year and cannot take the type " +
                   static_cast<char>(account.chart_type));
    }
    // Without a totals record there is no stored balance to convert. Otherwise a new bank starts
    // from its opening, which is its whole balance as nothing has moved this year, and an account
    // that is no longer a bank gets zero.
    std::optional<AcctMstrRec> whole = totals_.read(MstrKey::of(kWholeBusiness, account.account()));
    if (!whole) return;
    whole->mstr_stored_bal = account.chart_type == ChartType::Bank
                                 ? whole->mstr_period[0].mstr_balance
                                 : PackedMoney<6>();
    totals_.rewrite(*whole);
  }

  // Reads three files from end to end, so it waits until a type change needs the answer. The set
  // can then be kept, because the load does not write to those files.
  const std::set<AccountKey>& used_accounts() {
    if (used_accounts_) return *used_accounts_;
    std::set<AccountKey>& used = used_accounts_.emplace();
    for_each_record(transactions_, [&](const TransRec& trans) {
      used.insert({trans.cash_account(), trans.dist_account()});
    });
    for (DataFile<TransTblRec>* file : {&lines_, &adjustment_lines_}) {
      for_each_record(*file, [&](const TransTblRec& line) { used.insert(line.account()); });
    }
    return used;
  }

  // Built at the first bank opening and reused for later ones; the files that it sums up stay as
  // they are throughout the load.
  BankBalances& bank_balances() {
    if (!balances_) balances_.emplace(books_.company(), transactions_, lines_, adjustment_lines_);
    return *balances_;
  }

  // Balances are cumulative, so every period moves with the opening.
  AcctMstrRec with_opening(const MstrKey& key, Money opening, const Cell& cell) {
    AcctMstrRec rec = totals_.read_or_new(key);
    // Moving an opening from 100.00 to 150.00 gives a change of 50.00, and a later period at
    // 130.00 becomes 180.00.
    const Money change = opening - rec.balance(0);
    for (MstrPeriod& period : rec.mstr_period) {
      if (!period.mstr_balance.add(change)) cell.refuse("is too large");
    }
    return rec;
  }

  FileAlerts& alerts_;
  // The order of these members matters: books_ needs alerts_, and the files below take their year
  // from books_.
  HeldBooks books_{alerts_};
  DataFile<ChartRec> chart_{alerts_, chart_file()};
  DataFile<AcctMstrRec> totals_{alerts_, acct_mstr(books_.year())};
  DataFile<TransRec> transactions_{alerts_, trans_file(books_.year())};
  DataFile<TransTblRec> lines_{alerts_, trans_tbl(books_.year())};
  DataFile<TransTblRec> adjustment_lines_{alerts_, year_end_trans_tbl(books_.year())};
  std::optional<std::set<AccountKey>> used_accounts_;
  std::optional<BankBalances> balances_;
  Tally tally_;
};

}  // namespace

Tally load_accounts(const Request& request) {
  CsvFile csv(request.path, {{"account", "code", "name", "type"}, {"unit", "spread", "opening"}});
  AccountsLoad load(request.alerts);
  while (csv.next_row()) {
    // Starting from the stored record keeps whatever the columns do not cover. An absent unit or
    // spread column reads as an empty cell, however, so it blanks the unit and turns the flag off.
    ChartRec account = load.read(csv["account"].required().account());
    csv["code"].required().store(account.chart_code);
    csv["name"].required().store(account.chart_name);
    csv["unit"].store(account.chart_unit);
    account.chart_type = read_type(csv["type"], account.account());
    account.chart_spread_flag = csv["spread"].flag();
    // The account goes in before its opening, so that a change of type is settled before
    // set_opening works on the same totals record.
    load.put(account, csv.place());
    // Empty and 0 differ here: an empty cell leaves the opening alone, while 0 sets it to zero.
    if (!csv["opening"].empty()) load.set_opening(account, csv["opening"]);
  }
  return load.commit();
}

Tally copy_default_chart(FileAlerts& alerts, int chart) {
  const FileId<DefaultChartRec> file = default_chart_file(chart);
  const DefaultChartRec slots = read_whole_file(alerts, file);
  AccountsLoad load(alerts);
  for (const DcSlot& slot : slots) {
    // The first slot without an account ends the chart, and slots behind it are not read.
    if (slot.dc_account == 0) break;
    const AccountKey key{slot.dc_account.value()};
    const std::string_view types = fitting_types(key.account);
    // Accounts that exist already keep their name and type, so copying a chart adds only what is
    // missing.
    if (types.empty() || load.has(key)) continue;
    ChartRec account{ChartKey::of(key)};
    account.chart_code = account.chart_account.view();
    account.chart_name = slot.dc_name;
    // The slots give no type, so the usual one for the number is taken, which fitting_types puts
    // first.
    account.chart_type = ChartType{types.front()};
    load.put(account, {file.path});
  }
  return load.commit();
}

}  // namespace vorkel::loader
