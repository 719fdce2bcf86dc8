/*
 * Runs the entry fields on the screen. An accept function gives a FieldEditor the current value
 * and a rule, lets it run until an ending key arrives, stores the text in the caller's variable,
 * and then has the editor show what was stored. While it runs, the editor works on its own copy,
 * so the caller's value changes only at the end.
 */
#include "common/entry.h"

#include <functional>
#include <string>

#include "common/picture.h"

namespace vorkel {
namespace {

constexpr platform::Attribute kEntryAttribute = 0x30;  // black on cyan
constexpr std::chrono::milliseconds kBell{100};

// Gives nothing for a key that edits the field instead of ending it. The range test relies on the
// order of the Key enumerators from F1 to ShiftF5.
std::optional<Key> ending_key(Key key) {
  switch (key) {
    case Key::Enter:
    case Key::Down:
    case Key::Tab: return Key::Enter;
    case Key::Up:
    case Key::ShiftTab: return Key::Up;
    default: break;
  }
  if (key == Key::Esc || (key >= Key::F1 && key <= Key::ShiftF5)) return key;
  return std::nullopt;
}

// The text of a field while it is being entered.
class FieldEditor {
 public:
  // Says whether the field may hold a text. A change that it does not allow is refused.
  using Rule = std::function<bool(std::string_view)>;

  enum class Refusal { Silent, WithBell };

  // The offered text must have the field's full width, since its size becomes the width before its
  // trailing blanks are dropped. The attribute is read here, before the first show paints over it,
  // so that leave can restore it.
  FieldEditor(Position at, std::string_view offered, Rule allowed,
              Refusal refusal = Refusal::Silent)
      : at_(at),
        width_(offered.size()),
        resting_attribute_(platform::cell_at(at).attribute),
        allowed_(std::move(allowed)),
        refusal_(refusal),
        text_(trim_right(offered)) {}

  Key run() {
    for (;;) {
      show(text_, kEntryAttribute);
      platform::show_cursor(at_.right(static_cast<int>(std::min(cursor_, width_ - 1))));
      const platform::Keystroke keystroke = platform::read_key();
      if (const std::optional<Key> key = ending_key(keystroke.key)) return *key;
      apply(keystroke);
    }
  }

  const std::string& text() const { return text_; }

  void leave(std::string_view stored) {
    show(stored, resting_attribute_);
    platform::hide_cursor();
  }

 private:
  void show(std::string_view text, platform::Attribute attribute) {
    platform::write_text(at_, padded(text, width_), attribute);
  }

  void apply(platform::Keystroke keystroke) {
    switch (keystroke.key) {
      case Key::Character:
        // This case returns before untouched_ is cleared below, so after a refused first character
        // the next one still replaces the content.
        if (!type(keystroke.character) && refusal_ == Refusal::WithBell) platform::beep(kBell);
        return;
      case Key::Left: cursor_ -= cursor_ > 0 ? 1 : 0; break;
      case Key::Right: cursor_ += cursor_ < text_.size() ? 1 : 0; break;
      case Key::Home: cursor_ = 0; break;
      case Key::End: cursor_ = text_.size(); break;
      case Key::Delete: change(std::string(text_).erase(cursor_, 1), cursor_); break;
      case Key::Backspace:
        if (untouched_) cursor_ = text_.size();
        if (cursor_ > 0) change(std::string(text_).erase(cursor_ - 1, 1), cursor_ - 1);
        break;
      default: return;
    }
    untouched_ = false;
  }

  // The first character replaces the content. Later ones are inserted, or, when there is no room
  // for that, typed over the character under the cursor. False if it is refused.
  bool type(char character) {
    if (untouched_ || width_ == 1) return change(std::string(1, character), 1);
    // An insertion can fail by the rule as well as by the width. With three whole digits and a
    // sign position, 9 typed before 123.45 would give 9123.45, so it replaces the 1 and gives
    // 923.45.
    return change(std::string(text_).insert(cursor_, 1, character), cursor_ + 1) ||
           (cursor_ < text_.size() &&
            change(std::string(text_).replace(cursor_, 1, 1, character), cursor_ + 1));
  }

  bool change(const std::string& text, size_t cursor) {
    if (text.size() > width_ || !allowed_(text)) return false;
    text_ = text;
    cursor_ = cursor;
    untouched_ = false;
    return true;
  }

  Position at_;
  size_t width_;
  platform::Attribute resting_attribute_;
  Rule allowed_;
  Refusal refusal_;
  std::string text_;
  size_t cursor_ = 0;
  bool untouched_ = true;
};

// An amount as far as it has been typed: the beginnings "", "-" and "." count as zero.
std::optional<Money> typed_amount(std::string_view text) {
  if (text.starts_with(' ')) text.remove_prefix(1);
  // The rule sees the text after each change, so refusing these would make -5 or .50 impossible to
  // type.
  if (text.empty() || text == "-" || text == "." || text == "-.") return Money();
  return Money::parse(text);
}

}  // namespace

Key accept_text(Position at, std::span<char> text) {
  FieldEditor editor(at, {text.data(), text.size()}, [](std::string_view) { return true; });
  const Key key = editor.run();
  std::ranges::copy(padded(editor.text(), text.size()), text.begin());
  editor.leave(editor.text());
  return key;
}

Key accept_digits(Position at, std::span<char> digits) {
  FieldEditor editor(at, {digits.data(), digits.size()}, [](std::string_view text) {
    return text.find_first_not_of("0123456789") == text.npos;
  });
  const Key key = editor.run();
  // An entry of 42 in five bytes is stored as 00042, and an empty one as 00000.
  encoding::Display::write(digits, encoding::Display::read(editor.text()));
  editor.leave({digits.data(), digits.size()});
  return key;
}

Key accept_amount(Position at, Money& amount, int whole_digits, bool may_be_negative) {
  const std::string picture = (may_be_negative ? "-" : "") + std::string(whole_digits, '9') + ".99";
  const auto allowed = [&](std::string_view text) {
    const std::optional<Money> typed = typed_amount(text);
    // Counted in cents: five whole digits give a limit of 10,000,000, so 99999.99 passes and
    // 100000 does not.
    return typed && typed->abs().cents() < power_of_ten(whole_digits + 2) &&
           (may_be_negative || text.find('-') == text.npos);
  };
  FieldEditor editor(at, edit(picture, amount), allowed, FieldEditor::Refusal::WithBell);
  const Key key = editor.run();
  amount = typed_amount(editor.text()).value_or(amount);
  editor.leave(edit(picture, amount));
  return key;
}

Answer accept_answer(Position at) {
  Answer answer;
  answer.key = accept_text(at, {&answer.character, 1});
  return answer;
}

}  // namespace vorkel
