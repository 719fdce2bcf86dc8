/*
 * Reads the transactions of one period in file order and hands their items to the printer and to
 * the posting sums. An item comes either from the transaction itself or from its lines, and is
 * divided into shares once, so that the list and the totals rest on the same figures. After the
 * last transaction the sums are finished, and the outcome decides whether the closing lines are
 * printed and what the caller is told.
 */
#include "posting/transaction_list.h"

namespace vorkel::posting {
namespace {

DetailHeading with_run_title(DetailHeading heading, PrintOption option) {
  heading.subject.put(1, option == PrintOption::Final ? "FINAL PRINT" : "PRELIMINARY PRINT");
  return heading;
}

}  // namespace

ListFiles::ListFiles(FileAlerts& alerts, int year, const FileId<TransRec>& trans_id,
                     const FileId<TransTblRec>& lines_id)
    : enterprises(read_whole_file(alerts, enterprise_file())),
      transactions(alerts, trans_id),
      lines(alerts, lines_id),
      chart(alerts, chart_file()),
      account_totals(alerts, acct_mstr(year)),
      payee_totals(alerts, vent_mstr(year)) {}

TransactionList::TransactionList(Console& console, ListFiles& files, Report::Form form,
                                 const DetailHeading& heading, int period, PrintOption option)
    : files_(files),
      period_(period),
      printer_(console, form, with_run_title(heading, option),
               option == PrintOption::Final ? kForTheRecord : platform::Delivery()),
      posting_(files.account_totals, files.payee_totals, period, option) {}

bool TransactionList::run() {
  files_.transactions.start({period_});
  while (const std::optional<TransRec> trans = files_.transactions.read_next()) {
    // Stopping at the first transaction of another period relies on the file being read in the
    // order of the periods.
    if (trans->trans_period != period_) break;
    process_transaction(*trans);
  }
  const bool posted = posting_.finish();
  if (posted) printer_.print_closing_lines();
  // Runs after a refusal too, so that the printer is closed either way.
  printer_.finish();
  return posted;
}

void TransactionList::process_transaction(const TransRec& trans) {
  printer_.begin_transaction(trans, chart_rec(trans.cash_account()).chart_name);
  // The transaction is announced before this test because the void line still shows its number and
  // date. Nothing of it is posted.
  if (trans.trans_void) return printer_.print_void();

  if (trans.trans_type == TransType::NonCash) {
    process_lines(trans, LineSeries::TakeFrom, "FROM");
    process_lines(trans, LineSeries::ApplyTo, "TO");
    return;
  }
  files_.transactions.require_sound(trans.trans_amount, trans.trans_dist_acct);
  // The bank side is posted once with the whole amount, however many lines divide the other side.
  posting_.post_cash_side(trans);
  // Account 0 means that the transaction is split, and its accounts stand in the lines.
  if (trans.trans_dist_acct == 0) return process_lines(trans, LineSeries::Split, trans.trans_name);
  // Only lines post a quantity.
  process_item(trans, {.name = trans.trans_name,
                       .account = trans.dist_account(),
                       .enterprise = trans.trans_enterprise.value(),
                       .purpose = trans.trans_purpose,
                       .amount = trans.trans_amount.value()});
}

void TransactionList::process_lines(const TransRec& trans, LineSeries series,
                                    std::string_view name) {
  const std::vector<TransTblRec> lines = read_lines(files_.lines, trans, series);
  for (const TransTblRec& line : lines) {
    files_.lines.require_sound(line.tbl_amount, line.tbl_quantity, line.tbl_account);
    // The last line of each series is flagged, so both sides of a non-cash transaction may have
    // one. The printer does not look at the flag for those.
    process_item(trans, {.name = name,
                         .account = line.account(),
                         .enterprise = line.tbl_enterprise.value(),
                         .purpose = line.tbl_purpose,
                         .quantity = line.tbl_quantity.value(),
                         .amount = line.tbl_amount.value(),
                         .last_of_transaction = &line == &lines.back()});
  }
}

void TransactionList::process_item(const TransRec& trans, const ListItem& item) {
  const ChartRec& account = chart_rec(item.account);
  // The shares carry the posting sign, while the item keeps its amount as stored. The printer
  // needs both to tell which lines post opposite.
  const std::vector<Share> shares =
      shares_of(posting_amount(trans.trans_type, account.chart_type, item.amount), item.quantity,
                item.enterprise, account, files_.enterprises);
  printer_.print_item(item, account, shares);
  for (const Share& share : shares) posting_.post_share(trans, item.account, share);
}

const ChartRec& TransactionList::chart_rec(AccountKey account) {
  auto known = accounts_read_.find(account.number());
  // An account is read from the chart once in a run. The references handed out stay valid as the
  // map grows, because inserting does not move its elements.
  if (known == accounts_read_.end()) {
    known = accounts_read_.emplace(account.number(), read_chart_rec(files_.chart, account)).first;
  }
  return known->second;
}

}  // namespace vorkel::posting
