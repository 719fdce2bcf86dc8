/*
 * Checks what the printing functions put into a plain file, a folder and a pipe, and which text
 * the code page takes. Most tests make their own books, enter them and send lines through print,
 * which opens and closes the printer around them. The name LPT1 in the books' folder decides where
 * the output goes. In a folder the bytes are also turned into readable pages, which is where
 * overprinting and wide letters matter.
 */
#include "platform/printer.h"

#include "platform/code_page.h"
#include "support/pipe_printer.h"

namespace vorkel::platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Each line gives the number of lines to advance, a prefix of control bytes that goes out as it
// is, and the text. An advance of 0 prints over the line before.
void print(const std::vector<std::tuple<int, std::string, std::string>>& lines) {
  ASSERT_EQ(open_printer(), FileStatus::Ok);
  for (const auto& [advance, prefix, text] : lines) {
    EXPECT_EQ(print_line(advance, prefix, text), FileStatus::Ok);
  }
  EXPECT_EQ(close_printer(), FileStatus::Ok);
}

TEST(Printer, AppendsToAFileAndLetsNoTextControlIt) {
  const Books books(Books::Start::Empty);
  books.enter();
  books.write_file("LPT1", "earlier");
  // Control characters in the text become blanks and trailing blanks are dropped, so "A\033E\fB  "
  // arrives as "A E B". The two blanks of the second prefix stay.
  print({{0, "\x0F\0"s, "A\033E\fB  "}, {2, "  ", " \x07"}, {kNextPage, "", "C"}});
  EXPECT_EQ(books.file_bytes("LPT1"), "earlier\r\x0F\0A E B\r\n\r\n  \fC"s);
}

TEST(Printer, AFolderGetsOnePrintoutForTheRunWithItsPagesAsOnPaper) {
  const Books books(Books::Start::Empty);
  books.enter();
  std::filesystem::create_directory("LPT1");
  // The new printout takes the number after the highest one there, 0042.
  books.write_file("LPT1/0041-VRK5010T.prn", "");
  // Wide characters take two places each: five blanks and WIDE cover the first 18, so the x
  // printed over the line at the normal width lands right behind them.
  print(
      {{0, "\x0F\0\x0E"s, "     WIDE"}, {0, "\x14", "narrow            x"}, {1, "", "Caf\x82 x"}});
  EXPECT_THAT(books.last_printout().lines(), ElementsAre("narrow    WIDE    x", "Café x"));

  // The second print of the run goes on in the same printout, still on the line of "Café x", where
  // the underline is dropped. The form feed in the next prefix starts the second page.
  print({{0, "", "________"}, {0, "\f", ""}, {1, "\x12", "second"}});
  EXPECT_THAT(books.last_printout().pages,
              ElementsAre(ElementsAre("narrow    WIDE    x", "Café x"), ElementsAre("", "second")));
  EXPECT_EQ(last_printout(), "LPT1/0042-platform-tests.txt");
}

TEST(Printer, ThePagesKeepOnlyAnUnderlineThatStandsAlone) {
  const Books books(Books::Start::Empty);
  books.enter();
  // An overprinted underline is dropped where it lies under text or touches it, as the three marks
  // right after x do. The single one has blanks on both sides and stays, as does the one inside
  // A_B.
  print({{0, "", "PAID TO    1.00   A_B  x      y"},
         {0, "", "_______ _______         ___ _  "},
         {1, "", "MEMO: ____"},
         {0, "", "      a"},
         {1, "", "MEMO: ____"}});
  EXPECT_THAT(books.last_printout().lines(),
              ElementsAre("PAID TO    1.00   A_B  x    _ y", "MEMO: a", "MEMO: ____"));
}

TEST(Printer, EscStopsAReportOnASlowPrinter) {
  const Books books;
  books.add_account({1050}, ChartType::Bank, "Checking");
  std::vector<Entry> cheques;
  for (int n = 1; n <= 400; ++n) cheques.push_back({.number = n, .items = {{{5100}, 1_m}}});
  books.add(cheques);
  PipePrinter printer(books);
  Station station(books, 'E', printer.environment());
  station.keys({"01", Key::Enter, "26", Key::Enter, "01050", Key::F7});
  // Nothing empties the pipe before Esc is pressed, so the report is held up partway. The 2000
  // bytes waited for are fewer than the pipe holds.
  ASSERT_TRUE(station.wait_until([&] { return printer.waiting() > 2000; }, "the first lines"));
  station.press(Key::Esc);
  ASSERT_TRUE(station.wait_until([&] { return printer.take().ends_with("\f\0\0\0\0\0"s); },
                                 "the last page"));
  EXPECT_THAT(printer.take(), testing::HasSubstr("REPORT ABORTED BY USER"));
  EXPECT_TRUE(station.shows_menu());
}

TEST(Printer, TheBooksOwnPrinterIsNeverReachedThroughALink) {
  namespace fs = std::filesystem;
  const Books books(Books::Start::Empty), other(Books::Start::Empty);
  books.enter();
  other.write_file("private", "mine");
  for (const fs::path& target : {other.path(), other.path() / "private"}) {
    fs::create_symlink(target, "LPT1");
    EXPECT_NE(open_printer(), FileStatus::Ok);
    fs::remove("LPT1");
  }
  // A run opens its printout anew for each cheque.
  print({{1, "", "first"}});
  for (const char* extension : {".prn", ".txt"}) {
    const fs::path printout = fs::path(last_printout()).replace_extension(extension);
    // A hard link looks like an ordinary file, so a test for symbolic links alone would let it
    // pass.
    for (const bool symbolic : {true, false}) {
      fs::remove(printout);
      symbolic ? fs::create_symlink(other.path() / "private", printout)
               : fs::create_hard_link(other.path() / "private", printout);
      EXPECT_NE(open_printer(), FileStatus::Ok);
      // After a refused open, the line must not go out through a printer left open from before.
      EXPECT_NE(print_line(1, "", "second"), FileStatus::Ok);
    }
    fs::remove(printout);
  }
  EXPECT_EQ(other.file_bytes("private"), "mine");
}

TEST(CodePage, TakesOnlyWellFormedTextThatItCanHold) {
  EXPECT_EQ(from_utf8("Müller ░"), "M\x81ller \xB0");
  // The euro and the emoji are not in the code page, and a tab is a control character. The others
  // are malformed: a sequence cut short, a stray continuation byte, an overlong form of A, and a
  // lead byte without its continuation. One such character refuses the whole text.
  for (const char* refused : {"€", "a\tb", "\xC3", "\x80", "\xC1\x81", "\xC3\x28", "😀"}) {
    EXPECT_EQ(from_utf8(refused), std::nullopt) << refused;
  }
}

}  // namespace
}  // namespace vorkel::platform
