// VRK0000P: the menu. It completes the common block and starts the chosen program with it.

#include <cctype>

#include "common/data_files.h"
#include "common/picture.h"
#include "common/program.h"
#include "common/window.h"
#include "platform/code_page.h"
#include "platform/printer.h"
#include "platform/settings.h"

namespace vorkel {
namespace {

struct MenuEntry {
  std::string_view label;
  std::string_view program;
};

// Lettered from A, in two columns.
constexpr MenuEntry kEntries[] = {
    {"Cheques", "VRK2045T"},
    {"Reconciliation", "VRK5040T"},
    {"Budget entry", "VRK3010T"},
    {"Monthly list", "VRK5010T"},
    {"Account activity", "VRK5020T"},
    {"Capital activity", "VRK5100X"},
    {"Payee activity", "VRK5025T"},
    {"Income statement", "VRK5080T"},
    {"Balance sheet", "VRK5090T"},
    {"Budget performance", "VRK5060T"},
    {"Management summary", "VRK5070T"},
    {"Cash flow", "VRK5050T"},
    {"Year-end adjustments", "VRK4010T"},
    {"Adjustments list", "VRK4020T"},
    {"Year-end close", "VRK4030T"},
    {"1099 forms", "VRK5110T"},
};
constexpr int kEntryCount = std::size(kEntries);
// Needs an even number of entries: 16 give two columns of 8, but a seventeenth would have index
// 16, and 16 / 8 puts it in a third column.
constexpr int kEntriesInColumn = kEntryCount / 2;

constexpr int kWindowColour = 0x1F;  // white on blue
constexpr int kAltColour = 0x5F;     // white on magenta
constexpr Window kMenuWindow = {5, 9, 16, 64, kWindowColour, "[ MAIN MENU ]"};

class Menu {
 public:
  explicit Menu(CommonBlock& block) : block_(block), console_(block) {}

  void run() {
    console_.show_standard_screen();
    show_menu(fill_block());
    for (;;) {
      show_entries();
      const platform::Keystroke keystroke = platform::read_key();
      switch (keystroke.key) {
        case Key::Esc: platform::end_run(0);
        case Key::Up: move(-1); break;
        case Key::Down: move(1); break;
        case Key::Left:
        // With two equal columns, half the entries leads to the same row of the other column in
        // both directions: 3 goes to 11, and 11 wraps round to 3.
        case Key::Right: move(kEntriesInColumn); break;
        case Key::Enter: start(current_); break;
        case Key::Character:
          // Letters work in either case: c becomes C and gives 2. Other characters may fall
          // outside the table, and start() ignores those. The cast matters because std::toupper is
          // undefined for a negative char.
          start(std::toupper(static_cast<unsigned char>(keystroke.character)) - 'A');
          break;
        default: break;
      }
    }
  }

 private:
  // The options are copied from the company record each time, so that the block and the record
  // never disagree about a statement.
  CompanyRec fill_block() {
    const CompanyRec company = read_company_rec(console_);
    block_.call_class = CallClass::None;
    block_.call_mode = CallMode::None;
    block_.cb_heading = company.co_name;
    block_.cb_date = Date::today().yymmdd();
    block_.cb_alt_attr = kAltColour;
    block_.cb_window_attr = kWindowColour;
    block_.cb_printer_type = platform::laser_printer() ? PrinterType::Pcl : PrinterType::DotMatrix;
    block_.cb_format_option = company.co_format_option;
    // Any value but Cash counts as accrual, so the block holds one of two known values whatever
    // the record contains.
    block_.cb_basis_option =
        company.co_basis_option == BasisOption::Cash ? BasisOption::Cash : BasisOption::Accrual;
    block_.cb_beep_digit = '2';
    return company;
  }

  void show_menu(const CompanyRec& company) {
    console_.show_standard_screen();
    draw_window(kMenuWindow);
    show({17, 14}, "Working month: " + working_month(company));
    show({18, 14}, "Last printout: " + last_printout());
    console_.show_key_line(
        {key_label::kArrows, key_label::kEnter, "", "", "", "", "", "", "", "Esc=END"});
  }

  static std::string working_month(const CompanyRec& company) {
    const std::string year = edit("99", company.working_year());
    if (company.year_fully_posted()) return "none; year " + year + " awaits its close";
    std::string name(month_name(company.calendar_month(company.working_period())));
    std::erase(name, ' ');
    return name + " of year " + year;
  }

  static std::string last_printout() {
    constexpr size_t kRoom = 42;
    const std::string path = platform::last_printout();
    if (path.empty()) return "none";
    const std::optional<std::string> whole = platform::from_utf8(path);
    // A path that cannot be converted or exceeds 42 characters is shown by its last part, itself
    // cut to 42. Without a slash, rfind gives npos, and adding 1 wraps to 0, so the cut starts at
    // the path's first character.
    return whole && whole->size() <= kRoom ? *whole : path.substr(path.rfind('/') + 1, kRoom);
  }

  void show_entries() const {
    for (int n = 0; n < kEntryCount; ++n) {
      // Entries run down the first column and then the second: n = 10 gives row 7 + 2 = 9 and
      // column 13 + 29 = 42.
      const Position at = {7 + n % kEntriesInColumn, 13 + n / kEntriesInColumn * 29};
      const std::string letter = {' ', static_cast<char>('A' + n), ' ', ' '};
      const std::string text = letter + padded(kEntries[n].label, 23);
      if (n == current_) {
        show(at, text, Style::Emphasis);
      } else {
        platform::write_text(at, text, kMenuWindow.attr());
        // Recolours the letter alone, one cell after the leading blank. It has to follow
        // write_text, which writes the whole entry in the plain colour.
        platform::write_attribute(at.right(1), 1, kMenuWindow.hi_attr());
      }
    }
  }

  // Adding the count keeps the sum from going negative, as % would then give a negative index: one
  // step up from 0 is 15. Steps below -16 would break this.
  void move(int steps) { current_ = (current_ + steps + kEntryCount) % kEntryCount; }

  void start(int entry) {
    if (entry < 0 || entry >= kEntryCount) return;
    current_ = entry;
    show_entries();
    fill_block();
    const std::string program(kEntries[entry].program);
    const FileStatus status = platform::hand_over(program, {area_of(block_)});
    // Reached when the program did not take over; the menu loop goes on with the entry
    // highlighted, so the operator can choose again.
    console_.error_box(program +
                       (status == FileStatus::Missing ? " IS MISSING" : " WILL NOT START"));
  }

  CommonBlock& block_;
  Console console_;
  int current_ = 0;
};

}  // namespace
}  // namespace vorkel

int main() { vorkel::run_program<vorkel::Menu>(); }
