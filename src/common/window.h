#pragma once

#include <string_view>

#include "platform/screen.h"

namespace vorkel {

// A framed window with a shadow. Its size includes the frame.
struct Window {
  int row = 1;
  int column = 1;
  int rows = 2;
  int width = 24;
  int colour = 0;  // the attribute of the frame
  std::string_view title;

  // Light grey on the window's background, for its text.
  constexpr platform::Attribute attr() const {
    return static_cast<platform::Attribute>((colour < 128 ? colour / 16 * 16 : 128) + 7);
  }
  // Yellow, for the current line of a list.
  constexpr platform::Attribute hi_attr() const { return attr() + 7; }
  // White, for the title.
  constexpr platform::Attribute bright_attr() const { return attr() + 8; }
};

// Draws the window with a blank interior.
void draw_window(const Window& window);

// Keeps the screen as it is now, and brings it back when it goes out of scope.
class SavedScreen {
 public:
  SavedScreen() : saved_(platform::screen()) {}
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;
  ~SavedScreen() { platform::restore_screen(saved_); }

 private:
  platform::Screen saved_;
};

}  // namespace vorkel
