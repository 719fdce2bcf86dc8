#pragma once

#include <optional>

#include "cheques/desk.h"

namespace vorkel::cheques {

inline constexpr KeySlots kBankKeys = {
    key_label::kHelp, key_label::kTop,  "", "", "", "", "", key_label::kNextLine,
    "F10=CHK",        key_label::kAbort};

// Asks for the bank account and the first cheque number. Nothing if the operator gives up.
std::optional<BankAccount> choose_bank_account(Desk& desk);

}  // namespace vorkel::cheques
