// Entry fields. A field shows its value, and the operator types over it or edits it in place. Each
// function returns the key that ended the entry: Enter (also for Down and Tab), Up (also for
// Shift+Tab), Esc, F1 to F10 or ShiftF5. What was typed is stored whichever key that was.
#pragma once

#include "common/fields.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace vorkel {

using platform::Key;
using platform::Position;

Key accept_text(Position at, std::span<char> text);
// Takes digits only, and stores them right-aligned.
Key accept_digits(Position at, std::span<char> digits);
// Offers the amount in the picture -99999.99 with `whole_digits` nines, or without the sign
// position if it takes no negative amount. It is typed as a person writes it. A character that is
// refused rings the bell, because without it the amount is not the one that was meant.
Key accept_amount(Position at, Money& amount, int whole_digits, bool may_be_negative = true);

template <size_t N>
Key accept(Position at, Text<N>& field) {
  return accept_text(at, area_of(field));
}

template <size_t N>
Key accept(Position at, Digits<N>& field) {
  field = field.value();
  return accept_digits(at, area_of(field));
}

// Takes any amount that the field can hold.
template <class Encoding, size_t N>
Key accept(Position at, MoneyField<Encoding, N>& field) {
  Money amount = field.value();
  const Key key = accept_amount(at, amount, field.kDigits - 2, field.kSigned);
  (void)field.set(amount);  // the entry refuses what would not fit
  return key;
}

// The answer to a question of one character.
struct Answer {
  char character = ' ';
  Key key = Key::Enter;

  // Compares with a capital letter, in either case.
  bool is(char capital) const { return character == capital || character == capital - 'A' + 'a'; }
};

// An entry of one character that starts blank.
Answer accept_answer(Position at);

}  // namespace vorkel
