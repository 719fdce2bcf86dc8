// VRK4030T: the year-end close. It carries the balances into the next year's files, adds the net
// income to retained earnings and moves the company on a year. The closed year's files stay as they
// are.

#include "common/data_files.h"
#include "common/picture.h"
#include "common/print_choices.h"
#include "common/program.h"
#include "platform/ending.h"
#include "statements/income.h"
#include "yearend/closing_report.h"
#include "yearend/next_year.h"

namespace vorkel::yearend {
namespace {

// Why the year stays open. A warning holds it back only until it has been given: the operator may
// then close all the same.
struct Reason {
  std::string message;
  bool only_a_warning = false;
};
using Refusal = std::optional<Reason>;

// The files that decide whether a year may be closed, and those that its close creates.
struct ClosingFiles {
  ClosingFiles(FileAlerts& alerts, int year)
      : company(alerts),
        totals(alerts, acct_mstr(year)),
        transactions(alerts, trans_file(year)),
        adjustments(alerts, year_end_trans_file(year)),
        new_totals(alerts, acct_mstr(next_year(year))),
        new_transactions(alerts, trans_file(next_year(year))),
        new_lines(alerts, trans_tbl(next_year(year))),
        new_payee_totals(alerts, vent_mstr(next_year(year))) {}

  std::vector<Opening> for_checking() {
    return {new_totals.input().or_missing(), company.input(), totals.input().or_missing(),
            transactions.input().or_missing(), adjustments.input().or_missing()};
  }

  std::vector<Opening> for_closing() {
    return {new_totals.update().or_missing(),
            company.update(),
            totals.input().or_missing(),
            transactions.input().or_missing(),
            adjustments.input().or_missing(),
            new_transactions.output(),
            new_lines.output(),
            new_payee_totals.output()};
  }

  CompanyFile company;
  DataFile<AcctMstrRec> totals;
  DataFile<TransRec> transactions;
  DataFile<TransRec> adjustments;
  DataFile<AcctMstrRec> new_totals;
  DataFile<TransRec> new_transactions;
  DataFile<TransTblRec> new_lines;
  DataFile<VentMstrRec> new_payee_totals;
};

bool holds_unposted_transaction(DataFile<TransRec>& transactions, const CompanyRec& company) {
  if (!transactions.present()) return false;
  while (const auto trans = transactions.read_next()) {
    if (!is_posted(*trans, company)) return true;
  }
  return false;
}

Refusal check_close_allowed(ClosingFiles& files, int year) {
  const CompanyRec company = files.company.read();
  if (!company.at_year_end()) return Reason{std::string(message::kMonthInvalid)};
  if (company.year_just_closed() || company.working_year() != year) {
    return Reason{"FILE EXISTS, YR CLOSED"};
  }
  // New books stand at period 12 too, although none of their months has been posted.
  if (company.new_books() && holds_unposted_transaction(files.transactions, company)) {
    return Reason{std::string(message::kMonthInvalid)};
  }
  if (files.new_totals.present()) {
    return Reason{"FILES FOR " + edit("99", next_year(year)) + " EXISTS"};
  }
  if (!files.totals.present()) return Reason{"MASTER FILE FOR " + edit("99", year)};
  if (files.adjustments.present() && files.adjustments.rewind()) {
    return Reason{"Y/E ADJ NOT POSTED"};
  }
  return std::nullopt;
}

// Whether the new year's balance sheet would open with current earnings of zero, or at least with
// no others than the old year opened with.
bool accounts_for_earnings(Money net_income, std::span<const AcctMstrRec> totals) {
  const Money left = current_earnings(totals, kPeriods) - net_income;
  return left.zero() || left == current_earnings(totals, 0);
}

std::vector<AcctMstrRec> read_closing_totals(DataFile<AcctMstrRec>& file) {
  std::vector<AcctMstrRec> totals;
  while (const auto rec = file.read_next()) {
    const MstrPeriod &opening = rec->mstr_period[0], &closing = rec->mstr_period[kPeriods];
    file.require_sound(opening.mstr_balance, closing.mstr_balance, closing.mstr_quantity,
                       rec->mstr_stored_bal);
    totals.push_back(*rec);
  }
  return totals;
}

class Closing {
 public:
  explicit Closing(CommonBlock& block) : block_(block), console_(block) {}

  void run() {
    console_.show_standard_screen();
    company_ = read_company_rec(console_);
    for (;;) {
      show_close_warning();
      if (!wait_close_key()) return;
      const Refusal refusal = close_year(company_.working_year());
      if (!refusal) return;
      if (!refusal->only_a_warning) return console_.error_box(refusal->message);
      console_.warning_box(refusal->message);
      warned_ = true;
    }
  }

 private:
  void show_close_warning() {
    draw_window(print_choices_window(9, 12));
    show({10, 25}, "*** WARNING!! YOU HAVE SELECTED ", Style::Normal);
    show({12, 32}, "  Year-end Close  ", Style::Emphasis);
    show({14, 25}, "This Option Closes the Current Year's");
    show({15, 25}, "Files and Creates Files for the New Year");
    show({17, 28}, "Press F6 to Continue, Esc to Abort");
    console_.show_key_line({"", "", "", "", "", "", "", "", "", key_label::kAbort});
  }

  static bool wait_close_key() {
    for (;;) {
      const Key key = accept_answer({17, 62}).key;
      if (key == Key::F6 || key == Key::Esc) return key == Key::F6;
    }
  }

  // One unit of work: however it is interrupted, the old year stays open and whole.
  Refusal close_year(int year) {
    ClosingFiles files(console_, year);
    // The first check only reads, so that a refused close has touched no file of the next year.
    // The second one counts, because from then on no other station can change the books.
    Step checking(console_, files.for_checking());
    if (Refusal refusal = check_close_allowed(files, year)) return refusal;
    checking.close();
    Step closing(console_, files.for_closing());
    if (Refusal refusal = check_close_allowed(files, year)) return refusal;
    company_ = files.company.read();

    announce({19, 28}, "*** Calculating NET INCOME ***");
    const std::vector<AcctMstrRec> totals = read_closing_totals(files.totals);
    net_income_ = net_income_of_year(totals, IncomeOptions::of(block_, company_));
    if (!warned_ && !accounts_for_earnings(net_income_, totals)) {
      return Reason{"NET INCOME NOT = EARNINGS", true};
    }

    show_progress("       *** Creating NEW MASTER FILE ***      ");
    create_next_year_totals(files.new_totals, totals);
    show_progress("** Posting NET INCOME TO RETAINED EARNINGS **");
    if (!post_net_income(files.new_totals, net_income_)) {
      return Reason{std::string(message::kAmountTooLarge)};
    }

    // The other new files start empty, as the step has opened them.
    show_progress("       *** Creating NEW TRANSATIONS FILES ***");
    company_.co_year = year;
    company_.co_year_end_flag = YearEndFlag::No;
    files.company.write(company_);
    show_progress("       *** Creating NEW VENDOR MASTER FILE **");
    commit_and_report(closing);
    return std::nullopt;
  }

  // The report cannot be made again, so an ending waits for it too.
  void commit_and_report(Step& closing) {
    const platform::EndingHold hold;
    closing.commit();
    closing.close();
    show_progress("       *** Printing TRANSACTION DETAIL ***   ");
    print_closing_report(console_, company_.co_name, block_.date(), net_income_);
  }

  static void show_progress(std::string_view text) { announce({19, 21}, text); }

  CommonBlock& block_;
  Console console_;
  CompanyRec company_;
  Money net_income_;
  bool warned_ = false;
};

}  // namespace
}  // namespace vorkel::yearend

int main() { vorkel::run_program<vorkel::yearend::Closing>(); }
