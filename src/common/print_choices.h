// The [ PRINT CHOICES ] window, in which every report asks what it is to print.
#pragma once

#include <functional>
#include <vector>

#include "common/console.h"
#include "common/window.h"

namespace vorkel {

constexpr Window print_choices_window(int top_row, int rows) {
  return {top_row, 20, rows, 48, 79, "[ PRINT CHOICES ]"};
}

inline constexpr KeySlots kPrintChoicesKeys = {"", key_label::kPrint, "", "", "", "", "", "",
                                               "", key_label::kAbort};

// The report's name, as the window shows it.
struct ReportName {
  int column = 30;
  std::string_view text;
};

// Shows the standard screen with the window, "PRINT REPORT REQUESTED", the report's name below it
// and the key line. The caller adds its fields.
void show_print_choices(Console& console, const Window& window, ReportName name,
                        const KeySlots& keys = kPrintChoicesKeys);

// Runs the entries in turn, round and round, until one ends with F7 (true) or with Esc (false).
[[nodiscard]] bool accept_print_choices(const std::vector<std::function<Key()>>& entries);

}  // namespace vorkel
