// VRK4010T: the entry of year-end adjustments. Each takes amounts from some accounts and applies
// them to others, and then waits in the year-end files until the adjustments list posts it.

#include "common/data_files.h"
#include "common/program.h"
#include "yearend/adjustment_saving.h"
#include "yearend/line_window.h"

namespace vorkel::yearend {
namespace {

constexpr int kTakeFromColour = 0x15;  // magenta on blue

class AdjustmentEntry {
 public:
  explicit AdjustmentEntry(CommonBlock& block)
      : block_(block), console_(block), line_window_(console_, block, company_) {}

  void run() {
    console_.show_standard_screen();
    company_ = read_company_rec(console_);
    if (!company_.takes_adjustments()) return console_.warning_box(message::kMonthInvalid);

    while (enter_adjustment() == ScreenExit::Save) {
      if (!passes_check()) continue;
      switch (save_adjustment(console_, company_.working_year(), effective_date(), adjustment_)) {
        case SaveResult::Saved:
          adjustment_ = {};
          show_saved_message();
          break;
        case SaveResult::AmountTooLarge: console_.error_box(message::kAmountTooLarge); break;
        case SaveResult::YearMovedOn: return console_.warning_box(message::kMonthInvalid);
      }
    }
  }

 private:
  // F4 leads round the three screens until the operator saves or gives up.
  ScreenExit enter_adjustment() {
    ScreenExit exit = ScreenExit::NextScreen;
    while (exit == ScreenExit::NextScreen) {
      exit = enter_effective_date();
      if (exit == ScreenExit::NextScreen) exit = edit_take_from();
      if (exit == ScreenExit::NextScreen) exit = edit_apply_to();
    }
    return exit;
  }

  // The date is stored as it is typed: whatever it says, an adjustment belongs to period 12.
  ScreenExit enter_effective_date() {
    for (;;) {
      draw_window({11, 30, 3, 24, block_.cb_alt_attr.value(), "[ EFFECTIVE DATE ]"});
      show({12, 35}, "[        ]");
      console_.show_key_line(
          {key_label::kHelp, "", "", "F4=FROM", "", "", "", "", "", key_label::kAbort});
      Key key = accept({12, 38}, effective_date_);
      show({12, 36}, effective_date().text());

      if (key == Key::Esc) key = console_.esc_confirm_box();
      if (key == Key::Esc) return ScreenExit::Abort;
      if (key == Key::F4) return ScreenExit::NextScreen;
      if (key == Key::F9) return ScreenExit::Save;
    }
  }

  ScreenExit edit_take_from() {
    return line_window_.edit_table({{5, 2}, kTakeFromColour, "[ TAKE FROM ACCOUNTS ]", "F4=TO"},
                                   adjustment_.take_from_tbl);
  }

  ScreenExit edit_apply_to() {
    return line_window_.edit_table(
        {{9, 4}, block_.cb_window_attr.value(), "[ APPLY TO ACCOUNTS ]", "F4=DATE"},
        adjustment_.apply_to_tbl);
  }

  bool passes_check() {
    const std::vector<std::string_view> faults = check_offset(adjustment_);
    for (const std::string_view fault : faults) console_.error_box(fault);
    return faults.empty();
  }

  void show_saved_message() {
    for (;;) {
      draw_window({12, 4, 4, 32, block_.cb_window_attr.value()});
      console_.show_key_line({key_label::kHelp, key_label::kContinue});
      show({13, 9}, "TRANSACTIONS ARE SAVED");
      show({14, 9}, "PRESS ENTER TO CONTINUE");
      console_.sound_beep();
      Text<1> last_letter = "E";  // the entry lies on it
      if (accept({14, 31}, last_letter) != Key::F1) return;
      console_.error_box(message::kNoHelp);
    }
  }

  Date effective_date() const { return Date::from_mmddyy(effective_date_.value()); }

  CommonBlock& block_;
  Console console_;
  CompanyRec company_;
  LineWindow line_window_;
  Digits<6> effective_date_;  // MMDDYY; it stays for the next adjustment
  Adjustment adjustment_;
};

}  // namespace
}  // namespace vorkel::yearend

int main() { vorkel::run_program<vorkel::yearend::AdjustmentEntry>(); }
