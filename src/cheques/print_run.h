#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "cheques/desk.h"

namespace vorkel::cheques {

// Why a run did not begin.
struct Refusal {
  int cheque = 0;  // its index
  std::string_view reason;
};

// Prints the cheques in the order of their numbers, and records or voids each as a unit of work of
// its own. One faulty cheque refuses the whole run before anything is printed. Without a refusal
// the run is over, whether or not it reached the last cheque.
std::optional<Refusal> print_checks(Desk& desk, const std::vector<Cheque>& cheques);

}  // namespace vorkel::cheques
