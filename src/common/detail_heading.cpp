/*
 * Prints the top of a transaction detail page: the title, the subject line, a rule, and a row of
 * captions with underlines. The column layout lives in one table, from which the print function
 * builds two lines, one of text and one of underlines.
 */
#include "common/detail_heading.h"

#include "common/picture.h"

namespace vorkel {
namespace {

// Columns count from 1, and an underline includes both its ends. It spans the column rather than
// the text: DATE fills 40 to 43, its underline 38 to 45.
struct Caption {
  int column;
  std::string_view text;
  int underlined_from;
  int underlined_to;
};

constexpr Caption kCaptions[] = {
    {1, "TYP", 1, 3},        {5, "NUMBER", 5, 10},        {14, "PAID TO/ RECV FROM", 14, 31},
    {40, "DATE", 38, 45},    {52, "DESCRIPTION", 48, 66}, {74, "ENTRP", 74, 78},
    {85, "PURPOSE", 81, 96}, {103, "QUANT", 102, 108},    {114, "AMOUNT", 113, 120},
    {127, "TOTAL", 125, 132}};

}  // namespace

void print_detail_heading(Report& report, const DetailHeading& heading) {
  report.print_title(
      {report.form() == Report::Form::Pcl ? 32 : 26, "TRANSACTION DETAIL"},
      Line(1, heading.company_name).put(121, "PAGE NO. " + edit("ZZ9", report.next_page_number())));
  report.print(1, Line(heading.subject).put(112, "PRINTED ON: " + heading.printed_on.text()));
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

}  // namespace vorkel
