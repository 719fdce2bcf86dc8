// What the pages of all five statements have in common.
#pragma once

#include <string_view>

#include "common/report.h"
#include "statements/selection.h"

namespace vorkel::statements {

inline constexpr std::string_view kWithCents = "---,---,---.99";
inline constexpr std::string_view kWholeUnits = "---,---,--9";

inline constexpr std::string_view kNoActivity = "*** No Activity Found for Month Selected ***";

// "TOTAL" and a group's title.
std::string total_label(std::string_view title);

// Underscores for the low end of an amount that is edited with `picture` at `column`.
void underline_amount(Line& line, int column, std::string_view picture, int left_bare = 5);

// The printer, for the length of one statement. Once Esc has aborted the statement, nothing reaches
// the paper until `end_report`, so a report need not ask after every line.
class PageFrame {
 public:
  PageFrame(Console& console, const CommonBlock& block, const Selection& selection);

  void printer_set_up();
  void set_prefix(PrintCtl control);
  bool dot_matrix() const { return report_.form() == Report::Form::DotMatrix; }

  void print(int advance, const Line& line = {}) { report_.print(advance, line); }
  void print_twice(int advance, const Line& line) { report_.print_twice(advance, line); }
  // Looks for a waiting Esc first. Any other waiting key is dropped.
  void print_unless_esc(int advance, const Line& line = {});
  bool aborted() const { return report_.aborted(); }

  // The first three lines of a monthly statement's page: the title between the company's name and
  // the page number; `subject`, the month and today's date; and a rule.
  void print_month_heading(std::string_view title, std::string_view subject = "");
  // The same for a statement of a whole year. It sets the printer up anew.
  void print_year_heading(std::string_view title, std::string_view subject);

  int line_count() const { return report_.line_count(); }
  void set_line_count(int count) { report_.set_line_count(count); }
  // Only an account starts a new page, so that a total stays with the line that it underlines.
  bool page_full() const { return line_count() > 52; }
  void form_feed();

  // Prints the end line, which tells of an abort, and feeds the last page.
  void end_report();
  // For a statement that has an end line only when it is aborted.
  void end_report_without_end_line(const Line& abort_line);

 private:
  void put_page_number(Line& line);

  const CommonBlock& block_;
  const Selection& selection_;
  Date today_ = Date::today();
  Report report_;
};

}  // namespace vorkel::statements
