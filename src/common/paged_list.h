#pragma once

#include "common/entry.h"

namespace vorkel {

// A list that shows fifteen lines at a time and pages forward only. It moves the highlight and
// turns the pages; a derived class fills them and paints the lines, which count from 0.
class PagedList {
 public:
  static constexpr int kPageLines = 15;

  // Shows the first page, with its first line current.
  void show_first_page();
  // Shows the page that holds this item of the whole list, with its line current.
  void show_item(int item);

  // Follows the arrow and page keys until another key is pressed, and returns that one.
  Key next_action();

  int current_line() const { return current_; }
  // Highlights the next line, or the first after the last. The line that is left stays as painted.
  void highlight_next_line();

 protected:
  ~PagedList() = default;

  // The next page is to start with the first item again.
  virtual void rewind() = 0;
  // Draws the window with the next page, and returns how many lines it filled: at least one.
  virtual int show_next_page() = 0;
  virtual void paint_line(int line, bool highlighted) = 0;

 private:
  void turn_page();
  void move_to(int line);

  int current_ = 0;
  int lines_ = 1;
};

}  // namespace vorkel
