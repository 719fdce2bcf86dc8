// VRK5090T: prints the balance sheet at the end of one month.

#include "common/picture.h"
#include "common/program.h"
#include "statements/balance.h"
#include "statements/page_frame.h"
#include "statements/year_totals.h"

namespace vorkel::statements {
namespace {

using Kind = BalanceLine::Kind;

constexpr int kHeadingColumn = 11;
constexpr int kNameColumn = 16;
// Serves the amounts and their underline alike, which keeps the two aligned.
constexpr int kBalanceColumn = 59;

Line balance_line(int column, std::string_view caption, Money amount) {
  return Line(column, caption).put(kBalanceColumn, edit(kWithCents, amount));
}

void print_page_heading(PageFrame& page) {
  page.print_month_heading("BALANCE SHEET");
  page.set_prefix(PrintCtl::NormalPitch);
  page.set_line_count(1);
}

void print_section_heading(PageFrame& page, std::string_view title) {
  page.set_prefix(PrintCtl::NormalPitch);
  page.print_twice(2, {kHeadingColumn, title});
}

void print_account_line(PageFrame& page, std::string_view name, Money balance) {
  // The test for a full page is made here for account lines alone, not for headings, earnings or
  // totals. A new page repeats the page heading but not the title of the open section.
  if (page.page_full()) {
    page.form_feed();
    print_page_heading(page);
  }
  page.print_unless_esc(1, balance_line(kNameColumn, name, balance));
}

void print_section_total(PageFrame& page, const BalanceLine& total) {
  if (page.dot_matrix()) page.set_prefix(PrintCtl::TitleOff);
  Line underline;
  // Takes the same column and picture as balance_line(), so that the rule fits the amounts above
  // it; change them together.
  underline_amount(underline, kBalanceColumn, kWithCents);
  page.print(0, underline);
  page.print_twice(1, balance_line(kNameColumn, total.caption, total.amount));
}

void print_line(PageFrame& page, const BalanceLine& line, const YearTotals& year) {
  switch (line.kind) {
    case Kind::Heading: return print_section_heading(page, line.caption);
    case Kind::Account:
      // Account lines come without a caption, so the name is looked up in the chart by the account
      // key.
      return print_account_line(page, year.chart_rec(line.account).chart_name, line.amount);
    case Kind::Earnings:
      return page.print_unless_esc(1, balance_line(kNameColumn, line.caption, line.amount));
    case Kind::SectionTotal: return print_section_total(page, line);
    case Kind::GrandTotal:
      return page.print_twice(2, balance_line(kHeadingColumn, line.caption, line.amount));
  }
}

class BalanceSheetReport {
 public:
  explicit BalanceSheetReport(CommonBlock& block) : block_(block), console_(block) {}

  void run() {
    const auto selection =
        select_month_ending(console_, {32, "   Balance Sheet   "}, YearZero::Accepted);
    // Without a selection, or without totals below, the run ends before the page frame exists and
    // the printer is set up.
    if (!selection) return;
    const auto year = read_year_totals(console_, *selection, "MASTER FILE FOR ");
    if (!year) return;
    // The whole statement is computed before the first line is printed, so the printing steps need
    // no sums of their own.
    const std::vector<BalanceLine> lines = balance_sheet(year->totals, selection->fiscal_period());

    PageFrame page(console_, block_, *selection);
    page.printer_set_up();
    print_page_heading(page);
    for (const BalanceLine& line : lines) print_line(page, line, *year);
    // Earnings and totals are present even without accounts, so `lines` being empty would be no
    // test. Dormant accounts leave no line, so a business with nothing but those also gets the
    // notice.
    if (std::ranges::count(lines, Kind::Account, &BalanceLine::kind) == 0) {
      page.print(2, {31, kNoActivity});
    }
    page.end_report_without_end_line({38, "-*-   REPORT ABORTED BY OPERATOR   -*-"});
  }

 private:
  const CommonBlock& block_;
  Console console_;
};

}  // namespace
}  // namespace vorkel::statements

int main() { vorkel::run_program<vorkel::statements::BalanceSheetReport>(); }
