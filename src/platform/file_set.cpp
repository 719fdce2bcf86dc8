#include "platform/file_set.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "platform/database.h"
#include "platform/posix.h"
#include "platform/recovery.h"

namespace vorkel::platform {
namespace {

namespace fs = std::filesystem;

const std::string kWorkPrefix = kPrivateFolder + "/work-";

std::vector<FileSet*>& live_sets() {
  static std::vector<FileSet*> sets;
  return sets;
}

bool in_unit(const OpenRequest& request) {
  return request.mode != OpenMode::Input && !request.layout.shared;
}

// Readies a file that is to be changed. SQLite would find a refused permission only at the first
// change, when a cheque may be printed already, and would make a file that the operator's group
// cannot write to whatever the umask allows.
FileStatus make_writable_file(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  if (absent(path)) {
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) return status_of_errno(error.value());
    const Descriptor made(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!made && errno != EEXIST) return status_of_errno(errno);
  }
  // The journal is written beside the file.
  const bool writable =
      ::access(path.c_str(), W_OK) == 0 && ::access((folder / ".").c_str(), W_OK) == 0;
  return writable ? FileStatus::Ok : status_of_errno(errno);
}

bool may_create(const OpenRequest& request) {
  return request.mode == OpenMode::Output ||
         (request.mode == OpenMode::Update && request.may_be_missing);
}

std::string work_folder() { return kWorkPrefix + std::to_string(::getpid()); }

// A run that was killed could not clear its work files away.
void remove_work_files_of_dead_runs() {
  for (const std::string& path : paths_in(kPrivateFolder)) {
    if (!path.starts_with(kWorkPrefix)) continue;
    const pid_t owner = std::atoi(path.c_str() + kWorkPrefix.size());
    std::error_code ignored;
    if (::kill(owner, 0) != 0 && errno == ESRCH) fs::remove_all(path, ignored);
  }
}

FileStatus make_work_folder() {
  const FileStatus status = make_private_folder(kPrivateFolder);
  if (status != FileStatus::Ok) return status;
  remove_work_files_of_dead_runs();
  return make_private_folder(work_folder());
}

// SQLite would follow a link to make the anchor, and then put the super-journals beside it.
FileStatus open_anchor(Database& unit) {
  const Descriptor made(
      ::open(kUnitAnchor.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
  return made ? unit.open(kUnitAnchor, Database::IfAbsent::Fail) : status_of_errno(errno);
}

}  // namespace

FileSet::FileSet() {
  ::signal(SIGXFSZ, SIG_IGN);  // a limit on file sizes is a full disk, not a crash
  live_sets().push_back(this);
}

FileSet::~FileSet() {
  close();
  std::erase(live_sets(), this);
}

FileStatus FileSet::open(const std::vector<OpenRequest>& requests, size_t& culprit) {
  close();
  const auto for_each_member = [&](auto action) {
    culprit = 0;
    for (Member& member : members_) {
      if (const FileStatus status = action(member); status != FileStatus::Ok) {
        close();
        return status;
      }
      ++culprit;
    }
    return FileStatus::Ok;
  };

  for (const OpenRequest& request : requests) members_.emplace_back().request = request;
  FileStatus status = for_each_member([](Member& member) {
    using Kind = StationLock::Kind;
    return member.lock.acquire(member.request.path,
                               in_unit(member.request) ? Kind::Exclusive : Kind::Shared);
  });
  if (status == FileStatus::Ok) {
    status = for_each_member([](Member& member) { return settle_journal(member.request.path); });
  }
  if (status != FileStatus::Ok) return status;

  status = for_each_member([&](Member& member) {
    const OpenRequest& request = member.request;
    const FileStatus opened = in_unit(request)
                                  ? open_in_unit(member, "file" + std::to_string(culprit))
                                  : open_alone(member);
    const bool to_be_made =
        request.mode == OpenMode::Output || (opened == FileStatus::Missing && may_create(request));
    if (to_be_made && is_link(request.path)) return FileStatus::Refused;
    const bool tolerated = (opened == FileStatus::Missing && request.may_be_missing) ||
                           (request.mode == OpenMode::Output &&
                            (opened == FileStatus::Missing || opened == FileStatus::OtherLayout));
    return tolerated ? FileStatus::Ok : opened;
  });
  if (status != FileStatus::Ok) return status;

  make_way_for_ourselves();
  return for_each_member([](Member& member) {
    return member.request.mode == OpenMode::Output ? member.file->create() : FileStatus::Ok;
  });
}

// A file that is only read, or that is shared, has a connection of its own.
FileStatus FileSet::open_alone(Member& member) {
  const OpenRequest& request = member.request;
  const bool writable = request.mode != OpenMode::Input;
  if (!may_create(request) && absent(request.path)) {
    member.file = std::make_shared<RecordFile>(nullptr, "main", request.layout, writable);
    return FileStatus::Missing;
  }
  member.own_database = std::make_shared<Database>();
  FileStatus status = writable ? make_writable_file(request.path) : FileStatus::Ok;
  if (status == FileStatus::Ok) {
    status = member.own_database->open(request.path, Database::IfAbsent::Fail);
  }
  // A change is not safe from a power failure until the removal of its journal is on disk too.
  if (status == FileStatus::Ok && writable) {
    status = member.own_database->execute("PRAGMA synchronous = EXTRA");
  }
  if (status != FileStatus::Ok) return status;
  if (request.layout.shared) member.own_database->run_statements_alone();
  member.file = std::make_shared<RecordFile>(member.own_database, "main", request.layout, writable);
  return member.file->inspect();
}

// The files of a unit are attached to one connection. Its main database holds nothing, but it must
// be a real file: only then does SQLite commit the attached ones atomically.
FileStatus FileSet::open_in_unit(Member& member, const std::string& schema) {
  const OpenRequest& request = member.request;
  if (!unit_) {
    unit_ = std::make_shared<Database>();
    if (FileStatus status = open_anchor(*unit_); status != FileStatus::Ok) return status;
  }
  member.absent_on_disk = absent(request.path);
  if (member.absent_on_disk && !may_create(request)) return FileStatus::Missing;

  const auto attach = [&] {
    const FileStatus status = make_writable_file(request.path);
    return status == FileStatus::Ok ? unit_->attach(request.path, schema) : status;
  };
  FileStatus status = attach();
  if (status == FileStatus::Damaged && request.mode == OpenMode::Output) {
    ::unlink(request.path.c_str());
    status = attach();
  }
  if (status == FileStatus::Ok) {
    // With SQLite's default of 2 MB, a large load writes its index pages over and over.
    status = unit_->execute("PRAGMA " + schema + ".synchronous = EXTRA; PRAGMA " + schema +
                            ".cache_size = -12000");
  }
  if (status != FileStatus::Ok) return status;

  member.file = std::make_shared<RecordFile>(unit_, schema, request.layout, true);
  return member.file->inspect();
}

// A reader normally keeps SQLite's read lock for speed. Where this station also changes the file,
// that lock would make it wait for itself.
void FileSet::make_way_for_ourselves() {
  for (FileSet* readers : live_sets()) {
    for (Member& reader : readers->members_) {
      if (!reader.own_database) continue;
      for (const FileSet* writers : live_sets()) {
        for (const Member& writer : writers->members_) {
          if (in_unit(writer.request) && writer.request.path == reader.request.path) {
            reader.own_database->run_statements_alone();
          }
        }
      }
    }
  }
}

std::shared_ptr<RecordFile> FileSet::file(size_t index) const {
  return std::next(members_.begin(), static_cast<std::ptrdiff_t>(index))->file;
}

FileStatus FileSet::commit() {
  if (!unit_) return FileStatus::Ok;
  const FileStatus status = unit_->commit();
  for (Member& member : members_) {
    member.absent_on_disk =
        status == FileStatus::Ok && in_unit(member.request) && !member.file->present();
  }
  return status;
}

void FileSet::close() {
  for (Member& member : members_) {
    if (member.file) member.file->close();
    member.own_database.reset();
  }
  unit_.reset();
  // A database without its table already counts as missing; this only tidies the folder.
  for (const Member& member : members_) {
    if (member.absent_on_disk) ::unlink(member.request.path.c_str());
  }
  members_.clear();
}

void FileSet::close_all() {
  for (FileSet* set : live_sets()) set->close();
}

FileStatus create_work_file(const std::string& name, const FileLayout& layout,
                            std::shared_ptr<RecordFile>& file) {
  FileStatus status = make_work_folder();
  if (status != FileStatus::Ok) return status;
  const std::string path = work_folder() + "/" + name;
  const auto database = std::make_shared<Database>();
  ::unlink(path.c_str());
  status = database->open(path, Database::IfAbsent::Create);
  if (status == FileStatus::Ok) {
    status = database->execute(
        "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -16000");
  }
  if (status != FileStatus::Ok) return status;
  file = std::make_shared<RecordFile>(database, "main", layout, true);
  return file->create();
}

void remove_work_files() {
  std::error_code ignored;
  fs::remove_all(work_folder(), ignored);
}

}  // namespace vorkel::platform
