#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/code_page.h"
#include "platform/outlet.h"
#include "platform/paper.h"
#include "platform/posix.h"
#include "platform/programs.h"
#include "platform/settings.h"

namespace vorkel::platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t kBufferSize = 64 * 1024;

// A run may open the printer many times, once for each cheque, and still leaves one printout.
struct Spool {
  Delivery delivery;
  Outlet bytes;
  Outlet pages;      // open only when a folder stands in for the printer
  std::string stem;  // the printout's name without its extension
  Paper paper;
  size_t unfinished_size = 0;  // of the line that ends the pages but may still be printed over
} g_spool;

struct Destination {
  std::string path;
  bool folder = false;
  Outlet::Links links = Outlet::Links::Follow;
};

// A path with a closing slash is a folder even before it exists. Only a printer that the operator
// has named may be a link; see `is_link`.
Destination find_destination() {
  Destination found = {printer_path()};
  if (found.path.empty()) found = {.path = "LPT1/", .links = Outlet::Links::Refuse};
  const bool folder_asked = found.path.ends_with('/');
  if (folder_asked) found.path.pop_back();
  std::error_code ignored;
  found.folder =
      fs::is_directory(found.path, ignored) || (folder_asked && !fs::exists(found.path, ignored));
  return found;
}

struct Printout {
  int number = 0;
  fs::path path;
};

Printout newest_printout(const std::string& folder) {
  Printout newest;
  for (const fs::path path : paths_in(folder)) {
    int number = 0;
    if (std::sscanf(path.filename().c_str(), "%9d-", &number) == 1 && number > newest.number) {
      newest = {number, path};
    }
  }
  return newest;
}

FileStatus open_in_folder(const Destination& to) {
  if (FileStatus status = make_folder(to.path); status != FileStatus::Ok) return status;
  const int flags = O_RDONLY | O_CLOEXEC | (to.links == Outlet::Links::Refuse ? O_NOFOLLOW : 0);
  const Descriptor folder(::open(to.path.c_str(), flags));
  if (!folder) return status_of_errno(errno);
  ::flock(folder.get(), LOCK_EX);  // or two stations could draw the same number
  if (g_spool.stem.empty()) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d-", newest_printout(to.path).number + 1);
    g_spool.stem = number + program_name();
  }
  const auto open = [&](Outlet& outlet, const char* extension) {
    return outlet.open(folder.get(), g_spool.stem + extension, Outlet::Links::Refuse);
  };
  FileStatus status = open(g_spool.pages, ".txt");
  if (status == FileStatus::Ok) status = g_spool.pages.take_back(g_spool.unfinished_size);
  return status == FileStatus::Ok ? open(g_spool.bytes, ".prn") : status;
}

// A new file is not safe until its name is, nor a new folder.
FileStatus sync_printout() {
  if (!g_spool.bytes.is_open() || g_spool.bytes.live()) return FileStatus::Ok;
  const Destination to = find_destination();
  std::error_code ignored;
  FileStatus status = g_spool.bytes.sync();
  if (status == FileStatus::Ok && to.folder) status = g_spool.pages.sync();
  if (status == FileStatus::Ok && to.folder) status = sync_folder(to.path);
  if (status == FileStatus::Ok) status = sync_folder(fs::canonical(to.path, ignored).parent_path());
  return status;
}

}  // namespace

FileStatus open_printer(Delivery delivery) {
  (void)close_printer();
  ::signal(SIGPIPE, SIG_IGN);
  g_spool.delivery = delivery;
  const Destination to = find_destination();
  return to.folder ? open_in_folder(to) : g_spool.bytes.open(AT_FDCWD, to.path, to.links);
}

FileStatus print_line(int advance, std::string_view prefix, std::string_view text) {
  if (!g_spool.bytes.is_open()) return FileStatus::NotOpen;
  std::string& bytes = g_spool.bytes.pending;
  if (advance == kNextPage) bytes += '\f';
  if (advance == 0) bytes += '\r';
  for (int line = 0; line < advance; ++line) bytes += "\r\n";
  bytes += prefix;

  while (!text.empty() && (text.back() == ' ' || is_control(text.back()))) text.remove_suffix(1);
  bytes += text;
  const std::span<char> sent = std::span(bytes).last(text.size());
  for (char& c : sent) c = is_control(c) ? ' ' : c;

  if (g_spool.pages.is_open()) {
    g_spool.paper.print(advance, prefix, {sent.data(), sent.size()}, g_spool.pages.pending);
  }
  const bool line_by_line = g_spool.bytes.live() && !g_spool.delivery.in_one_piece;
  return line_by_line || bytes.size() >= kBufferSize ? flush_printer() : FileStatus::Ok;
}

FileStatus flush_printer() {
  const FileStatus bytes = g_spool.bytes.flush();
  const FileStatus pages = g_spool.pages.flush();
  if (g_spool.delivery.synced) {
    g_spool.bytes.start_sync();
    g_spool.pages.start_sync();
  }
  return bytes != FileStatus::Ok ? bytes : pages;
}

FileStatus close_printer() {
  if (g_spool.pages.is_open()) {
    const std::string line = g_spool.paper.unfinished_line();
    g_spool.pages.pending += line;
    g_spool.unfinished_size = line.size();
  }
  FileStatus status = flush_printer();
  if (status == FileStatus::Ok && g_spool.delivery.synced) status = sync_printout();
  g_spool.bytes.close();
  g_spool.pages.close();
  return status;
}

std::string last_printout() {
  Printout newest = newest_printout(find_destination().path);
  return newest.number == 0 ? "" : newest.path.replace_extension(".txt").string();
}

}  // namespace vorkel::platform
