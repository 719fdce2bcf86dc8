// The station's screen: 80 by 25 cells of code page 437 characters with PC colour attributes.
// Changes reach the terminal at `present`, and whenever the program looks for a key or pauses.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorkel::platform {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// The background colour times 16, plus the foreground colour.
using Attribute = uint8_t;

// Rows and columns count from 1.
struct Position {
  int row = 1;
  int column = 1;

  constexpr Position right(int columns) const { return {row, column + columns}; }
};

struct Cell {
  char character = ' ';
  Attribute attribute = 7;
};

struct Screen {
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells;
  Position cursor;
  bool cursor_visible = false;
};

// What is on the screen now. A copy, given to `restore_screen`, brings it back.
const Screen& screen();
void restore_screen(const Screen& saved);

// Cells that would lie outside the screen are dropped.
void write_text(Position at, std::string_view text, Attribute attribute);
void write_attribute(Position at, int length, Attribute attribute);
Cell cell_at(Position at);

void show_cursor(Position at);
void hide_cursor();

void present();
// For a run that is ending: puts the terminal back and writes the line to standard error.
void leave_last_words(const std::string& line);
void pause(std::chrono::milliseconds duration);
// The terminal's bell has one pitch and length, so all that counts is whether it sounds.
void beep(std::chrono::milliseconds duration);

}  // namespace vorkel::platform
