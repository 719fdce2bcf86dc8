// Which payees get a 1099 form, and with which amount.
#pragma once

#include <optional>
#include <vector>

#include "common/data_files.h"

namespace vorkel::forms {

// Payments of less than this in a year need not be reported.
inline constexpr Money kFormThreshold = Money::from_cents(600'00);

struct FormChoices {
  int form_year = 0;
  bool small_amounts = false;  // totals below the threshold get forms too
  AccountKey range_from;       // both ends count
  AccountKey range_thru;
};

struct Recipient {
  VendorRec payee;
  Money payee_year_total;
};

// The payees who get a form, in the order of their names; nothing if the books have no payee at
// all. Holds the files only for the moment of the call, so that no other station has to wait while
// the operator lines up the stationery.
std::optional<std::vector<Recipient>> select_recipients(FileAlerts& alerts,
                                                        const FormChoices& choices);

}  // namespace vorkel::forms
