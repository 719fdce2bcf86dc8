#pragma once

#include <string_view>

#include "common/console.h"

namespace vorkel::yearend {

// The one-page record of a close. It cannot be aborted, because it cannot be printed again.
void print_closing_report(Console& console, std::string_view company_name, Date printed_on,
                          Money net_income);

}  // namespace vorkel::yearend
