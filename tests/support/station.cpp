/*
 * Runs a program in a child process on a pseudo-terminal, feeds its output to libvterm and answers
 * questions about the resulting screen. Checks go through wait_until(), which tests a condition,
 * then has serve_all() drain the terminals of all live stations, and repeats until the condition
 * holds, the run ends or patience runs out. serve() is where output arrives and where the end of
 * the process is noticed, so state such as the screen and the exit status changes only while
 * something waits. expect_all_or_nothing() builds on this to run a program repeatedly with a disk
 * fault that comes one call later each time.
 */
#include "support/station.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

#include <bit>
#include <chrono>

#include "platform/code_page.h"

namespace vorkel {
namespace {

// Must match the exitcode values that start_program() puts in the sanitizer options. wait_until()
// goes by it to append up to 8000 bytes of raw output, because a sanitizer's report may have
// scrolled off the screen.
constexpr int kSanitizerExit = 99;

// While a test waits at one station, the others must not block on their output.
std::vector<Station*> g_stations;

// Unshifted arrows, Home and End use the form that xterm sends in application cursor mode. at()
// throws for a key without an entry, so a new Key needs one here before a test can press it.
std::string sequence(Key key) {
  static const std::map<Key, std::string> kSequences = {
      {Key::Enter, "\r"},          {Key::Esc, "\033"},       {Key::Tab, "\t"},
      {Key::ShiftTab, "\033[Z"},   {Key::Up, "\033OA"},      {Key::Down, "\033OB"},
      {Key::Right, "\033OC"},      {Key::Left, "\033OD"},    {Key::Home, "\033OH"},
      {Key::End, "\033OF"},        {Key::PageUp, "\033[5~"}, {Key::PageDown, "\033[6~"},
      {Key::Backspace, "\x7F"},    {Key::Delete, "\033[3~"}, {Key::F1, "\033OP"},
      {Key::F2, "\033OQ"},         {Key::F3, "\033OR"},      {Key::F4, "\033OS"},
      {Key::F5, "\033[15~"},       {Key::F6, "\033[17~"},    {Key::F7, "\033[18~"},
      {Key::F8, "\033[19~"},       {Key::F9, "\033[20~"},    {Key::F10, "\033[21~"},
      {Key::ShiftF5, "\033[15;2~"}};
  return kSequences.at(key);
}

// Counts the bytes that are not UTF-8 continuation bytes: "é" is C3 A9 and counts as 1. shows()
// needs this number to know how many cells to compare.
int characters_in(const std::string& utf8) {
  return static_cast<int>(std::ranges::count_if(utf8, [](char c) { return (c & 0xC0) != 0x80; }));
}

// ANSI has red in bit 0 and blue in bit 2, and the PC has them the other way round, so ANSI 1
// gives 4 and ANSI 4 gives 1. The mask drops the bright bit; a colour that is not indexed gives
// if_default.
int pc_colour(const VTermColor& colour, int if_default) {
  constexpr int kFromAnsi[] = {0, 4, 2, 6, 1, 5, 3, 7};
  return VTERM_COLOR_IS_INDEXED(&colour) ? kFromAnsi[colour.indexed.idx & 7] : if_default;
}

[[noreturn]] void start_program(const Books& books, StationOptions options) {
  Environment& environment = options.environment;
  // insert() leaves existing keys alone, so whatever the test set in its options wins over these
  // defaults. verify_asan_link_order=0 lets a program built with AddressSanitizer start although
  // LD_PRELOAD puts the fault injector ahead of its runtime.
  environment.insert({{"TERM", "xterm"},
                      {"PATH", "/usr/local/bin:/usr/bin:/bin"},
                      {"VORKEL_DATE", "2026-01-20"},
                      {"ASAN_OPTIONS", "verify_asan_link_order=0:exitcode=99"},
                      {"UBSAN_OPTIONS", "exitcode=99"}});
  clearenv();
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  std::string& program = options.command[0];
  if (program.find('/') == program.npos) program = VORKEL_BIN_DIR "/" + program;
  std::vector<char*> arguments;
  for (std::string& argument : options.command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  // Survives execv, so a test process that dies does not leave its programs running.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (chdir(books.path().c_str()) == 0) execv(arguments[0], arguments.data());
  // Reached only if chdir or execv failed. _exit keeps the forked child from running the test
  // process's exit handlers and flushing its buffers a second time.
  _exit(127);
}

}  // namespace

Station::Station(const Books& books, const StationOptions& options) : patience_(options.patience) {
  // Static because libvterm keeps a pointer to the table. It also keeps `this`, so a Station must
  // stay at its address.
  static constexpr VTermScreenCallbacks kCallbacks = {
      .settermprop =
          [](VTermProp property, VTermValue* value, void* user) {
            auto& station = *static_cast<Station*>(user);
            if (property == VTERM_PROP_ALTSCREEN) station.alternate_screen_ = value->boolean;
            if (property == VTERM_PROP_CURSORVISIBLE) station.cursor_visible_ = value->boolean;
            return 1;
          },
      .bell = [](void* user) { return ++static_cast<Station*>(user)->beeps_; }};
  terminal_ = vterm_new(options.rows, options.columns);
  vterm_set_utf8(terminal_, true);
  screen_ = vterm_obtain_screen(terminal_);
  vterm_screen_enable_altscreen(screen_, true);
  vterm_screen_set_callbacks(screen_, &kCallbacks, this);
  vterm_screen_reset(screen_, true);

  const winsize size = {static_cast<unsigned short>(options.rows),
                        static_cast<unsigned short>(options.columns)};
  EXPECT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
  // Keeps the programs of later stations from inheriting these descriptors. An inherited master
  // would keep the terminal alive after hang_up().
  for (const int fd : {master_, slave_}) fcntl(fd, F_SETFD, FD_CLOEXEC);
  // Lets the read loop in serve() stop when no output is waiting, instead of blocking.
  fcntl(master_, F_SETFL, O_NONBLOCK);
  tcgetattr(slave_, &modes_before_);
  pid_ = fork();
  if (pid_ == 0) {
    login_tty(slave_);
    start_program(books, options);
  }
  g_stations.push_back(this);
}

Station::Station(const Books& books, char menu_letter, const Environment& environment)
    : Station(books, {.environment = environment}) {
  choose(menu_letter);
}

Station::~Station() {
  // Taken off the list first, so that serve_all() cannot reach a station that is being destroyed.
  // The process is killed only if it has not ended, since a reaped pid may belong to another
  // process.
  std::erase(g_stations, this);
  if (!ended()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(master_);
  close(slave_);
  vterm_free(terminal_);
}

void Station::choose(char menu_letter) {
  EXPECT_TRUE(shows_menu());
  type({menu_letter});
  EXPECT_TRUE(no_longer_shows("[ MAIN MENU ]"));
}

void Station::keys(const Keys& keys) {
  std::string bytes;
  for (const auto& each : keys) {
    const Key* const key = std::get_if<Key>(&each);
    bytes += key ? sequence(*key) : std::get<std::string>(each);
  }
  // The master does not block, so more keys than the terminal can buffer show up here as a short
  // write.
  EXPECT_EQ(write(master_, bytes.data(), bytes.size()), std::ssize(bytes));
}

void Station::serve() {
  // The run's last output is read after its end has been noticed, so that none is missed.
  int status = 0;
  rusage usage{};
  if (!ended() && wait4(pid_, &status, WNOHANG, &usage) == pid_) {
    peak_memory_kib_ = usage.ru_maxrss;
    // A program killed by SIGKILL, signal 9, gives 137. Setting this is what makes ended() true.
    exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  char buffer[16384];
  for (ssize_t count = 0; (count = read(master_, buffer, sizeof buffer)) > 0;) {
    output_.append(buffer, count);
    feed_terminal();
  }
}

// libvterm loses a character that is split between two writes, so only whole ones are fed.
void Station::feed_terminal() {
  size_t end = output_.size();
  // Steps back over continuation bytes to the last lead byte, whose leading one bits give the
  // character's length. If C3 is the last byte so far, it announces 2 bytes, one more than there
  // are, so end moves back and C3 waits for the next read. An ASCII byte has no leading ones and
  // is not held back.
  size_t lead = end;
  while (lead > fed_ && (output_[lead - 1] & 0xC0) == 0x80) --lead;
  if (lead > fed_) {
    const size_t length = std::countl_one(static_cast<unsigned char>(output_[--lead]));
    if (lead + length > end) end = lead;
  }
  vterm_input_write(terminal_, output_.data() + fed_, end - fed_);
  fed_ = end;
}

void Station::serve_all(int milliseconds) {
  std::vector<pollfd> terminals;
  for (const Station* station : g_stations) terminals.push_back({station->master_, POLLIN, 0});
  // Returns early when any terminal has output. Every station is served regardless, because a
  // program's end need not make its master readable; poll ignores the -1 of a station that has
  // hung up.
  poll(terminals.data(), terminals.size(), milliseconds);
  for (Station* station : g_stations) station->serve();
}

testing::AssertionResult Station::wait_until(const std::function<bool()>& condition,
                                             const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + patience_;
  serve_all(0);
  while (!condition()) {
    // When ended() is true here, the condition has already failed on the run's complete output, so
    // waiting longer is pointless. gave_up_ makes later waits fail after a single check, so one
    // failure does not cost the full patience again at each following step.
    if (ended() || gave_up_ || std::chrono::steady_clock::now() > deadline) {
      gave_up_ = true;
      return testing::AssertionFailure()
             << "waited in vain for " << what
             << (ended() ? "; the run ended with status " + std::to_string(exit_status_) : "")
             << "\n"
             << screen()
             << (exit_status_ == kSanitizerExit
                     ? output_.substr(output_.size() - std::min<size_t>(output_.size(), 8000))
                     : "");
    }
    serve_all(5);
  }
  return testing::AssertionSuccess();
}

std::string Station::text_at(int row, int column, int length) const {
  std::string text;
  for (int n = 0; n < length; ++n) {
    VTermScreenCell cell;
    // Fails beyond the edge of the screen, so the text may be shorter than length. row() relies on
    // this when it asks for 200 columns.
    if (!vterm_screen_get_cell(screen_, {row - 1, column - 1 + n}, &cell)) break;
    platform::append_utf8(text, cell.chars[0] ? cell.chars[0] : U' ');
  }
  return text;
}

std::string Station::row(int row) const { return std::string(trim_right(text_at(row, 1, 200))); }

std::string Station::screen() const {
  int rows = 0, columns = 0;
  vterm_get_size(terminal_, &rows, &columns);
  std::string text;
  for (int n = 1; n <= rows; ++n) text += text_at(n, 1, columns) + "\n";
  return text;
}

testing::AssertionResult Station::shows(const std::string& text) {
  return wait_until([&] { return has(text); }, '"' + text + '"');
}

testing::AssertionResult Station::shows(int row, int column, const std::string& text) {
  return wait_until([&] { return text_at(row, column, characters_in(text)) == text; },
                    '"' + text + "\" at " + std::to_string(row) + "/" + std::to_string(column));
}

testing::AssertionResult Station::no_longer_shows(const std::string& text) {
  return wait_until([&] { return !has(text); }, '"' + text + "\" to go");
}

testing::AssertionResult Station::shows_error(const std::string& message) {
  return shows(25, 2, "**** ERROR!! " + padded(message, 25) + "****.  PRESS ENTER TO CONTINUE.");
}

testing::AssertionResult Station::shows_file_error(const std::string& name, int status) {
  return shows(25, 2,
               "*** FILE " + padded(name, 12) + " ERROR # " + std::to_string(status) +
                   " *** PRESS ENTER TO CONTINUE.");
}

testing::AssertionResult Station::cursor_at(int row, int column) {
  return wait_until(
      [&] {
        VTermPos cursor;
        vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &cursor);
        return cursor_visible_ && cursor.row == row - 1 && cursor.col == column - 1;
      },
      "the cursor at " + std::to_string(row) + "/" + std::to_string(column));
}

testing::AssertionResult Station::attribute_at(int row, int column, int attribute) {
  return wait_until(
      [&] {
        VTermScreenCell cell;
        vterm_screen_get_cell(screen_, {row - 1, column - 1}, &cell);
        // The PC attribute is background * 16 + foreground, with 8 more for bold. Bold white on
        // blue is 1 * 16 + 7 + 8 = 31, and default colours give 7.
        return pc_colour(cell.bg, 0) * 16 + pc_colour(cell.fg, 7) + cell.attrs.bold * 8 ==
               attribute;
      },
      "attribute " + std::to_string(attribute) + " at " + std::to_string(row) + "/" +
          std::to_string(column));
}

// Still -1 if the run does not end in time, as the failed expectation does not stop the test.
int Station::exit_status() {
  EXPECT_TRUE(wait_until([&] { return ended(); }, "the run to end"));
  return exit_status_;
}

bool Station::terminal_put_back() const {
  termios modes{};
  // On Linux the master reports the modes of the slave side, which can thus be compared with those
  // saved before the fork.
  tcgetattr(master_, &modes);
  return modes.c_lflag == modes_before_.c_lflag && modes.c_iflag == modes_before_.c_iflag &&
         modes.c_oflag == modes_before_.c_oflag && !alternate_screen_ && cursor_visible_;
}

void Station::resize(int rows, int columns) {
  const winsize size = {static_cast<unsigned short>(rows), static_cast<unsigned short>(columns)};
  vterm_set_size(terminal_, rows, columns);
  // Sends SIGWINCH to the foreground programs, so the emulator is resized first and is ready for
  // what they redraw.
  ioctl(master_, TIOCSWINSZ, &size);
}

void Station::send_signal(int signal_number) { kill(pid_, signal_number); }

// Closing the master hangs up the terminal's session. The -1 keeps the destructor from closing a
// descriptor number that has since been reused.
void Station::hang_up() { close(std::exchange(master_, -1)); }

Environment fault_at(Fault fault, int n) {
  return {{"LD_PRELOAD", VORKEL_TESTS_DIR "/fault-injector.so"},
          {"FAULT", fault == Fault::Kill ? "kill" : "full"},
          {"FAULT_AT", std::to_string(n)},
          {"VORKEL_LPT1", "/dev/null"}};
}

void expect_all_or_nothing(const Books& books, char menu_letter, const Station::Keys& keys,
                           Fault fault, const std::function<void(const Books&)>& afterwards) {
  std::vector<Books::Contents> interrupted;
  // If a run makes five counted calls, runs 1 to 5 meet the fault and run 6 reaches the menu,
  // which ends the loop.
  for (int n = 1;; ++n) {
    SCOPED_TRACE("the fault came at call " + std::to_string(n));
    // Declared before the station, so the program is gone before its directory is removed.
    const Books copy = books;
    Station station(copy, menu_letter, fault_at(fault, n));
    if (!station.ended()) station.keys(keys);
    const auto failed = [&] { return station.has("*** FILE "); };
    ASSERT_TRUE(station.wait_until(
        [&] { return station.ended() || failed() || station.has("[ MAIN MENU ]"); }, "an ending"));

    if (!station.ended() && !failed()) {
      const Books::Contents before = books.contents(), after = copy.contents();
      // Without these two checks, a program that writes nothing, or a fault that never strikes,
      // would pass as all or nothing.
      EXPECT_TRUE(before != after) << "the run changed nothing";
      EXPECT_FALSE(interrupted.empty()) << "no run met the fault";
      for (size_t k = 0; k < interrupted.size(); ++k) {
        EXPECT_TRUE(interrupted[k] == before || interrupted[k] == after)
            << "torn at call " << k + 1;
      }
      return;
    }
    if (failed()) station.press(Key::Enter);
    ASSERT_EQ(station.exit_status(), fault == Fault::Kill ? 128 + SIGKILL : 1);
    // Taken after the process has ended and before `afterwards`, whose changes to the copy
    // therefore do not count. Reading the contents also lets SQLite undo the interrupted work, so
    // it is the recovered state that is compared.
    interrupted.push_back(copy.contents());
    if (afterwards) afterwards(copy);
  }
}

}  // namespace vorkel
