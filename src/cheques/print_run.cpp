#include "cheques/print_run.h"

#include "common/data_files.h"
#include "common/program.h"
#include "common/window.h"
#include "platform/ending.h"

namespace vorkel::cheques {
namespace {

constexpr KeySlots kConfirmKeys = {key_label::kHelp, key_label::kContinue, "", "", "", "", "", "",
                                   "F6=VOID",        key_label::kAbort};

// The printer asks for the forms to be loaded before the first of every so many cheques.
constexpr int kChequesPerLoading = 1000;

// What the operator says of a printed cheque.
struct Verdict {
  bool voided = false;
  bool stop = false;  // before the next cheque
};

class PrintRun {
 public:
  PrintRun(Desk& desk, const std::vector<Cheque>& cheques)
      : desk_(desk),
        cheques_(cheques),
        company_file_(desk.console),
        transactions_(desk.console, trans_file(desk.company.working_year())),
        lines_(desk.console, trans_tbl(desk.company.working_year())),
        totals_(desk.console, acct_mstr(desk.company.working_year())) {}

  std::optional<Refusal> run() {
    Step checking(desk_.console, {transactions_.input()});
    if (const std::optional<Refusal> refusal = first_refusal()) return refusal;
    checking.close();
    ask_prompt_option();

    // Holding the company record keeps the month from being posted under the run.
    Step step(desk_.console,
              {company_file_.input(), transactions_.update(), lines_.update(), totals_.update()});
    if (!company_file_.read().stands_as(desk_.company)) {
      step.close();
      desk_.error_box(message::kMonthInvalid);
      return std::nullopt;
    }
    // Another station may have used a number while the question was open.
    if (const std::optional<Refusal> refusal = first_refusal()) return refusal;

    int printed = 0;
    for (const Cheque& cheque : in_number_order()) {
      const bool load_forms = printed++ % kChequesPerLoading == 0;
      const CallMode mode = load_forms ? CallMode::None : CallMode::NextCheque;
      if (!print_and_record(step, cheque, mode)) break;
    }
    return std::nullopt;
  }

 private:
  std::optional<Refusal> first_refusal() {
    for (int n = 0; n < std::ssize(cheques_); ++n) {
      if (const auto reason = cheques_[n].first_fault()) return Refusal{n, *reason};
      if (transactions_.read(cheques_[n].work.image)) return Refusal{n, fault::kNumberUsed};
    }
    return std::nullopt;
  }

  std::vector<Cheque> in_number_order() const {
    std::vector<Cheque> sorted = cheques_;
    std::ranges::sort(sorted, {},
                      [](const Cheque& cheque) { return cheque.work.image.trans_number.value(); });
    return sorted;
  }

  // False if the run is to stop.
  bool print_and_record(Step& step, const Cheque& cheque, CallMode mode) {
    const std::optional<AcctMstrRec> bank =
        totals_.read(MstrKey::of(kWholeBusiness, cheque.work.image.cash_account()));
    // Worked out first, so that no cheque is printed which the books could not take.
    AcctMstrRec paid = bank.value_or(AcctMstrRec());
    if (!paid.mstr_stored_bal.add(-cheque.amount())) {
      step.close();
      desk_.error_box(message::kAmountTooLarge);
      return false;
    }

    // A cheque that is printed but not recorded would be paid again by the next run.
    const platform::EndingHold hold;
    if (!call_check_printer(cheque, mode)) return false;
    const Verdict verdict = prompt_flag_ ? confirm_check(cheque) : Verdict();

    if (verdict.voided) {
      transactions_.write(cheque.voided_transaction());
    } else {
      record_check(cheque);
    }
    if (bank) update_bank_totals(verdict.voided ? *bank : paid, cheque);
    step.commit();
    if (!bank) desk_.error_box("MASTER FILE REC NOT FOUND");
    return !verdict.stop;
  }

  // False if the cheque was not printed. The printer gets a copy, which it may change. A company
  // that names neither form has its cheques recorded without printing.
  bool call_check_printer(Cheque cheque, CallMode mode) {
    CommonBlock& block = desk_.block;
    TransRec trans = cheque.transaction();
    block.call_mode = mode;
    if (desk_.company.co_check_form == CheckForm::WithStub) {
      call(desk_.console, "VRK2031P", block, cheque.work.check, trans, cheque.lines);
    } else if (desk_.company.co_check_form == CheckForm::Plain) {
      call(desk_.console, "VRK2032P", block, cheque.work.check, trans);
    }
    const bool printed = block.call_mode != CallMode::Aborted;
    block.call_mode = CallMode::None;
    desk_.console.show_key_line();
    return printed;
  }

  void record_check(const Cheque& cheque) {
    transactions_.write(cheque.transaction());
    if (!cheque.has_lines()) return;
    // Lines left behind under this key by a removed transaction must not become this cheque's.
    for (int index = 0; index < kLinesInSeries; ++index) {
      lines_.erase(TransTblKey::of(cheque.work.image, LineSeries::Split, index));
    }
    for (const TransTblRec& line : cheque.transaction_lines()) lines_.write(line);
  }

  void update_bank_totals(AcctMstrRec bank, const Cheque& cheque) {
    bank.mstr_last_check = cheque.work.image.trans_number;
    totals_.rewrite(bank);
  }

  void ask_prompt_option() {
    draw_question_window(3);
    show({9, 26}, "PROMPT AFTER EVERY CHECK?");
    prompt_flag_ = ask({9, 51}).is('Y');
    desk_.show_home_keys();
  }

  Verdict confirm_check(const Cheque& cheque) {
    Key key = ask_for_confirmation();
    for (; key == Key::F1; key = ask_for_confirmation()) desk_.error_box(message::kNoHelp);
    if (key == Key::F6) {
      show({9, 25}, " PRESS F6 TO CONFIRM VOID    ");
      key = ask({9, 54}).key;
    }
    if (key != Key::F6) return {.stop = key == Key::Esc};

    show({9, 25}, padded("VOID CHECK #" + std::string(cheque.work.check.check_number.view()), 29));
    show({10, 25}, "LOAD NEW CHECK, PRESS ENTER");
    return {.voided = true, .stop = ask({10, 54}).key == Key::Esc};
  }

  Key ask_for_confirmation() {
    draw_question_window(4);
    desk_.console.show_key_line(kConfirmKeys);
    show({9, 25}, "CHECK CONFIRMATION: PRESS KEY");
    return ask({9, 54}).key;
  }

  void draw_question_window(int rows) const {
    draw_window({8, 24, rows, 32, desk_.block.cb_window_attr.value()});
  }

  Answer ask(Position at) {
    desk_.console.sound_beep();
    return accept_answer(at);
  }

  Desk& desk_;
  const std::vector<Cheque>& cheques_;
  CompanyFile company_file_;
  DataFile<TransRec> transactions_;
  DataFile<TransTblRec> lines_;
  DataFile<AcctMstrRec> totals_;
  bool prompt_flag_ = false;  // each printed cheque is to be confirmed
};

}  // namespace

std::optional<Refusal> print_checks(Desk& desk, const std::vector<Cheque>& cheques) {
  return PrintRun(desk, cheques).run();
}

}  // namespace vorkel::cheques
