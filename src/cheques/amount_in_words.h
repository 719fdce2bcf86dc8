#pragma once

#include <string>

#include "common/money.h"

namespace vorkel::cheques {

// "**TWO HUNDRED FIFTY AND NO/100 DOLLARS****...", for an amount from zero to 999,999,999.99. The
// asterisks leave no room to add a word.
std::string amount_in_words(Money amount);

}  // namespace vorkel::cheques
