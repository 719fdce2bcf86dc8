/*
 * Moves whole files between memory and disk under a station lock, which the local StationLock
 * releases at each return. Writing fills a copy in the private folder, syncs it, renames it over
 * the old file and then syncs the folder. Were the rename to come before the first sync, a crash
 * could leave the new name on missing data.
 */
#include "platform/sequential_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/posix.h"
#include "platform/station_lock.h"

namespace vorkel::platform {

FileStatus read_sequential_file(const std::string& path, std::span<char> bytes) {
  StationLock lock;
  const FileStatus status = lock.acquire(path, StationLock::Kind::Shared);
  if (status != FileStatus::Ok) return status;

  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) return errno == ENOENT ? FileStatus::Missing : status_of_errno(errno);
  std::string content;
  if (!read_all(file.get(), content)) return status_of_errno(errno);
  // Tested before the copy, which would otherwise run past the end of `bytes` or fill only part of
  // it.
  if (content.size() != bytes.size()) return FileStatus::OtherLayout;
  std::ranges::copy(content, bytes.begin());
  return FileStatus::Ok;
}

FileStatus write_sequential_file(const std::string& path, std::string_view bytes) {
  StationLock lock;
  FileStatus status = lock.acquire(path, StationLock::Kind::Exclusive);
  if (status != FileStatus::Ok) return status;

  const std::string copy = kPrivateFolder + "/" + path + ".new";
  ::unlink(copy.c_str());  // what a crash has left, or a link that must not be followed
  const Descriptor file(::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!file || !write_all(file.get(), bytes) || ::fsync(file.get()) != 0 ||
      std::rename(copy.c_str(), path.c_str()) != 0) {
    // Read before `unlink`, which may overwrite errno.
    status = status_of_errno(errno);
    ::unlink(copy.c_str());
    return status;
  }
  // Makes the rename itself durable. If this fails, the caller gets a failure although the new
  // file is in place.
  return sync_folder(".");
}

}  // namespace vorkel::platform
