#include "platform/programs.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/ending.h"
#include "platform/file_set.h"
#include "platform/posix.h"
#include "platform/printer.h"
#include "platform/terminal.h"

// A hand-over passes a descriptor, named in the environment, on a sequence of pieces, each after
// its 32-bit length: first the terminal's state, then the areas.

namespace vorkel::platform {
namespace {

constexpr char kHandOverVariable[] = "VORKEL_HAND_OVER";

std::filesystem::path own_path() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

std::optional<std::string> find_program(std::string_view name, const std::string& extension) {
  std::vector<std::string> spellings = {std::string(name)};
  if (name.ends_with('P')) spellings.push_back(std::string(name.substr(0, name.size() - 1)) + "T");
  for (const std::string& spelling : spellings) {
    const std::string path = own_path().parent_path() / (spelling + extension);
    if (::access(path.c_str(), F_OK) == 0) return path;
  }
  return std::nullopt;
}

void append_piece(std::string& parcel, std::string_view piece) {
  const auto length = static_cast<uint32_t>(piece.size());
  parcel.append(reinterpret_cast<const char*>(&length), sizeof length).append(piece);
}

std::vector<std::string_view> split_pieces(std::string_view parcel) {
  std::vector<std::string_view> pieces;
  for (uint32_t length = 0; parcel.size() >= sizeof length;) {
    std::memcpy(&length, parcel.data(), sizeof length);
    pieces.push_back(parcel.substr(sizeof length, length));
    parcel.remove_prefix(sizeof length + pieces.back().size());
  }
  return pieces;
}

void let_everything_go() {
  FileSet::close_all();
  (void)close_printer();
  remove_work_files();
}

}  // namespace

std::string program_name() { return own_path().filename(); }

FileStatus hand_over(std::string_view name, const std::vector<Area>& areas) {
  const std::optional<std::string> path = find_program(name, "");
  if (!path) return FileStatus::Missing;
  let_everything_go();

  std::string parcel;
  append_piece(parcel, Terminal::instance().pass_on());
  for (const Area area : areas) append_piece(parcel, {area.data(), area.size()});
  const Descriptor passed(::memfd_create("hand-over", 0));
  if (!passed || !write_all(passed.get(), parcel)) return status_of_errno(errno);
  ::lseek(passed.get(), 0, SEEK_SET);
  ::setenv(kHandOverVariable, std::to_string(passed.get()).c_str(), 1);

  const EndingHold hold;  // until the next program can put the terminal back
  ::execl(path->c_str(), path->c_str(), nullptr);
  return status_of_errno(errno);
}

void receive_areas(const std::vector<Area>& areas) {
  std::string parcel;
  if (const char* number = std::getenv(kHandOverVariable)) {
    const Descriptor passed(std::atoi(number));
    if (!read_all(passed.get(), parcel)) parcel.clear();
    ::unsetenv(kHandOverVariable);
  }
  const std::vector<std::string_view> pieces = split_pieces(parcel);
  if (!pieces.empty()) Terminal::instance().take_over(pieces[0]);
  release_inherited_hold();

  const auto same_size = [](std::string_view piece, Area area) {
    return piece.size() == area.size();
  };
  if (pieces.empty() || !std::ranges::equal(std::span(pieces).subspan(1), areas, same_size)) {
    refuse_to_run("was started without its areas; start VRKMAINT and choose it from the menu");
  }
  for (size_t n = 0; n < areas.size(); ++n) std::ranges::copy(pieces[n + 1], areas[n].begin());
}

FileStatus call_by_name(std::string_view name, const std::vector<Area>& areas) {
  const std::optional<std::string> path = find_program(name, ".so");
  if (!path) return FileStatus::Missing;
  void* const plug_in = ::dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!plug_in) return FileStatus::Damaged;
  auto* const entry = reinterpret_cast<Entry*>(::dlsym(plug_in, "vorkel_entry"));
  const bool called = entry && entry(areas);
  ::dlclose(plug_in);
  return called ? FileStatus::Ok : FileStatus::OtherLayout;
}

void end_run(int exit_status) {
  let_everything_go();
  std::exit(exit_status);
}

void refuse_to_run(std::string_view reason) {
  leave_last_words(program_name() + " " + std::string(reason));
  end_run(2);
}

}  // namespace vorkel::platform
