// VRK5110T: prints the year's 1099 forms, after as many alignment forms as the operator needs.

#include "common/picture.h"
#include "common/print_choices.h"
#include "common/program.h"
#include "forms/form_layout.h"
#include "forms/payee_selection.h"

namespace vorkel::forms {
namespace {

constexpr Position kYearAt = {15, 53};
constexpr Position kSmallAmountsAt = {16, 53};
constexpr Position kRangeFromAt = {18, 53};
constexpr Position kRangeThruAt = {19, 53};

constexpr AccountKey kOfferedAccount = {5530, 0};

constexpr KeySlots kRangeKeys = {"", key_label::kPrint, "", "", key_label::kSearch, "", "", "",
                                 "", key_label::kAbort};
constexpr KeySlots kDialogueKeys = {"", key_label::kPrint, "F4=SETU", "", "", "", "", "",
                                    "", key_label::kAbort};

void show_range_field(Position at, AccountKey account) {
  show(at, edit("99999-999", account.number()));
}

// The total has ten columns, and from a million on takes more, up to the window's edge.
void show_run_total(Money form_run_total) {
  constexpr size_t kSpareColumns = 4;
  std::string total = edit("---,---,---.99", form_run_total);
  total.erase(0, std::min(total.find_first_not_of(' '), kSpareColumns));
  show({18, 22}, "Make note that the total amount for      ");
  show({19, 22}, "1099's printed this run was:   " + total);
  show({20, 22}, "Press ENTER to continue.                 ");
  accept_answer({20, 54});
}

// The forms are printed in normal pitch, which every line asks for anew.
void set_up_printer(Report& report) {
  if (report.form() == Report::Form::Pcl) {
    report.send(PrintCtl::Reset);
    report.set_prefix(PrintCtl::NormalPitch);
  } else {
    report.printer_set_up();
  }
  report.check_esc_after({1});
}

// The form comes out at once, so that the operator sees how it sits on the stationery. False if
// Esc has stopped it.
bool print_form(Report& report, const FormLines& form) {
  for (const Line& line : form) report.print(1, line);
  report.flush();
  return !report.aborted();
}

// Prints an alignment form for each F4, until F7 (true) or Esc (false).
bool line_up_stationery(Report& report) {
  for (;;) {
    const Key key = platform::read_key().key;
    if (key == Key::F7 || key == Key::Esc) return key == Key::F7;
    if (key == Key::F4 && !print_form(report, alignment_form())) return false;
  }
}

class InformationReturns {
 public:
  explicit InformationReturns(CommonBlock& block) : block_(block), console_(block) {}

  void run() {
    start_form_selection();
    bool stopped_before = false;
    while (const std::optional<FormChoices> choices = enter_print_choices()) {
      if (choices->form_year == 0 || choices->range_from.none() || choices->range_thru.none()) {
        console_.error_box(message::kRequiredInfo);
        start_form_selection();
      } else if (!year_is_kept(console_, company_, choices->form_year)) {
        return console_.error_box(message::year_not_found(choices->form_year));
      } else if (const auto recipients = select_recipients(console_, *choices)) {
        if (run_form_print(*recipients)) return;
        stopped_before = true;
      } else {
        console_.error_box(message::kRecordNotFound);
        if (!stopped_before) return;
      }
    }
  }

 private:
  void start_form_selection() {
    console_.show_standard_screen();
    company_ = read_company_rec(console_);
    form_year_ = company_.default_report_year();
  }

  // Nothing if the operator leaves with Esc. Only the year is kept from one time to the next.
  std::optional<FormChoices> enter_print_choices() {
    Text<1> small_amount_answer = "N";
    AccountKey range_from = kOfferedAccount;
    AccountKey range_thru = kOfferedAccount;

    show_print_choices(console_, print_choices_window(10, 12), {30, " 1099 Information Returns "});
    show({15, 42}, "FOR YEAR: [  ]");
    show({16, 22}, "PRINT AMOUNTS LESS THAN $600: [ ] (Y OR N)");
    show({18, 30}, "ACCOUNT NUMBER RANGE: [         ]");
    show({19, 46}, "THRU: [         ]");
    show(kSmallAmountsAt, small_amount_answer);
    show_range_field(kRangeFromAt, range_from);
    show_range_field(kRangeThruAt, range_thru);

    const bool print = accept_print_choices({
        [&] { return enter_year(); },
        [&] { return accept(kSmallAmountsAt, small_amount_answer); },
        [&] { return enter_range_field(kRangeFromAt, range_from); },
        [&] { return enter_range_field(kRangeThruAt, range_thru); },
    });
    if (!print) return std::nullopt;
    return FormChoices{form_year_.value(), small_amount_answer == "Y", range_from, range_thru};
  }

  Key enter_year() {
    console_.show_key_line(kPrintChoicesKeys);
    return accept(kYearAt, form_year_);
  }

  // The account and its sub-account are typed as eight digits, without the hyphen.
  Key enter_range_field(Position at, AccountKey& account) {
    console_.show_key_line(kRangeKeys);
    show(at, padded("", 9));
    Digits<8> typed = account.number();
    const Key key = accept(at, typed);
    account = key == Key::F5 ? search_account() : AccountKey::from_number(typed.value());
    show_range_field(at, account);
    return key;
  }

  // A search that finds nothing gives the account last chosen, or zeros if there is none yet.
  AccountKey search_account() {
    block_.call_class = CallClass::None;
    ChartRec given = last_chosen_;
    given.chart_code = "";
    last_chosen_ = lookup_account(console_, block_, company_, given).value_or(last_chosen_);
    return last_chosen_.account();
  }

  // False if the operator has stopped the run with Esc.
  bool run_form_print(const std::vector<Recipient>& recipients) {
    Report report(console_, Report::long_form(block_));
    console_.show_key_line(kDialogueKeys);
    set_up_printer(report);
    show({20, 24}, "PRESS F7 TO PRINT 1099'S, F4 FOR SET-UP");
    if (!line_up_stationery(report)) return false;

    Money form_run_total;
    for (const auto& [payee, payee_year_total] : recipients) {
      const int failures_before = report.failures();
      if (!print_form(report, info_return(company_, payee, payee_year_total))) return false;
      if (report.failures() == failures_before) form_run_total += payee_year_total;
    }
    show_run_total(form_run_total);
    return true;
  }

  CommonBlock& block_;
  Console console_;
  CompanyRec company_;
  ChartRec last_chosen_;
  Digits<2> form_year_;
};

}  // namespace
}  // namespace vorkel::forms

int main() { vorkel::run_program<vorkel::forms::InformationReturns>(); }
