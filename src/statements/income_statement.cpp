// VRK5080T: prints the income statement of one month.

#include "common/picture.h"
#include "common/program.h"
#include "statements/income.h"
#include "statements/page_frame.h"
#include "statements/year_totals.h"

namespace vorkel::statements {
namespace {

using Kind = IncomeLine::Kind;

constexpr int kCaptionColumn = 6;
constexpr int kCurrentColumn = 46;
constexpr int kYearToDateColumn = 63;

// The caption's column is a parameter because results start at the left margin, while accounts,
// captions and totals are indented.
Line amounts_line(int column, std::string_view caption, PeriodFigures amounts) {
  return Line(column, caption)
      .put(kCurrentColumn, edit(kWithCents, amounts.current))
      .put(kYearToDateColumn, edit(kWithCents, amounts.year_to_date));
}

void print_page_heading(PageFrame& page) {
  page.print_month_heading("INCOME STATEMENT");
  page.set_prefix(PrintCtl::NormalPitch);
  page.print_unless_esc(2, Line(48, "CURRENT PERIOD").put(67, "YEAR-TO-DATE"));
  page.print(0, Line().fill(48, 61, '_').fill(67, 78, '_'));
  // Set outright after the heading, so that page_full counts from the same line on each page.
  page.set_line_count(9);
}

void print_total_line(PageFrame& page, const IncomeLine& total) {
  Line underline;
  underline_amount(underline, kCurrentColumn, kWithCents);
  underline_amount(underline, kYearToDateColumn, kWithCents);
  // An advance of 0 puts the underline beneath the amounts just printed. The total then goes on
  // the next line, struck twice to stand out.
  page.print(0, underline);
  page.print_twice(1, amounts_line(kCaptionColumn, total.caption, total.amounts));
}

void print_line(PageFrame& page, const IncomeLine& line, const YearTotals& year) {
  // Headings, captions, totals and results never start a page, so a total stays with the lines
  // above it. The space below the page's limit has to hold them.
  if ((line.kind == Kind::Account || line.kind == Kind::SetAside) && page.page_full()) {
    page.form_feed();
    print_page_heading(page);
  }
  switch (line.kind) {
    case Kind::Heading: return page.print_twice(2, {1, line.caption});
    case Kind::Account:
      return page.print_unless_esc(
          1, amounts_line(kCaptionColumn, year.chart_rec(line.account).chart_name, line.amounts));
    // Nothing is printed, but the line is kept in the statement because shows_activity looks at
    // its amounts.
    case Kind::SetAside: return;
    case Kind::Blank: return page.print_unless_esc(1);
    case Kind::Caption:
      return page.print(1, amounts_line(kCaptionColumn, line.caption, line.amounts));
    case Kind::Total: return print_total_line(page, line);
    case Kind::Result: return page.print_twice(1, amounts_line(1, line.caption, line.amounts));
  }
}

// A caption's figure may be a mere balance; whatever has moved shows on some other line too.
bool shows_activity(const IncomeLine& line) {
  // An account line counts even if its amounts are zero, since dormant accounts were already left
  // out. Headings and blanks carry zero amounts and so never count, while a set-aside account with
  // 75 posted does.
  return line.kind == Kind::Account ||
         (line.kind != Kind::Caption && line.amounts != PeriodFigures());
}

class IncomeStatementReport {
 public:
  explicit IncomeStatementReport(CommonBlock& block) : block_(block), console_(block) {}

  void run() {
    const auto selection =
        select_month_ending(console_, {30, "   Income Statement   "}, YearZero::Refused);
    if (!selection) return;
    const auto year = read_year_totals(console_, *selection, "NO MASTER FILE FOR ");
    if (!year) return;
    // The temporary options last until this call returns, which is long enough, as the statement
    // keeps no reference to them.
    const IncomeStatement statement = income_statement(
        year->totals, selection->fiscal_period(), IncomeOptions::of(block_, selection->company));

    PageFrame page(console_, block_, *selection);
    page.printer_set_up();
    print_page_heading(page);
    // The headings and totals are printed even for an idle month, and the notice of no activity
    // comes after them.
    for (const IncomeLine& line : statement.lines) print_line(page, line, *year);
    if (std::ranges::none_of(statement.lines, shows_activity)) page.print(2, {1, kNoActivity});
    page.end_report();
  }

 private:
  const CommonBlock& block_;
  Console console_;
};

}  // namespace
}  // namespace vorkel::statements

int main() { vorkel::run_program<vorkel::statements::IncomeStatementReport>(); }
