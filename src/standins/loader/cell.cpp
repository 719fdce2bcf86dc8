/*
 * Turns the text of a cell into a value that a record can take, or ends the run. Each reading
 * first checks the form of the text and then converts it, and its failures end in Place::refuse,
 * which does not return. Callers therefore need no error path. Account and date have no empty
 * form, so they refuse an empty cell.
 */
#include "standins/loader/cell.h"

#include <cstdio>
#include <optional>

#include "common/picture.h"
#include "platform/code_page.h"
#include "platform/programs.h"

namespace vorkel::loader {
namespace {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether the text has a digit wherever the picture has a 9, and the picture's other characters.
bool matches(std::string_view picture, std::string_view text) {
  // Lengths must agree as well, so "9999-99-99" does not match a date with a time behind it.
  return std::ranges::equal(
      picture, text, [](char wanted, char c) { return wanted == '9' ? is_digit(c) : c == wanted; });
}

// The number that the text's digits make, of which there are at most nine.
int digits_of(std::string_view text) {
  int value = 0;
  for (const char c : text) {
    // Other characters are passed over, so "12345-6789" gives 123456789. Nine digits still fit an
    // int.
    if (is_digit(c)) value = value * 10 + (c - '0');
  }
  return value;
}

// Leading zeros may be missing, because a spreadsheet drops them.
std::optional<int> parse_number(std::string_view text, size_t most_digits) {
  // The limit on length keeps digits_of within an int. Signs, blanks and decimal points are
  // refused too.
  if (text.empty() || text.size() > most_digits || !std::ranges::all_of(text, is_digit)) {
    return std::nullopt;
  }
  return digits_of(text);
}

}  // namespace

void Place::refuse(const std::string& what) const {
  const std::string where = std::string(file) + (line > 0 ? ":" + std::to_string(line) : "");
  std::fprintf(stderr, "%s: %s\n", where.c_str(), platform::to_utf8(what).c_str());
  platform::end_run(1);
}

std::string account_text(AccountKey key) {
  return key.sub == 0 ? edit("99999", key.account) : edit("99999-999", key.number());
}

void Cell::refuse(const std::string& problem) const {
  place_.refuse(std::string(column_) + " \"" + std::string(text_) + "\" " + problem);
}

Cell Cell::required() const {
  if (empty()) place_.refuse(std::string(column_) + " is empty");
  return *this;
}

int Cell::number(int least, int most) const {
  // The zero of an empty cell must lie in the range as well, so number(1, 12) refuses an empty
  // cell.
  const std::optional<int> value = empty() ? 0 : parse_number(text_, 9);
  if (!value || *value < least || *value > most) {
    refuse("is not a number from " + std::to_string(least) + " to " + std::to_string(most));
  }
  return *value;
}

Money Cell::amount() const {
  const std::optional<Money> value = empty() ? Money() : Money::parse(text_);
  if (!value) refuse("is not a number like 1234.50");
  return *value;
}

AccountKey Cell::account() const {
  // "1050-1" gives account 1050 and sub-account 1, the same as "01050-001". Without a hyphen the
  // sub-account is 0, but "01050-" is refused because nothing follows the hyphen.
  const size_t hyphen = text_.find('-');
  const std::optional<int> account = parse_number(text_.substr(0, hyphen), 5);
  const std::optional<int> sub =
      hyphen == text_.npos ? 0 : parse_number(text_.substr(hyphen + 1), 3);
  if (!account || !sub || *account == 0) refuse("is not an account like 01050 or 01050-001");
  return {*account, *sub};
}

std::chrono::year_month_day Cell::date() const {
  if (matches("9999-99-99", text_)) {
    // "2026-03-15" becomes 20260315, which splits into 2026, 3 and 15. A day such as 2026-02-30
    // has the right form and is turned down by ok().
    const int digits = digits_of(text_);
    const auto date = std::chrono::year(digits / 10000) / (digits / 100 % 100) / (digits % 100);
    if (date.ok()) return date;
  }
  refuse("is not a date like 2026-03-15");
}

bool Cell::flag() const {
  if (!empty() && text_ != "Y") refuse("is neither Y nor empty");
  return !empty();
}

char Cell::letter(std::string_view letters) const {
  if (empty()) return ' ';
  if (text_.size() > 1 || letters.find(text_[0]) == letters.npos) {
    refuse("is not one of the letters " + std::string(letters));
  }
  return text_[0];
}

int Cell::zip() const {
  // "12345" becomes 123450000, so that both forms have their first five digits in the same place.
  // An empty cell falls through to the last line and gives 0.
  if (matches("99999", text_)) return digits_of(text_) * 10000;
  if (!empty() && !matches("99999-9999", text_) && !matches("999999999", text_)) {
    refuse("is not a ZIP code like 12345 or 12345-6789");
  }
  return digits_of(text_);
}

int Cell::tax_id() const {
  if (!empty() && !matches("999-99-9999", text_) && !matches("99-9999999", text_) &&
      !matches("999999999", text_)) {
    // A nearly right tax number does not belong in a log.
    place_.refuse(std::string(column_) + " is not nine digits like 000-12-3456 or 00-1234567");
  }
  return digits_of(text_);
}

}  // namespace vorkel::loader
