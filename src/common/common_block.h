#pragma once

#include <array>

#include "common/calendar.h"
#include "common/fields.h"

namespace vorkel {

// What kind of field a look-up is called for.
enum class CallClass : char { None = ' ', Bank = 'B', Editing = 'E' };

// A request to a called program, or its answer.
enum class CallMode : char {
  None = ' ',    // to a look-up: go by the typed code; to a cheque printer: the first cheque
  Return = 'R',  // return the account with the given key
  Select = 'S',  // let the operator select
  Add = 'A',     // let the operator select an account to add
  NextCheque = 'N',
  Aborted = 'X',  // from a cheque printer: the cheque was not printed
};

enum class PrinterType : char { Unset = '\0', DotMatrix = '1', Pcl = '2' };
enum class FormatOption : char { Unset = '\0', Ordinary = ' ', Farm = 'A', PersonalPayerId = 'F' };
enum class BasisOption : char { Unset = '\0', Blank = ' ', Cash = 'C', Accrual = 'A' };

// The first area of every call and hand-over. The start-up program dates it and the menu fills it;
// the other programs change only the two call bytes.
struct CommonBlock {
  CallClass call_class = CallClass::None;
  CallMode call_mode = CallMode::None;
  Digits<1> cb_digit_1;
  Digits<1> cb_digit_2;
  Digits<1> cb_digit_3;
  Text<1> reserved_1;
  Text<30> cb_heading;
  Text<5> reserved_2;
  Digits<3> cb_code;
  Digits<6> cb_date;  // YYMMDD
  Binary2 cb_alt_attr;
  Binary2 cb_window_attr;
  PrinterType cb_printer_type = PrinterType::Unset;
  FormatOption cb_format_option = FormatOption::Unset;
  BasisOption cb_basis_option = BasisOption::Unset;
  std::array<char, 2> reserved_3{};
  char cb_beep_digit = '\0';

  Date date() const { return Date::from_yymmdd(cb_date.value()); }
};
static_assert(sizeof(CommonBlock) == 60);

}  // namespace vorkel
