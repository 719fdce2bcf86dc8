// Small pieces of POSIX that several parts of the platform share. Private to platform/.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_status.h"

namespace vorkel::platform {

// The folder in the books that holds locks, work files and the anchor of units of work.
inline const std::string kPrivateFolder = ".vorkel";
// The main database of every unit of work. It holds nothing.
inline const std::string kUnitAnchor = kPrivateFolder + "/unit";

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

bool absent(const std::string& path);
// In books that a group shares, any of its members could plant a link to another's private file
// under a name that the system is going to use. Nothing is therefore made through a link.
bool is_link(const std::string& path);
// What a folder holds, each path starting with the folder's; nothing if it cannot be read.
std::vector<std::string> paths_in(const std::string& folder);

// Makes a folder unless it is there.
FileStatus make_folder(const std::string& path);
// The same for .vorkel/ and the folders in it, where a link is refused.
FileStatus make_private_folder(const std::string& path);
// Puts the names in a folder safely on disk.
FileStatus sync_folder(const std::string& path);

}  // namespace vorkel::platform
