// One destination of printed bytes. Private to platform/.
#pragma once

#include <string>

#include "platform/posix.h"

namespace vorkel::platform {

class Outlet {
 public:
  enum class Links { Follow, Refuse };

  // Opens the path, from this folder, for appending. It does not wait for a device that is off
  // line.
  FileStatus open(int folder, const std::string& path, Links links);
  void close() { *this = {}; }
  bool is_open() const { return bool{file_}; }
  // A device or a pipe, where someone may be watching the paper; otherwise a file.
  bool live() const { return live_; }

  // Sends what is pending, and waits for a slow printer. Harmless when it is closed.
  FileStatus flush();

  // Has the disk begin to take what has been written to a file, without waiting, so that the `sync`
  // of a long printout waits only for its last piece. Harmless when it is closed or live.
  void start_sync();
  // For a file only.
  FileStatus sync();
  FileStatus take_back(size_t count);

  std::string pending;

 private:
  Descriptor file_;
  bool live_ = false;
  off_t sync_started_up_to_ = 0;
};

}  // namespace vorkel::platform
