#pragma once

#include "common/file_access.h"
#include "yearend/adjustment.h"

namespace vorkel::yearend {

enum class SaveResult {
  Saved,
  YearMovedOn,     // another station has closed the year, or posted a month, since entry began
  AmountTooLarge,  // for a bank account's stored balance
};

// Stores the adjustment in the year-end files of `year` under the next adjustment number, and moves
// the stored balances of its bank accounts. Either all of that happens or nothing does.
[[nodiscard]] SaveResult save_adjustment(FileAlerts& alerts, int year, Date effective_date,
                                         const Adjustment& adjustment);

}  // namespace vorkel::yearend
