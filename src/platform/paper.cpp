#include "platform/paper.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/printer.h"

namespace vorkel::platform {
namespace {

// Character widths, in 600ths of an inch.
constexpr int kPica = 60;
constexpr int kCondensed = 35;
constexpr int kCompressed = 36;

}  // namespace

void Paper::print(int advance, std::string_view prefix, std::string_view text, std::string& pages) {
  if (advance == kNextPage) feed_page(pages);
  for (int line = 0; line < advance; ++line) feed_line(pages);
  obey(prefix, pages);
  if (text.empty()) return;
  const int width = (narrow_width_ ? narrow_width_ : kPica) * (double_width_ ? 2 : 1);
  strikes_.push_back({std::string(text), width});
}

// Of the escape sequences, only the laser printer's change the pitch.
void Paper::obey(std::string_view prefix, std::string& pages) {
  if (prefix.starts_with("\033&k2S")) narrow_width_ = kCompressed;
  if (prefix.starts_with("\033&k0S") || prefix.starts_with("\033E")) narrow_width_ = 0;
  for (const char code : prefix.substr(0, prefix.find('\033'))) {
    switch (code) {
      case '\x0F': narrow_width_ = kCondensed; break;
      case '\x12': narrow_width_ = 0; break;
      case '\x0E': double_width_ = true; break;
      case '\x14': double_width_ = false; break;
      case '\f': feed_page(pages); break;
      default: break;
    }
  }
}

void Paper::append_line(std::string& pages) const {
  const auto narrowest = std::ranges::min_element(strikes_, {}, &Strike::character_width);
  std::string merged;
  if (strikes_.size() > 1) {
    for (const Strike& strike : strikes_) {
      const size_t indent = strike.text.find_first_not_of(' ');
      size_t column = indent * strike.character_width / narrowest->character_width;
      merged.resize(std::max(merged.size(), column + strike.text.size() - indent), ' ');
      for (const char c : std::string_view(strike.text).substr(indent)) {
        char& cell = merged[column++];
        if (c != ' ' && (c != '_' || cell == ' ')) cell = c;
      }
    }
  }
  const std::string& line = strikes_.size() == 1 ? strikes_[0].text : merged;
  char high_bits = 0;
  for (const char c : line) high_bits |= c;
  pages += high_bits & 0x80 ? to_utf8(line) : line;
  pages += '\n';
}

void Paper::feed_line(std::string& pages) {
  append_line(pages);
  strikes_.clear();
  double_width_ = false;
}

void Paper::feed_page(std::string& pages) {
  if (!strikes_.empty()) feed_line(pages);
  pages += '\f';
}

std::string Paper::unfinished_line() const {
  std::string line;
  if (!strikes_.empty()) append_line(line);
  return line;
}

}  // namespace vorkel::platform
