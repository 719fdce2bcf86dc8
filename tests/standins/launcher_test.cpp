/*
 * Runs the launcher on empty, half installed and used books to see which files it offers to make
 * and what it leaves alone. lay_launcher builds a small program tree in one Books directory, and a
 * Station then runs that launcher on another, the books under test. The installation asks a series
 * of questions, each answered with a letter and Enter, so the tests depend on the order in which
 * they come.
 */
#include "support/station.h"

namespace vorkel {
namespace {

namespace fs = std::filesystem;

// A copy of the launcher beside the built programs, with nothing left to build.
std::string lay_launcher(const fs::path& root) {
  fs::create_directories(root / "build");
  fs::create_directories(root / "scripts");
  fs::create_directory_symlink(VORKEL_BIN_DIR, root / "build/bin");
  // /bin/true succeeds without doing anything, so the build step passes and the programs linked
  // above are used as they are.
  fs::create_symlink("/bin/true", root / "scripts/build");
  fs::copy_file(VORKEL_SOURCE_DIR "/vorkel", root / "vorkel");
  return root / "vorkel";
}

TEST(Launcher, PutsOnlyTheBooksThatItMakesOnTheCashBasis) {
  const Books root(Books::Start::Empty), made(Books::Start::Empty), in_use;
  const std::string launcher = lay_launcher(root.path());

  Station making(made, {{launcher, "."}});
  ASSERT_TRUE(making.shows("CREATE NEW OPERATOR FILE?"));
  for (int question = 1; question <= 9; ++question) making.keys({"Y", Key::Enter});
  ASSERT_TRUE(making.shows_menu());
  EXPECT_EQ(made.company().co_basis_option, BasisOption::Cash);

  ASSERT_TRUE(Station(in_use, {{launcher, "."}}).shows_menu());
  EXPECT_EQ(in_use.company().co_basis_option, BasisOption::Blank);
}

TEST(Launcher, StartsNoBooksUntilTheirInstallationIsFinished) {
  const Books root(Books::Start::Empty), books(Books::Start::Empty);
  const std::string launcher = lay_launcher(root.path());
  const auto answer = [](Station& station, const std::string& answers) {
    ASSERT_TRUE(station.shows("CREATE NEW OPERATOR FILE?"));
    for (const char each : answers) station.keys({std::string{each}, Key::Enter});
  };

  Station interrupted(books, {{launcher, "."}});
  answer(interrupted, "Y");
  ASSERT_TRUE(interrupted.shows("ACCOUNT FILE?"));
  // Ctrl-C after the first answer leaves a half finished installation, which the loader must then
  // refuse to take over.
  interrupted.type("\x03");
  EXPECT_GT(interrupted.exit_status(), 0);
  Station loader(books, {{launcher, ".", "load", "new"}});
  EXPECT_EQ(loader.exit_status(), 1);
  EXPECT_THAT(loader.output(), testing::HasSubstr("start them to finish their installation"));

  // The company file is kept at its second question, and the year has turned meanwhile.
  const StationOptions next_year = {{launcher, "."}, {{"VORKEL_DATE", "2027-01-04"}}};
  Station passed_over(books, next_year);
  // The first file exists since the interrupted run, so it has a second question: Y and then N
  // keeps it. The N in sixth place leaves out VRK1060D.DAT, and the start fails for want of it.
  answer(passed_over, "YNYYYNYYYY");
  EXPECT_EQ(passed_over.exit_status(), 1);
  EXPECT_TRUE(passed_over.shows(2, 3, "VRK1030D.DAT VRK1031D.DAT"));
  EXPECT_THAT(passed_over.output(), testing::EndsWith("they lack\r\n  VRK1060D.DAT\r\n"));

  Station finished(books, next_year);
  // Just the fifth question, for the file that is lacking, is answered with Y. The company file
  // still dates from the first run, so the year stays 26.
  answer(finished, "NNNNYNNNN");
  ASSERT_TRUE(finished.shows("JANUARY of year 26"));
  EXPECT_EQ(books.company().co_basis_option, BasisOption::Cash);
  EXPECT_TRUE(books.has_file("KTW2/KTW0300D.DAT"));
}

TEST(Launcher, BooksInUseKeepTheirBasisWhenAFileIsLaidAgain) {
  const Books root(Books::Start::Empty), entered, chosen;
  const std::string launcher = lay_launcher(root.path());
  entered.add({.number = 1, .items = {{{5100}, 10_m}}});
  chosen.change_company(
      [](CompanyRec& company) { company.co_basis_option = BasisOption::Accrual; });

  for (const Books* books : {&entered, &chosen}) {
    const Books::Contents before = books->contents();
    // The emptied file brings the questions back. The fifth answer lays it again, and the books
    // must then be what they were, basis included.
    books->write_file("VRK1060D.DAT", "");
    Station station(*books, {{launcher, "."}});
    ASSERT_TRUE(station.shows("CREATE NEW OPERATOR FILE?"));
    station.type("N\rN\rN\rN\rY\rN\rN\rN\rN\r");
    ASSERT_TRUE(station.shows_menu());
    EXPECT_TRUE(books->contents() == before);
  }
}

TEST(Launcher, OffersNoEmptyFileInPlaceOfOneThatPostedBooksHaveLost) {
  const Books root(Books::Start::Empty), books;
  books.set_last_posted(1);
  fs::remove(books.path() / "VRKMS26D.DAT");
  Station station(books, {{lay_launcher(root.path()), "."}});
  station.choose('D');
  station.keys({"F", Key::Enter});
  EXPECT_TRUE(station.shows_file_error("VRKMS26D.DAT", 30));
}

TEST(Launcher, DoesNotWaitForTheFilesOfAnotherStation) {
  const Books root(Books::Start::Empty), books;
  DataFile totals(books.enter(), acct_mstr(26));
  // The step holds the totals file until the test ends, as a station at work would.
  const Step other_station(books.enter(), {totals.update()});
  EXPECT_TRUE(Station(books, {{lay_launcher(root.path()), "."}}).shows_menu());
}

}  // namespace
}  // namespace vorkel
