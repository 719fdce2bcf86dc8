// What ends a run from outside: Ctrl-C, a termination signal or a lost terminal.
#pragma once

namespace vorkel::platform {

// While one of these lives, an ending waits, and whatever asks for a key gets Esc. The run ends
// when the last one goes. Never wait for another station under one.
class EndingHold {
 public:
  EndingHold();
  EndingHold(const EndingHold&) = delete;
  EndingHold& operator=(const EndingHold&) = delete;
  ~EndingHold();
};

bool ending_waits();

// Ends the run for a lost terminal, now or when the holds have gone.
void end_for_lost_terminal();

// A program that is handed over to starts under the hold of the one before.
void release_inherited_hold();

}  // namespace vorkel::platform
