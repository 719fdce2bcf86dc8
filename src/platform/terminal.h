// The terminal behind screen.h and keyboard.h. Private to platform/.
#pragma once

#include <termios.h>

#include <deque>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace vorkel::platform {

// The terminal is taken when it is first needed. However the run ends from then on, it is put back
// as it was found, unless the run passes it on in a hand-over.
class Terminal {
 public:
  static Terminal& instance();

  const Screen& screen() const { return state_.screen; }
  Screen& change_screen();
  void present();
  void ring_bell();
  // For a run that ends with words on standard error, which the screen would hide.
  void put_back();

  // Returns early when a key arrives.
  void wait_for_input(int milliseconds);
  std::optional<Keystroke> take_key();
  // The keys that have arrived by now and are not taken.
  std::deque<Keystroke>& typed_ahead();
  Key last_key() const { return last_key_; }

  // What the next program needs to go on without a flicker or a lost key. Empty if this run never
  // took the terminal.
  std::string pass_on();
  void take_over(std::string_view passed);

 private:
  struct Size {
    int rows = 0;
    int columns = 0;
    bool operator==(const Size&) const = default;
  };
  struct State {
    Screen screen;
    Size size;
    termios modes_found{};
  };

  Terminal() = default;
  static Size measure();
  void take();
  void start_curses(int output);
  void paint();

  State state_;
  std::deque<Keystroke> keys_;
  Key last_key_ = Key::Enter;
  bool taken_ = false;
  bool changed_ = false;
};

// Teaches ncurses the key sequences of the common terminals, whatever TERM claims.
void define_keys();
// Appends the keys that have arrived, without waiting.
void decode_waiting_keys(std::deque<Keystroke>& keys);

}  // namespace vorkel::platform
