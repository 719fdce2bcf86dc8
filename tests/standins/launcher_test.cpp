#include "support/station.h"

namespace vorkel {
namespace {

namespace fs = std::filesystem;

// A copy of the launcher beside the built programs, with nothing left to build.
std::string lay_launcher(const fs::path& root) {
  fs::create_directories(root / "build");
  fs::create_directories(root / "scripts");
  fs::create_directory_symlink(VORKEL_BIN_DIR, root / "build/bin");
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

}  // namespace
}  // namespace vorkel
