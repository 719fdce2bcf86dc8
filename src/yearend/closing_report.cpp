#include "yearend/closing_report.h"

#include "common/picture.h"
#include "common/report.h"

namespace vorkel {
namespace {

struct Caption {
  int column;
  std::string_view text;
  int underlined_from;
  int underlined_to;
};

// The page is filed with the transaction lists and has their heading.
constexpr Caption kCaptions[] = {
    {1, "TYP", 1, 3},        {5, "NUMBER", 5, 10},        {14, "PAID TO/ RECV FROM", 14, 31},
    {40, "DATE", 38, 45},    {52, "DESCRIPTION", 48, 66}, {74, "ENTRP", 74, 78},
    {85, "PURPOSE", 81, 96}, {103, "QUANT", 102, 108},    {114, "AMOUNT", 113, 120},
    {127, "TOTAL", 125, 132}};

void print_heading(Report& report, std::string_view company_name, Date printed_on) {
  report.print_title({26, "TRANSACTION DETAIL"}, Line(1, company_name).put(121, "PAGE NO.   1"));
  report.print(1, Line(62, "FOR YEAR-END").put(112, "PRINTED ON: " + printed_on.text()));
  report.print(1, Line().fill(1, Line::kWidth, '='));
  report.print(2, Line(1, "TXN DP/CHK").put(40, "ACCT").put(54, "ACCOUNT"));
  Line captions, underlines;
  for (const Caption& caption : kCaptions) {
    captions.put(caption.column, caption.text);
    underlines.fill(caption.underlined_from, caption.underlined_to, '_');
  }
  report.print(1, captions);
  report.print(0, underlines);
  report.print(1);
}

}  // namespace

void print_closing_report(Console& console, std::string_view company_name, Date printed_on,
                          Money net_income) {
  Report report(console, Report::Form::Short);
  print_heading(report, company_name, printed_on);
  report.print_twice(1, {1, "Non-Cash Closing Activity"});
  report.print(1, {1, "Transactions Generated to Set All Income Accounts to Zero"});
  report.print(1, {1, "Transactions Generated to Set All Expense Accounts to Zero"});
  report.print(3, {1, "Net Income(Income Less Expense) = " + edit("---,---,---.99", net_income) +
                          " added to Retained Earnings"});
  report.print(1, {56, "-*- END OF REPORT -*-"});
  report.new_page();
}

}  // namespace vorkel
