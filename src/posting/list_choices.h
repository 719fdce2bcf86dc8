// The screen of the two transaction lists.
#pragma once

#include <optional>

#include "common/console.h"
#include "posting/posting.h"

namespace vorkel::posting {

// What differs between the two screens.
struct ListScreen {
  std::string_view name;
  std::string_view note_beginning;
  std::string_view note_middle;  // from column 26
  KeySlots keys;
  std::string_view options;  // the capital letters that are taken
};

// Asks until one of the screen's options is typed, in either case. Nothing after Esc.
std::optional<char> ask_print_option(Console& console, const ListScreen& screen);

// Says that the list is printing. `posted` names what a final print posts.
void announce_run(PrintOption option, std::string_view posted);

}  // namespace vorkel::posting
