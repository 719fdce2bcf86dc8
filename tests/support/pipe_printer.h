// A printer on a named pipe, which takes bytes only when the test lets it.
#pragma once

#include <string>

#include "support/station.h"

namespace vorkel {

class PipePrinter {
 public:
  explicit PipePrinter(const Books& books);
  PipePrinter(const PipePrinter&) = delete;
  PipePrinter& operator=(const PipePrinter&) = delete;
  ~PipePrinter() { switch_off(); }

  // For the station that prints on it.
  Environment environment() const { return {{"VORKEL_LPT1", path_}}; }

  // How many bytes have been sent that it has not taken yet.
  int waiting() const;
  // Takes them, and returns all that it has taken so far.
  const std::string& take();
  void switch_off();

 private:
  std::string path_;
  int pipe_;
  std::string taken_;
};

}  // namespace vorkel
