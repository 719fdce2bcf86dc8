#pragma once

#include "cheques/edit_in_hand.h"

namespace vorkel::cheques {

// Lets the operator edit the cheque's ten detail lines, and brings back what the window covered.
void detail_window(EditInHand& in_hand);

}  // namespace vorkel::cheques
