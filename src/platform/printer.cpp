#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/code_page.h"
#include "platform/paper.h"
#include "platform/posix.h"
#include "platform/programs.h"
#include "platform/settings.h"

namespace vorkel::platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t kBufferSize = 64 * 1024;

// One destination, written in large pieces.
struct Outlet {
  Descriptor file;
  std::string pending;

  FileStatus open(const std::string& path) {
    // Opening does not wait for a device that is off line; writing waits for a slow one.
    file = Descriptor(::open(
        path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (!file) return status_of_errno(errno);
    ::fcntl(file.get(), F_SETFL, O_APPEND);
    return FileStatus::Ok;
  }

  FileStatus flush() {
    const bool written = !file || write_all(file.get(), pending);
    const FileStatus status = written ? FileStatus::Ok : status_of_errno(errno);
    pending.clear();
    return status;
  }
};

// A run may open the printer many times, once for each cheque, and still leaves one printout.
struct Spool {
  Outlet bytes;
  Outlet pages;      // open only when a folder stands in for the printer
  std::string stem;  // the printout's path without its extension
  Paper paper;
  off_t unfinished_size = 0;  // of the line that ends the pages but may still be printed over
} g_spool;

// The printer's folder, which a path with a closing slash is even before it exists.
std::string printer_folder() {
  std::string path = printer_path();
  const bool folder_asked = path.ends_with('/');
  if (folder_asked) path.pop_back();
  std::error_code ignored;
  return fs::is_directory(path, ignored) || (folder_asked && !fs::exists(path, ignored)) ? path
                                                                                         : "";
}

struct Printout {
  int number = 0;
  fs::path path;
};

Printout newest_printout(const std::string& folder) {
  Printout newest;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    int number = 0;
    if (std::sscanf(entry->path().filename().c_str(), "%9d-", &number) == 1 &&
        number > newest.number) {
      newest = {number, entry->path()};
    }
  }
  return newest;
}

FileStatus open_in_folder(const std::string& folder) {
  if (FileStatus status = make_folder(folder); status != FileStatus::Ok) return status;
  // The lock keeps two stations from drawing the same number.
  const Descriptor turn(::open(folder.c_str(), O_RDONLY | O_CLOEXEC));
  ::flock(turn.get(), LOCK_EX);
  if (g_spool.stem.empty()) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", newest_printout(folder).number + 1);
    g_spool.stem = folder + "/" + number + "-" + program_name();
  }
  FileStatus status = g_spool.pages.open(g_spool.stem + ".txt");
  if (status != FileStatus::Ok) return status;
  const int pages = g_spool.pages.file.get();
  if (::ftruncate(pages, ::lseek(pages, 0, SEEK_END) - g_spool.unfinished_size) != 0) {
    return status_of_errno(errno);
  }
  return g_spool.bytes.open(g_spool.stem + ".prn");
}

}  // namespace

FileStatus open_printer() {
  (void)close_printer();
  ::signal(SIGPIPE, SIG_IGN);
  if (const std::string folder = printer_folder(); !folder.empty()) return open_in_folder(folder);
  std::string path = printer_path();
  if (path.ends_with('/')) path.pop_back();
  return g_spool.bytes.open(path);
}

FileStatus print_line(int advance, std::string_view prefix, std::string_view text) {
  if (!g_spool.bytes.file) return FileStatus::NotOpen;
  std::string& bytes = g_spool.bytes.pending;
  if (advance == kNextPage) bytes += '\f';
  if (advance == 0) bytes += '\r';
  for (int line = 0; line < advance; ++line) bytes += "\r\n";
  bytes += prefix;

  while (!text.empty() && (text.back() == ' ' || is_control(text.back()))) text.remove_suffix(1);
  bytes += text;
  const std::span<char> sent = std::span(bytes).last(text.size());
  for (char& c : sent) c = is_control(c) ? ' ' : c;

  if (g_spool.pages.file) {
    g_spool.paper.print(advance, prefix, {sent.data(), sent.size()}, g_spool.pages.pending);
  }
  return bytes.size() < kBufferSize ? FileStatus::Ok : flush_printer();
}

FileStatus flush_printer() {
  const FileStatus bytes = g_spool.bytes.flush();
  const FileStatus pages = g_spool.pages.flush();
  return bytes != FileStatus::Ok ? bytes : pages;
}

FileStatus close_printer() {
  if (g_spool.pages.file) {
    const std::string line = g_spool.paper.unfinished_line();
    g_spool.pages.pending += line;
    g_spool.unfinished_size = static_cast<off_t>(line.size());
  }
  const FileStatus status = flush_printer();
  g_spool.bytes.file = Descriptor();
  g_spool.pages.file = Descriptor();
  return status;
}

std::string last_printout() {
  Printout newest = newest_printout(printer_folder());
  return newest.number == 0 ? "" : newest.path.replace_extension(".txt").string();
}

}  // namespace vorkel::platform
