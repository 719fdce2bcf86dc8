// Small pieces of POSIX that several parts of the platform share. Private to platform/.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/file_status.h"

namespace vorkel::platform {

// The folder in the books that holds locks, work files and the anchor of units of work.
inline const std::string kPrivateFolder = ".vorkel";

// Owns a file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor();

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

// The status that tells an `errno` value.
FileStatus status_of_errno(int error);

// Both return false, with `errno` set, on a failure.
[[nodiscard]] bool write_all(int fd, std::string_view bytes);
[[nodiscard]] bool read_all(int fd, std::string& bytes);

// Makes a folder unless it is there.
FileStatus make_folder(const std::string& path);
// Puts the names in a folder safely on disk.
FileStatus sync_folder(const std::string& path);

}  // namespace vorkel::platform
