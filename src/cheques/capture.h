// The capture: a cheque for every payee that is marked for an automatic one.
#pragma once

#include <optional>
#include <vector>

#include "cheques/cheque.h"
#include "common/company_rec.h"
#include "common/file_access.h"

namespace vorkel::cheques {

// What all cheques of a run have in common.
struct RunTerms {
  BankAccount bank;  // with the number of the first cheque
  int period = 1;
  Date date;
  AccountKey default_purpose;
};

// The payee's cheque, from its template if it has one. Nothing if it could not be paid as it is.
std::optional<Cheque> capture_cheque(const RunTerms& terms, const VendorRec& payee,
                                     const std::vector<CheckLine>& template_lines);

// The cheques take consecutive numbers in the order of the payee numbers.
std::vector<Cheque> capture_auto_checks(FileAlerts& alerts, RunTerms terms, bool from_templates);

}  // namespace vorkel::cheques
