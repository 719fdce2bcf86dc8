#pragma once

namespace vorkel::platform {

// The outcome of a file operation. The value is the two-digit status that an operator sees on the
// fatal file-error line.
enum class [[nodiscard]] FileStatus{
    Ok = 0,           EndOfFile = 10, DuplicateKey = 22,
    NotFound = 23,  // no such record
    Missing = 30,   // no such file
    DiskFull = 34,
    Refused = 37,      // no permission, or a read-only disk
    OtherLayout = 39,  // the file has another record length or other keys
    NotOpen = 47,      // the file is not open in a mode that allows the operation
    Damaged = 93,
    InUse = 94,   // another station holds the file
    Failed = 98,  // any other failure of the machine
};

}  // namespace vorkel::platform
