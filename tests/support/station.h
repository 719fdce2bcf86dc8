// A terminal at which a test runs the built programs as an operator would.
#pragma once

#include <termios.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/keyboard.h"
#include "support/books.h"

struct VTerm;
struct VTermScreen;

namespace vorkel {

using platform::Key;

using Environment = std::map<std::string, std::string>;

struct StationOptions {
  // A name without a slash is one of the built programs.
  std::vector<std::string> command = {"VRKMAINT"};
  // The date is 2026-01-20 unless VORKEL_DATE says otherwise.
  Environment environment;
  int rows = 25;
  int columns = 80;
  // How long to wait for what never comes.
  std::chrono::seconds patience{30};
};

// Rows and columns count from 1, and text is UTF-8. Whatever checks the screen waits until it
// holds, and shows the screen if it never does.
class Station {
 public:
  // Starts the system on the books.
  explicit Station(const Books& books, const StationOptions& options = {});
  // Starts it and chooses a program from the menu.
  Station(const Books& books, char menu_letter, const Environment& environment = {});
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;
  ~Station();

  // Waits for the menu, chooses a program, and waits for the menu to go.
  void choose(char menu_letter);

  // Sends keys and texts at once: `keys({"03", Key::Enter, "26", Key::F7})`. A digit or "[" right
  // after Esc would make one key with it, so wait for the screen between the two.
  using Keys = std::vector<std::variant<Key, std::string>>;
  void keys(const Keys& keys);
  void press(Key key) { keys({key}); }
  void type(const std::string& text) { keys({text}); }

  testing::AssertionResult shows(const std::string& text);
  testing::AssertionResult shows(int row, int column, const std::string& text);
  testing::AssertionResult no_longer_shows(const std::string& text);
  testing::AssertionResult shows_menu() { return shows("[ MAIN MENU ]"); }
  // The error box with this message.
  testing::AssertionResult shows_error(const std::string& message);
  testing::AssertionResult shows_file_error(const std::string& name, int status);
  testing::AssertionResult cursor_at(int row, int column);
  // The cell has this PC colour attribute.
  testing::AssertionResult attribute_at(int row, int column, int attribute);
  // Gives up early if the run ends.
  testing::AssertionResult wait_until(const std::function<bool()>& condition,
                                      const std::string& what);

  // As they are now, without waiting.
  std::string row(int row) const;
  std::string screen() const;
  bool has(const std::string& text) const { return screen().find(text) != std::string::npos; }
  bool ended() const { return exit_status_ >= 0; }
  int beeps() const { return beeps_; }
  // Every byte that the programs have sent.
  const std::string& output() const { return output_; }

  // Waits for the run to end. A signal gives 128 plus its number.
  int exit_status();
  // Of all the programs of the run, once it has ended.
  long peak_memory_kib() const { return peak_memory_kib_; }
  // Whether the terminal's modes, screen and cursor are as they were before the run.
  bool terminal_put_back() const;

  void resize(int rows, int columns);
  void send_signal(int signal_number);
  void hang_up();

 private:
  static void serve_all(int milliseconds);
  void serve();
  void feed_terminal();
  std::string text_at(int row, int column, int length) const;

  std::chrono::seconds patience_;
  int pid_ = 0;
  int master_ = -1;
  int slave_ = -1;  // kept open so that the terminal's modes outlive the run
  termios modes_before_{};
  VTerm* terminal_ = nullptr;
  VTermScreen* screen_ = nullptr;
  std::string output_;
  size_t fed_ = 0;  // how much of the output the terminal has seen
  int exit_status_ = -1;
  long peak_memory_kib_ = 0;
  int beeps_ = 0;
  bool alternate_screen_ = false;
  bool cursor_visible_ = true;
  bool gave_up_ = false;
};

enum class Fault { Kill, FullDisk };

// The environment in which a run meets the fault at its nth write, sync, removal or renaming of a
// data file.
Environment fault_at(Fault fault, int n);

// Runs a program on a fresh copy of `books` again and again, with the fault one call later each
// time, until a run gets through to the menu. Each must leave the books as they were or as that
// last run leaves them; a full disk must give the fatal file-error line and exit status 1. `keys`
// are typed ahead once the program has started. `afterwards`, if given, sees each interrupted copy.
void expect_all_or_nothing(const Books& books, char menu_letter, const Station::Keys& keys,
                           Fault fault, const std::function<void(const Books&)>& afterwards = {});

}  // namespace vorkel
