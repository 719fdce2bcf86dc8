/*
 * Prints one line for each account that has figures, group by group, in columns that a GroupLayout
 * describes. GroupReport::run gets the selection and the year's totals, then hands them to
 * GroupPages, which asks the layout's figures_of for each account's amounts, prints them and adds
 * them to the group's sums. The layout thus settles both what is reckoned and where it stands. The
 * month must be checked before any heading is printed, because the heading's dates look it up in a
 * table.
 */
#include "statements/group_report.h"

#include "common/picture.h"
#include "statements/page_frame.h"
#include "statements/year_totals.h"

namespace vorkel::statements {
namespace {

constexpr int kTitleColumn = 6;
constexpr int kNameColumn = 9;

// In the order of the company's group titles, since print uses one index for both. A group moved
// here would be printed under another's title.
constexpr std::array kGroups = {account_plan::kBusinessIncome, account_plan::kNonBusinessIncome,
                                account_plan::kBusinessExpenses, account_plan::kOtherExpenditures};

// The headings know no leap year.
constexpr std::array kMonthEndTbl = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A fiscal year is named for the calendar year in which it ends.
Date first_day(const Selection& selection, int month) {
  // Months up to the closing month belong to the year's own number, later ones to the year before.
  // If the year ends in June, month 6 keeps the year and month 7 falls in the previous one.
  const int year = selection.year.value();
  return {month <= selection.company.co_fye_month.value() ? year : previous_year(year), month, 1};
}

// From the first day of `month` to the end of the selected month.
std::string dates_from(const Selection& selection, int month) {
  Date last = first_day(selection, selection.month.value());
  // The table counts from 0 and the months from 1, so the month must be from 1 to 12. February
  // always ends on the 28th.
  last.day = kMonthEndTbl[last.month - 1];
  return first_day(selection, month).text() + " to " + last.text();
}

class GroupPages {
 public:
  GroupPages(PageFrame& page, const GroupLayout& layout, const Selection& selection,
             const YearTotals& year)
      : page_(page), layout_(layout), selection_(selection), year_(year) {}

  void print() {
    print_page_heading();
    bool any_activity = false;
    for (size_t group = 0; group < kGroups.size(); ++group) {
      // The |= calls print_group even when activity is already known. A short-circuiting || would
      // leave out the groups after the first active one.
      any_activity |= print_group(kGroups[group], selection_.company.co_group_title[group]);
    }
    if (!any_activity) page_.print(2, {1, kNoActivity});
    page_.end_report();
  }

 private:
  void print_page_heading() {
    page_.print_month_heading(layout_.title, selection_.enterprise.ent_name);
    page_.print_unless_esc(2, Line(layout_.current_period.caption, "CURRENT PERIOD")
                                  .put(layout_.year_to_date.caption, "YEAR-TO-DATE"));
    const int first_month = selection_.company.calendar_month(1);
    page_.print_unless_esc(
        1, Line(layout_.current_period.dates, dates_from(selection_, selection_.month.value()))
               .put(layout_.year_to_date.dates, dates_from(selection_, first_month)));
    print_column_heads();
    page_.print(1);
    page_.set_line_count(9);
  }

  void print_column_heads() {
    Line heads;
    Line underline;
    const auto put_head = [&](int column, std::string_view head) {
      heads.put(column, head);
      // One underscore for each character of the head. The line of them is later printed with an
      // advance of 0, so it falls under the heads and not on a line of its own.
      underline.put(column, std::string(head.size(), '_'));
    };
    for (const FigureColumn& figure : layout_.figures) put_head(figure.head_column, figure.head);
    for (const int column : layout_.unit_columns) put_head(column, "UNIT");
    page_.print_unless_esc(1, heads);
    page_.print(0, underline);
  }

  // False for a group in which no account gets a line: it has neither heading nor total.
  bool print_group(AccountRange accounts, std::string_view title) {
    // One sum for each column. figures_of must return either nothing or exactly as many figures as
    // the layout has columns, because the figures are matched to columns by index.
    std::vector<Money> sums(layout_.figures.size());
    bool headed = false;
    for (const AcctMstrRec& rec : year_.totals) {
      if (!accounts.contains(rec.account().account)) continue;
      const std::vector<Money> figures = layout_.figures_of(rec, selection_.fiscal_period());
      if (figures.empty()) continue;
      // The heading waits for the first account with figures, so that an idle group leaves no
      // trace on the page.
      if (!headed) page_.print_twice(2, {kTitleColumn, title});
      headed = true;
      print_account_line(year_.chart_rec(rec.account()), figures);
      std::ranges::transform(sums, figures, sums.begin(), std::plus());
    }
    if (headed) print_group_total(title, sums);
    return headed;
  }

  void print_account_line(const ChartRec& account, const std::vector<Money>& figures) {
    // Only account lines start a new page. The group's title is not repeated there, and its sums
    // run on, so the total covers the whole group and not just one page.
    if (page_.page_full()) {
      page_.form_feed();
      print_page_heading();
    }
    Line line(kNameColumn, account.chart_name);
    for (size_t i = 0; i < figures.size(); ++i) {
      line.put(layout_.figures[i].column, edit(layout_.picture, figures[i]));
    }
    for (const int column : layout_.unit_columns) line.put(column, account.chart_unit);
    page_.print_unless_esc(1, line);
  }

  void print_group_total(std::string_view title, const std::vector<Money>& sums) {
    Line underline;
    Line total(kNameColumn, total_label(title));
    for (size_t i = 0; i < sums.size(); ++i) {
      const FigureColumn& figure = layout_.figures[i];
      // A column that is not totalled gets neither a sum nor an underline, though its sum was kept
      // along with the others.
      if (!figure.totalled) continue;
      underline_amount(underline, figure.column, layout_.picture);
      total.put(figure.column, edit(layout_.picture, sums[i]));
    }
    page_.print(0, underline);
    page_.print(1, total);
  }

  PageFrame& page_;
  const GroupLayout& layout_;
  const Selection& selection_;
  const YearTotals& year_;
};

}  // namespace

void GroupReport::run() {
  const auto selection = select_month_and_enterprise(console_, block_, {34, layout_.name});
  if (!selection) return;
  const auto year = read_year_totals(console_, *selection, "NO MASTER FILE FOR ");
  if (!year) return;

  PageFrame page(console_, block_, *selection);
  page.printer_set_up();
  // Has to come before print: dates_from uses the month as an index into kMonthEndTbl.
  if (!valid_month(selection->month.value())) return console_.error_box("INVALID MTH IN OPER FILE");
  GroupPages(page, layout_, *selection, *year).print();
}

}  // namespace vorkel::statements
