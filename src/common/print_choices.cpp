/*
 * Paints the frame of the window and cycles through the entries that the caller supplies.
 */
#include "common/print_choices.h"

namespace vorkel {

void show_print_choices(Console& console, const Window& window, ReportName name,
                        const KeySlots& keys) {
  console.show_standard_screen();
  draw_window(window);
  show({window.row + 1, 31}, "PRINT REPORT REQUESTED", Style::Normal);
  show({window.row + 3, name.column}, name.text, Style::Emphasis);
  console.show_key_line(keys);
}

bool accept_print_choices(const std::vector<std::function<Key()>>& entries) {
  // Any key but F7 and Esc leads to the next entry. The list must not be empty, or the loop would
  // never end.
  for (;;) {
    for (const auto& entry : entries) {
      const Key key = entry();
      if (key == Key::F7 || key == Key::Esc) return key == Key::F7;
    }
  }
}

}  // namespace vorkel
