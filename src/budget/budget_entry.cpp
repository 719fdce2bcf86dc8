// VRK3010T: enters the working year's monthly budgets of one enterprise or of the whole business.
// Each has budgets of its own: those of the enterprises are not added up into the whole business.

#include "budget/budget_grid.h"
#include "budget/budget_window.h"
#include "common/program.h"

namespace vorkel::budget {
namespace {

using namespace key_label;

constexpr KeySlots kEnterpriseKeys = {kHelp, "", "", "", "", "", "", kSearch, "", kAbort};

class BudgetEntry {
 public:
  explicit BudgetEntry(CommonBlock& block)
      : block_(block), console_(block), company_(read_company_rec(console_)) {}

  void run() {
    console_.show_standard_screen();
    set_up_budget_window(enterprise_, company_);
    console_.show_key_line(kEnterpriseKeys);
    if (!enterprise_prompt()) return;

    BudgetWork work(console_, company_.working_year(), enterprise_.ent_number.value());
    if (BudgetGrid(console_, block_, company_, enterprise_, work).run()) work.save();
  }

 private:
  // False if the operator leaves. A look-up that chooses nothing means the whole business.
  bool enterprise_prompt() {
    show_caption("Press ENTER for TOTAL BUSINESS");
    Text<6> code;
    Key key = Key::Enter;
    while ((key = accept(kEnterpriseCodeAt, code)) == Key::Esc) {
      if (console_.esc_confirm_box() == Key::Esc) return false;
    }

    if (key == Key::F1 || key == Key::F5) block_.call_mode = CallMode::Select;
    if (block_.call_mode == CallMode::Select || code != enterprise_.ent_code) {
      enterprise_ = lookup_enterprise(console_, block_, enterprise_).value_or(enterprise_);
      set_up_budget_window(enterprise_, company_);
    }
    return true;
  }

  CommonBlock& block_;
  Console console_;
  CompanyRec company_;
  EnterpriseRec enterprise_ = EnterpriseRec::whole_business();
};

}  // namespace
}  // namespace vorkel::budget

int main() { vorkel::run_program<vorkel::budget::BudgetEntry>(); }
