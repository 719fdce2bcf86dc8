#pragma once

#include <string>
#include <string_view>

namespace vorkel {

// A fiscal year has twelve periods. In the totals, entry 0 before them is the opening.
inline constexpr int kPeriods = 12;

// An earlier date means that the machine's clock has not been set.
inline constexpr int kEarliestYear = 1982;

constexpr bool valid_month(int month) { return month >= 1 && month <= 12; }

// Years have two digits, so 99 is followed by 00.
constexpr int next_year(int year) { return (year + 1) % 100; }
constexpr int previous_year(int year) { return (year + 99) % 100; }

// The month's name, centred in ten characters; blanks for a number that is no month.
std::string_view month_name(int month);

struct Date {
  int year = 0;  // two digits
  int month = 0;
  int day = 0;

  // The station's date.
  static Date today();
  static constexpr Date from_yymmdd(int n) { return {n / 10000 % 100, n / 100 % 100, n % 100}; }
  static constexpr Date from_mmddyy(int n) { return {n % 100, n / 10000 % 100, n / 100 % 100}; }

  constexpr int yymmdd() const { return year * 10000 + month * 100 + day; }
  constexpr int mmddyy() const { return month * 10000 + day * 100 + year; }
  // MM/DD/YY
  std::string text() const;
};

}  // namespace vorkel
