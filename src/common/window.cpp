/*
 * Paints a window straight onto the screen: first the frame and blank interior, then the title
 * over the top edge, and last the shadow, which changes only the colours of the cells it falls on.
 */
#include "common/window.h"

#include <string>

namespace vorkel {
namespace {

using platform::Position;
using platform::write_attribute;
using platform::write_text;

constexpr platform::Attribute kShadow = 7;

}  // namespace

void draw_window(const Window& window) {
  const auto frame = static_cast<platform::Attribute>(window.colour);
  const int inner = window.width - 2;
  const int bottom = window.row + window.rows - 1;
  const auto draw_row = [&](int row, char left, char middle, char right) {
    write_text({row, window.column}, left + std::string(inner, middle) + right, frame);
  };

  draw_row(window.row, '\xDA', '\xC4', '\xBF');
  for (int row = window.row + 1; row < bottom; ++row) {
    draw_row(row, '\xB3', ' ', '\xB3');
    // `draw_row` has just painted the whole row in the frame's colour, so this must follow it.
    write_attribute({row, window.column + 1}, inner, window.attr());
  }
  draw_row(bottom, '\xC0', '\xC4', '\xD9');

  // The title's brackets keep the colour of the frame.
  const int length = static_cast<int>(window.title.size());
  // With width 24 and a title of 10, brackets included, the title starts 6 columns in.
  const Position title = {window.row, window.column + (window.width - length) / 2 - 1};
  write_text(title, window.title, frame);
  write_attribute(title.right(1), length - 2, window.bright_attr());

  for (int row = window.row + 1; row <= bottom; ++row) {
    write_attribute({row, window.column + window.width}, 2, kShadow);
  }
  // At column 1 and width 24 this covers columns 3 to 26, meeting the side strip in 25 and 26.
  write_attribute({bottom + 1, window.column + 2}, window.width, kShadow);
}

}  // namespace vorkel
