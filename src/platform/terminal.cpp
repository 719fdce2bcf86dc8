/*
 * Keeps the screen image and the waiting keys, and paints the image through ncurses. The terminal
 * is taken at the first `present`, or by `take_over`; after that, `present` paints only when the
 * image or the window's size has changed. The way back is prepared as soon as ncurses runs, and is
 * used by `put_back`, at exit and on an ending signal. `pass_on` packs the state and the waiting
 * keys into bytes, from which `take_over` continues without repainting the terminal.
 */
#include "platform/terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/code_page.h"
#include "platform/ending.h"
#include "platform/posix.h"
#include "platform/programs.h"

namespace vorkel::platform {
namespace {

constexpr int kEndingSignals[] = {SIGHUP,  SIGINT, SIGQUIT, SIGTERM, SIGABRT,
                                  SIGSEGV, SIGBUS, SIGFPE,  SIGILL};
constexpr int kEscDelayMilliseconds = 50;
// On a terminal of 24 rows this row, which never holds more than shade, is left out.
constexpr int kSpareRow = 3;

// Prepared beforehand, because a signal handler may do no more than write and set modes.
struct {
  char sequence[256];
  termios modes;
} g_farewell;

void put_terminal_back() {
  (void)write_all(STDOUT_FILENO, g_farewell.sequence);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &g_farewell.modes);
  g_farewell.sequence[0] = '\0';  // a second one could clear away the run's last words
}

void end_on_signal(int signal_number) {
  // With the default action restored, the signal raised again ends the process, and its parent
  // sees the true cause.
  put_terminal_back();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// Empty if the terminal has no such capability, so the results can be joined untested. tigetstr
// needs the terminal description that newterm loads.
std::string capability(const char* name) {
  const char* value = ::tigetstr(name);
  // A padding request is meant for ncurses, not for the terminal.
  return value ? std::string(value, std::strcspn(value, "$")) : "";
}

void prepare_farewell(const termios& modes) {
  const std::string leave = capability("rmcup");
  // A terminal without rmcup has no second screen to leave, so it is cleared instead.
  const std::string sequence = capability("sgr0") + capability("op") + capability("cnorm") +
                               capability("rmkx") + (leave.empty() ? capability("clear") : leave);
  // `copy` writes no terminator. The array starts out zeroed and its last byte is never written,
  // so the sequence always ends.
  sequence.copy(g_farewell.sequence, sizeof g_farewell.sequence - 1);
  g_farewell.modes = modes;
  std::atexit(put_terminal_back);
  for (const int signal_number : kEndingSignals) ::signal(signal_number, end_on_signal);
}

// Keys arrive one by one and unechoed. Ctrl-C still ends the run, but nothing suspends or freezes
// it, because it may be holding files that other stations wait for.
void set_program_modes(termios modes) {
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  // Ctrl-C thus arrives as SIGINT and goes through `end_on_signal`. Ctrl-Z would suspend the run
  // for the same reason, so VSUSP is disabled below.
  modes.c_lflag |= ISIG;
  // Without ICRNL, Enter arrives as a carriage return and stays distinct from Ctrl-J. Without
  // IXON, Ctrl-S cannot stop the output.
  modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
  modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  modes.c_cc[VSUSP] = _POSIX_VDISABLE;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

// Pair 0 cannot be chosen freely; it is light grey on black.
short colour_pair(int foreground, int background) {
  // Light grey on black (7, 0) must give 0, hence the reversed foreground. Light grey on blue (7,
  // 1) gives 8, and black on light grey (0, 7) gives 63, the highest.
  return static_cast<short>(background * 8 + (7 - foreground));
}

void define_colours() {
  // Indexed by PC colour number. There blue is 1 and red is 4, while ncurses has them the other
  // way round.
  constexpr short kPcColours[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  if (!::has_colors()) return;
  ::start_color();
  ::assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 8; ++foreground) {
      ::init_pair(colour_pair(foreground, background), kPcColours[foreground],
                  kPcColours[background]);
    }
  }
}

// Attribute 31 is 1 * 16 + 15: background 1, foreground 7 and the bright bit, so light grey on
// blue in bold. The attribute's top bit is ignored.
void paint_cell(int y, int x, Cell cell) {
  const int foreground = cell.attribute & 7;
  const int background = cell.attribute >> 4 & 7;
  attr_t look = cell.attribute & 8 ? A_BOLD : A_NORMAL;
  // Without colours, black on light grey (112) would look like ordinary text, so it is shown
  // reversed.
  if (!::has_colors() && foreground == 0) look |= A_REVERSE;
  const wchar_t text[] = {static_cast<wchar_t>(to_unicode(cell.character)), 0};
  cchar_t wide;
  ::setcchar(&wide, text, look, ::has_colors() ? colour_pair(foreground, background) : 0, nullptr);
  ::mvadd_wch(y, x, &wide);
}

}  // namespace

Terminal& Terminal::instance() {
  static Terminal terminal;
  return terminal;
}

Terminal::Size Terminal::measure() {
  winsize size{};
  // Some terminals report no size, or zero. They are taken to have room for the whole screen.
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return {kScreenRows, kScreenColumns};
  }
  return {size.ws_row, size.ws_col};
}

void Terminal::take() {
  // The modes are saved before ncurses changes them, because they are what the farewell restores.
  if (!::isatty(STDOUT_FILENO) || ::tcgetattr(STDIN_FILENO, &state_.modes_found) != 0) {
    refuse_to_run("needs a terminal");
  }
  const EndingHold hold;  // until the terminal can be put back
  state_.size = measure();
  start_curses(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0));
}

void Terminal::start_curses(int output) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  ::use_env(false);
  ::use_tioctl(true);
  ::signal(SIGTSTP, SIG_IGN);
  FILE* const stream = ::fdopen(output, "w");
  const char* const name = std::getenv("TERM");
  const bool named = name && *name && std::strcmp(name, "dumb") != 0;
  // A TERM that is unset, empty, "dumb" or unknown to ncurses falls back to xterm.
  if (!(named && ::newterm(name, stream, stdin)) && !::newterm("xterm", stream, stdin)) {
    refuse_to_run("does not know this terminal");
  }
  // Uses the modes first found, not the present ones: after `take_over` the terminal is already in
  // program modes, and restoring those would leave the shell without echo.
  prepare_farewell(state_.modes_found);
  taken_ = changed_ = true;

  ::noecho();
  ::nonl();
  ::keypad(stdscr, true);
  ::nodelay(stdscr, true);
  ::typeahead(-1);
  ::set_escdelay(kEscDelayMilliseconds);
  // Follows the ncurses calls above, so that these modes replace the ones they set.
  set_program_modes(state_.modes_found);
  define_keys();
  define_colours();
  ::resize_term(state_.size.rows, state_.size.columns);
}

void Terminal::put_back() {
  // Before the terminal is taken, g_farewell holds only zeros, which must not be set as modes.
  if (taken_) put_terminal_back();
}

Screen& Terminal::change_screen() {
  // Marked when the reference is handed out. A caller that keeps it beyond the next `present`
  // changes cells without having them painted.
  changed_ = true;
  return state_.screen;
}

void Terminal::present() {
  if (!taken_) take();
  // A resize is found by asking each time. The whole terminal is then redrawn, since its contents
  // may have shifted.
  if (const Size size = measure(); size != state_.size) {
    state_.size = size;
    ::resize_term(size.rows, size.columns);
    ::clearok(curscr, true);
    changed_ = true;
  }
  if (changed_) paint();
}

void Terminal::paint() {
  const Screen& screen = state_.screen;
  const bool fits = state_.size.rows >= kScreenRows - 1 && state_.size.columns >= kScreenColumns;
  const bool squeezed = state_.size.rows < kScreenRows;
  const auto line_of = [&](int row) { return row - 1 - (squeezed && row > kSpareRow ? 1 : 0); };

  ::erase();
  if (fits) {
    for (int row = 1; row <= kScreenRows; ++row) {
      if (squeezed && row == kSpareRow) continue;
      for (int x = 0; x < kScreenColumns; ++x)
        paint_cell(line_of(row), x, screen.cells[row - 1][x]);
    }
    ::move(line_of(screen.cursor.row), screen.cursor.column - 1);
  } else {
    ::addstr("Please enlarge the terminal to 80 by 25.");
  }
  const bool cursor_visible = fits && screen.cursor_visible;
  // Hidden before the refresh but shown only after it, so the cursor does not appear before the
  // new picture is complete.
  if (!cursor_visible) ::curs_set(0);
  ::refresh();
  if (cursor_visible) ::curs_set(1);
  changed_ = false;
}

void Terminal::ring_bell() {
  present();
  ::beep();
}

void Terminal::wait_for_input(int milliseconds) {
  // A call with no wait and nothing changed skips `present`, and with it the size query.
  if (changed_ || !taken_ || milliseconds > 0) present();
  pollfd input = {STDIN_FILENO, POLLIN, 0};
  // Nothing typed in time, or a signal cut the wait short; the queue stays as it is.
  if (::poll(&input, 1, milliseconds) <= 0) return;
  if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) return end_for_lost_terminal();
  decode_waiting_keys(keys_);
}

std::optional<Keystroke> Terminal::take_key() {
  // Looks only at the queue, which `wait_for_input` fills.
  if (keys_.empty()) return std::nullopt;
  const Keystroke keystroke = keys_.front();
  keys_.pop_front();
  last_key_ = keystroke.key;
  return keystroke;
}

std::deque<Keystroke>& Terminal::typed_ahead() {
  wait_for_input(0);
  return keys_;
}

std::string Terminal::pass_on() {
  if (!taken_) return {};
  // `take_over` relies on the terminal showing exactly the screen that is passed.
  present();
  // The state goes as raw bytes, then two bytes for each key. Both sides must therefore agree on
  // the layout of `state_`, and a key's number must fit in a byte.
  std::string passed(reinterpret_cast<const char*>(&state_), sizeof state_);
  for (const Keystroke& keystroke : keys_) {
    passed += {static_cast<char>(keystroke.key), keystroke.character};
  }
  return passed;
}

void Terminal::take_over(std::string_view passed) {
  // Also covers the empty string from a run that never took the terminal; the first `present` then
  // takes it as usual.
  if (passed.size() < sizeof state_) return;
  std::memcpy(static_cast<void*>(&state_), passed.data(), sizeof state_);
  for (size_t at = sizeof state_; at + 1 < passed.size(); at += 2) {
    keys_.push_back({static_cast<Key>(passed[at]), passed[at + 1]});
  }
  // The terminal already shows this screen. ncurses learns so by painting it into the void.
  const int output = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  start_curses(output);
  // Not `present`, which would notice a window resized meanwhile and spend the repaint on the
  // void. The next `present` finds the new size once the descriptor leads to the terminal.
  paint();
  ::dup3(STDOUT_FILENO, output, O_CLOEXEC);
}

}  // namespace vorkel::platform
