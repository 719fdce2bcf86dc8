// Enters one field of the kind named by its argument, again and again, and shows on row 12 how many
// entries have ended, the number of the key that ended the last, and what the field then held.

#include "common/console.h"
#include "common/picture.h"
#include "common/window.h"

int main(int, char** arguments) {
  using namespace vorkel;
  const std::string kind = arguments[1];
  draw_window({8, 24, 3, 32, 31, "[ AUTOMATIC CHECKS ]"});
  for (int count = 1;; ++count) {
    Text<6> text = "SEED";
    Digits<4> digits = 12;
    PackedMoney<4> amount;
    (void)amount.set(Money::from_cents(-150));
    const Position at = {9, 26};
    const Key key = kind == "text"     ? accept(at, text)
                    : kind == "digits" ? accept(at, digits)
                                       : accept(at, amount);
    const std::string held = kind == "text"     ? std::string(text)
                             : kind == "digits" ? std::string(digits.view())
                                                : edit("-----9.99", amount.value());
    show({12, 1},
         std::to_string(count) + " " + std::to_string(static_cast<int>(key)) + " [" + held + "]  ");
  }
}
