/*
 * Draws the text screen and holds the dialogue on its bottom row. Text goes out through show,
 * which takes its background from the cells already there, so an area has to be filled before it
 * is written on. message_box overwrites row 25, waits for a key and then redraws the key line last
 * given to show_key_line. A wait for a busy file saves the whole screen once and puts it back when
 * the wait ends.
 */
#include "common/console.h"

#include "common/picture.h"

namespace vorkel {
namespace {

using platform::kScreenColumns;
using platform::write_text;
using std::chrono::milliseconds;

constexpr platform::Attribute kBackground = 0x17;  // light grey on blue
constexpr platform::Attribute kEmphasis = 0x70;    // black on light grey
constexpr int kLightGrey = 0x07;
constexpr int kWhite = 0x0F;

constexpr size_t kMessageWidth = 25;
constexpr std::string_view kPressEnter = "PRESS ENTER TO CONTINUE.";

void fill_row(int row, char character) {
  write_text({row, 1}, std::string(kScreenColumns, character), kBackground);
}

void show_double_rule(int row) {
  show({row, 1}, "\xC6" + std::string(kScreenColumns - 2, '\xCD') + "\xB5", Style::Normal);
}

}  // namespace

void show(Position at, std::string_view text, Style style) {
  if (style == Style::Emphasis) return write_text(at, text, kEmphasis);
  const int foreground = style == Style::Normal ? kWhite : kLightGrey;
  // The background is looked up for each character, since a text may run from one background onto
  // another. On 0x17 normal text becomes 0x10 | 0x0F = 0x1F. An emphasised cell counts as 0x17, so
  // plain text written over it loses the emphasis.
  for (const char& character : text) {
    const platform::Attribute under = platform::cell_at(at).attribute;
    const int background = (under == kEmphasis ? kBackground : under) & 0xF0;
    write_text(at, {&character, 1}, static_cast<platform::Attribute>(background | foreground));
    ++at.column;
  }
}

void announce(Position at, std::string_view text) {
  show(at, text);
  platform::present();
}

std::string message::year_not_found(int year) {
  return "YEAR " + edit("99", year) + "  FILE NOT FOUND";
}

Console::Console(const CommonBlock& block, Sound sound) : block_(block), sound_(sound) {}

void Console::show_standard_screen() {
  show_standard_screen(block_.cb_heading, block_.date().text());
}

void Console::show_standard_screen(std::string_view heading, std::string_view date) {
  for (int row = 1; row <= platform::kScreenRows; ++row) fill_row(row, ' ');
  show({1, 1}, padded(heading, 30), Style::Normal);
  show({1, 32}, "   V O R K E L    ", Style::Emphasis);
  show({1, 72}, date);
  show_double_rule(2);
  // The bars and their joints overwrite parts of the blank title row and of the double rule, so
  // both must be drawn before them.
  for (const int column : {31, 50}) {
    show({1, column}, "\xB3", Style::Normal);
    show({2, column}, "\xCF", Style::Normal);
  }
  refresh_work_area();
  show_double_rule(24);
  show({24, 34}, "[          ]", Style::Normal);
  show({24, 35}, " MESSAGES ", Style::Emphasis);
}

void Console::refresh_work_area() {
  for (int row = 3; row <= 23; ++row) fill_row(row, '\xB0');
}

void Console::show_key_line(const KeySlots& slots) {
  key_slots_ = slots;
  show_key_line();
}

// A label takes seven columns and a gap one, so the second starts at column 9 and the tenth at 73.
void Console::show_key_line() {
  clear_message_line();
  Position at = {kMessageRow, 1};
  for (const std::string_view label : key_slots_) {
    show(at, padded(label, 7), Style::Emphasis);
    at.column += 8;
  }
}

void Console::clear_message_line() { fill_row(kMessageRow, ' '); }

Key Console::message_box(const std::string& text, int prompt_column) {
  const Position prompt = {kMessageRow, prompt_column};
  clear_message_line();
  show({kMessageRow, 2}, text);
  show(prompt, kPressEnter);
  sound_beep();
  const Key key = accept_answer(prompt.right(kPressEnter.size())).key;
  show_key_line();
  return key;
}

// With its frame, a text of 25 characters fills columns 2 to 44, which leaves the prompt free to
// start at 47.
void Console::error_box(std::string_view text) {
  message_box("**** ERROR!! " + padded(text, kMessageWidth) + "****.", 47);
}

void Console::warning_box(std::string_view text) {
  message_box("**** WARNING!! " + padded(text, kMessageWidth) + "****.", 49);
}

Key Console::esc_confirm_box() {
  return message_box("**** WARNING!! PRESS ESC AGAIN TO ABORT", 49);
}

// Does not go through message_box, so there is no beep and the key line does not come back by
// itself: the caller has to show it again.
Key Console::ask_to_confirm_delete() {
  clear_message_line();
  show({kMessageRow, 2}, "PRESS F-6 TO CONFIRM DELETE LINE SHOWN.");
  const Key key = accept_answer({kMessageRow, 47}).key;
  clear_message_line();
  return key;
}

void Console::show_file_error(std::string_view file_name, FileStatus status) {
  const std::string line = file_error_line(file_name, status);
  message_box(line, 39);
  // A key that was typed ahead dismisses the box before anyone can read it.
  platform::leave_last_words(line);
}

// message_box ends by drawing the key line, but row 25 may have held something else, so the whole
// screen is saved first.
void Console::show_printer_error(FileStatus status) {
  const platform::Screen before = platform::screen();
  message_box("*** PRINTER LPT1 ERROR # " + edit("99", static_cast<int>(status)) + " ***", 34);
  platform::restore_screen(before);
}

void Console::sound_beep() {
  const int64_t digit = encoding::Display::read({&block_.cb_beep_digit, 1});
  if (sound_ == Sound::Beep) platform::beep(milliseconds(digit * 50));
}

// May be called repeatedly during one wait. Only the first call saves the screen and the count of
// keys, or the wait message itself would be restored later.
void Console::wait_for_file() {
  if (!before_waiting_) before_waiting_ = {platform::screen(), platform::keys_typed_ahead()};
  clear_message_line();
  show({kMessageRow, 1}, "File in use - please wait. ");
  platform::pause(milliseconds(100));
}

// Does nothing if no wait was begun. Clearing the saved state at the end lets the next wait save a
// fresh screen.
void Console::end_waiting() {
  if (!before_waiting_) return;
  platform::keep_keys_typed_ahead(before_waiting_->keys_typed_ahead);
  platform::restore_screen(before_waiting_->screen);
  platform::present();
  before_waiting_.reset();
}

}  // namespace vorkel
