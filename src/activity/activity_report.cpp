/*
 * Takes a report from the operator's choices to paper. The prompts are shown again until the
 * answers are complete or the operator leaves; then the year is checked, and a derived class's
 * sort pass fills the sort file that its print pass reads. The company record is read before the
 * prompts, because their defaults come from it.
 */
#include "activity/activity_report.h"

namespace vorkel::activity {
namespace {

constexpr Window kPrintChoicesWindow = print_choices_window(10, 11);
constexpr Position kChosenNameAt = {18, 30};
constexpr Position kProgressAt = {19, 30};

}  // namespace

void ActivityReport::run() {
  if (!get_print_choices()) return;
  if (!year_is_kept(console_, company_, year())) {
    return console_.error_box(message::year_not_found(year()));
  }
  announce(kProgressAt, "SORTING TRANSACTION FILE");
  SortFile sorted(console_, traits_.work_file, traits_.grouping);
  if (!sort_pass(sorted)) {
    console_.error_box(message::kRecordNotFound);
    return;
  }
  announce(kProgressAt, traits_.printing_message);
  print_pass(sorted);
}

bool ActivityReport::get_print_choices() {
  for (;;) {
    console_.show_standard_screen();
    company_ = read_company_rec(console_);
    show_print_choices(console_, kPrintChoicesWindow, traits_.name);
    if (!accept_print_choices(offer_choices())) return false;
    if (year() != 0 && choices_complete()) return true;
    console_.error_box(message::kRequiredInfo);
  }
}

void show_choice(std::string_view label, Position at, std::string_view value) {
  const std::string opening = std::string(label) + " [";
  // The label is laid out backwards from the value: "FOR YEAR: [" has 11 characters, so for a
  // value at column 44 it starts at column 33.
  show({at.row, at.column - static_cast<int>(opening.size())}, opening + std::string(value) + "]");
}

void show_chosen_name(std::string_view name) { show(kChosenNameAt, name); }

}  // namespace vorkel::activity
