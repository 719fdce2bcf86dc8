#include "cheques/amount_in_words.h"

#include <algorithm>
#include <array>

#include "common/picture.h"

namespace vorkel::cheques {
namespace {

// Each word brings the blank that follows it.
constexpr std::array<std::string_view, 20> kUnderTwenty = {
    "",          "ONE ",     "TWO ",     "THREE ",     "FOUR ",     "FIVE ",    "SIX ",
    "SEVEN ",    "EIGHT ",   "NINE ",    "TEN ",       "ELEVEN ",   "TWELVE ",  "THIRTEEN ",
    "FOURTEEN ", "FIFTEEN ", "SIXTEEN ", "SEVENTEEN ", "EIGHTEEN ", "NINETEEN "};
constexpr std::array<std::string_view, 10> kTensWords = {
    "", "", "TWENTY ", "THIRTY ", "FORTY ", "FIFTY ", "SIXTY ", "SEVENTY ", "EIGHTY ", "NINETY "};

// The asterisks end with the form's line, unless the words leave room for fewer than four.
constexpr size_t kUsualWidth = 84;
constexpr size_t kFullWidth = 108;
constexpr size_t kLeastFill = 4;

// The last three digits of `number` and the name of their group; nothing if they are zero.
std::string convert_group(int64_t number, std::string_view group_word) {
  const int64_t hundreds = number / 100 % 10;
  const int64_t rest = number % 100;
  std::string words;
  if (hundreds > 0) words.append(kUnderTwenty[hundreds]).append("HUNDRED ");
  words.append(kTensWords[rest / 10]).append(kUnderTwenty[rest < 20 ? rest : rest % 10]);
  return words.empty() ? words : words.append(group_word);
}

}  // namespace

std::string amount_in_words(Money amount) {
  const int64_t dollars = amount.cents() / 100;
  const int64_t cents = amount.cents() % 100;
  std::string line = "**" + convert_group(dollars / 1'000'000, "MILLION ") +
                     convert_group(dollars / 1000, "THOUSAND ") + convert_group(dollars, "");
  if (dollars > 0) line += "AND ";
  line += (cents > 0 ? edit("99", cents) : "NO") + "/100";
  // The longest amounts lose the end of the last word, but never their cents.
  const size_t needed = line.size();
  line += " DOLLARS";
  const bool usual = line.size() + kLeastFill <= kUsualWidth;
  line.resize(usual ? kUsualWidth : std::max(kFullWidth, needed), '*');
  return line;
}

}  // namespace vorkel::cheques
