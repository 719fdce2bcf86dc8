/*
 * Prints a single short-form page that names the business, records the two groups of accounts set
 * to zero and states the net income that goes to Retained Earnings.
 */
#include "yearend/closing_report.h"

#include "common/detail_heading.h"
#include "common/picture.h"

namespace vorkel::yearend {

void print_closing_report(Console& console, std::string_view company_name, Date printed_on,
                          Money net_income) {
  Report report(console, Report::Form::Short, kForTheRecord);
  print_detail_heading(report, {company_name, Line(62, "FOR YEAR-END"), printed_on});
  report.print_twice(1, {1, "Non-Cash Closing Activity"});
  report.print(1, {1, "Transactions Generated to Set All Income Accounts to Zero"});
  report.print(1, {1, "Transactions Generated to Set All Expense Accounts to Zero"});
  // The amount comes from the caller; this page only states it, and nothing is posted here.
  report.print(3, {1, "Net Income(Income Less Expense) = " + edit("---,---,---.99", net_income) +
                          " added to Retained Earnings"});
  report.print(1, {56, report_text::kEnd});
  report.new_page();
}

}  // namespace vorkel::yearend
