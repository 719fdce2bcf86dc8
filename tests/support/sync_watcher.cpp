// Preloaded into a program under test, this notes each sync in the file `syncs` of the books, as
// the path and its size. With SIGNAL_AT_COMMIT it raises that signal whenever a database is synced.

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

int note(int fd) {
  namespace fs = std::filesystem;
  const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(fd));
  std::ofstream("syncs", std::ios::app)
      << fs::relative(path).string() << ' ' << (fs::is_directory(path) ? 0 : fs::file_size(path))
      << '\n';
  const char* const signal_number = std::getenv("SIGNAL_AT_COMMIT");
  if (signal_number && path.extension() == ".DAT") raise(std::atoi(signal_number));
  return 0;
}

}  // namespace

extern "C" {
int fsync(int fd) { return note(fd); }
int fdatasync(int fd) { return note(fd); }
}
