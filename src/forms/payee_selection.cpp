/*
 * Walks the payees by name, adds up each marked payee's totals over the chosen accounts, and keeps
 * those that qualify. For each one the totals file is positioned anew.
 */
#include "forms/payee_selection.h"

namespace vorkel::forms {
namespace {

// The totals are cumulative, so the last period's is the year's.
Money sum_payee_year(DataFile<VentMstrRec>& totals, const VendorRec& payee,
                     const FormChoices& choices) {
  const VentKey first = VentKey::of(payee.vend_number.value(), choices.range_from);
  Money total;
  if (!totals.start(first)) return total;
  while (const auto rec = totals.read_next()) {
    // Records are in order of payee, then account, so the first one outside ends the sum.
    if (rec->vent_payee != first.vent_payee || rec->account() > choices.range_thru) break;
    total += rec->vent_slot[kPeriods].value();
  }
  return total;
}

}  // namespace

std::optional<std::vector<Recipient>> select_recipients(FileAlerts& alerts,
                                                        const FormChoices& choices) {
  DataFile payees(alerts, vendor_file());
  DataFile totals(alerts, vent_mstr(choices.form_year));
  // Declared after the files, so it is destroyed before them.
  const Step step(alerts, {payees.input(), totals.input()});
  if (!payees.start_by(VendorRec::kByName, VendorRec())) return std::nullopt;

  std::vector<Recipient> recipients;
  while (const auto payee = payees.read_next()) {
    if (!payee->vend_form_code) continue;
    const Money total = sum_payee_year(totals, *payee, choices);
    // A total of exactly 600.00 qualifies. With small amounts allowed, so do zero and negative
    // totals.
    if (choices.small_amounts || total >= kFormThreshold) recipients.push_back({*payee, total});
  }
  return recipients;
}

}  // namespace vorkel::forms
