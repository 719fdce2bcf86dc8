#include "platform/keyboard.h"

#include <curses.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "platform/code_page.h"
#include "platform/ending.h"
#include "platform/terminal.h"

namespace vorkel::platform {
namespace {

constexpr wint_t kEscape = 27;
constexpr int kShiftF5 = KEY_F(17);
// How long a resize, or an ending that is held back, can go unnoticed.
constexpr int kWaitMilliseconds = 200;
// A report polls after every line, and asking the terminal costs more than printing the line.
constexpr std::chrono::milliseconds kPollInterval{1};

// What follows Esc in the sequences of terminals that differ from their terminfo entry.
constexpr std::pair<const char*, int> kSequences[] = {
    {"[A", KEY_UP},      {"[B", KEY_DOWN},     {"[C", KEY_RIGHT},  {"[D", KEY_LEFT},
    {"OA", KEY_UP},      {"OB", KEY_DOWN},     {"OC", KEY_RIGHT},  {"OD", KEY_LEFT},
    {"[H", KEY_HOME},    {"OH", KEY_HOME},     {"[1~", KEY_HOME},  {"[Z", KEY_BTAB},
    {"[F", KEY_END},     {"OF", KEY_END},      {"[4~", KEY_END},   {"[3~", KEY_DC},
    {"[5~", KEY_PPAGE},  {"[6~", KEY_NPAGE},   {"OM", KEY_ENTER},  {"OP", KEY_F(1)},
    {"OQ", KEY_F(2)},    {"OR", KEY_F(3)},     {"OS", KEY_F(4)},   {"[11~", KEY_F(1)},
    {"[12~", KEY_F(2)},  {"[13~", KEY_F(3)},   {"[14~", KEY_F(4)}, {"[15~", KEY_F(5)},
    {"[17~", KEY_F(6)},  {"[18~", KEY_F(7)},   {"[19~", KEY_F(8)}, {"[20~", KEY_F(9)},
    {"[21~", KEY_F(10)}, {"[15;2~", kShiftF5}, {"[[A", KEY_F(1)},  {"[[B", KEY_F(2)},
    {"[[C", KEY_F(3)},   {"[[D", KEY_F(4)},    {"[[E", KEY_F(5)},  {"[28~", kShiftF5},
    {"[31~", kShiftF5},
};

// Asking a terminal for its function keys can also make its numeric keypad send Esc, O and a
// letter. These are the keys of the letters from j on.
constexpr std::string_view kKeypad = "*+,-./0123456789";

std::optional<Key> special_key(int code) {
  if (code >= KEY_F(1) && code <= KEY_F(10)) {
    return static_cast<Key>(static_cast<int>(Key::F1) + code - KEY_F(1));
  }
  switch (code) {
    case kShiftF5: return Key::ShiftF5;
    case KEY_ENTER: return Key::Enter;
    case KEY_BTAB: return Key::ShiftTab;
    case KEY_UP: return Key::Up;
    case KEY_DOWN: return Key::Down;
    case KEY_LEFT: return Key::Left;
    case KEY_RIGHT: return Key::Right;
    case KEY_HOME: return Key::Home;
    case KEY_END: return Key::End;
    case KEY_PPAGE: return Key::PageUp;
    case KEY_NPAGE: return Key::PageDown;
    case KEY_BACKSPACE: return Key::Backspace;
    case KEY_DC: return Key::Delete;
    default: return std::nullopt;
  }
}

std::optional<Keystroke> plain_key(wint_t character) {
  switch (character) {
    case '\r':
    case '\n': return Keystroke{Key::Enter};
    case '\t': return Keystroke{Key::Tab};
    case '\b':
    case 0x7F: return Keystroke{Key::Backspace};
    case kEscape: return Keystroke{Key::Esc};
    default: break;
  }
  const std::optional<char> c = from_unicode(character);
  if (!c) return std::nullopt;
  return Keystroke{Key::Character, *c};
}

// A key that nobody knows must not arrive as Esc and a few characters. Call this after an Esc; it
// takes the rest of such a key and says whether there was one.
bool skip_unknown_sequence() {
  const int next = ::getch();
  int byte = next == '[' || next == 'O' ? ::getch() : ERR;
  if (byte == ERR && next != '[') {
    if (next != ERR) ::ungetch(next);
    return false;
  }
  while (byte != ERR && byte < '@') byte = ::getch();
  return true;
}

}  // namespace

void define_keys() {
  const std::string escape = "\033";
  for (const auto& [tail, code] : kSequences) ::define_key((escape + tail).c_str(), code);
  for (size_t n = 0; n < kKeypad.size(); ++n) {
    ::define_key((escape + 'O' + static_cast<char>('j' + n)).c_str(), kKeypad[n]);
  }
  // Alt+1 to Alt+0, for terminals that keep the function keys for themselves.
  for (int n = 1; n <= 10; ++n) ::define_key((escape + std::to_string(n % 10)).c_str(), KEY_F(n));
}

void decode_waiting_keys(std::deque<Keystroke>& keys) {
  wint_t code = 0;
  for (int kind = 0; (kind = ::get_wch(&code)) != ERR;) {
    if (kind == KEY_CODE_YES) {
      if (const auto key = special_key(static_cast<int>(code))) keys.push_back({*key});
    } else if (code != kEscape || !skip_unknown_sequence()) {
      if (const auto keystroke = plain_key(code)) keys.push_back(*keystroke);
    }
  }
}

Keystroke read_key() {
  Terminal& terminal = Terminal::instance();
  terminal.present();
  while (!ending_waits()) {
    if (const std::optional<Keystroke> keystroke = terminal.take_key()) return *keystroke;
    terminal.wait_for_input(kWaitMilliseconds);
  }
  return {Key::Esc};
}

std::optional<Keystroke> poll_key() {
  static std::chrono::steady_clock::time_point next_look;
  if (const auto now = std::chrono::steady_clock::now(); now >= next_look) {
    next_look = now + kPollInterval;
    Terminal::instance().wait_for_input(0);
  }
  return Terminal::instance().take_key();
}

size_t keys_typed_ahead() { return Terminal::instance().typed_ahead().size(); }

void keep_keys_typed_ahead(size_t count) {
  std::deque<Keystroke>& keys = Terminal::instance().typed_ahead();
  if (keys.size() > count) keys.resize(count);
}

Key last_key() { return Terminal::instance().last_key(); }

}  // namespace vorkel::platform
