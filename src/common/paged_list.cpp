/*
 * Keeps the highlight in step with the keys, while the derived class draws. The state is just the
 * current line and the number of lines on the page, both set anew when a page turns, so a page
 * must be shown before next_action is called.
 */
#include "common/paged_list.h"

#include <utility>

namespace vorkel {
namespace {

// In a list, a character acts as the key whose PC scan code it shares.
Key read_list_key() {
  constexpr std::pair<char, Key> kScanCodes[] = {
      {';', Key::F1}, {'@', Key::F6},     {'A', Key::F7},   {'B', Key::F8},      {'D', Key::F10},
      {'H', Key::Up}, {'I', Key::PageUp}, {'P', Key::Down}, {'Q', Key::PageDown}};
  const platform::Keystroke keystroke = platform::read_key();
  for (const auto& [character, key] : kScanCodes) {
    if (keystroke.key == Key::Character && keystroke.character == character) return key;
  }
  return keystroke.key;
}

}  // namespace

void PagedList::show_first_page() {
  rewind();
  turn_page();
}

void PagedList::show_item(int item) {
  show_first_page();
  for (int page = 0; page < item / kPageLines; ++page) turn_page();
  move_to(item % kPageLines);
}

void PagedList::turn_page() {
  lines_ = show_next_page();
  current_ = 0;
  paint_line(current_, true);
}

void PagedList::move_to(int line) {
  paint_line(current_, false);
  current_ = line;
  paint_line(current_, true);
}

void PagedList::highlight_next_line() {
  current_ = (current_ + 1) % lines_;
  paint_line(current_, true);
}

Key PagedList::next_action() {
  for (;;) {
    switch (const Key key = read_list_key()) {
      case Key::Up:
        if (current_ > 0) move_to(current_ - 1);
        break;
      case Key::Down: move_to((current_ + 1) % lines_); break;
      case Key::PageUp: current_ == 0 ? show_first_page() : move_to(0); break;
      case Key::PageDown: current_ == kPageLines - 1 ? turn_page() : move_to(lines_ - 1); break;
      default: return key;
    }
  }
}

}  // namespace vorkel
