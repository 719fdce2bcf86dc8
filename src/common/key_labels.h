#pragma once

#include <array>
#include <string_view>

namespace vorkel {

// The ten labels of row 25, of seven characters each; an empty one leaves its slot blank.
using KeySlots = std::array<std::string_view, 10>;

namespace key_label {

inline constexpr std::string_view kHelp = "F1=HELP";
inline constexpr std::string_view kTop = "F2=TOP";
inline constexpr std::string_view kSearch = "F5=SRCH";
inline constexpr std::string_view kDelete = "F6=DEL";
inline constexpr std::string_view kPrint = "F7=PRNT";
inline constexpr std::string_view kAdd = "F8=ADD";
inline constexpr std::string_view kSave = "F9=QSAV";
inline constexpr std::string_view kBottom = "F10=BOT";
inline constexpr std::string_view kPageDown = "PDN=BOT";
inline constexpr std::string_view kPageUp = "PUP=TOP";
inline constexpr std::string_view kAbort = "Esc=ABT";
inline constexpr std::string_view kArrows = "\x18\x19=NXLN";  // an up and a down arrow
inline constexpr std::string_view kNextLine = "\x12=NXTLN";   // an up-down arrow
inline constexpr std::string_view kEnter = "\x11\xD9=SELC";   // the Enter symbol
inline constexpr std::string_view kContinue = "\x11\xD9=CONT";

}  // namespace key_label
}  // namespace vorkel
