// The areas that cheque writing passes to cheque editing and to the cheque printers.
#pragma once

#include <array>

#include "common/year_recs.h"

namespace vorkel {

// A cheque as it is printed.
struct CheckRec {
  Digits<7> check_number;
  Text<6> check_bank_code;
  Text<30> check_payee;
  Text<30> check_address_1;
  Text<30> check_address_2;
  Text<30> check_address_3;  // city, state and ZIP
  DigitsMoney<11> check_amount;
  Text<25> check_memo;
  Text<25> check_id_text;
  Flag<'C'> check_form_code;  // the payee receives a 1099 form
  // The distribution of a cheque without detail lines.
  Text<6> check_purpose_code;
  Text<30> check_purpose_name;
  Text<18> check_description;
  Text<6> check_ent_code;
  DigitsMoney<9> check_quantity;
  Text<30> check_ent_name;
};
static_assert(sizeof(CheckRec) == 294);

// A cheque that waits to be printed. `check` knows accounts only by code; their numbers are in
// `image`, the beginnings of the transaction that will record it.
struct CheckWorkRec {
  TransRec image;
  Text<16> unused;
  CheckRec check;
};
static_assert(sizeof(CheckWorkRec) == 410);

using CheckLineTbl = std::array<CheckLine, kLinesInSeries>;
static_assert(sizeof(CheckLineTbl) == 500);

}  // namespace vorkel
