/*
 * Lays sorted records out as a paged listing with a running total. The constructor sets up the
 * printer and prints the first heading; the caller then opens a section or a balance, takes
 * records from read_next() and passes them to print_detail(), and finishes with one of the two
 * closing methods. The running total and the last line's transaction and type are carried from
 * line to line, and they decide what the total column shows and which columns stay blank.
 */
#include "activity/listing.h"

#include "common/picture.h"

namespace vorkel::activity {
namespace {

// A detail line goes to a new page when more lines than this have been counted.
constexpr int kFullPage = 55;
// A transaction with a higher number is named in full on each of its lines.
constexpr int kLastNumberContinued = 99'999;

// The amount's picture is 14 characters wide and the total's 13. In the account layout they fill
// columns 85 to 98 and 100 to 112, so a layout that moves either column must leave it that width.
constexpr std::string_view kAmountPicture = "---,---,--9.99";
constexpr std::string_view kTotalPicture = "--,---,--9.99";

}  // namespace

Layout account_layout() {
  return {
      .title = Line(26, "ACCOUNT ACTIVITY REPORT"),
      .column_head_1 = Line(11, "TXN").put(16, "DP/CHK").put(26, "ACCT").put(71, "ACCOUNT"),
      .column_head_2 = Line(11, "TYP")
                           .put(16, "NUMBER")
                           .put(26, "DATE")
                           .put(36, "PAID TO/ RECV FROM")
                           .put(71, "PURPOSE")
                           .put(94, "AMOUNT")
                           .put(107, "TOTAL"),
      .column_underline =
          underline({{11, 13}, {16, 21}, {24, 31}, {35, 56}, {65, 83}, {92, 99}, {104, 112}}),
      .type = 11,
      .number = 15,
      .date = 24,
      .name = 35,
      .purpose = 66,
      .amount = 85,
      .total = 100,
  };
}

Line underline(std::initializer_list<std::pair<int, int>> spans) {
  Line line;
  for (const auto& [first, last] : spans) line.fill(first, last, '_');
  return line;
}

// The subject has 46 columns, 66 to 111, before the label of the printing date.
Line for_line(std::string_view subject, Date today) {
  return Line(62, "FOR ").put(66, subject).put(112, "PRINTED ON: ").put(124, today.text());
}

Listing::Listing(Console& console, Report::Form form, const Layout& layout,
                 const Text<30>& company_name, const Line& for_line)
    : report_(console, form),
      layout_(layout),
      company_line_(Line(1, company_name).put(121, "PAGE NO. ")),
      for_line_(for_line) {
  report_.check_esc_after({1});
  // A layout that sets up every page does so inside print_page_heading(), so doing it here as well
  // would set up the first page twice.
  if (!layout_.sets_up_every_page) set_up_printer();
  print_page_heading();
}

void Listing::set_up_printer() {
  switch (report_.form()) {
    case Report::Form::DotMatrix: report_.printer_set_up(); break;
    case Report::Form::Pcl: report_.send(PrintCtl::Reset); break;
    case Report::Form::Short: break;  // its titles bring their own set-up
  }
}

void Listing::print_page_heading() {
  // The same line serves every page, and each number overwrites the last one. "PAGE NO. " fills
  // columns 121 to 129 and the number 130 to 132.
  company_line_.put(130, edit("ZZ9", report_.next_page_number()));
  if (layout_.sets_up_every_page) {
    // The company's line keeps the pitch that the title has left.
    set_up_printer();
    report_.set_prefix(PrintCtl::Title);
    report_.print(0, layout_.title);
    report_.send(PrintCtl::TitleOff);
    report_.print(0, company_line_);
    report_.set_prefix(PrintCtl::Condensed);
  } else {
    report_.print_title(layout_.title, company_line_);
  }
  report_.print(1, for_line_);
  report_.print(1, Line().fill(1, Line::kWidth, '='));
  report_.print(2, layout_.column_head_1);
  report_.print(1, layout_.column_head_2);
  report_.print(0, layout_.column_underline);
  report_.print(1);
}

std::optional<SortRec> Listing::read_next(SortFile& sorted) {
  if (aborted()) return std::nullopt;
  const std::optional<SortRec> rec = sorted.read_next();
  // Nothing else sets found_. Records read straight from the sort file would leave it false, and
  // the end lines would then say that there were no transactions.
  if (rec) found_ = true;
  return rec;
}

void Listing::start_section(std::string_view title) {
  running_total_ = {};
  report_.print_twice(1, Line(1, title));
}

void Listing::start_balance(Money beginning_balance, std::string_view account_name) {
  running_total_ = beginning_balance;
  Line line = Line(layout_.name, account_name).put(layout_.purpose, "BEGINNING BALANCE");
  put_running_total(line);
  report_.print_twice(1, line);
}

void Listing::print_detail(const SortRec& rec, Money amount, Detail detail) {
  // The test comes before the line is printed, so a full page is followed by a new heading only if
  // another line needs it. At a count of 55 the line still goes on this page; at 56 it opens the
  // next.
  if (report_.line_count() > kFullPage) {
    report_.eject();
    print_page_heading();
  }
  running_total_ += amount;

  const TransType type = detail.type.value_or(rec.sort_type);
  // This must be settled before prev_transaction_ and prev_type_ are replaced below, or every line
  // would be compared with itself.
  const bool continued = continues_last_line(rec, type);
  Line& line = detail.line;
  if (!continued || detail.repeats_type) line.put(layout_.type, printed_type(type));
  if (!continued) {
    line.put(layout_.number, edit("ZZZZZ9", rec.sort_number.value()))
        .put(layout_.date, rec.date().text())
        .put(layout_.name, rec.sort_name);
  }
  line.put(layout_.purpose, rec.item.purpose).put(layout_.amount, edit(kAmountPicture, amount));
  if (detail.shows_total) put_running_total(line);
  report_.print(1, line);

  prev_transaction_ = rec.transaction();
  prev_type_ = type;
}

// The further lines of a deposit or a cheque leave out its number, date and name. A transfer's
// lines need theirs, to say which side they are on.
bool Listing::continues_last_line(const SortRec& rec, TransType type) const {
  // The type compared is the one listed, not the one stored. A cheque drawn on a bank account and
  // distributed to that same account gives it a cheque line and a deposit line, and the second is
  // named in full because the types differ.
  return prev_transaction_ == rec.transaction() && type == prev_type_ &&
         type != TransType::NonCash && rec.sort_number.value() <= kLastNumberContinued;
}

void Listing::put_running_total(Line& line) const {
  line.put(layout_.total, edit(kTotalPicture, running_total_));
}

void Listing::print_end_lines() {
  if (!found_) {
    report_.print(2, Line(layout_.no_transactions, report_text::kNoTransactions));
  }
  report_.print(2, Line(56, aborted() ? report_text::kAborted : report_text::kEnd));
  report_.eject();
  report_.close();
}

void Listing::print_end_lines_even_if_aborted() {
  // The abort would otherwise keep the closing lines off the paper, so printing is resumed before
  // they are sent.
  report_.resume_for_closing_lines();
  print_end_lines();
}

}  // namespace vorkel::activity
