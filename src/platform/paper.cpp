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

// Calls `visit` with the column and the characters of each run between blanks.
template <class Visit>
void for_each_word(std::string_view line, Visit visit) {
  for (size_t end = 0, start; (start = line.find_first_not_of(' ', end)) != line.npos;) {
    end = line.find(' ', start);
    visit(start, line.substr(start, end - start));
  }
}

void overlay(std::string& line, size_t column, std::string_view word) {
  line.resize(std::max(line.size(), column + word.size()), ' ');
  line.replace(column, word.size(), word);
}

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

std::string Paper::merge_strikes() const {
  const auto narrowest = std::ranges::min_element(strikes_, {}, &Strike::character_width);
  std::string text, underlines;
  for (const Strike& strike : strikes_) {
    const size_t indent = strike.text.find_first_not_of(' ');
    const size_t shift = indent * strike.character_width / narrowest->character_width - indent;
    for_each_word(strike.text, [&](size_t column, std::string_view word) {
      const bool underline = word.find_first_not_of('_') == word.npos;
      overlay(underline ? underlines : text, column + shift, word);
    });
  }
  for_each_word(underlines, [&](size_t column, std::string_view underline) {
    const size_t next_text = text.find_first_not_of(' ', column == 0 ? 0 : column - 1);
    if (next_text > column + underline.size()) overlay(text, column, underline);
  });
  return text;
}

void Paper::append_line(std::string& pages) const {
  const std::string merged = strikes_.size() > 1 ? merge_strikes() : "";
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
