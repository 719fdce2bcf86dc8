// The printer LPT1. A device or a file gets the bytes appended. A folder stands in for the printer
// and its paper: each run leaves 0007-VRK5080T.prn, the bytes, and 0007-VRK5080T.txt, the pages.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_status.h"

namespace vorkel::platform {

// How the paper moves before a line is printed: so many lines (0 prints over the last one), or to
// the next page.
inline constexpr int kNextPage = -1;

// A device or a pipe gets each line as it is printed, and a file or a folder large pieces, unless
// more care is asked for.
struct Delivery {
  bool synced = false;        // a file or a folder has it safely on disk at the close
  bool in_one_piece = false;  // lines wait for the flush or the close, and leave together
};

FileStatus open_printer(Delivery delivery = {});
// Sends the paper motion, the control prefix as it is, and the text without its trailing blanks and
// with any control character blanked. A failure may show only at a later line or at the close.
FileStatus print_line(int advance, std::string_view prefix, std::string_view text);
// Sends the lines that are waiting.
FileStatus flush_printer();
// Harmless when the printer is not open.
FileStatus close_printer();

// The path of the newest pages in the printer's folder; empty if there are none.
std::string last_printout();

}  // namespace vorkel::platform
