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
  void close() { file_ = Descriptor(); }
  bool is_open() const { return bool{file_}; }
  // A device or a pipe, where someone may be watching the paper; otherwise a file.
  bool live() const { return live_; }

  // Sends what is pending, and waits for a slow printer. Harmless when it is closed.
  FileStatus flush();

  // For a file only.
  FileStatus sync();
  FileStatus take_back(size_t count);

  std::string pending;

 private:
  Descriptor file_;
  bool live_ = false;
};

}  // namespace vorkel::platform
