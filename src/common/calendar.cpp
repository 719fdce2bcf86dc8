/*
 * Turns months and dates into text, and takes the station's date from the platform, keeping two
 * digits of the year.
 */
#include "common/calendar.h"

#include "common/picture.h"
#include "platform/settings.h"

namespace vorkel {

std::string_view month_name(int month) {
  constexpr std::string_view kMonthNameTbl[] = {
      " JANUARY  ", " FEBRUARY ", "  MARCH   ", "  APRIL   ", "   MAY    ", "   JUNE   ",
      "   JULY   ", "  AUGUST  ", " SEPTEMBER", "  OCTOBER ", " NOVEMBER ", " DECEMBER "};
  return valid_month(month) ? kMonthNameTbl[month - 1] : "          ";
}

Date Date::today() {
  const std::chrono::year_month_day date = platform::today();
  return {int{date.year()} % 100, static_cast<int>(unsigned{date.month()}),
          static_cast<int>(unsigned{date.day()})};
}

// March 5 of year 90 goes in as the number 30590 and comes out as 03/05/90.
std::string Date::text() const { return edit("99/99/99", mmddyy()); }

}  // namespace vorkel
