/*
 * Turns transactions and their divided items into the detail lines of a paged report. A
 * transaction is announced first, and its items or its void notice then draw on the state kept
 * from that call: type, number, date, running total and the last name printed. Detail lines pass
 * through one function, which adds a section heading when the bank account changes and starts a
 * new page when the current one is full. The closing lines must come before the finish, which
 * closes the printer.
 */
#include "posting/list_printer.h"

#include "common/picture.h"

namespace vorkel::posting {
namespace {

constexpr int kLastLineOfPage = 55;
constexpr int kTotalColumn = 121;

std::string edit_unless_zero(std::string_view picture, Money amount) {
  return amount.zero() ? "" : edit(picture, amount);
}

std::string edit_amount(Money amount) { return edit_unless_zero("-----,--9.99", amount); }

// The mark stands in the total's first column, so a total that needs that column gives up its
// comma.
void mark_opposite(Line& line, Money total) {
  if (line.text()[kTotalColumn - 1] != ' ') line.put(kTotalColumn + 1, edit("----,--9.99", total));
  line.put(kTotalColumn, "*");
}

}  // namespace

ListPrinter::ListPrinter(Console& console, Report::Form form, const DetailHeading& heading,
                         platform::Delivery delivery)
    : report_(console, form, delivery), heading_(heading) {
  if (form != Report::Form::Short) report_.printer_set_up();
  print_detail_heading(report_, heading_);
  // Non-cash transactions have bank account 0, and so come first.
  report_.print_twice(1, Line(1, "Non-Cash Activity"));
}

void ListPrinter::begin_transaction(const TransRec& trans, const Text<30>& cash_acct_name) {
  trans_found_ = true;
  trans_ = trans;
  cash_acct_name_ = cash_acct_name;
  running_total_ = {};
  // Without a previous name, the first line of the transaction prints its opening columns in full.
  prev_name_.reset();
}

Line ListPrinter::opening_columns(std::string_view name) const {
  return Line(1, printed_type(trans_.trans_type))
      .put(3, edit("ZZZZZ9", trans_.trans_number.value()))
      .put(11, name.substr(0, 25))
      .put(38, trans_.date().text());
}

void ListPrinter::print_item(const ListItem& item, const ChartRec& account,
                             const std::vector<Share>& shares) {
  const bool non_cash = trans_.trans_type == TransType::NonCash;
  const bool spread = bool{account.chart_spread_flag};
  // Holds what is still to be posted, under its posting sign. If 100.00 posts as -100.00 in shares
  // of -60.00 and -40.00, the first line gets the mark; on the second, -40.00 is no longer the
  // opposite of 100.00.
  Money unposted = posting_amount(trans_.trans_type, account.chart_type, item.amount);
  // Added once for each item, outside the loop, so that several shares do not count the amount
  // again.
  running_total_ += item.amount;

  for (const Share& share : shares) {
    // A transfer repeats its number on every line, except within a side on a spread account.
    const bool continues = prev_name_ && (!non_cash || (spread && *prev_name_ == item.name));
    // The address comparison finds the last share, so the loop must go by reference.
    const bool shows_total =
        spread ? &share == &shares.back() : non_cash || item.last_of_transaction;

    Line line = continues ? Line() : opening_columns(item.name);
    line.put(48, account.chart_name.view().substr(0, 25))
        .put(74, share.ent_code)
        .put(81, item.purpose)
        .put(100, edit_unless_zero("-----9.99", item.quantity))
        .put(109, edit_amount(item.amount));
    if (shows_total) line.put(kTotalColumn, edit_amount(running_total_));
    if (!unposted.zero() && unposted == -item.amount) mark_opposite(line, running_total_);
    print_detail(line);

    prev_name_ = item.name;
    unposted -= share.amount;
  }
  // Each non-cash item on an unspread account shows a total of its own. On a spread account the
  // total runs on: items of 50.00 and 70.00 show 50.00 and 120.00.
  if (non_cash && !spread) running_total_ = {};
}

void ListPrinter::print_void() {
  print_detail(opening_columns("").put(48, kVoidedTransaction).put(81, kVoidedTransaction));
}

void ListPrinter::print_detail(const Line& line) {
  // The section heading comes before the page check, so that its lines are counted too.
  if (trans_.cash_account() != section_) section_line();
  if (report_.line_count() > kLastLineOfPage) {
    report_.new_page();
    print_detail_heading(report_, heading_);
  }
  report_.print(1, line);
}

void ListPrinter::section_line() {
  section_ = trans_.cash_account();
  // The constructor has already printed the heading for transactions without a bank account.
  if (section_.none()) return;
  report_.print(1);
  report_.print_twice(1, Line(1, std::string(up_to_double_blank(cash_acct_name_)) + " Activity"));
}

void ListPrinter::print_closing_lines() {
  report_.print(2, trans_found_ ? Line(93, "ACCOUNTS WILL POST OPPOSITE *")
                                : Line(46, report_text::kNoTransactions));
  report_.print(2, Line(56, report_text::kEnd));
}

void ListPrinter::finish() {
  report_.eject();
  report_.close();
}

}  // namespace vorkel::posting
