/*
 * Both editors fill a picture from its right end, taking one digit at a time from the number.
 */
#include "common/picture.h"

#include <algorithm>
#include <cstdlib>

namespace vorkel {
namespace {

char last_digit(int64_t number) { return static_cast<char>('0' + number % 10); }

// Takes amounts that overflow their picture: under "Z,ZZ9", 12345 loses its comma and fits, while
// 123456 becomes five asterisks.
std::string without_commas(size_t width, char sign, int64_t number, bool with_cents) {
  std::string text = std::to_string(number);
  if (with_cents) text.insert(text.size() - 2, ".");
  if (sign) text.insert(text.begin(), sign);
  return text.size() > width ? std::string(width, '*')
                             : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string edit(std::string_view picture, Money amount) {
  const size_t point = std::min(picture.find('.'), picture.size());
  const bool with_cents = point < picture.size();
  const int64_t number = with_cents ? amount.abs().cents() : amount.abs().cents() / 100;
  std::string text(picture.size(), ' ');
  if (number == 0 && picture.find('9') == picture.npos) return text;

  const size_t first_digit = picture.starts_with('-') || picture.starts_with('$') ? 1 : 0;
  const size_t always_shown = std::min(picture.find('9'), point);
  const bool minus = picture.starts_with('-') && amount.negative() && number != 0;
  const char sign = picture.starts_with('$') ? '$' : minus ? '-' : '\0';

  int64_t rest = number;
  size_t at = picture.size();
  // Runs on past the last digit until the first 9 or the point is filled, so five cents under
  // "ZZZ.ZZ" give ".05". Under "-ZZ,ZZ9.99", -1234.56 stops at the 1, and the minus goes just
  // before it.
  while (at > first_digit && (rest != 0 || at > always_shown)) {
    --at;
    if (picture[at] == ',' || picture[at] == '.') {
      text[at] = picture[at];
    } else {
      text[at] = last_digit(rest);
      rest /= 10;
    }
  }
  if (rest != 0) return without_commas(picture.size(), sign, number, with_cents);
  // A sign implies that first_digit is 1, so `at` is at least 1 here.
  if (sign) text[at - 1] = sign;
  return text;
}

std::string edit(std::string_view picture, int64_t number) {
  std::string text(picture);
  number = std::abs(number);
  for (auto c = text.rbegin(); c != text.rend(); ++c) {
    if (*c != '9' && *c != 'Z') continue;
    *c = last_digit(number);
    number /= 10;
  }
  // Blanking ends at the first 9, separator or other digit: 10203 under "Z9/99/99" becomes "
  // 1/02/03".
  for (size_t at = 0; at < text.size() && picture[at] == 'Z' && text[at] == '0'; ++at) {
    text[at] = ' ';
  }
  return text;
}

}  // namespace vorkel
