/*
 * Counts this process's claims on each lock file and keeps the system's lock at the strongest of
 * them. `acquire` raises the counts and then sets the lock; if that fails, it calls `release`,
 * which takes the counts back and sets the lock to what remains. The last claim to go takes the
 * map entry with it, and so the descriptor and its lock.
 */
#include "platform/station_lock.h"

#include <fcntl.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "platform/posix.h"

namespace vorkel::platform {
namespace {

// All of this station's claims on one file share one descriptor and the strongest lock among them.
struct Claims {
  Descriptor lock_file;
  int all = 0;
  int exclusive = 0;
};

std::map<std::string, Claims>& claims_by_name() {
  static std::map<std::string, Claims> claims;
  return claims;
}

FileStatus set_lock(const Claims& claims) {
  // Zero start and length cover the whole file. Setting a lock again on the same descriptor
  // replaces the one held there.
  struct flock lock {};
  lock.l_type = claims.exclusive > 0 ? F_WRLCK : F_RDLCK;
  if (::fcntl(claims.lock_file.get(), F_OFD_SETLK, &lock) == 0) return FileStatus::Ok;
  return errno == EAGAIN || errno == EACCES ? FileStatus::InUse : status_of_errno(errno);
}

}  // namespace

FileStatus StationLock::acquire(const std::string& path, Kind kind) {
  // An object holds one claim at most. If the new one fails, the old one is gone as well.
  release();
  if (FileStatus status = make_private_folder(kPrivateFolder); status != FileStatus::Ok) {
    return status;
  }

  // Only the last part of the path counts: KTW2/KTW0300D.DAT is locked through KTW0300D.DAT.lock.
  name_ = kPrivateFolder + "/" + std::filesystem::path(path).filename().string() + ".lock";
  kind_ = kind;
  Claims& claims = claims_by_name()[name_];
  // Counted first, because `set_lock` chooses the lock from the counts.
  ++claims.all;
  if (kind == Kind::Exclusive) ++claims.exclusive;
  if (!claims.lock_file) {
    claims.lock_file =
        Descriptor(::open(name_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
  }
  const FileStatus status = claims.lock_file ? set_lock(claims) : status_of_errno(errno);
  if (status != FileStatus::Ok) release();
  return status;
}

void StationLock::release() {
  if (name_.empty()) return;
  Claims& claims = claims_by_name()[name_];
  if (kind_ == Kind::Exclusive) --claims.exclusive;
  if (--claims.all == 0) {
    // Destroys what `claims` refers to, so nothing may use it afterwards.
    claims_by_name().erase(name_);
  } else {
    (void)set_lock(claims);  // keeps or weakens a lock that is held, which cannot fail
  }
  name_.clear();
}

}  // namespace vorkel::platform
