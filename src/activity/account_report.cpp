// VRK5020T: one account's activity from a chosen month to the end of the year, with its beginning
// balance and a running total.

#include "activity/activity_report.h"
#include "activity/listing.h"
#include "common/program.h"

namespace vorkel::activity {
namespace {

constexpr Position kMonthAt = {15, 44};
constexpr Position kYearAt = {16, 44};
constexpr Position kAccountAt = {17, 44};

class AccountReport final : public ActivityReport {
 public:
  explicit AccountReport(CommonBlock& block) : ActivityReport(block, kTraits) {}

 private:
  static inline const Traits kTraits = {.name = {30, " Account Activity Listing "},
                                        .printing_message = "PRINTING ACCOUNT BALANCE REPORT",
                                        .work_file = "VRKTMP7D.DAT"};

  Entries offer_choices() override {
    report_month_ = company_.last_posted_month();
    report_year_ = company_.default_report_year();
    show_choice("FOR MONTH BEGINNING:", kMonthAt, report_month_.view());
    show_choice("FOR YEAR:", kYearAt, report_year_.view());
    show_account();
    return {[this] { return accept(kMonthAt, report_month_); },
            [this] { return accept(kYearAt, report_year_); }, [this] { return accept_account(); }};
  }

  void show_account() {
    show_choice("FOR ACCOUNT:", kAccountAt, account_.chart_code);
    show_chosen_name(account_.chart_name);
  }

  // A look-up that finds nothing leaves the earlier choice in force.
  Key accept_account() {
    ChartRec typed = account_;
    const Key key = accept(kAccountAt, typed.chart_code);
    if (key == Key::Esc || (key != Key::F5 && typed.chart_code == account_.chart_code)) return key;
    block_.call_class = CallClass::None;
    account_ = lookup_account(console_, block_, company_, typed).value_or(account_);
    show_account();
    console_.show_key_line();
    return key;
  }

  bool choices_complete() const override {
    return valid_month(report_month_.value()) && !account_.account().none();
  }

  // The company record, the totals and the waiting adjustments are read together with the
  // transactions, so that all are of one moment.
  bool sort_pass(SortFile& sorted) override {
    CompanyFile company_file(console_);
    DataFile transactions(console_, trans_file(year()));
    DataFile lines(console_, trans_tbl(year()));
    DataFile totals(console_, acct_mstr(year()));
    DataFile adjustments(console_, year_end_trans_file(year()));
    const Step step(console_, {transactions.input(), lines.input(), totals.input(),
                               adjustments.input().or_missing(), company_file.input()});
    company_ = company_file.read();
    totals_ = totals.read_or_new(MstrKey::of(kWholeBusiness, account_.account()));
    adjustment_waits_ = adjustments.present() && adjustments.rewind();
    beginning_balance_ = balance_before_start(transactions, lines);

    if (!transactions.start(start_of_period(start_period()))) return false;
    while (const auto trans = transactions.read_next()) {
      sorted.write(*trans, items_of(*trans, lines));
    }
    return true;
  }

  // The totals lack the months that are not posted yet.
  Money balance_before_start(DataFile<TransRec>& transactions, DataFile<TransTblRec>& lines) const {
    const int posted = year() == company_.working_year() ? company_.posted_periods() : kPeriods;
    Money balance = totals_.balance(start_period() - 1);
    transactions.start(start_of_period(posted + 1));
    while (const auto trans = transactions.read_next()) {
      if (trans->trans_period.value() >= start_period()) break;
      for (const ListedItem& item : items_of(*trans, lines)) {
        balance += item.posted_amount(trans->trans_type, account_.chart_type);
      }
    }
    return balance;
  }

  ListedItems items_of(const TransRec& trans, DataFile<TransTblRec>& lines) const {
    return select_for_account(trans, read_distribution(lines, trans), account_);
  }

  void print_pass(SortFile& sorted) override {
    const Report::Form form = Report::long_form(block_);
    Listing listing(
        console_, form, layout(form), company_.co_name,
        for_line(month_name(report_month_.value()), block_.date()).put(1, account_.chart_name));
    listing.start_balance(beginning_balance_);
    while (const auto rec = listing.read_next(sorted)) {
      listing.print_detail(*rec, rec->item.posted_amount(rec->sort_type, account_.chart_type),
                           {.type = listed_type(*rec)});
    }
    listing.print_end_lines_even_if_aborted();
    if (!listing.aborted()) update_stored_bal(listing.running_total());
  }

  static Layout layout(Report::Form form) {
    Layout layout = account_layout();
    layout.no_transactions = 1;
    // A laser printer's title is bold, not wide, so it starts further right.
    if (form == Report::Form::Pcl) layout.title = Line(7, layout.title.text());
    return layout;
  }

  // To the bank account that receives it, a whole cheque is a deposit.
  TransType listed_type(const SortRec& rec) const {
    return bank() && rec.item.kind == ItemKind::Whole ? TransType::Deposit : rec.sort_type;
  }

  // Listed from the working period, a bank account ends on its true book balance: all that is
  // posted and all that is not. That puts a stored balance right that has gone astray. An
  // adjustment that waits is in the stored balance already, but not yet in the listing.
  void update_stored_bal(Money book_balance) {
    if (adjustment_waits_) return;
    const Money as_sorted = totals_.mstr_stored_bal.value();
    if (!bank() || start_period() != company_.working_period() || book_balance == as_sorted) return;

    DataFile totals(console_, acct_mstr(year()));
    Step step(console_, {totals.update()});
    std::optional<AcctMstrRec> rec = totals.read(totals_);
    // If it has moved, another station has recorded something that this report has not seen.
    if (!rec || rec->mstr_stored_bal.value() != as_sorted) return;
    if (!rec->mstr_stored_bal.set(book_balance)) {
      step.close();
      console_.error_box(message::kAmountTooLarge);
      return;
    }
    totals.rewrite(*rec);
    step.commit();
  }

  bool bank() const { return account_.chart_type == ChartType::Bank; }
  int start_period() const { return company_.fiscal_period(report_month_.value()); }

  Digits<2> report_month_;  // a calendar month
  ChartRec account_;
  // As the sort pass found them.
  AcctMstrRec totals_;
  Money beginning_balance_;
  bool adjustment_waits_ = false;
};

}  // namespace
}  // namespace vorkel::activity

int main() { vorkel::run_program<vorkel::activity::AccountReport>(); }
