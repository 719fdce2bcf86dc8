// How a program receives its areas, calls others and leaves.
#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "common/company_rec.h"
#include "common/console.h"
#include "common/master_recs.h"
#include "platform/programs.h"
#include "platform/recovery.h"

namespace vorkel {

// Ends this run and starts the named program with copies of the areas. A program that cannot be
// started is a fatal file error.
template <Record... Areas>
[[noreturn]] void hand_over(FileAlerts& alerts, std::string_view name, Areas&... areas) {
  alerts.fail(name, platform::hand_over(name, {area_of(areas)...}));
}

[[noreturn]] void exit_to_menu(CommonBlock& block);

// The `main` of a program that is started by a hand-over. `Program` is constructed on the block and
// the further areas; when its `run` returns, the block goes back to the menu.
template <class Program, Record... MoreAreas>
[[noreturn]] void run_program() {
  std::tuple<CommonBlock, MoreAreas...> areas;
  std::apply(
      [](auto&... each) {
        platform::receive_areas({area_of(each)...});
        platform::recover_books();
        Program(each...).run();
      },
      areas);
  exit_to_menu(std::get<0>(areas));
}

// Calls a plug-in on the caller's areas and cancels it. One that cannot be loaded is a fatal file
// error.
template <Record... Areas>
void call(FileAlerts& alerts, std::string_view name, Areas&... areas) {
  const FileStatus status = platform::call_by_name(name, {area_of(areas)...});
  if (status != FileStatus::Ok) alerts.fail(name, status);
}

// The body of a plug-in's entry: constructs `Program` on the caller's areas and runs it.
//
//   extern "C" bool vorkel_entry(const vorkel::CallAreas& areas) {
//     return vorkel::run_plug_in<Lookup, CommonBlock, EnterpriseRec>(areas);
//   }
using CallAreas = std::vector<platform::Area>;

template <class Program, Record... Areas>
bool run_plug_in(const CallAreas& areas) {
  constexpr size_t kSizes[] = {sizeof(Areas)...};
  if (!std::ranges::equal(areas, kSizes, {}, &platform::Area::size)) return false;
  [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
    Program(*reinterpret_cast<Areas*>(areas[kIndex].data())...).run();
  }
  (std::index_sequence_for<Areas...>());
  return true;
}

// The look-ups. Each is called with the block's call bytes as the caller has set them and with a
// copy of `given`, blanks the call bytes afterwards, and returns what was chosen, if anything.
std::optional<ChartRec> lookup_account(FileAlerts& alerts, CommonBlock& block, CompanyRec& company,
                                       ChartRec given);
std::optional<EnterpriseRec> lookup_enterprise(FileAlerts& alerts, CommonBlock& block,
                                               EnterpriseRec given);
std::optional<VendorRec> lookup_payee(FileAlerts& alerts, CommonBlock& block, CompanyRec& company,
                                      VendorRec given);

}  // namespace vorkel
