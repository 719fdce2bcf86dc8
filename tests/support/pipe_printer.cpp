/*
 * Makes a FIFO in the books' directory and drains it on request, keeping what it read in taken_,
 * so that a test decides when a printing program gets room to write.
 */
#include "support/pipe_printer.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace vorkel {

PipePrinter::PipePrinter(const Books& books) : path_(books.path() / "pipe") {
  EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0);
  // O_NONBLOCK lets this return before a writer has opened the FIFO.
  pipe_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

int PipePrinter::waiting() const {
  int count = 0;
  ioctl(pipe_, FIONREAD, &count);
  return count;
}

const std::string& PipePrinter::take() {
  std::string bytes(waiting(), '\0');
  EXPECT_EQ(read(pipe_, bytes.data(), bytes.size()), std::ssize(bytes));
  return taken_ += bytes;
}

void PipePrinter::switch_off() { close(std::exchange(pipe_, -1)); }

}  // namespace vorkel
