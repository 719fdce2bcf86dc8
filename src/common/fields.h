// The fixed-width fields that records are made of. Each is nothing but its bytes, starts out blank
// or zero, and can be read whatever those bytes are: a number that is malformed reads as zero.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/money.h"

namespace vorkel {

// A record, an area or a field: something that is exactly its bytes.
template <class T>
concept Record = std::is_trivially_copyable_v<T> && alignof(T) == 1;

template <Record T>
std::string_view bytes_of(const T& record) {
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

template <Record T>
std::span<char> area_of(T& record) {
  return {reinterpret_cast<char*>(&record), sizeof record};
}

constexpr std::string_view trim_right(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The text before the first two blanks in a row, which is where a name ends in a heading.
constexpr std::string_view up_to_double_blank(std::string_view text) {
  return text.substr(0, text.find("  "));
}

// The text cut or padded with blanks to `width`.
inline std::string padded(std::string_view text, size_t width) {
  std::string result(text);
  result.resize(width, ' ');
  return result;
}

// Characters of code page 437, cut or padded with blanks on the right.
template <size_t N>
class Text {
 public:
  constexpr Text() { bytes_.fill(' '); }
  template <std::convertible_to<std::string_view> Source>
  constexpr Text(const Source& source) : Text() {
    std::ranges::copy(std::string_view(source).substr(0, N), bytes_.begin());
  }

  constexpr operator std::string_view() const { return view(); }
  constexpr std::string_view view() const { return {bytes_.data(), N}; }
  constexpr std::string_view trimmed() const { return trim_right(view()); }
  constexpr bool blank() const { return trimmed().empty(); }

  // Trailing blanks do not count.
  constexpr bool operator==(const Text&) const = default;
  template <std::convertible_to<std::string_view> Other>
  constexpr bool operator==(const Other& other) const {
    return trimmed() == trim_right(other);
  }

 private:
  std::array<char, N> bytes_;
};

// A byte that means yes when it holds one letter and no when it holds any other.
template <char kYes>
class Flag {
 public:
  constexpr Flag(bool yes = false) : byte_(yes ? kYes : ' ') {}
  constexpr explicit operator bool() const { return byte_ == kYes; }

 private:
  char byte_;
};

// A 16-bit integer, most significant byte first.
class Binary2 {
 public:
  constexpr Binary2(int value = 0)
      : bytes_{static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)} {}
  constexpr int value() const { return bytes_[0] << 8 | bytes_[1]; }

 private:
  std::array<uint8_t, 2> bytes_;
};

// The encodings of numbers. `write` keeps as many low digits as fit.
namespace encoding {

// ASCII digits with leading zeros and no sign.
struct Display {
  static constexpr bool kSigned = false;
  static constexpr int digits(size_t bytes) { return static_cast<int>(bytes); }
  static int64_t read(std::string_view bytes);
  static void write(std::span<char> bytes, int64_t value);
};

// As Display, with the sign overpunched on the last digit.
struct SignedDisplay {
  static constexpr bool kSigned = true;
  static constexpr int digits(size_t bytes) { return static_cast<int>(bytes); }
  static int64_t read(std::string_view bytes);
  static void write(std::span<char> bytes, int64_t value);
};

// Two digits a byte; the last half-byte is the sign.
struct PackedDecimal {
  static constexpr bool kSigned = true;
  static constexpr int digits(size_t bytes) { return static_cast<int>(2 * bytes - 1); }
  static int64_t read(std::string_view bytes);
  // Neither a number nor all blanks or all zero bytes, which records hold where they have none.
  static bool spoilt(std::string_view bytes);
  static void write(std::span<char> bytes, int64_t value);
};

}  // namespace encoding

constexpr int64_t power_of_ten(int exponent) {
  return exponent == 0 ? 1 : 10 * power_of_ten(exponent - 1);
}

// A whole number: an account, a payee, a year. A value that is too wide loses its high digits, and
// stored keys rely on that: payee totals go by the last five digits, and year 99 is followed by 00.
template <class Encoding, size_t N>
class NumberField {
 public:
  static constexpr int kDigits = Encoding::digits(N);
  using Value = std::conditional_t<kDigits <= 9, int, int64_t>;

  NumberField(int64_t value = 0) { Encoding::write(bytes_, value); }

  Value value() const { return static_cast<Value>(Encoding::read(view())); }
  std::string_view view() const { return {bytes_.data(), N}; }
  bool spoilt() const { return Encoding::spoilt(view()); }

  bool operator==(const NumberField& other) const { return value() == other.value(); }
  bool operator==(int64_t other) const { return value() == other; }

 private:
  std::array<char, N> bytes_;
};

// An amount or a quantity. Money is never cut: what does not fit is refused.
template <class Encoding, size_t N>
class MoneyField {
 public:
  static constexpr int kDigits = Encoding::digits(N);  // the two decimals included
  static constexpr bool kSigned = Encoding::kSigned;

  MoneyField() { Encoding::write(bytes_, 0); }
  // From a field whose every value fits.
  template <class OtherEncoding, size_t M>
  requires(OtherEncoding::digits(M) <= kDigits && (kSigned || !OtherEncoding::kSigned))
      MoneyField(const MoneyField<OtherEncoding, M>& other) {
    Encoding::write(bytes_, other.value().cents());
  }

  Money value() const { return Money::from_cents(Encoding::read({bytes_.data(), N})); }
  bool spoilt() const { return Encoding::spoilt({bytes_.data(), N}); }

  static constexpr bool fits(Money amount) {
    return amount.abs().cents() < power_of_ten(kDigits) && (kSigned || !amount.negative());
  }
  // False, and the field unchanged, when the result does not fit.
  [[nodiscard]] bool set(Money amount) {
    if (fits(amount)) Encoding::write(bytes_, amount.cents());
    return fits(amount);
  }
  [[nodiscard]] bool add(Money amount) { return set(value() + amount); }

 private:
  std::array<char, N> bytes_;
};

// N counts bytes.
template <size_t N>
using Digits = NumberField<encoding::Display, N>;
template <size_t N>
using Packed = NumberField<encoding::PackedDecimal, N>;
template <size_t N>
using DigitsMoney = MoneyField<encoding::Display, N>;
template <size_t N>
using SignedMoney = MoneyField<encoding::SignedDisplay, N>;
template <size_t N>
using PackedMoney = MoneyField<encoding::PackedDecimal, N>;

}  // namespace vorkel
