/*
 * Shows a list in a window, lets the operator narrow it by typing, and answers with an index into
 * the unfiltered items, or nothing after Esc. A request with a code first goes through find(),
 * which may settle it without a window; otherwise choose() saves the screen and runs one
 * LookupWindow. The window keeps a vector of matching indexes, which each edit of the search
 * rebuilds, while the cursor keys move a highlight and a scroll offset inside it.
 */
#include "standins/lookups/lookup_window.h"

#include "common/window.h"

namespace vorkel {
namespace {

constexpr int kLines = 14;
constexpr int kFirstRow = 6;
constexpr int kColumn = 13;
constexpr size_t kLineWidth = 58;
constexpr size_t kLongestSearch = 30;

std::string capitals(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return result;
}

class LookupWindow {
 public:
  LookupWindow(const LookupList& list, int colour, std::string_view typed, size_t current)
      : items_(list.items), window_{4, 10, kLines + 4, 64, colour, list.title}, typed_(typed) {
    // Narrowing comes first because it resets the highlight; `current` counts whole items and is
    // then looked up among those shown. If it is not there, the first row stays highlighted.
    narrow();
    const auto place = std::ranges::find(shown_, current);
    if (place != shown_.end()) move(static_cast<int>(place - shown_.begin()));
  }

  std::optional<size_t> run() {
    for (;;) {
      paint();
      const platform::Keystroke keystroke = platform::read_key();
      switch (keystroke.key) {
        case Key::Esc: return std::nullopt;
        case Key::Enter:
          if (!shown_.empty()) return shown_[current_];
          break;
        case Key::Up: move(-1); break;
        case Key::Down: move(1); break;
        case Key::PageUp: move(-kLines); break;
        case Key::PageDown: move(kLines); break;
        case Key::Home: move(-count()); break;
        case Key::End: move(count()); break;
        case Key::Backspace:
          if (!typed_.empty()) typed_.pop_back();
          narrow();
          break;
        case Key::Character:
          if (typed_.size() < kLongestSearch) typed_ += keystroke.character;
          narrow();
          break;
        default: break;
      }
    }
  }

 private:
  int count() const { return static_cast<int>(shown_.size()); }

  void narrow() {
    const std::string wanted = capitals(typed_);
    shown_.clear();
    for (size_t n = 0; n < items_.size(); ++n) {
      // The line feed keeps a match from running from the code into the name: code AB with name CD
      // is not found by BC.
      if (capitals(items_[n].code + '\n' + items_[n].name).find(wanted) != std::string::npos) {
        shown_.push_back(n);
      }
    }
    current_ = top_ = 0;
  }

  void move(int lines) {
    // The inner max keeps the upper bound at 0 for an empty list, where std::clamp would otherwise
    // get its bounds in the wrong order.
    current_ = std::clamp(current_ + lines, 0, std::max(count() - 1, 0));
    // Scrolls no further than the highlight needs: moving from 0 to 20 with top_ at 0 gives top_
    // 7, so 7 to 20 show.
    top_ = std::clamp(top_, current_ - kLines + 1, current_);
  }

  void paint() const {
    draw_window(window_);
    for (int n = top_; n < std::min(top_ + kLines, count()); ++n) {
      const LookupItem& item = items_[shown_[n]];
      const std::string line = " " + padded(item.code, 11) + padded(item.name, 33) + item.note;
      show({kFirstRow + n - top_, kColumn}, padded(line, kLineWidth),
           n == current_ ? Style::Emphasis : Style::Default);
    }
    if (shown_.empty()) show({kFirstRow, kColumn + 1}, "Nothing found.");
    const std::string search = "Find: " + typed_;
    const Position at = {kFirstRow - 1, kColumn + 1};
    show(at, search, Style::Normal);
    platform::show_cursor(at.right(static_cast<int>(search.size())));
  }

  const std::vector<LookupItem>& items_;
  Window window_;
  std::string typed_;
  std::vector<size_t> shown_;  // the items that contain what was typed
  int current_ = 0;
  int top_ = 0;
};

}  // namespace

std::optional<size_t> LookupList::find(std::string_view code) const {
  code = trim_right(code);
  std::optional<size_t> found;
  for (size_t n = 0; n < items.size() && !code.empty(); ++n) {
    if (trim_right(items[n].code) == code) return n;
    // A match in the other case is only remembered, since a later item may match exactly: among
    // abc and ABC, the code ABC gives 1 and Abc gives 0.
    if (!found && capitals(trim_right(items[n].code)) == capitals(code)) found = n;
  }
  return found;
}

std::optional<size_t> LookupList::choose_by_code(const CommonBlock& block,
                                                 std::string_view code) const {
  const std::optional<size_t> known = find(code);
  if (known && block.call_mode == CallMode::None && platform::last_key() != Key::F5) return known;

  const std::string beginning = capitals(trim_right(code));
  const auto similar = std::ranges::find_if(
      items, [&](const LookupItem& item) { return capitals(item.code).starts_with(beginning); });
  // Without a known code the list opens on the first code with that beginning. If there is none,
  // this is items.size(), which the window does not find, so it starts at the top.
  return choose(block, "", known.value_or(similar - items.begin()));
}

std::optional<size_t> LookupList::choose(const CommonBlock& block, std::string_view typed,
                                         size_t current) const {
  const SavedScreen saved;
  Console(block).show_key_line(
      {key_label::kArrows, key_label::kEnter, "", "", "", "", "", "", "", key_label::kAbort});
  return LookupWindow(*this, block.cb_alt_attr.value(), typed, current).run();
}

}  // namespace vorkel
