// Editing numbers for the screen and for paper. The result is always as wide as the picture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/money.h"

namespace vorkel {

// Edits an amount or a quantity:
//
//   9    a digit
//   Z    a digit, blank while only zeros lie to its left
//   - $  as Z, except that the first one is no digit: the minus sign of a negative amount, or the
//        dollar sign, floats from there to just before the first character shown
//   ,    shown only after a digit
//   .    the decimal point; a picture without one drops the cents
//
// A picture without a minus shows no sign, and one without a 9 shows zero as blanks. Money is never
// shown as a smaller number: an amount with more digits than the picture is written without commas,
// and as asterisks if it still does not fit.
std::string edit(std::string_view picture, Money amount);

// Edits a whole number that is not money. 9 and Z are as above, any other character stands for
// itself ("99/99/99", "999-99-9999"), and digits beyond the picture are cut on the left.
std::string edit(std::string_view picture, int64_t number);

}  // namespace vorkel
