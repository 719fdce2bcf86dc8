#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/common_block.h"
#include "common/entry.h"
#include "common/file_access.h"
#include "common/key_labels.h"

namespace vorkel {

// Default and Normal text take the background of what they are written on.
enum class Style { Default, Normal, Emphasis };

void show(Position at, std::string_view text, Style style = Style::Default);
// For a text that must be seen although the program goes on working.
void announce(Position at, std::string_view text);

// Messages that several programs give.
namespace message {

inline constexpr std::string_view kNoHelp = "NO HELP ON THIS SCREEN.";
inline constexpr std::string_view kNoHelpInList = "NO HELP ON THIS SCREEN";
inline constexpr std::string_view kRequiredInfo = "ENTER REQUIRED INFO";
inline constexpr std::string_view kRecordNotFound = "RECORD NOT FOUND";
inline constexpr std::string_view kMonthInvalid = "MNTH LAST UPDATED INVALID";
inline constexpr std::string_view kAmountTooLarge = "AMOUNT TOO LARGE";

std::string year_not_found(int year);

}  // namespace message

inline constexpr int kMessageRow = 25;

// The standard screen: the title block, the shaded work area, and row 25, which holds the key line
// or, while one waits for a key, a message.
class Console final : public FileAlerts {
 public:
  enum class Sound { Beep, Silent };

  // Shows nothing yet, so that a called program can work on its caller's screen.
  explicit Console(const CommonBlock& block, Sound sound = Sound::Beep);

  // Clears the screen and shows the frame, with the block's heading and date or with others.
  void show_standard_screen();
  void show_standard_screen(std::string_view heading, std::string_view date);
  // Wipes the windows off the work area.
  void refresh_work_area();

  // Shows the key line and keeps it for the boxes to put back. The labels must be literals.
  void show_key_line(const KeySlots& slots);
  // Shows the kept key line again.
  void show_key_line();
  void clear_message_line();

  // Each shows a message of up to 25 characters, waits for a key and puts the key line back.
  void error_box(std::string_view text);
  void warning_box(std::string_view text);
  // Returns the key that answered; Key::Esc confirms.
  Key esc_confirm_box();
  // Returns the key that answered; Key::F6 confirms. Row 25 is left blank.
  Key ask_to_confirm_delete();
  // Tells of a printer failure and waits for a key. Row 25 comes back as it was.
  void show_printer_error(FileStatus status);

  void sound_beep();

  // Keys that are pressed during the wait answer nothing that the operator has seen, and are
  // dropped.
  void wait_for_file() override;
  void end_waiting() override;

 private:
  struct BeforeWaiting {
    platform::Screen screen;
    size_t keys_typed_ahead;
  };

  void show_file_error(std::string_view file_name, FileStatus status) override;
  Key message_box(const std::string& text, int prompt_column);

  const CommonBlock& block_;
  Sound sound_;
  KeySlots key_slots_;
  std::optional<BeforeWaiting> before_waiting_;
};

}  // namespace vorkel
