#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_status.h"

namespace vorkel::platform {

class Database;
class Statement;

// Where a key lies in a record. Keys compare as bytes.
struct KeyField {
  size_t offset = 0;
  size_t length = 0;
  bool duplicates = false;

  bool operator==(const KeyField&) const = default;
};

struct FileLayout {
  size_t record_size = 0;
  // The prime key, then the alternate keys. A file without keys is a relative file.
  std::vector<KeyField> keys;
  // Several stations may update the file at once. Each change is on disk and visible to the others
  // immediately, and so belongs to no unit of work.
  bool shared = false;
};

// An open indexed or relative file, as a FileSet or `create_work_file` hands it out. Records with
// equal alternate keys come back in the order in which they were written. Once the file is closed,
// every operation answers NotOpen.
class RecordFile {
 public:
  RecordFile(std::shared_ptr<Database> database, std::string schema, FileLayout layout,
             bool writable);
  ~RecordFile();

  // Looks at what is on disk: Ok, Missing, OtherLayout or a failure.
  FileStatus inspect();
  bool present() const { return present_; }

  // Makes the file, empty, in place of what was there. A shared file that another station has made
  // meanwhile is kept.
  FileStatus create();
  FileStatus remove();

  // Positions the file at the first record whose `key` is not less than `value`; NotFound if there
  // is none.
  FileStatus start(const KeyField& key, std::string_view value);
  // Reads the first record whose `key` is `value`, and positions the file after it.
  FileStatus read(const KeyField& key, std::string_view value, std::span<char> record);
  // Reads on from the position, at first from the lowest prime key. Changes made meanwhile do not
  // disturb the position.
  FileStatus read_next(std::span<char> record);

  FileStatus write(std::string_view record);
  FileStatus rewrite(std::string_view record);
  FileStatus erase(std::string_view prime_key);

  // A relative file's records go by number. `write_at` adds or replaces.
  FileStatus read_at(int number, std::span<char> record);
  FileStatus write_at(int number, std::string_view record);

  void close();

 private:
  enum Change { kWrite, kRewrite, kErase, kWriteAt };

  std::vector<std::string> definitions(const std::string& prefix) const;
  FileStatus begin(bool changing);
  Statement& statement(Change change);
  FileStatus apply(Statement& change);
  Statement& cursor();
  FileStatus look_ahead();
  bool cursor_is_sound();
  FileStatus take_record(std::span<char> record);
  void pause_cursor();

  std::shared_ptr<Database> database_;
  std::string schema_;
  FileLayout layout_;
  bool writable_;
  bool present_ = false;
  std::map<Change, std::unique_ptr<Statement>> changes_;
  std::vector<std::unique_ptr<Statement>> cursors_;  // one for each key

  // The position lies after this value and row number in the order of this key. It is kept apart
  // from the cursor, which can therefore be dropped and sought again at any time.
  size_t key_ = 0;
  std::string after_value_;
  int64_t after_row_ = 0;
  bool looked_ahead_ = false;  // the running cursor stands on a record not yet handed out
};

}  // namespace vorkel::platform
