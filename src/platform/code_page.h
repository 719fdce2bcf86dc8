// Code page 437, the character set of the records, the screen and the printer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorkel::platform {

constexpr bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// The character that the screen shows for a byte; the control codes show as symbols.
char32_t to_unicode(char c);
// Nothing for a control character or one that the code page lacks.
std::optional<char> from_unicode(char32_t character);

void append_utf8(std::string& utf8, char32_t character);
std::string to_utf8(std::string_view text);
// Nothing if `utf8` is malformed or holds a character that `from_unicode` refuses.
std::optional<std::string> from_utf8(std::string_view utf8);

}  // namespace vorkel::platform
