/*
 * Turns text into a count of cents with whole numbers alone, so that no rounding enters an amount.
 */
#include "common/money.h"

#include <algorithm>

namespace vorkel {

std::optional<Money> Money::parse(std::string_view text) {
  constexpr size_t kMostWholeDigits = 15;
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const size_t point = std::min(text.find('.'), text.size());
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals = text.substr(std::min(point + 1, text.size()));
  if (whole.size() > kMostWholeDigits || decimals.size() > 2 ||
      (whole.empty() && decimals.empty())) {
    return std::nullopt;
  }

  int64_t cents = 0;
  // The third piece pads the decimals to two digits: "1234.5" runs through 1234, 5 and 0 to 123450
  // cents. A second point or an inner sign fails the digit test.
  for (const std::string_view digits :
       {whole, decimals, std::string_view("00").substr(decimals.size())}) {
    for (const char digit : digits) {
      if (digit < '0' || digit > '9') return std::nullopt;
      cents = cents * 10 + (digit - '0');
    }
  }
  return Money(negative ? -cents : cents);
}

}  // namespace vorkel
