// How every program reaches its files. A step opens what it needs, works, and commits:
//
//   DataFile transactions(console, trans_file(year));
//   DataFile totals(console, acct_mstr(year));
//   Step step(console, {transactions.input(), totals.update()});
//   while (const auto trans = transactions.read_next()) ...
//   step.commit();
//
// What a caller can expect (no such record, end of file, a duplicate key, a missing file where it
// said so) comes back as an answer. Any other status ends the run with the fatal file-error line.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/fields.h"
#include "platform/file_set.h"

namespace vorkel {

using platform::FileStatus;
using platform::KeyField;

// The fatal file-error line, the same on the screen and on standard error:
// "*** FILE VRKMS26D.DAT ERROR # 34 ***".
std::string file_error_line(std::string_view file_name, FileStatus status);

// Where file access tells the operator of trouble: the screen, or standard error.
class FileAlerts {
 public:
  // Another station holds a file. Says so and pauses; the open is then tried again.
  virtual void wait_for_file() = 0;
  // The open that may have waited is over.
  virtual void end_waiting() {}

  // Undoes what was not committed, shows the error and ends the run with exit status 1.
  [[noreturn]] void fail(std::string_view file_name, FileStatus status);

 protected:
  ~FileAlerts() = default;
  virtual void show_file_error(std::string_view file_name, FileStatus status) = 0;
};

// For programs without a screen.
class CommandLineAlerts final : public FileAlerts {
 public:
  void wait_for_file() override;
  void end_waiting() override { waiting_ = false; }

 private:
  void show_file_error(std::string_view file_name, FileStatus status) override;

  bool waiting_ = false;
};

// Names a file and the record that it holds.
template <Record Rec>
struct FileId {
  std::string path;
  std::string shown_name = path;  // on the fatal file-error line
  bool shared = false;            // see platform::FileLayout
};

class BasicFile;

// How a step wants a file opened.
struct Opening {
  BasicFile* file = nullptr;
  platform::OpenRequest request;

  // A missing file is no error: it opens, is not `present`, and under update can be created.
  Opening or_missing() && {
    request.may_be_missing = true;
    return std::move(*this);
  }
};

// What all indexed and relative files can do, whatever their record.
class BasicFile {
 public:
  BasicFile(const BasicFile&) = delete;
  BasicFile& operator=(const BasicFile&) = delete;

  const std::string& path() const { return path_; }

  Opening input() { return {this, {path_, layout_, platform::OpenMode::Input}}; }
  Opening update() { return {this, {path_, layout_, platform::OpenMode::Update}}; }
  // As update, but the file starts empty.
  Opening output() { return {this, {path_, layout_, platform::OpenMode::Output}}; }

  bool present() const { return file_ && file_->present(); }
  // Both belong to the step's unit of work.
  void create() { accept(file().create()); }
  void remove() { accept(file().remove()); }

  [[noreturn]] void fail(FileStatus status) { alerts_.fail(shown_name_, status); }
  // A spoilt number reads as zero. Whoever posts or carries fields of this file's records asks here
  // first, because that zero would stay in the books for good.
  void require_sound(const auto&... fields) {
    if ((fields.spoilt() || ...)) fail(FileStatus::Damaged);
  }

 protected:
  BasicFile(FileAlerts& alerts, std::string path, std::string shown_name,
            platform::FileLayout layout);
  ~BasicFile() = default;

  platform::RecordFile& file();
  const KeyField& prime_key() const { return layout_.keys[0]; }
  // True for Ok, false for the `expected` status, fatal for any other.
  bool accept(FileStatus status, FileStatus expected = FileStatus::Ok);
  void create_as_work_file();

 private:
  friend class Step;

  FileAlerts& alerts_;
  std::string path_;
  std::string shown_name_;
  platform::FileLayout layout_;
  std::shared_ptr<platform::RecordFile> file_;
};

// Holds files for as long as it lives. It gets all of them or, while it waits for another station,
// none. The changes to them are one unit of work, and are undone unless they are committed.
class Step {
 public:
  Step(FileAlerts& alerts, const std::vector<Opening>& openings);

  // Puts the changes so far safely on disk. The files stay held, and the next unit begins.
  void commit();
  // Lets the files go before the step's end.
  void close() { files_.close(); }

 private:
  FileAlerts& alerts_;
  platform::FileSet files_;
  std::string unit_name_;  // the file that a failed commit is reported for
};

template <Record Rec>
platform::FileLayout layout_of(bool shared = false) {
  platform::FileLayout layout{sizeof(Rec), {{0, sizeof(typename Rec::Key)}}, shared};
  if constexpr (requires { Rec::kAlternateKeys; }) {
    for (const KeyField& key : Rec::kAlternateKeys) layout.keys.push_back(key);
  }
  return layout;
}

// An indexed file. `Rec` begins with its prime key `Rec::Key`, and may list `kAlternateKeys`.
template <Record Rec>
class DataFile : public BasicFile {
 public:
  using Key = typename Rec::Key;

  DataFile(FileAlerts& alerts, const FileId<Rec>& id)
      : BasicFile(alerts, id.path, id.shown_name, layout_of<Rec>(id.shared)) {}

  // A keyed read also sets the place from which `read_next` goes on.
  std::optional<Rec> read(const Key& key) { return read_key(prime_key(), bytes_of(key)); }
  // The first record that has the alternate key of `like`.
  std::optional<Rec> read_by(const KeyField& key, const Rec& like) {
    return read_key(key, bytes_of(like).substr(key.offset, key.length));
  }
  // The stored record, or a new one with this key.
  Rec read_or_new(const Key& key) { return read(key).value_or(Rec{key}); }

  // Positions the file at the first record whose key is not less; false if there is none.
  bool start(const Key& key) {
    return accept(file().start(prime_key(), bytes_of(key)), FileStatus::NotFound);
  }
  bool start_by(const KeyField& key, const Rec& like) {
    return accept(file().start(key, bytes_of(like).substr(key.offset, key.length)),
                  FileStatus::NotFound);
  }
  // Positions the file at its first record; false if it is empty.
  bool rewind() { return accept(file().start(prime_key(), {}), FileStatus::NotFound); }

  std::optional<Rec> read_next() {
    if (accept(file().read_next(area_of(area_)), FileStatus::EndOfFile)) return area_;
    return std::nullopt;
  }

  // False if the key is taken.
  [[nodiscard]] bool try_write(const Rec& rec) {
    return accept(file().write(bytes_of(rec)), FileStatus::DuplicateKey);
  }
  // A taken key is fatal.
  void write(const Rec& rec) { accept(file().write(bytes_of(rec))); }
  // A missing record is fatal.
  void rewrite(const Rec& rec) { accept(file().rewrite(bytes_of(rec))); }
  // Replaces the record with this key, or adds it.
  void put(const Rec& rec) {
    if (!accept(file().rewrite(bytes_of(rec)), FileStatus::NotFound)) write(rec);
  }
  // False if there was no such record.
  bool erase(const Key& key) { return accept(file().erase(bytes_of(key)), FileStatus::NotFound); }

 private:
  std::optional<Rec> read_key(const KeyField& key, std::string_view value) {
    if (accept(file().read(key, value, area_of(area_)), FileStatus::NotFound)) return area_;
    return std::nullopt;
  }

  Rec area_;
};

// An indexed file that belongs to this run alone. It is made empty, is always open, and needs no
// step.
template <Record Rec>
class WorkFile : public DataFile<Rec> {
 public:
  WorkFile(FileAlerts& alerts, const std::string& name) : WorkFile(alerts, name, name) {}
  WorkFile(FileAlerts& alerts, const std::string& name, const std::string& shown_name)
      : DataFile<Rec>(alerts, {name, shown_name}) {
    this->create_as_work_file();
  }
};

void read_sequential(FileAlerts& alerts, const std::string& path, std::span<char> bytes);
void write_sequential(FileAlerts& alerts, const std::string& path, std::string_view bytes);

// A sequential file holds one record, and is held only for the moment of the call.
template <Record Rec>
Rec read_whole_file(FileAlerts& alerts, const FileId<Rec>& id) {
  Rec rec;
  read_sequential(alerts, id.path, area_of(rec));
  return rec;
}

template <Record Rec>
void write_whole_file(FileAlerts& alerts, const FileId<Rec>& id, const Rec& rec) {
  write_sequential(alerts, id.path, bytes_of(rec));
}

// Repeats `attempt` for as long as it finds a file in use, and returns its last status.
template <class Attempt>
FileStatus open_with_retry(FileAlerts& alerts, Attempt attempt) {
  FileStatus status = attempt();
  for (; status == FileStatus::InUse; status = attempt()) alerts.wait_for_file();
  alerts.end_waiting();
  return status;
}

}  // namespace vorkel
