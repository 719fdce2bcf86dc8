// VRK2045T: captures the automatic cheques, lists them for editing, prints and records them.

#include "cheques/bank_screen.h"
#include "cheques/capture.h"
#include "cheques/cheque_list.h"
#include "cheques/examiners.h"
#include "common/data_files.h"
#include "common/program.h"
#include "common/window.h"

namespace vorkel::cheques {
namespace {

constexpr Position kPrompt = {11, 25};

class ChequeWriting {
 public:
  explicit ChequeWriting(CommonBlock& block) : desk_(block, company_, kBankKeys) {}

  void run() {
    desk_.console.show_standard_screen();
    company_ = read_company_rec(desk_.console);
    // A cheque recorded in a posted month would never reach the totals.
    if (company_.year_fully_posted()) return desk_.error_box(message::kMonthInvalid);
    month_end_warning();

    const std::optional<BankAccount> bank = choose_bank_account(desk_);
    if (!bank) return;
    const std::optional<Source> source = run_prompts();
    if (!source) return;
    list_and_print(desk_, *bank, capture(*bank, *source));
  }

 private:
  enum class Source { AutoAmounts, Templates };

  Date today() const { return desk_.block.date(); }

  // The books have fallen behind when today is neither in the month last posted nor in the next.
  void month_end_warning() {
    const int month = today().month;
    if (month != company_.last_posted_month() &&
        month != company_.calendar_month(company_.working_period())) {
      desk_.console.warning_box("PERFORM FINAL TXN PRINT");
    }
  }

  // Any answer that is not offered starts the questions again. Nothing after Esc.
  std::optional<Source> run_prompts() {
    for (;;) {
      draw_window({10, 24, 3, 48, desk_.block.cb_window_attr.value()});
      show(kPrompt, "USE CURRENT OR PRIOR MONTH TOTALS?  (C or P)");
      const Answer month = accept_answer({11, 59});
      if (month.key == Key::Esc) return std::nullopt;
      if (month.character != 'C' && month.character != 'P') continue;
      synchronise(month.character == 'C' ? ExaminerMonth::Current : ExaminerMonth::Prior);

      show(kPrompt, "LOAD CHECKS FROM EXISTING TEMPLATES? (Y or N)");
      const Answer templates = accept_answer({11, 61});
      if (templates.key == Key::Esc) return std::nullopt;
      if (templates.character == 'Y') return Source::Templates;
      if (templates.character == 'N') return Source::AutoAmounts;
    }
  }

  void synchronise(ExaminerMonth month) {
    announce(kPrompt, "SYNCHRONIZING EXAMINER & VENDOR FILES       ");
    sync_examiners(desk_.console, month, today());
  }

  std::vector<Cheque> capture(const BankAccount& bank, Source source) {
    announce(kPrompt, "CAPTURING AUTOMATIC CHECK INFOROMATION       ");
    const RunTerms terms = {bank, company_.working_period(), today(), company_.purpose_account()};
    return capture_auto_checks(desk_.console, terms, source == Source::Templates);
  }

  CompanyRec company_;
  Desk desk_;
};

}  // namespace
}  // namespace vorkel::cheques

int main() { vorkel::run_program<vorkel::cheques::ChequeWriting>(); }
