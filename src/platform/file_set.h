#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "platform/station_lock.h"

namespace vorkel::platform {

enum class OpenMode {
  Input,   // shared with other readers
  Update,  // exclusive
  Output,  // exclusive; the file starts empty, whatever was there
};

struct OpenRequest {
  std::string path;
  FileLayout layout;
  OpenMode mode = OpenMode::Input;
  bool may_be_missing = false;  // a missing file opens all the same, and is not `present`
};

// The files that one step of a program holds. They are opened all or none, so that two stations
// cannot wait for each other, and the changes to them form a unit of work: whenever the power
// fails, either everything up to a `commit` has happened or nothing since the one before.
class FileSet {
 public:
  FileSet();
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;
  ~FileSet();

  // Never waits. After a failure nothing is held, and `culprit` is the index of the request.
  FileStatus open(const std::vector<OpenRequest>& requests, size_t& culprit);
  // The file of the request with this index.
  std::shared_ptr<RecordFile> file(size_t index) const;

  // Puts the changes so far safely on disk. The files stay held, and the next unit begins.
  FileStatus commit();
  // Undoes what was not committed and lets the files go. Harmless when nothing is held.
  void close();

  // Closes every set of this run.
  static void close_all();

 private:
  struct Member {
    OpenRequest request;
    StationLock lock;
    std::shared_ptr<Database> own_database;  // none for a member of the unit
    std::shared_ptr<RecordFile> file;
    bool absent_on_disk = false;  // as of the last commit
  };

  FileStatus open_alone(Member& member);
  FileStatus open_in_unit(Member& member, const std::string& schema);
  void make_way_for_ourselves();

  std::list<Member> members_;
  std::shared_ptr<Database> unit_;
};

// Makes an empty work file in a directory that is private to this run. It is never synced, needs no
// commit, and is gone when the run ends.
FileStatus create_work_file(const std::string& name, const FileLayout& layout,
                            std::shared_ptr<RecordFile>& file);
void remove_work_files();

}  // namespace vorkel::platform
