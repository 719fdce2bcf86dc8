#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "standins/loader/cell.h"

namespace vorkel::loader {

struct Columns {
  std::vector<std::string_view> required;
  std::vector<std::string_view> optional;
};

// UTF-8 CSV with a header row, as a spreadsheet saves it. It is read once, a row at a time, so it
// may be a pipe and of any length. Whatever is malformed refuses the load.
class CsvFile {
 public:
  // Reads the header row. `path` must outlive the file and every `Place` in it.
  CsvFile(std::string_view path, const Columns& columns);

  // Moves to the next row that is not empty; false at the end.
  bool next_row();
  Place place() const { return place_; }

  bool has(std::string_view column) const;
  // The cell of this row, in code page 437 and without the blanks around it. A column that the file
  // lacks reads as empty.
  Cell operator[](std::string_view column) const;

 private:
  bool read_cells();
  bool read_line(std::string_view& line);
  std::string take_cell(std::string_view& line) const;
  void check_header(const Columns& columns) const;

  std::ifstream stream_;
  Place place_;
  std::vector<char> buffer_;
  std::vector<std::string> header_;
  std::vector<std::string> cells_;
};

}  // namespace vorkel::loader
