#include "platform/printer.h"

#include "platform/code_page.h"
#include "support/books.h"

namespace vorkel::platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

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
  print({{0, "\x0F\0"s, "A\033E\fB  "}, {2, "  ", " \x07"}, {kNextPage, "", "C"}});
  EXPECT_EQ(books.file_bytes("LPT1"), "earlier\r\x0F\0A E B\r\n\r\n  \fC"s);
}

TEST(Printer, AFolderGetsOnePrintoutForTheRunWithItsPagesAsOnPaper) {
  const Books books(Books::Start::Empty);
  books.enter();
  std::filesystem::create_directory("LPT1");
  books.write_file("LPT1/0041-VRK5010T.prn", "");
  print(
      {{0, "\x0F\0\x0E"s, "     WIDE"}, {0, "\x14", "narrow            x"}, {1, "", "Caf\x82 x"}});
  EXPECT_THAT(books.last_printout().lines(), ElementsAre("narrow    WIDE    x", "Café x"));

  print({{0, "", "________"}, {0, "\f", ""}, {1, "\x12", "second"}});
  EXPECT_THAT(
      books.last_printout().pages,
      ElementsAre(ElementsAre("narrow    WIDE    x", "Café_x__"), ElementsAre("", "second")));
  EXPECT_EQ(last_printout(), "LPT1/0042-platform-tests.txt");
}

TEST(CodePage, TakesOnlyWellFormedTextThatItCanHold) {
  EXPECT_EQ(from_utf8("Müller ░"), "M\x81ller \xB0");
  for (const char* refused : {"€", "a\tb", "\xC3", "\x80", "\xC1\x81", "\xC3\x28", "😀"}) {
    EXPECT_EQ(from_utf8(refused), std::nullopt) << refused;
  }
}

}  // namespace
}  // namespace vorkel::platform
