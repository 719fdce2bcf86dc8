/*
 * Checks the wording of cheque amounts, from zero to nine digits of dollars, and the asterisks
 * around it: two in front, and enough behind to fill the line.
 */
#include "cheques/amount_in_words.h"

#include "support/books.h"

namespace vorkel::cheques {
namespace {

TEST(ChequeWords, SpellTheAmountAndFillTheLine) {
  // The last value is the length of the whole line, asterisks included.
  const std::tuple<Money, std::string, size_t> kCases[] = {
      {0_m, "NO/100 DOLLARS", 84},
      {0.50_m, "50/100 DOLLARS", 84},
      {1.05_m, "ONE AND 05/100 DOLLARS", 84},
      {10_m, "TEN AND NO/100 DOLLARS", 84},
      {115_m, "ONE HUNDRED FIFTEEN AND NO/100 DOLLARS", 84},
      {250_m, "TWO HUNDRED FIFTY AND NO/100 DOLLARS", 84},
      {20019_m, "TWENTY THOUSAND NINETEEN AND NO/100 DOLLARS", 84},
      {1000000_m, "ONE MILLION AND NO/100 DOLLARS", 84},
      {12000408.10_m, "TWELVE MILLION FOUR HUNDRED EIGHT AND 10/100 DOLLARS", 84},
      // The words end at position 80, and at 81.
      {177174_m, "ONE HUNDRED SEVENTY SEVEN THOUSAND ONE HUNDRED SEVENTY FOUR AND NO/100 DOLLARS",
       84},
      {177173_m, "ONE HUNDRED SEVENTY SEVEN THOUSAND ONE HUNDRED SEVENTY THREE AND NO/100 DOLLARS",
       108},
      {999999999.99_m,
       "NINE HUNDRED NINETY NINE MILLION NINE HUNDRED NINETY NINE THOUSAND NINE HUNDRED NINETY "
       "NINE AND 99/100 DOL",
       108},
      {777777777.77_m,
       "SEVEN HUNDRED SEVENTY SEVEN MILLION SEVEN HUNDRED SEVENTY SEVEN THOUSAND SEVEN HUNDRED "
       "SEVENTY SEVEN AND 77/100",
       113},
  };
  for (const auto& [amount, words, width] : kCases) {
    // The width must be at least the words plus two, or the unsigned subtraction wraps round. For
    // 999,999,999.99 it is exactly that, 106 + 2 = 108, so no asterisks follow.
    EXPECT_EQ(amount_in_words(amount), "**" + words + std::string(width - 2 - words.size(), '*'));
  }
}

}  // namespace
}  // namespace vorkel::cheques
