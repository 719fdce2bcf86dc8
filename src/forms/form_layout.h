// One 1099 form on continuous stationery. The captions and boxes are pre-printed, so the lines
// carry only the data.
#pragma once

#include <array>

#include "common/company_rec.h"
#include "common/master_recs.h"
#include "common/report.h"

namespace vorkel::forms {

// Three forms make a page of 66 lines; no form feed comes between them.
using FormLines = std::array<Line, 22>;

// What the company has paid to one payee in the year.
FormLines info_return(const CompanyRec& company, const VendorRec& payee, Money payee_year_total);

// A form with a sample payer and no recipient, for lining up the stationery.
FormLines alignment_form();

}  // namespace vorkel::forms
