// VRK2033T, called as VRK2033P: prints one cheque on a pre-printed form. It answers "aborted" when
// the operator gave up or the printer failed, so that the cheque is not recorded.

#include <utility>

#include "cheques/amount_in_words.h"
#include "common/cheque_areas.h"
#include "common/picture.h"
#include "common/program.h"
#include "common/report.h"

namespace vorkel::cheques {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kPageOf17Lines = "\033C\x11\0"sv;

class ChequePrinting {
 public:
  ChequePrinting(CommonBlock& block, CheckRec& check, TransRec&)
      : block_(block), check_(check), console_(block) {}

  void run() { block_.call_mode = print() ? CallMode::None : CallMode::Aborted; }

 private:
  bool print() {
    Report printer(console_, Report::Form::Short, kAsCheque);
    set_up(printer);
    if (block_.call_mode != CallMode::NextCheque && !form_loaded(printer)) return false;
    print_cheque(printer);
    printer.close();
    return !printer.failed();
  }

  static void set_up(Report& printer) {
    printer.set_prefix(kPageOf17Lines);
    printer.print(0);
    printer.set_prefix(PrintCtl::NormalPitch);
  }

  // F4 prints two marks by which the operator aligns the form. A failure ends the dialogue: were
  // the printer to recover, it would print a cheque that is not recorded.
  bool form_loaded(Report& printer) {
    while (!printer.failed()) {
      const Key key = ask_for_form();
      if (key != Key::F4) return key != Key::Esc;
      printer.print(0, Line(1, ":").put(57, "."));
      set_up(printer);
      printer.flush();
    }
    return false;
  }

  Key ask_for_form() {
    console_.clear_message_line();
    show({kMessageRow, 1}, "F4=STUP", Style::Emphasis);
    show({kMessageRow, 8}, " LOAD CHECK INTO PRINTER. PRESS ENTER TO CONTINUE. ");
    show({kMessageRow, 72}, key_label::kAbort, Style::Emphasis);
    console_.sound_beep();
    return accept_answer({kMessageRow, 58}).key;
  }

  void print_cheque(Report& printer) {
    const Money amount = check_.check_amount.value();
    if (check_.check_address_2.blank()) std::swap(check_.check_address_2, check_.check_address_3);

    for (int blank = 0; blank < 3; ++blank) printer.print(1);
    printer.print(1, {38, block_.date().text()});
    printer.print(1);
    printer.print(1, {44, edit("ZZ,ZZZ,ZZZ.99", amount)});
    printer.set_prefix(PrintCtl::Condensed);
    printer.print(1, {1, amount_in_words(amount)});
    printer.print(1);
    printer.set_prefix(PrintCtl::NormalPitch);
    printer.print(1, {6, check_.check_payee});
    printer.print(1, {6, check_.check_address_1});
    printer.print(1, {6, check_.check_address_2});
    printer.print(1, {6, check_.check_address_3});
    printer.print(1, Line(1, "MEMO: ").fill(7, 28, '_'));
    printer.print(0, {7, check_.check_memo});
    printer.eject();
  }

  CommonBlock& block_;
  CheckRec& check_;
  Console console_;
};

}  // namespace
}  // namespace vorkel::cheques

extern "C" bool vorkel_entry(const vorkel::CallAreas& areas) {
  using namespace vorkel;
  return run_plug_in<cheques::ChequePrinting, CommonBlock, CheckRec, TransRec>(areas);
}
