// VRK5930T: prints the reconciliation statement of the bank account that it is handed. The section
// totals are those of the screen, so one that was typed can differ from the items above it.

#include "common/picture.h"
#include "common/program.h"
#include "common/report.h"
#include "reconcile/recon_block.h"
#include "reconcile/recon_file.h"

namespace vorkel::reconcile {
namespace {

constexpr int kLabelEnd = 40;
constexpr int kDetailColumn = 49;
constexpr int kTotalColumn = 65;

// Places the label so that it ends in column 40: "Difference" has 10 characters and starts in
// column 31. A label may not be longer than 40 characters.
Line label_line(std::string_view label) {
  return {kLabelEnd + 1 - static_cast<int>(label.size()), label};
}

Line figure_line(std::string_view label, Money amount) {
  return label_line(label).put(kTotalColumn, edit(kFigurePicture, amount));
}

// Unlike kFigurePicture, this amount picture has no 9, so a zero amount stays blank.
Line item_line(const ReconRec& item) {
  return Line(38, printed_type(item.recon_type))
      .put(41, edit("ZZZZZ9", item.recon_number.value()))
      .put(kDetailColumn, edit("---,---,---.--", item.recon_amount.value()));
}

// Without leading zeros and the slashes among them, so a date that was not entered is blank.
std::string statement_date(int mmddyy) {
  std::string text = edit("99/99/99", mmddyy);
  // 30524 is edited to 03/05/24 and loses its first 0. For 0 nothing is found, and the min turns
  // npos into the length, so that all eight columns are blanked.
  std::fill_n(text.begin(), std::min(text.find_first_not_of("0/"), text.size()), ' ');
  return text;
}

// A transfer line of zero stands in both sections.
bool belongs_to(ListType section, const ReconRec& item) {
  switch (item.recon_type) {
    case TransType::Deposit: return section == ListType::Deposits;
    case TransType::Cheque: return section == ListType::Drafts;
    // Tested as not negative, where the list totals ask for positive. A zero line is therefore
    // printed but adds nothing to them.
    case TransType::NonCash: return !as_counted_in(section, item.recon_amount.value()).negative();
    // Lets the empty item of list_recon_items through in either section.
    default: return true;
  }
}

// Prints the statement from top to bottom out of the records handed over. Only the item lines come
// from the file, which is read anew for each section; the balances and section totals are taken or
// worked out from recon_.
class StatementPrint {
 public:
  StatementPrint(CommonBlock& block, const ChartRec& chart, const ReconBlock& recon)
      : block_(block),
        chart_(chart),
        recon_(recon),
        console_(block),
        report_(console_, Report::long_form(block)),
        outstanding_(console_, chart.account()) {}

  void run() {
    report_.check_esc_after({0, 1});
    print_stmt_heading();
    skip_lines(2);
    report_.print(1,
                  figure_line("Ending Balance from Bank Statement", recon_.rb_ending_bal.value()));
    skip_lines(1);
    print_section(ListType::Deposits, "PLUS Deposits not Shown on Statement",
                  Line().fill(56, 61, '_'), recon_.rb_plus_deposits.value());
    skip_lines(1);
    print_section(ListType::Drafts, "LESS Drafts not Shown on Statement", Line().fill(55, 62, '_'),
                  recon_.rb_less_drafts.value());
    print_balances();
    skip_lines(2);
    report_.print(1, {32, report_text::kEnd});
    report_.eject();
    block_.call_mode = CallMode::None;
  }

 private:
  // There is one heading: a long statement runs on without a page break.
  void print_stmt_heading() {
    report_.printer_set_up();
    report_.set_prefix(PrintCtl::Condensed);
    report_.print(1, Line(1, block_.cb_heading).put(121, "PAGE NO.   1"));
    report_.send(PrintCtl::NormalPitch);
    report_.set_prefix(PrintCtl::Title);
    report_.print(0, {report_.form() == Report::Form::Pcl ? 29 : 23, "RECONCILE BANK STATEMENT"});
    report_.send(PrintCtl::TitleOff);
    report_.set_prefix(PrintCtl::Condensed);
    report_.print(1, Line(1, padded(chart_.chart_name, 25))
                         .put(46, "FOR BANK STATEMENT DATED ")
                         .put(71, statement_date(recon_.rb_stmt_date.value()))
                         .put(116, "PRINTED: " + block_.date().text()));
    report_.print(1, Line().fill(1, Line::kWidth, '='));
    report_.set_prefix(PrintCtl::NormalPitch);
  }

  void print_section(ListType section, std::string_view heading, Line amount_rule, Money total) {
    report_.print(1, label_line(heading).put(44, "NO").put(56, "AMOUNT"));
    // The caller's rule underlines the amount, and the columns under NO are added here. The
    // advance of 0 keeps the rule on the heading's own line.
    report_.print(0, amount_rule.fill(43, 46, '_'));
    list_recon_items(section);
    report_.print(1, figure_line("", total).put(52, "---------->"));
  }

  // Where the file ends before the section's place, one empty item is printed: a single 0.
  void list_recon_items(ListType section) {
    // Without the file, or once the report is aborted, no items are read, but the section's
    // heading and total are still sent to the report.
    if (report_.aborted() || !outstanding_.file_present()) return;
    for (const ReconRec& item : outstanding_.read_from(section).value_or(std::vector{ReconRec()})) {
      // The read for the deposits runs on through the account's later types, so the section has to
      // be tested item by item.
      if (belongs_to(section, item)) report_.print(1, item_line(item));
    }
  }

  void print_balances() {
    const Money book_balance = recon_.rb_balance.value();
    // The figures take 14 columns from column 65, so the rule ends under their last digit in
    // column 78.
    const Line total_rule = Line().fill(68, 78, '_');
    report_.print(0, total_rule);
    // Worked out from the amounts handed over, so it includes one that was typed after the screen
    // last showed its balance.
    report_.print(1, figure_line("Statement Balance", recon_.statement_balance()));
    skip_lines(1);
    report_.print(1, figure_line("VRK Balance", book_balance));
    report_.print(0, total_rule);
    report_.print(1, figure_line("Difference", recon_.statement_balance() - book_balance));
  }

  void skip_lines(int count) {
    while (count-- > 0) report_.print(1);
  }

  CommonBlock& block_;
  // Held by reference, like the block: the records must outlive this object.
  const ChartRec& chart_;
  const ReconBlock& recon_;
  // Declared ahead of report_ and outstanding_, which are both constructed with it.
  Console console_;
  Report report_;
  OutstandingItems outstanding_;
};

}  // namespace
}  // namespace vorkel::reconcile

int main() {
  using namespace vorkel;
  // The account comes before the block, in the order in which the reconciliation hands them over.
  run_program<reconcile::StatementPrint, ChartRec, reconcile::ReconBlock>();
}
