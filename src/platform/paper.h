// Private to platform/.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorkel::platform {

// Turns what is sent to the printer into the pages that would come out of it, as UTF-8 text with a
// form feed after each page. Overprinted lines are merged, an underline that lies under or touches
// text is left out, and text in a wider pitch than the rest of its line starts where it would on
// paper.
class Paper {
 public:
  // Appends to `pages` the lines that the paper has left behind.
  void print(int advance, std::string_view prefix, std::string_view text, std::string& pages);
  // The line under the print head, which may still be printed over; empty if nothing is on it.
  std::string unfinished_line() const;

 private:
  struct Strike {
    std::string text;
    int character_width = 0;
  };

  void obey(std::string_view prefix, std::string& pages);
  std::string merge_strikes() const;
  void append_line(std::string& pages) const;
  void feed_line(std::string& pages);
  void feed_page(std::string& pages);

  std::vector<Strike> strikes_;  // on the line under the print head
  int narrow_width_ = 0;         // of a condensed character; 0 in 10 pitch
  bool double_width_ = false;
};

}  // namespace vorkel::platform
