/*
 * Converts numbers to and from the bytes of record fields in three encodings. Reading takes
 * whatever bytes are there and gives 0 for what is not a number; for packed fields, spoilt tells
 * damage from a real zero. Writing drops high digits that do not fit, so a caller who cannot lose
 * them checks the range first.
 */
#include "common/fields.h"

#include <cstdlib>
#include <optional>

namespace vorkel::encoding {
namespace {

// The place in the string is the digit: in three bytes 123 is written 12C and -123 is written 12L.
constexpr std::string_view kPlusDigits = "{ABCDEFGHI";
constexpr std::string_view kMinusDigits = "}JKLMNOPQR";

constexpr int kPlus = 0xC;
constexpr int kMinus = 0xD;
constexpr int kUnsigned = 0xF;

bool all_digits(std::string_view bytes) {
  return std::ranges::all_of(bytes, [](char c) { return c >= '0' && c <= '9'; });
}

// The number that packed bytes hold, if they hold one. Every amount that a report or a posting
// reads comes through here, so it is worked into each caller in full.
[[gnu::always_inline]] inline std::optional<int64_t> unpack(std::string_view bytes) {
  int64_t value = 0;
  for (size_t n = 0; n < bytes.size(); ++n) {
    const int high = bytes[n] >> 4 & 0xF;
    const int low = bytes[n] & 0xF;
    if (high > 9) break;
    value = value * 10 + high;
    // Only the last byte has the sign in its low half. The bytes 01 23 4D give 1, 123, 1234 and
    // then -1234; a digit in the sign's place gives no number.
    if (n + 1 == bytes.size()) {
      if (low == kPlus || low == kUnsigned) return value;
      if (low == kMinus) return -value;
    }
    if (low > 9) break;
    value = value * 10 + low;
  }
  return std::nullopt;
}

}  // namespace

int64_t Display::read(std::string_view bytes) {
  if (!all_digits(bytes)) return 0;
  int64_t value = 0;
  for (const char digit : bytes) value = value * 10 + (digit - '0');
  return value;
}

void Display::write(std::span<char> bytes, int64_t value) {
  value = std::abs(value);
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value /= 10) {
    *byte = static_cast<char>('0' + value % 10);
  }
}

int64_t SignedDisplay::read(std::string_view bytes) {
  const std::string_view head = bytes.substr(0, bytes.size() - 1);
  const size_t plus = kPlusDigits.find(bytes.back());
  const size_t minus = kMinusDigits.find(bytes.back());
  // The two are equal only when neither string has the last byte. That byte may then be a plain
  // digit, and the number reads as unsigned.
  if (!all_digits(head) || plus == minus) return Display::read(bytes);
  const int64_t value = Display::read(head) * 10 + static_cast<int64_t>(std::min(plus, minus));
  return minus == kMinusDigits.npos ? value : -value;
}

void SignedDisplay::write(std::span<char> bytes, int64_t value) {
  Display::write(bytes, value);
  bytes.back() = (value < 0 ? kMinusDigits : kPlusDigits)[bytes.back() - '0'];
}

int64_t PackedDecimal::read(std::string_view bytes) { return unpack(bytes).value_or(0); }

bool PackedDecimal::spoilt(std::string_view bytes) {
  const auto all = [&](char byte) { return bytes.find_first_not_of(byte) == bytes.npos; };
  return !unpack(bytes) && !all(' ') && !all('\0');
}

void PackedDecimal::write(std::span<char> bytes, int64_t value) {
  auto rest = static_cast<uint64_t>(std::abs(value));
  // The bytes fill from the right: 1234 in three bytes gives 4C, then 23, then 01.
  bytes.back() = static_cast<char>(rest % 10 << 4 | (value < 0 ? kMinus : kPlus));
  rest /= 10;
  for (auto byte = bytes.rbegin() + 1; byte != bytes.rend(); ++byte, rest /= 100) {
    *byte = static_cast<char>(rest / 10 % 10 << 4 | rest % 10);
  }
}

}  // namespace vorkel::encoding
