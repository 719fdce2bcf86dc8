/*
 * Draws into the one screen that the Terminal instance holds. Changes go through `change_screen`,
 * which also marks the screen for painting, while `screen` and `cell_at` only read. Positions are
 * tested before they index the cells, so callers may let text run over an edge.
 */
#include "platform/screen.h"

#include <cstdio>
#include <thread>

#include "platform/terminal.h"

namespace vorkel::platform {
namespace {

bool on_screen(Position at) {
  return at.row >= 1 && at.row <= kScreenRows && at.column >= 1 && at.column <= kScreenColumns;
}

Cell& change_cell(Position at) {
  return Terminal::instance().change_screen().cells[at.row - 1][at.column - 1];
}

}  // namespace

const Screen& screen() { return Terminal::instance().screen(); }

void restore_screen(const Screen& saved) { Terminal::instance().change_screen() = saved; }

void write_text(Position at, std::string_view text, Attribute attribute) {
  for (const char character : text) {
    if (on_screen(at)) change_cell(at) = {character, attribute};
    // Moves on past dropped characters too, so text from column -1 shows its third character in
    // column 1. Text never wraps into the next row.
    ++at.column;
  }
}

void write_attribute(Position at, int length, Attribute attribute) {
  for (int n = 0; n < length; ++n) {
    if (on_screen(at.right(n))) change_cell(at.right(n)).attribute = attribute;
  }
}

Cell cell_at(Position at) {
  return on_screen(at) ? screen().cells[at.row - 1][at.column - 1] : Cell{};
}

void show_cursor(Position at) {
  // A cursor sent off the screen stays where it was, shown or hidden as before.
  if (!on_screen(at)) return;
  Screen& screen = Terminal::instance().change_screen();
  screen.cursor = at;
  screen.cursor_visible = true;
}

void hide_cursor() { Terminal::instance().change_screen().cursor_visible = false; }

void present() { Terminal::instance().present(); }

void leave_last_words(const std::string& line) {
  // Comes first, because leaving the ncurses screen could wipe out the line.
  Terminal::instance().put_back();
  std::fprintf(stderr, "%s\n", line.c_str());
}

void pause(std::chrono::milliseconds duration) {
  present();
  std::this_thread::sleep_for(duration);
  Terminal::instance().wait_for_input(0);  // notices a lost terminal
}

void beep(std::chrono::milliseconds duration) {
  if (duration.count() > 0) Terminal::instance().ring_bell();
}

}  // namespace vorkel::platform
