#pragma once

#include "common/report.h"

namespace vorkel {

// The "TRANSACTION DETAIL" page heading of the two transaction lists and of the closing report,
// which is filed with them.
struct DetailHeading {
  Text<30> company_name;
  Line subject;  // the second line, but for its date
  Date printed_on;
};

// Starts the next page.
void print_detail_heading(Report& report, const DetailHeading& heading);

}  // namespace vorkel
