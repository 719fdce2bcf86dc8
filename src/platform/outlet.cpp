#include "platform/outlet.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

#include "platform/ending.h"

namespace vorkel::platform {
namespace {

// A printer that takes nothing for so long hangs, as far as an ending that waits is concerned.
constexpr int kPatienceSeconds = 2;

// How much of a printout that is to be synced may wait in memory before the disk begins to take it.
constexpr off_t kSyncPiece = 1024 * 1024;

// A write that is interrupted when the patience runs out. The printer ports need it so: they do not
// all answer `poll`, and may lose what was written without waiting.
ssize_t write_for_a_while(int fd, std::string_view bytes) {
  struct sigaction interrupt = {};
  interrupt.sa_handler = [](int) {};
  ::sigaction(SIGALRM, &interrupt, nullptr);
  const itimerval ticking = {{kPatienceSeconds, 0}, {kPatienceSeconds, 0}}, stopped = {};
  ::setitimer(ITIMER_REAL, &ticking, nullptr);
  const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  ::setitimer(ITIMER_REAL, &stopped, nullptr);
  return written;
}

// Like `write_all`, but a printer that hangs does not keep an ending waiting. What it has begun to
// take may still come out, and so counts as sent.
bool write_to_printer(int fd, std::string_view bytes) {
  for (std::string_view rest = bytes; !rest.empty();) {
    const ssize_t written = write_for_a_while(fd, rest);
    if (written >= 0) {
      rest.remove_prefix(static_cast<size_t>(written));
    } else if (errno != EINTR) {
      return false;
    } else if (ending_waits()) {
      return rest.size() < bytes.size();
    }
  }
  return true;
}

}  // namespace

FileStatus Outlet::open(int folder, const std::string& path, Links links) {
  const int flags = O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                    (links == Links::Refuse ? O_NOFOLLOW : 0);
  Descriptor file(::openat(folder, path.c_str(), flags, 0666));
  struct stat found;
  if (!file || ::fstat(file.get(), &found) != 0) return status_of_errno(errno);
  if (links == Links::Refuse && found.st_nlink > 1) return FileStatus::Refused;
  live_ = !S_ISREG(found.st_mode);
  ::fcntl(file.get(), F_SETFL, O_APPEND);
  // A pipe of the usual size would swallow a whole report before the operator could stop it.
  if (S_ISFIFO(found.st_mode)) ::fcntl(file.get(), F_SETPIPE_SZ, 1);
  file_ = std::move(file);
  return FileStatus::Ok;
}

FileStatus Outlet::flush() {
  const bool written = !file_ || (live_ ? write_to_printer : write_all)(file_.get(), pending);
  const FileStatus status = written ? FileStatus::Ok : status_of_errno(errno);
  pending.clear();
  return status;
}

void Outlet::start_sync() {
  if (!file_ || live_) return;
  // Whole pages only, since one that is written to again may have to wait until it is on disk.
  const off_t page = ::sysconf(_SC_PAGESIZE);
  const off_t end = ::lseek(file_.get(), 0, SEEK_END) / page * page;
  if (end - sync_started_up_to_ < kSyncPiece) return;
  ::sync_file_range(file_.get(), sync_started_up_to_, end - sync_started_up_to_,
                    SYNC_FILE_RANGE_WRITE);
  sync_started_up_to_ = end;
}

FileStatus Outlet::sync() {
  return ::fdatasync(file_.get()) == 0 ? FileStatus::Ok : status_of_errno(errno);
}

FileStatus Outlet::take_back(size_t count) {
  const off_t size = ::lseek(file_.get(), 0, SEEK_END) - static_cast<off_t>(count);
  return ::ftruncate(file_.get(), size) == 0 ? FileStatus::Ok : status_of_errno(errno);
}

}  // namespace vorkel::platform
