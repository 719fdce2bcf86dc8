// VRK5050T: prints a year's projected or actual cash flow. Twelve periods are too wide for one
// page, so the accounts go on pairs of pages that are laid side by side.

#include "common/picture.h"
#include "common/program.h"
#include "statements/income.h"
#include "statements/page_frame.h"
#include "statements/year_totals.h"

namespace vorkel::statements {
namespace {

// The title is only a view of a literal or of the company record's own text, so that record has to
// outlive the groups made from it.
struct Group {
  AccountRange accounts;
  std::string_view title;
};

// Capital receipts and expenses are set apart from the business groups that hold them.
std::array<Group, 6> cash_flow_groups(const CompanyRec& company) {
  using namespace account_plan;
  const auto& titles = company.co_group_title;
  // Each business range is cut one account before its capital range begins, so a capital account
  // falls in one group only. The cut drops everything from there to the end of the business range,
  // which is right as long as the capital accounts close that range.
  return {{
      {{kBusinessIncome.first, kCapitalReceipts.first - 1}, titles[0]},
      {kCapitalReceipts, "CAPITAL RECEIPTS"},
      {kNonBusinessIncome, titles[1]},
      {{kBusinessExpenses.first, kCapitalExpenses.first - 1}, titles[2]},
      {kCapitalExpenses, "CAPITAL EXPENSES"},
      {kOtherExpenditures, titles[3]},
  }};
}

// Entry 0 is the total of the periods 1 to 12.
using YearAmounts = std::array<Money, 1 + kPeriods>;

// Budgets are held period by period and are taken as they stand. Actual balances run on through
// the year, so posted_amounts takes the difference: balances of 100 and 250 after periods 1 and 2
// give 100 and 150, and entry 0 then holds 250.
YearAmounts year_amounts(const AcctMstrRec& totals, bool projected) {
  YearAmounts amounts;
  for (int period = 1; period <= kPeriods; ++period) {
    amounts[period] = projected ? totals.budget(period) : posted_amounts(totals, period).current;
    amounts[0] += amounts[period];
  }
  return amounts;
}

struct Row {
  // Points into the caller's array of groups, which must stay where it is while the rows are in
  // use. CashFlowPage compares these addresses to see where a group ends.
  const Group* group;
  Text<30> name;
  YearAmounts amounts;
};

// Every account that has totals gets a row, even one of zeros.
std::vector<Row> cash_flow_rows(const YearTotals& year, std::span<const Group> groups,
                                bool projected) {
  std::vector<Row> rows;
  // The groups form the outer loop, so that the rows of one group stand together. print_row starts
  // a new heading at each change of group, and mixed rows would split a group into several totals.
  for (const Group& group : groups) {
    for (const AcctMstrRec& rec : year.totals) {
      const AccountKey key = rec.account();
      if (!group.accounts.contains(key.account)) continue;
      rows.push_back({&group, year.chart_rec(key).chart_name, year_amounts(rec, projected)});
    }
  }
  return rows;
}

// The columns of one page of a pair.
struct Side {
  int first_period;
  int title;
  int name;
  int total;
  int total_head;
  int first_amount;
  int first_head;
};

// The total at 40 and the six amounts from 53 to 118 stand 13 columns apart, with the names at the
// outer edge.
constexpr Side kLeft = {.first_period = 1,
                        .title = 5,
                        .name = 7,
                        .total = 40,
                        .total_head = 45,
                        .first_amount = 53,
                        .first_head = 59};
// The mirror image of the left page: amounts from 5 to 70, the total at 83, and the names at the
// outer edge from 100.
constexpr Side kRight = {.first_period = 7,
                         .title = 98,
                         .name = 100,
                         .total = 83,
                         .total_head = 86,
                         .first_amount = 5,
                         .first_head = 9};
constexpr int kPeriodsOnPage = 6;
constexpr int kColumnPitch = 13;
// Tested before a row is printed, not after. A row that starts here may still bring a group
// heading, and the page's last total always follows, so the lines below must have room for them.
constexpr int kLastLineForAccount = 55;

std::string_view month_abbreviation(int month) {
  // The leading blanks are skipped first, or a padded name would lose letters of its three. The
  // name must hold at least one character that is not blank.
  const std::string_view name = month_name(month);
  return name.substr(name.find_first_not_of(' '), 3);
}

// One page of a pair. Its group totals cover only its own rows.
class CashFlowPage {
 public:
  CashFlowPage(PageFrame& page, const Selection& selection, const Side& side)
      : page_(page), selection_(selection), side_(side) {}

  // Prints as many rows as fit, and returns their number.
  size_t print(std::span<const Row> rows) {
    print_page_heading();
    size_t printed = 0;
    // The heading sets the count to 5, so a page takes at least one row if there is one. The
    // caller's loop relies on that to come to an end.
    for (; printed < rows.size() && page_.line_count() <= kLastLineForAccount; ++printed) {
      print_row(rows[printed]);
    }
    // Closes the group that the page breaks off or ends with. Without any rows it prints zeros
    // under an empty label.
    print_group_total();
    return printed;
  }

 private:
  void print_page_heading() {
    page_.print_year_heading(selection_.projected() ? "PROJECTED CASH FLOW" : "  ACTUAL CASH FLOW",
                             selection_.enterprise.ent_name);
    Line heads(side_.total_head, "TOTAL");
    for (int i = 0; i < kPeriodsOnPage; ++i) {
      // Periods are fiscal, so the month over a column depends on the company's year and not on
      // the column alone.
      const int month = selection_.company.calendar_month(side_.first_period + i);
      heads.put(side_.first_head + i * kColumnPitch, month_abbreviation(month));
    }
    page_.print(2, heads);
    // Sets the count outright, so that both pages of a pair start their rows from the same line
    // and break at the same row.
    page_.set_line_count(5);
  }

  void print_row(const Row& row) {
    // The first row of a page always differs from the null group_, so a group carried over from
    // the pair before gets its heading again, without a total ahead of it.
    if (row.group != group_) {
      if (group_) print_group_total();
      group_ = row.group;
      page_.print_unless_esc(1, {side_.title, group_->title});
      // The same title again with an advance of 0, which strikes it over the first.
      page_.print_unless_esc(0, {side_.title, group_->title});
    }
    page_.print_unless_esc(1, amounts_line(row.name, row.amounts));
    // Adds all thirteen entries, though this page shows only the year's total and six of the
    // periods. Both pages therefore show the same year's total for a group.
    std::ranges::transform(sums_, row.amounts, sums_.begin(), std::plus());
  }

  void print_group_total() {
    constexpr int kLeftBare = 4;
    Line underline;
    underline_amount(underline, side_.total, kWholeUnits, kLeftBare);
    for (int i = 0; i < kPeriodsOnPage; ++i) {
      underline_amount(underline, amount_column(i), kWholeUnits, kLeftBare);
    }
    page_.print_unless_esc(0, underline);
    page_.print_unless_esc(1, amounts_line(group_ ? total_label(group_->title) : "", sums_));
    page_.print_unless_esc(1);
    // The next group on this page must start from zero.
    sums_ = {};
  }

  Line amounts_line(const Text<30>& name, const YearAmounts& amounts) const {
    Line line(side_.name, name);
    line.put(side_.total, edit(kWholeUnits, amounts[0]));
    for (int i = 0; i < kPeriodsOnPage; ++i) {
      // On the right page index 0 is period 7 and index 5 is period 12. Entry 0, the total, is
      // never reached here.
      line.put(amount_column(i), edit(kWholeUnits, amounts[side_.first_period + i]));
    }
    return line;
  }

  int amount_column(int index) const { return side_.first_amount + index * kColumnPitch; }

  PageFrame& page_;
  const Selection& selection_;
  const Side& side_;
  const Group* group_ = nullptr;
  YearAmounts sums_;
};

// A year without rows still gets its one pair.
void print_page_pairs(PageFrame& page, const Selection& selection, std::span<const Row> rows) {
  for (;;) {
    // The left page decides how many rows the pair holds, and the right page is given just those,
    // so that the lines match when the sheets are laid side by side. Each page is a new object,
    // which clears the group and the sums.
    const size_t printed = CashFlowPage(page, selection, kLeft).print(rows);
    page.form_feed();
    CashFlowPage(page, selection, kRight).print(rows.first(printed));
    rows = rows.subspan(printed);
    // Leaves before the form feed, so that no further page is begun after the last pair or after
    // an abort.
    if (rows.empty() || page.aborted()) return;
    page.form_feed();
  }
}

class CashFlowReport {
 public:
  explicit CashFlowReport(CommonBlock& block) : block_(block), console_(block) {}

  void run() {
    const auto selection = select_cash_flow(console_, block_);
    if (!selection) return;
    const auto year = read_year_totals(console_, *selection, "MASTER FILE FOR ");
    if (!year) return;
    // Kept in a local that outlives the rows, since each row points to its group here.
    const std::array groups = cash_flow_groups(selection->company);
    const std::vector<Row> rows = cash_flow_rows(*year, groups, selection->projected());

    PageFrame page(console_, block_, *selection);
    print_page_pairs(page, *selection, rows);
    page.end_report();
  }

 private:
  CommonBlock& block_;
  Console console_;
};

}  // namespace
}  // namespace vorkel::statements

int main() { vorkel::run_program<vorkel::statements::CashFlowReport>(); }
