// The station's settings and its clock. The settings are environment variables, all optional.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace vorkel::platform {

// VORKEL_DATE (YYYY-MM-DD), or else the machine's date. A malformed setting ends the run, because
// the date goes onto cheques.
std::chrono::year_month_day today();

// VORKEL_LPT1: the printer's device, file or folder; empty if it is not set.
std::string printer_path();
// VORKEL_PRINTER is "pcl".
bool laser_printer();
// VORKEL_EXAMINERS: the examiner file.
std::string examiner_path();
// VORKEL_OPERATOR_CODES, split at its commas.
std::vector<std::string> operator_codes();

}  // namespace vorkel::platform
