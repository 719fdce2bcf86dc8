/*
 * Holds back the signals that end a run by blocking them while the count of holds is above zero;
 * they stay pending until the outermost hold goes.
 */
#include "platform/ending.h"

#include <signal.h>

#include <algorithm>

#include "platform/programs.h"

namespace vorkel::platform {
namespace {

constexpr int kHeldSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

int g_holds = 0;

void mask_signals(int how) {
  sigset_t signals;
  ::sigemptyset(&signals);
  for (const int signal_number : kHeldSignals) ::sigaddset(&signals, signal_number);
  ::sigprocmask(how, &signals, nullptr);
}

}  // namespace

EndingHold::EndingHold() {
  if (g_holds++ == 0) mask_signals(SIG_BLOCK);
}

EndingHold::~EndingHold() {
  if (--g_holds == 0) mask_signals(SIG_UNBLOCK);
}

bool ending_waits() {
  sigset_t waiting;
  ::sigpending(&waiting);
  return std::ranges::any_of(
      kHeldSignals, [&](int signal_number) { return ::sigismember(&waiting, signal_number); });
}

void end_for_lost_terminal() {
  if (g_holds == 0) end_run(1);
  ::raise(SIGHUP);
}

// The signal mask survives an exec but g_holds starts again at zero, so no destructor would
// unblock it.
void release_inherited_hold() { mask_signals(SIG_UNBLOCK); }

}  // namespace vorkel::platform
