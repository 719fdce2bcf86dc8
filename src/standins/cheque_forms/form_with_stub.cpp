// VRK2031P: prints a cheque of form "1" and then its stub.

#include "common/cheque_areas.h"
#include "common/picture.h"
#include "common/program.h"
#include "common/report.h"

namespace vorkel {
namespace {

constexpr int kAmountColumn = 63;
constexpr std::string_view kAmountPicture = "----,---,---.99";

// An account is a single number whose last three digits are the sub-account, so 1050001 prints as
// 01050-001. The enterprise and the quantity stay blank when there is none, rather than printing
// as zeros.
Line distribution_line(int account, int enterprise, std::string_view description, Quantity quantity,
                       Money amount) {
  Line line(6, edit("99999-999", account));
  if (enterprise != kNoEnterprise) line.put(18, edit("ZZ9", enterprise));
  if (!quantity.zero()) line.put(47, edit("--,---,---.99", quantity));
  return line.put(24, description).put(kAmountColumn, edit(kAmountPicture, amount));
}

// Prints in two steps that share the common block: the called program prints the cheque, and the
// stub follows from the same records.
class FormWithStub {
 public:
  FormWithStub(CommonBlock& block, CheckRec& check, TransRec& trans, CheckLineTbl& lines)
      : block_(block), check_(check), trans_(trans), lines_(lines), console_(block) {}

  // Once the cheque is printed it must be recorded, so a stub that fails does not abort it.
  void run() {
    call(console_, "VRK2033P", block_, check_, trans_);
    // The called program reports failure through call_mode in the shared block, so the mode has to
    // be read after the call and before anything else is printed.
    if (block_.call_mode != CallMode::Aborted) print_stub();
  }

 private:
  // With ten lines it still fits the page of 17 that the cheque has set.
  void print_stub() {
    // The cheque line takes 1 line and the headings 2, so ten distribution lines end at 13, or at
    // 14 when the transaction also has an account of its own.
    Report printer(console_, Report::Form::Short, kAsCheque);
    printer.set_prefix(PrintCtl::NormalPitch);
    printer.print(1, Line(6, "CHECK")
                         .put(12, check_.check_number.view())
                         .put(21, block_.date().text())
                         .put(31, check_.check_payee)
                         .put(kAmountColumn, edit(kAmountPicture, check_.check_amount.value())));
    printer.print(2,
                  Line(6, "ACCOUNT     ENT   DESCRIPTION").put(52, "QUANTITY").put(72, "AMOUNT"));
    // A transaction may carry an account itself, and that one comes first. Zero means that it has
    // none, and then the table alone shows where the money went.
    if (trans_.trans_dist_acct != 0) {
      printer.print(
          1, distribution_line(trans_.trans_dist_acct.value(), trans_.trans_enterprise.value(),
                               trans_.trans_purpose, trans_.trans_quantity.value(),
                               trans_.trans_amount.value()));
    }
    for (const CheckLine& line : lines_) {
      // An unused entry is skipped and does not end the loop, so a gap in the table cannot hide
      // the entries after it.
      if (!line.used()) continue;
      printer.print(1, distribution_line(line.line_account.value(), line.line_enterprise.value(),
                                         line.line_description, line.line_quantity.value(),
                                         line.line_amount.value()));
    }
    printer.eject();
  }

  CommonBlock& block_;
  CheckRec& check_;
  TransRec& trans_;
  const CheckLineTbl& lines_;
  Console console_;
};

}  // namespace

extern "C" bool vorkel_entry(const CallAreas& areas) {
  return run_plug_in<FormWithStub, CommonBlock, CheckRec, TransRec, CheckLineTbl>(areas);
}

}  // namespace vorkel
