#pragma once

#include <vector>

#include "cheques/desk.h"

namespace vorkel::cheques {

// Lists the cheques by payee for editing and deleting, until they are printed or given up.
void list_and_print(Desk& desk, const BankAccount& bank, std::vector<Cheque> cheques);

}  // namespace vorkel::cheques
