// How programs start, call each other and end.
//
// A program is found only beside the running executable, never in the books or on PATH. A name that
// ends in P also finds the file whose name ends in T: `VRK5930P` is built as VRK5930T.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_status.h"

namespace vorkel::platform {

// Storage that one program passes to another.
using Area = std::span<char>;

// Ends this run and starts the named program in its place, with copies of the areas, the screen as
// it stands and the keys typed ahead. Returns only if the program cannot be started.
FileStatus hand_over(std::string_view name, const std::vector<Area>& areas);

// Fills the areas from the hand-over that started this run. If there was none, or it passed other
// areas, the run ends through `refuse_to_run`.
void receive_areas(const std::vector<Area>& areas);

// What a plug-in exports under the name `vorkel_entry`. False if the areas are not what it takes.
using Entry = bool(const std::vector<Area>& areas);

// Loads the named plug-in, calls it on the caller's areas and cancels it. Its files are closed
// when it returns.
FileStatus call_by_name(std::string_view name, const std::vector<Area>& areas);

// The name of the running executable.
std::string program_name();

// Undoes changes that were not committed, finishes the printout, removes the work files, puts the
// terminal back and exits.
[[noreturn]] void end_run(int exit_status);

// Says on standard error why the program cannot run, and exits with status 2.
[[noreturn]] void refuse_to_run(std::string_view reason);

}  // namespace vorkel::platform
