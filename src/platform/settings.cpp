/*
 * Turns environment variables into the values the program uses. They are read at each call and not
 * cached, so `today` follows the clock past midnight unless a date is set.
 */
#include "platform/settings.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "platform/programs.h"

namespace vorkel::platform {
namespace {

// A variable that is set but empty counts as not set.
std::string setting(const char* name, const char* otherwise = "") {
  const char* const value = std::getenv(name);
  return value && *value ? value : otherwise;
}

}  // namespace

std::chrono::year_month_day today() {
  using namespace std::chrono;
  const std::string given = setting("VORKEL_DATE");
  if (given.empty()) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
  }
  int y = 0, m = 0, d = 0;
  char rest = 0;
  const int fields = std::sscanf(given.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &rest);
  const year_month_day date = year(y) / m / d;
  // 2024-01-155 yields a fourth field through %c, 2024-1-5 is too short, and 2023-02-30 is no
  // date.
  if (fields != 3 || given.size() != 10 || !date.ok()) {
    refuse_to_run("needs VORKEL_DATE in the form YYYY-MM-DD");
  }
  return date;
}

std::string printer_path() { return setting("VORKEL_LPT1"); }

bool laser_printer() { return setting("VORKEL_PRINTER") == "pcl"; }

std::string examiner_path() { return setting("VORKEL_EXAMINERS", "KTW2/KTW0300D.DAT"); }

std::vector<std::string> operator_codes() {
  std::vector<std::string> codes;
  std::istringstream list(setting("VORKEL_OPERATOR_CODES"));
  // An unset list gives no codes. "A,,B" gives an empty code in the middle, but a comma at the end
  // adds none.
  for (std::string code; std::getline(list, code, ',');) codes.push_back(code);
  return codes;
}

}  // namespace vorkel::platform
