#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorkel {

// An exact number with two decimals. It is far wider than any stored field, so sums of stored
// amounts never overflow.
class Money {
 public:
  constexpr Money() = default;
  static constexpr Money from_cents(int64_t cents) { return Money(cents); }

  // Reads an amount as a person writes it: "1234.5", "-12", ".07". Nothing for any other text.
  static std::optional<Money> parse(std::string_view text);

  constexpr int64_t cents() const { return cents_; }
  constexpr bool zero() const { return cents_ == 0; }
  constexpr bool negative() const { return cents_ < 0; }
  constexpr bool positive() const { return cents_ > 0; }
  constexpr Money abs() const { return negative() ? -*this : *this; }

  // This many `of` equal portions. A fraction of a cent is dropped, toward zero.
  constexpr Money portion(int64_t many, int64_t of) const { return Money(cents_ * many / of); }

  constexpr Money operator-() const { return Money(-cents_); }
  constexpr Money& operator+=(Money other) { return *this = *this + other; }
  constexpr Money& operator-=(Money other) { return *this = *this - other; }
  friend constexpr Money operator+(Money a, Money b) { return Money(a.cents_ + b.cents_); }
  friend constexpr Money operator-(Money a, Money b) { return Money(a.cents_ - b.cents_); }
  constexpr auto operator<=>(const Money&) const = default;

 private:
  constexpr explicit Money(int64_t cents) : cents_(cents) {}

  int64_t cents_ = 0;
};

// Bushels and head of cattle carry two decimals and follow the same arithmetic.
using Quantity = Money;

}  // namespace vorkel
