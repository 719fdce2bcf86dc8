// VRK5100X: one month's receipts and expenditures on the capital accounts.

#include "activity/activity_report.h"
#include "activity/listing.h"
#include "common/program.h"

namespace vorkel::activity {
namespace {

constexpr Position kMonthAt = {15, 42};
constexpr Position kYearAt = {16, 42};
constexpr int kDescriptionColumn = 57;

Layout capital_layout() {
  return {
      .title = Line(25, "CAPITAL ACTIVITY REPORT"),
      .column_head_1 = Line(1, "TXN").put(6, "DP/CHK").put(16, "ACCT").put(64, "ACCOUNT"),
      .column_head_2 = Line(1, "TYP")
                           .put(6, "NUMBER")
                           .put(16, "DATE")
                           .put(26, "PAID TO/ RECV FROM")
                           .put(62, "DESCRIPTION")
                           .put(88, "PURPOSE")
                           .put(111, "AMOUNT")
                           .put(124, "TOTAL"),
      .column_underline = underline(
          {{1, 3}, {6, 11}, {14, 21}, {25, 46}, {57, 75}, {83, 101}, {110, 117}, {122, 130}}),
      .type = 1,
      .number = 5,
      .date = 14,
      .name = 25,
      .purpose = 83,
      .amount = 102,
      .total = 117,
      .sets_up_every_page = true,
  };
}

// A split shows its total once, on its last line.
void print_capital_detail(Listing& listing, const SortRec& rec, const ChartRec& account) {
  const ListedItem& item = rec.item;
  // A voided item carries the void text as its purpose, and that text takes the place of the
  // account's name as well. Twenty-five characters from column 57 end at column 81, short of the
  // purpose at 83.
  const Text<25> description = item.voided() ? item.purpose.view() : account.chart_name.view();
  // Only asset, expense, liability, revenue and capital accounts turn a sign in this report.
  const Money amount = account.chart_type == ChartType::Bank
                           ? item.amount.value()
                           : item.posted_amount(rec.sort_type, account.chart_type);
  // ends_series was worked out from the items that select_for_capital() kept, so the total stands
  // on the last capital line even if the split goes on to other accounts. Two such lines of 100.00
  // and 50.00 at the head of a section show no total and then 150.00.
  listing.print_detail(rec, amount,
                       {.line = Line(kDescriptionColumn, description),
                        .repeats_type = false,
                        .shows_total = static_cast<bool>(rec.ends_series)});
}

class CapitalReport final : public ActivityReport {
 public:
  explicit CapitalReport(CommonBlock& block) : ActivityReport(block, kTraits) {}

 private:
  // The base class keeps only a reference to these traits, so they must outlive the report. ByType
  // puts the type ahead of the date in the sort key, and print_pass() depends on it: with types
  // mixed by date, it would open a section and clear the total at every change.
  static inline const Traits kTraits = {.name = {31, " Capitol Asset Listing "},
                                        .printing_message = "PRINTING ACCOUNT BALANCE REPORT",
                                        .work_file = "VRKTMP5D.DAT",
                                        .grouping = Grouping::ByType};

  Entries offer_choices() override {
    report_month_ = company_.last_posted_month();
    report_year_ = company_.default_report_year();
    show_choice("FOR MONTH:", kMonthAt, report_month_.view());
    show_choice("FOR YEAR:", kYearAt, report_year_.view());
    return {[this] { return accept(kMonthAt, report_month_); },
            [this] { return accept(kYearAt, report_year_); }};
  }

  bool choices_complete() const override { return valid_month(report_month_.value()); }

  bool sort_pass(SortFile& sorted) override {
    DataFile transactions(console_, trans_file(year()));
    DataFile lines(console_, trans_tbl(year()));
    const Step step(console_, {transactions.input(), lines.input()});
    // The operator chooses a calendar month, but transactions are filed by fiscal period, so the
    // month is converted before it is compared with trans_period.
    const int period = company_.fiscal_period(report_month_.value());
    // This fails only if nothing stands at or after the period's start. If period 3 is empty but
    // period 4 is not, the start succeeds, the first read leaves the loop, and the report is
    // printed with its line for no transactions.
    if (!transactions.start(start_of_period(period))) return false;
    while (const auto trans = transactions.read_next()) {
      if (trans->trans_period != period) break;
      sorted.write(*trans, select_for_capital(*trans, read_distribution(lines, *trans)));
    }
    return true;
  }

  // Deposits are the receipts. Cheques and transfers each get a section of expenditures.
  void print_pass(SortFile& sorted) override {
    DataFile chart(console_, chart_file());
    const Step step(console_, {chart.input()});
    Listing listing(console_, Report::long_form(block_), capital_layout(), company_.co_name,
                    for_line(month_name(report_month_.value()), block_.date()));
    listing.start_section("CAPITAL RECEIPTS");
    // The receipts heading is printed even when there are no deposits, and starting from Deposit
    // keeps the first deposit from opening another section. Records of a deposit, two cheques and
    // a transfer give one receipts heading and two expenditures headings, each with its total
    // starting at zero.
    TransType current_section = TransType::Deposit;
    while (const auto rec = listing.read_next(sorted)) {
      if (rec->sort_type != current_section) listing.start_section("CAPITAL EXPENDITURES");
      current_section = rec->sort_type;
      print_capital_detail(listing, *rec, read_chart_rec(chart, rec->item.account(), ""));
    }
    listing.print_end_lines();
  }

  Digits<2> report_month_;  // a calendar month
};

}  // namespace
}  // namespace vorkel::activity

int main() { vorkel::run_program<vorkel::activity::CapitalReport>(); }
