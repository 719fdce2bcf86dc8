#include "platform/posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace vorkel::platform {

Descriptor::~Descriptor() {
  if (fd_ >= 0) ::close(fd_);
}

FileStatus status_of_errno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileStatus::DiskFull;
    case EACCES:
    case EPERM:
    case ELOOP:  // a link where none may be
    case EROFS: return FileStatus::Refused;
    default: return FileStatus::Failed;
  }
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool read_all(int fd, std::string& bytes) {
  char buffer[8192];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) return true;
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.append(buffer, static_cast<size_t>(count));
  }
}

bool absent(const std::string& path) {
  return ::access(path.c_str(), F_OK) != 0 && errno == ENOENT;
}

bool is_link(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_symlink(path, ignored);
}

std::vector<std::string> paths_in(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    paths.push_back(entry->path());
  }
  return paths;
}

FileStatus make_folder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST) return FileStatus::Ok;
  return status_of_errno(errno);
}

FileStatus sync_folder(const std::string& path) {
  const Descriptor folder(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (folder && ::fsync(folder.get()) == 0) return FileStatus::Ok;
  // No more can be done for a folder that may not be listed, or on a disk that syncs no folders.
  return errno == EACCES || errno == EINVAL ? FileStatus::Ok : status_of_errno(errno);
}

FileStatus make_private_folder(const std::string& path) {
  return is_link(path) ? FileStatus::Refused : make_folder(path);
}

}  // namespace vorkel::platform
