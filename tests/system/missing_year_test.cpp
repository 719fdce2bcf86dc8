// The activity reports and the forms tell a year that the books never had from a file that is lost.

#include "support/station.h"

namespace vorkel {
namespace {

using enum Key;

// Three years are tried with each report on one set of books. Nothing here makes a file for 25, so
// it is a year the books never had, and the operator gets a box and then the menu.
TEST(MissingYear, IsToldInABoxButAMissingFileIsFatal) {
  const struct {
    char menu_letter;
    Station::Keys before_year, after_year;
    std::string needs;
  } kReports[] = {{'E', {Enter}, {Enter, "05100", F7}, "VRKTX"},
                  {'F', {Enter}, {F7}, "VRKTX"},
                  {'G', {}, {Enter, "MILL", F7, Enter}, "VRKTX"},
                  {'P', {}, {F7}, "VRKVN"}};
  const Books books;
  books.add_account({5100}, ChartType::Expense, "Feed");
  books.add_payee(7, "MILL");
  // One file without records makes 24 a year of the books, so what the report lacks there counts
  // as lost.
  books.put(acct_mstr(24), {});
  for (const std::string prefix : {"VRKTX", "VRKDT", "VRKMS", "VRKVN"}) {
    std::filesystem::remove(books.path() / (prefix + "26D.DAT"));
  }

  for (const auto& [menu_letter, before_year, after_year, needs] : kReports) {
    for (const std::string year : {"24", "25", "26"}) {
      SCOPED_TRACE(menu_letter + year);
      Station station(books, menu_letter);
      station.keys(before_year);
      station.type(year);
      station.keys(after_year);
      if (year == "25") {
        ASSERT_TRUE(station.shows_error("YEAR 25  FILE NOT FOUND"));
        station.press(Enter);
        EXPECT_TRUE(station.shows_menu());
      } else {
        ASSERT_TRUE(station.shows_file_error(needs + year + "D.DAT", 30));
      }
    }
  }
  // Four reports by three years are twelve runs, and none may print before it finds its file.
  EXPECT_EQ(books.printout_count(), 0);
}

}  // namespace
}  // namespace vorkel
