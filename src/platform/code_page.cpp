/*
 * Turns bytes into Unicode characters and back through two tables, and whole texts into UTF-8 and
 * back. Decoding leans on encoding: each sequence is read loosely, mapped to a byte and accepted
 * only if that byte encodes to the same sequence. One bad sequence refuses the whole text.
 */
#include "platform/code_page.h"

#include <algorithm>
#include <bit>

namespace vorkel::platform {
namespace {

constexpr std::u32string_view kLow = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u32string_view kHigh =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kLow.size() == 32 && kHigh.size() == 128);

constexpr bool is_ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }

}  // namespace

char32_t to_unicode(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20) return kLow[byte];
  if (byte == 0x7F) return U'⌂';
  return byte < 0x80 ? char32_t{byte} : kHigh[byte - 0x80];
}

std::optional<char> from_unicode(char32_t character) {
  if (character >= 0x20 && character < 0x7F) return static_cast<char>(character);
  // The symbols of kLow and ⌂ are not in this table, so what to_unicode gives for a control byte
  // has no way back.
  const size_t place = kHigh.find(character);
  if (place == kHigh.npos) return std::nullopt;
  return static_cast<char>(0x80 + place);
}

// Writes at most three bytes, which is enough up to U+FFFF and so for both tables.
void append_utf8(std::string& utf8, char32_t character) {
  const auto append = [&](char32_t byte) { utf8 += static_cast<char>(byte); };
  if (character < 0x80) return append(character);
  if (character < 0x800) {
    append(0xC0 | character >> 6);
  } else {
    append(0xE0 | character >> 12);
    append(0x80 | (character >> 6 & 0x3F));
  }
  append(0x80 | (character & 0x3F));
}

std::string to_utf8(std::string_view text) {
  std::string utf8;
  for (const char c : text) append_utf8(utf8, to_unicode(c));
  return utf8;
}

std::optional<std::string> from_utf8(std::string_view utf8) {
  if (std::ranges::all_of(utf8, [](char c) { return is_ascii(c) && !is_control(c); })) {
    return std::string(utf8);
  }
  std::string text;
  while (!utf8.empty()) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    const auto ones = static_cast<size_t>(std::countl_one(lead));
    const size_t length = std::max<size_t>(ones, 1);
    // A single leading one bit marks a continuation byte, which cannot begin a sequence.
    if (ones == 1 || length > utf8.size()) return std::nullopt;
    // For é, C3 A9, two ones leave the mask 1F, and 3 << 6 | 29 gives E9.
    char32_t character = lead & (0x7Fu >> ones);
    for (const char next : utf8.substr(1, length - 1)) character = character << 6 | (next & 0x3F);

    // Encoding the character again exposes every malformed sequence.
    const std::optional<char> c = from_unicode(character);
    // C1 81 decodes to A, which encodes as 41, so the overlong form is refused.
    if (!c || to_utf8({&*c, 1}) != utf8.substr(0, length)) return std::nullopt;
    text += *c;
    utf8.remove_prefix(length);
  }
  return text;
}

}  // namespace vorkel::platform
