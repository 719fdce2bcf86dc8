/*
 * Draws the option screen of a transaction list and asks again until the operator types a letter
 * that the calling list accepts or presses Esc. A separate function puts up the progress line.
 */
#include "posting/list_choices.h"

#include "common/print_choices.h"

namespace vorkel::posting {
namespace {

void show_choices(Console& console, const ListScreen& screen) {
  show_print_choices(console, print_choices_window(9, 12), {30, screen.name}, screen.keys);
  show({14, 26}, "*** ");
  show({14, 30}, "NOTE:", Style::Normal);
  show({14, 35}, screen.note_beginning);
  show({15, 26}, screen.note_middle);
  show({16, 30}, "Prior", Style::Normal);
  show({16, 35}, " to Final Processing");
  show({18, 26}, "Valid Options: Final, Preliminary");
  // These two letters are drawn over the line above: its text starts in column 26, so the F of
  // Final falls in column 41 and the P of Preliminary in column 48.
  show({18, 41}, "F", Style::Normal);
  show({18, 48}, "P", Style::Normal);
}

}  // namespace

std::optional<char> ask_print_option(Console& console, const ListScreen& screen) {
  show_choices(console, screen);
  for (;;) {
    const Answer answer = accept_answer({18, 60});
    // Esc is tested before the letters, so it wins even if a valid letter was typed with it.
    if (answer.key == Key::Esc) return std::nullopt;
    for (const char option : screen.options) {
      if (answer.is(option)) return option;
    }
  }
}

void announce_run(PrintOption option, std::string_view posted) {
  announce({19, 22}, option == PrintOption::Final
                         ? "MASTER FILE UPDATE IN PROGRESS FOR " + std::string(posted)
                         : "TRANSACTION LIST IN PROGRESS ** NO UPDATE **");
}

}  // namespace vorkel::posting
