// VRK4020T: lists the year-end adjustments. A final print also posts them into period 12 and moves
// them into the year's files, where they become ordinary non-cash transactions.

#include "common/print_choices.h"
#include "common/program.h"
#include "posting/list_choices.h"
#include "posting/transaction_list.h"

namespace vorkel::posting {
namespace {

constexpr ListScreen kScreen = {.name = " Year-end Transactions ",
                                .note_beginning = " All Transactions Should",
                                .note_middle = "          be Entered and Verified",
                                .keys = kPrintChoicesKeys,
                                .options = "FP"};

template <Record Rec>
void append_year_end(DataFile<Rec>& adjustments, DataFile<Rec>& year_file) {
  // The list has already read through this file, so the copying must go back to its first record.
  adjustments.rewind();
  while (const std::optional<Rec> rec = adjustments.read_next()) year_file.write(*rec);
  // Taking the adjustments away after the copying keeps a later final print from posting them
  // again.
  adjustments.remove();
}

class YearEndList {
 public:
  explicit YearEndList(CommonBlock& block) : block_(block), console_(block) {}

  void run() {
    const std::optional<char> choice = ask_print_option(console_, kScreen);
    if (!choice) return;
    // Only F and P are accepted on this screen, so any letter but F means a preliminary print.
    const PrintOption option = choice == 'F' ? PrintOption::Final : PrintOption::Preliminary;
    if (const auto refusal = list_adjustments(option)) console_.error_box(*refusal);
  }

 private:
  // One unit of work. Returns the message if it is refused.
  std::optional<std::string_view> list_adjustments(PrintOption option) {
    // The working year names the files, so this record is needed before they can be opened. It is
    // compared below with the record as it stands once the step has begun.
    const CompanyRec company = read_company_rec(console_);
    if (!company.takes_adjustments()) return message::kMonthInvalid;

    const bool final = option == PrintOption::Final;
    const int year = company.working_year();
    ListFiles files(console_, year, year_end_trans_file(year), year_end_trans_tbl(year));
    CompanyFile company_file(console_);
    DataFile year_transactions(console_, trans_file(year));
    DataFile year_lines(console_, trans_tbl(year));
    std::vector<Opening> openings = {
        files.account_totals.update(),
        (final ? files.transactions.update() : files.transactions.input()).or_missing(),
        (final ? files.lines.update() : files.lines.input()).or_missing(),
        files.chart.input(),
        files.payee_totals.update(),
        company_file.input()};
    // The year's own transaction files receive records in a final print only, so a preliminary one
    // leaves them unopened.
    if (final) openings.insert(openings.end(), {year_transactions.update(), year_lines.update()});
    Step step(console_, openings);
    // The company record may have changed between the first reading and the opening of the files.
    if (!company_file.read().stands_as(company)) return message::kMonthInvalid;
    // No transaction file is an ordinary refusal with its own message. Missing lines beside
    // existing transactions are reported as a file failure instead, so this test must come first.
    if (!files.transactions.present()) return "NO TRANSACTIONS ENTERED";
    if (!files.lines.present()) files.lines.fail(FileStatus::Missing);

    announce_run(option, "Y/E ADJ");
    const DetailHeading heading = {company.co_name, Line(56, "FOR  YEAR-END ADJUSTMENTS"),
                                   block_.date()};
    // The list reads and posts the last period, so there are no later periods to carry the totals
    // into. A refusal returns before the commit.
    if (!TransactionList(console_, files, Report::Form::Short, heading, kPeriods, option).run()) {
      return message::kAmountTooLarge;
    }
    if (final) {
      // The moves wait until the list is done, because it reads the very files that they remove.
      append_year_end(files.transactions, year_transactions);
      append_year_end(files.lines, year_lines);
    }
    // Coming last, the commit covers the posted totals and the moved records together.
    step.commit();
    return std::nullopt;
  }

  const CommonBlock& block_;
  Console console_;
};

}  // namespace
}  // namespace vorkel::posting

int main() { vorkel::run_program<vorkel::posting::YearEndList>(); }
