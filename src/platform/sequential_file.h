// Sequential files are their plain bytes, and are read and written whole. Each call holds the file
// only while it lasts, and answers InUse when another station is in the way.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/file_status.h"

namespace vorkel::platform {

// OtherLayout unless the file is exactly as long as `bytes`.
FileStatus read_sequential_file(const std::string& path, std::span<char> bytes);

// Writes a copy and renames it, so that a crash leaves either the old file or the new one.
FileStatus write_sequential_file(const std::string& path, std::string_view bytes);

}  // namespace vorkel::platform
