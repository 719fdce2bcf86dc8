/*
 * Lays out the headings, page numbers, underlines and closing lines of a statement and sends them
 * to one report, which knows whether Esc has aborted the printing. After an abort the headings,
 * form feeds and prefix changes do nothing. The closing methods make the report print again before
 * they write their last line and eject.
 */
#include "statements/page_frame.h"

#include "common/picture.h"

namespace vorkel::statements {
namespace {

constexpr int kTitleColumn = 26;

Line dated_line(std::string_view subject, std::string_view date) {
  return Line(1, subject).put(113, "PRINTED ON: ").put(125, date);
}

Line rule_line() { return Line().fill(1, Line::kWidth, '='); }

}  // namespace

std::string total_label(std::string_view title) {
  return std::string("TOTAL ").append(up_to_double_blank(title));
}

void underline_amount(Line& line, int column, std::string_view picture, int left_bare) {
  // Both ends are filled: a 14-character picture at column 60 with 5 places left bare gets
  // underscores from 65 to 73.
  line.fill(column + left_bare, column + static_cast<int>(picture.size()) - 1, '_');
}

// The block and the selection are kept by reference, so both must outlive the frame.
PageFrame::PageFrame(Console& console, const CommonBlock& block, const Selection& selection)
    : block_(block), selection_(selection), report_(console, Report::long_form(block)) {}

void PageFrame::printer_set_up() { report_.printer_set_up(); }

// The abort line is printed in the pitch at which the report broke off.
void PageFrame::set_prefix(PrintCtl control) {
  if (!aborted()) report_.set_prefix(control);
}

void PageFrame::print_unless_esc(int advance, const Line& line) {
  if (!report_.check_esc_abort()) report_.print(advance, line);
}

void PageFrame::put_page_number(Line& line) {
  line.put(122, "PAGE NO.").put(130, edit("ZZ9", report_.next_page_number()));
}

void PageFrame::print_month_heading(std::string_view title, std::string_view subject) {
  if (aborted()) return;
  Line page_line(1, selection_.company.co_name);
  put_page_number(page_line);
  report_.print_title({kTitleColumn, title}, page_line);
  // The date was taken when the frame was built, so pages printed after midnight still agree.
  Line for_line = dated_line(subject, today_.text());
  print_unless_esc(1, for_line.put(61, "FOR ").put(65, month_name(selection_.month.value())));
  print_unless_esc(1, rule_line());
}

void PageFrame::print_year_heading(std::string_view title, std::string_view subject) {
  if (aborted()) return;
  printer_set_up();
  report_.print_title({kTitleColumn, title}, {1, selection_.company.co_name});
  Line page_line;
  put_page_number(page_line);
  print(0, page_line);
  print(1, dated_line(subject, edit("Z9/99/99", block_.date().mmddyy())));
  print(1, rule_line());
}

void PageFrame::form_feed() {
  if (!aborted()) report_.eject();
}

void PageFrame::end_report() {
  // This comes first because an aborted report prints nothing until it is resumed. The abort must
  // still be known afterwards, as it picks the text.
  report_.resume_for_closing_lines();
  print(2, {40, aborted() ? report_text::kAborted : "**** END OF REPORT ****"});
  report_.eject();
}

void PageFrame::end_report_without_end_line(const Line& abort_line) {
  report_.resume_for_closing_lines();
  if (aborted()) print(2, abort_line);
  report_.eject();
}

}  // namespace vorkel::statements
