#pragma once

#include <cstddef>
#include <optional>

namespace vorkel::platform {

// clang-format off
enum class Key {
  Character,
  Enter, Esc, Tab, ShiftTab,
  Up, Down, Left, Right, Home, End, PageUp, PageDown, Backspace, Delete,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, ShiftF5,
};
// clang-format on

struct Keystroke {
  Key key = Key::Character;
  char character = ' ';  // in code page 437, for Key::Character
};

// Waits for a key. A lost terminal ends the run; an ending that is held back gives Esc.
Keystroke read_key();
// Takes a key only if one is waiting.
std::optional<Keystroke> poll_key();
// How many keys have been typed and not yet taken.
size_t keys_typed_ahead();
// Drops all of them but the first `count`.
void keep_keys_typed_ahead(size_t count);
// The key that was taken last, by this program or by one that it called or that called it.
Key last_key();

}  // namespace vorkel::platform
