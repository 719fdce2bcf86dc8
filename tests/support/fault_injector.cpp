// Preloaded into a program under test, this counts the calls by which data files reach the disk.
// At call number FAULT_AT it kills the process, or, with FAULT=full, fills the disk from then on.

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Whether the disk is full for this call.
bool reach_disk() {
  static int calls = 0;
  if (++calls < std::atoi(std::getenv("FAULT_AT"))) return false;
  if (std::strcmp(std::getenv("FAULT"), "full") != 0) raise(SIGKILL);
  errno = ENOSPC;
  return true;
}

template <class Function>
Function* real(Function*, const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t pwrite64(int fd, const void* bytes, size_t count, off64_t offset) {
  return reach_disk() ? -1 : real(pwrite64, "pwrite64")(fd, bytes, count, offset);
}

// A kill keeps what was written, so the tests need not wait for the disk.
int fsync(int) { return reach_disk() ? -1 : 0; }
int fdatasync(int) { return reach_disk() ? -1 : 0; }

// A full disk still lets names be removed and changed.
int unlink(const char* path) noexcept {
  if (std::strcmp(std::getenv("FAULT"), "full") != 0) reach_disk();
  return real(unlink, "unlink")(path);
}

int rename(const char* from, const char* to) noexcept {
  if (std::strcmp(std::getenv("FAULT"), "full") != 0) reach_disk();
  return real(rename, "rename")(from, to);
}
}
