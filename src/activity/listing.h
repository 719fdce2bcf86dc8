// The paper of an activity report: its pages, its detail lines and its end.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "activity/sort_file.h"
#include "common/report.h"

namespace vorkel::activity {

// Where a report's texts stand. The numbers are the first columns of a detail line's fields.
struct Layout {
  Line title;
  Line column_head_1;
  Line column_head_2;
  Line column_underline;
  int type = 0;
  int number = 0;
  int date = 0;
  int name = 0;
  int purpose = 0;
  int amount = 0;
  int total = 0;
  int no_transactions = 46;  // of the line that says so
  bool sets_up_every_page = false;
};

// The layout of the account report and the payee report.
Layout account_layout();

// Underscores from the first to the last column of each span.
Line underline(std::initializer_list<std::pair<int, int>> spans);

// The heading's second line, which says what the report is for.
Line for_line(std::string_view subject, Date today);

class Listing {
 public:
  // Opens the printer and prints the first page's heading. From then on Esc aborts the report.
  Listing(Console& console, Report::Form form, const Layout& layout, const Text<30>& company_name,
          const Line& for_line);

  // The next line to list; nothing once the report is aborted.
  std::optional<SortRec> read_next(SortFile& sorted);

  // Each starts the running total anew, under a line that is struck twice.
  void start_section(std::string_view title);
  void start_balance(Money beginning_balance, std::string_view account_name = "");

  // How a detail line differs from the usual one.
  struct Detail {
    Line line;                      // the report's own columns
    std::optional<TransType> type;  // in place of the transaction's
    bool repeats_type = true;       // on a line that continues the one before
    bool shows_total = true;
  };
  // Adds `amount` to the running total and prints the line.
  void print_detail(const SortRec& rec, Money amount, Detail detail);
  void print_detail(const SortRec& rec, Money amount) { print_detail(rec, amount, {}); }

  // Both end the report and close the printer. After an abort, the first prints nothing more ...
  void print_end_lines();
  // ... and the second says that it was aborted.
  void print_end_lines_even_if_aborted();

  bool aborted() const { return report_.aborted(); }
  Money running_total() const { return running_total_; }

 private:
  void set_up_printer();
  void print_page_heading();
  bool continues_last_line(const SortRec& rec, TransType type) const;
  void put_running_total(Line& line) const;

  Report report_;
  Layout layout_;
  Line company_line_;
  Line for_line_;
  Money running_total_;
  bool found_ = false;
  std::optional<TransKey> prev_transaction_;
  TransType prev_type_ = TransType::None;
};

}  // namespace vorkel::activity
