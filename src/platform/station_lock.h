#pragma once

#include <string>

#include "platform/file_status.h"

namespace vorkel::platform {

// This station's claim on one data file. Any number of stations may share a file, or one may have
// it alone. A claim dies with its process, and the claims of one station never conflict.
//
// The lock lies on a file of its own under .vorkel/, because closing a second descriptor on the
// data file would drop the locks that SQLite keeps there.
class StationLock {
 public:
  enum class Kind { Shared, Exclusive };

  StationLock() = default;
  StationLock(const StationLock&) = delete;
  StationLock& operator=(const StationLock&) = delete;
  ~StationLock() { release(); }

  // Never waits: answers InUse when another station is in the way.
  FileStatus acquire(const std::string& path, Kind kind);
  void release();

 private:
  std::string name_;  // empty while nothing is held
  Kind kind_ = Kind::Shared;
};

}  // namespace vorkel::platform
