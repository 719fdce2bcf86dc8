// VRK5010T: lists the working month. A final print also posts it and opens the next month.

#include "common/program.h"
#include "posting/list_choices.h"
#include "posting/transaction_list.h"

namespace vorkel::posting {
namespace {

constexpr char kFinal = 'F';
constexpr char kPreliminary = 'P';
// Not offered on the screen: clears the month through the year's end, then posts it afresh.
constexpr char kClearAndRepost = 'R';

constexpr ListScreen kScreen = {
    .name = "   Transaction Detail   ",
    .note_beginning = " All Monthly Transactions",
    .note_middle = "    Should be Entered and Verified",
    .keys = {"", "F=FINAL", "", "P=PRELM", "", "", "", "", "", key_label::kAbort},
    .options = "FPR"};

class MonthlyList {
 public:
  explicit MonthlyList(CommonBlock& block) : block_(block), console_(block) {}

  void run() {
    // The operator's answer is for the month that is open now, whatever other stations post.
    console_.show_standard_screen();
    company_ = read_company_rec(console_);
    while (const std::optional<char> choice = ask_print_option(console_, kScreen)) {
      if (choice == kFinal && company_.year_fully_posted()) {
        return console_.error_box(message::kMonthInvalid);
      }
      const int year = company_.working_year();
      ListFiles files(console_, year, trans_file(year), trans_tbl(year));
      if (choice == kClearAndRepost && !confirm_clear(files)) continue;

      if (const auto refusal = list_month(files, *choice)) console_.error_box(*refusal);
      return;
    }
  }

 private:
  static std::vector<Opening> openings(ListFiles& files) {
    return {files.account_totals.update(), files.transactions.input(), files.lines.input(),
            files.chart.input(), files.payee_totals.update()};
  }

  std::string working_month_name() const {
    return std::string(month_name(company_.calendar_month(company_.working_period())));
  }

  // No other station posts the month while the operator decides to clear it.
  bool confirm_clear(ListFiles& files) {
    const Step step(console_, openings(files));
    show({kMessageRow, 1},
         "WARNING! DO YOU REALLY WISH TO CLEAR " + working_month_name() + " THRU FISCAL YEAR ");
    const Answer answer = accept_answer({kMessageRow, 65});
    return answer.is('Y') && answer.key != Key::Esc;
  }

  // One unit of work. Returns the message if it is refused.
  std::optional<std::string_view> list_month(ListFiles& files, char choice) {
    const PrintOption option =
        choice == kPreliminary ? PrintOption::Preliminary : PrintOption::Final;
    CompanyFile company_file(console_);
    std::vector<Opening> all = openings(files);
    all.push_back(option == PrintOption::Final ? company_file.update() : company_file.input());
    Step step(console_, all);
    if (!company_file.read().stands_as(company_)) return message::kMonthInvalid;

    const int period = company_.working_period();
    announce_run(option, working_month_name());
    // New books may hold posted adjustments, which their twelfth month is going to post again.
    if (choice == kClearAndRepost || (choice == kFinal && company_.new_books())) {
      clear_through_year(files.account_totals, files.payee_totals, period);
    }
    const DetailHeading heading = {company_.co_name, Line(62, "FOR " + working_month_name()),
                                   block_.date()};
    if (!TransactionList(console_, files, Report::long_form(block_), heading, period, option)
             .run()) {
      return message::kAmountTooLarge;
    }
    if (option == PrintOption::Final) {
      company_file.rewrite_company_rec([&](CompanyRec& company) {
        company.co_last_month = period;
        company.co_year_end_flag = period == kPeriods ? YearEndFlag::Yes : YearEndFlag::No;
      });
    }
    step.commit();
    return std::nullopt;
  }

  const CommonBlock& block_;
  Console console_;
  CompanyRec company_;
};

}  // namespace
}  // namespace vorkel::posting

int main() { vorkel::run_program<vorkel::posting::MonthlyList>(); }
