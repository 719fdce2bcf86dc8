/*
 * Opens files, commits changes and ends the run on an unexpected status. A Step asks for all its
 * files in one request, repeats it while one is in use, and then hands each BasicFile the record
 * file to work on; sequential files use the same retry without a step. Failures go through
 * FileAlerts, whose fail does not return.
 */
#include "common/file_access.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "common/picture.h"
#include "platform/programs.h"
#include "platform/sequential_file.h"

namespace vorkel {

void FileAlerts::fail(std::string_view file_name, FileStatus status) {
  // Other stations need not wait until the operator has read the message.
  platform::FileSet::close_all();
  show_file_error(file_name, status);
  platform::end_run(1);
}

void CommandLineAlerts::wait_for_file() {
  // The message appears once per wait, though the retry loop comes here about every 100
  // milliseconds; end_waiting clears the flag for the next open.
  if (!waiting_) std::fputs("File in use - please wait.\n", stderr);
  waiting_ = true;
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

std::string file_error_line(std::string_view file_name, FileStatus status) {
  return "*** FILE " + padded(file_name, 12) + " ERROR # " + edit("99", static_cast<int>(status)) +
         " ***";
}

void CommandLineAlerts::show_file_error(std::string_view file_name, FileStatus status) {
  std::fprintf(stderr, "%s\n", file_error_line(file_name, status).c_str());
}

BasicFile::BasicFile(FileAlerts& alerts, std::string path, std::string shown_name,
                     platform::FileLayout layout)
    : alerts_(alerts),
      path_(std::move(path)),
      shown_name_(std::move(shown_name)),
      layout_(std::move(layout)) {}

platform::RecordFile& BasicFile::file() {
  if (!file_) fail(FileStatus::NotOpen);
  return *file_;
}

bool BasicFile::accept(FileStatus status, FileStatus expected) {
  if (status != FileStatus::Ok && status != expected) fail(status);
  return status == FileStatus::Ok;
}

void BasicFile::create_as_work_file() { accept(platform::create_work_file(path_, layout_, file_)); }

Step::Step(FileAlerts& alerts, const std::vector<Opening>& openings) : alerts_(alerts) {
  std::vector<platform::OpenRequest> requests;
  for (const Opening& opening : openings) requests.push_back(opening.request);
  size_t culprit = 0;
  const FileStatus status = open_with_retry(alerts, [&] { return files_.open(requests, culprit); });
  // Requests and openings share their order, so the index in culprit leads to the file whose name
  // the message needs.
  if (status != FileStatus::Ok) openings[culprit].file->fail(status);

  for (size_t n = 0; n < openings.size(); ++n) {
    BasicFile& file = *openings[n].file;
    file.file_ = files_.file(n);
    // The first file not opened for input gives the unit its name; if there is none, the name
    // stays empty.
    if (unit_name_.empty() && requests[n].mode != platform::OpenMode::Input) {
      unit_name_ = file.shown_name_;
    }
  }
}

void Step::commit() {
  const FileStatus status = files_.commit();
  if (status != FileStatus::Ok) alerts_.fail(unit_name_, status);
}

void read_sequential(FileAlerts& alerts, const std::string& path, std::span<char> bytes) {
  const FileStatus status =
      open_with_retry(alerts, [&] { return platform::read_sequential_file(path, bytes); });
  // The path itself serves as the name in the error line; a FileId's shown_name does not reach
  // this function.
  if (status != FileStatus::Ok) alerts.fail(path, status);
}

void write_sequential(FileAlerts& alerts, const std::string& path, std::string_view bytes) {
  const FileStatus status =
      open_with_retry(alerts, [&] { return platform::write_sequential_file(path, bytes); });
  if (status != FileStatus::Ok) alerts.fail(path, status);
}

}  // namespace vorkel
