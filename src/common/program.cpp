/*
 * Reaches other programs by name: the menu by a hand-over that does not return, the look-ups by
 * calls that do. The plug-in overwrites the local `given` with its choice, and a zero number in it
 * afterwards means that nothing was chosen.
 */
#include "common/program.h"

namespace vorkel {
namespace {

template <Record... Areas>
void call_lookup(FileAlerts& alerts, std::string_view name, CommonBlock& block, Areas&... areas) {
  call(alerts, name, block, areas...);
  // The block is the caller's own and outlives the call, so bytes left set would still stand when
  // it is next passed on.
  block.call_class = CallClass::None;
  block.call_mode = CallMode::None;
}

}  // namespace

void exit_to_menu(CommonBlock& block) {
  Console console(block);
  hand_over(console, "VRK0000P", block);
}

std::optional<ChartRec> lookup_account(FileAlerts& alerts, CommonBlock& block, CompanyRec& company,
                                       ChartRec given) {
  call_lookup(alerts, "VRK1035P", block, company, given);
  return given.chart_account == 0 ? std::nullopt : std::optional(given);
}

std::optional<EnterpriseRec> lookup_enterprise(FileAlerts& alerts, CommonBlock& block,
                                               EnterpriseRec given) {
  call_lookup(alerts, "VRK1045P", block, given);
  return given.ent_number == 0 ? std::nullopt : std::optional(given);
}

std::optional<VendorRec> lookup_payee(FileAlerts& alerts, CommonBlock& block, CompanyRec& company,
                                      VendorRec given) {
  call_lookup(alerts, "VRK1055P", block, company, given);
  return given.vend_number == 0 ? std::nullopt : std::optional(given);
}

}  // namespace vorkel
