// One cell of a CSV file, read as the kinds of value that the records hold.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "common/accounts.h"
#include "common/calendar.h"
#include "common/fields.h"

namespace vorkel::loader {

// A line of an input file. Line 0 stands for the file as a whole.
struct Place {
  std::string_view file;
  int64_t line = 0;

  // Undoes the load, prints "FILE:LINE: what" and ends the run with exit status 1.
  [[noreturn]] void refuse(const std::string& what) const;
};

// The records keep two digits of a year, so a date from another century must not slip in.
inline constexpr int kLatestYear = 2100;

// "01050", or "01050-001" for a sub-account.
std::string account_text(AccountKey key);

// Every reading refuses the load when the cell does not hold such a value. An empty cell reads as
// blanks, as zero or as no.
class Cell {
 public:
  Cell(Place place, std::string_view column, std::string_view text)
      : place_(place), column_(column), text_(text) {}

  bool empty() const { return text_.empty(); }
  std::string_view view() const { return text_; }

  // Names the column and its value before `problem`.
  [[noreturn]] void refuse(const std::string& problem) const;
  // This cell, which must not be empty.
  Cell required() const;

  int number(int least, int most) const;
  Money amount() const;
  AccountKey account() const;
  std::chrono::year_month_day date() const;
  bool flag() const;
  // One of `letters`; a blank for an empty cell.
  char letter(std::string_view letters) const;
  // Both have nine digits. A ZIP code of five gets four zeros.
  int zip() const;
  int tax_id() const;

  template <size_t N>
  Text<N> text() const {
    if (text_.size() > N) refuse("is longer than " + std::to_string(N) + " characters");
    return text_;
  }
  template <size_t N>
  void store(Text<N>& field) const {
    field = text<N>();
  }
  template <class Encoding, size_t N>
  void store(MoneyField<Encoding, N>& field) const {
    if (!field.set(amount())) refuse("is too large");
  }

 private:
  Place place_;
  std::string_view column_;
  std::string_view text_;
};

}  // namespace vorkel::loader
