/*
 * Reads a CSV file row by row and hands out its cells by column name. The constructor reads and
 * checks the header, and each next_row then replaces the cells of the row before. A Cell only
 * views that text, so it must be used before the next call. Lines are counted as they are read, so
 * that a refusal can name its place.
 */
#include "standins/loader/csv_file.h"

#include "platform/code_page.h"

namespace vorkel::loader {
namespace {

// Far more than any row whose values fit their fields.
constexpr size_t kLongestLine = 16384;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trim_left(std::string_view text) {
  // For a text of blanks the search finds nothing, and the size takes its place; substr would
  // throw if it began beyond the end.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

bool contains(const auto& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

CsvFile::CsvFile(std::string_view path, const Columns& columns)
    : stream_(std::string(path), std::ios::binary), place_{path}, buffer_(kLongestLine) {
  if (!stream_) place_.refuse("the file cannot be opened");
  if (!read_cells()) Place{path, 1}.refuse("the header row is missing");
  header_ = cells_;
  check_header(columns);
}

void CsvFile::check_header(const Columns& columns) const {
  for (const std::string& name : header_) {
    if (!contains(columns.required, name) && !contains(columns.optional, name)) {
      place_.refuse("unknown column \"" + name + "\"");
    }
    // Look-up by name finds the first match, so a second column of that name would go unread.
    if (std::ranges::count(header_, name) > 1) place_.refuse("repeated column \"" + name + "\"");
  }
  for (const std::string_view name : columns.required) {
    if (!has(name)) place_.refuse("the column \"" + std::string(name) + "\" is missing");
  }
}

bool CsvFile::next_row() {
  if (!read_cells()) return false;
  // Equal counts are what lets operator[] use a header position as an index into the row.
  if (cells_.size() != header_.size()) {
    place_.refuse("the row has " + std::to_string(cells_.size()) + " cells and the header " +
                  std::to_string(header_.size()));
  }
  return true;
}

bool CsvFile::has(std::string_view column) const { return contains(header_, column); }

Cell CsvFile::operator[](std::string_view column) const {
  const auto found = std::ranges::find(header_, column);
  // An absent column reads as an empty cell; a caller that must tell the two apart asks has().
  if (found == header_.end()) return {place_, column, ""};
  return {place_, column, cells_[static_cast<size_t>(found - header_.begin())]};
}

bool CsvFile::read_cells() {
  for (std::string_view line; read_line(line);) {
    cells_.clear();
    while (true) {
      cells_.push_back(take_cell(line));
      // The test comes before the comma is removed, so "a,b," gives three cells, the last one
      // empty.
      if (line.empty()) break;
      line.remove_prefix(1);  // the comma
    }
    // Rows without any content, such as ",,,", are passed over.
    if (!std::ranges::all_of(cells_, &std::string::empty)) return true;
  }
  return false;
}

bool CsvFile::read_line(std::string_view& line) {
  stream_.getline(buffer_.data(), std::ssize(buffer_));
  if (stream_.bad()) Place{place_.file}.refuse("the file cannot be read");
  // At the end of the file getline sets the fail state too, so the empty count must be tested
  // before fail() is taken to mean a full buffer.
  if (stream_.gcount() == 0) return false;
  ++place_.line;
  if (stream_.fail()) place_.refuse("the line is too long");

  // The count includes the line feed, which the last line may lack.
  line = {buffer_.data(), static_cast<size_t>(stream_.gcount()) - (stream_.eof() ? 0 : 1)};
  // Left in place, the mark would become part of the first column's name, which would then be
  // unknown.
  if (place_.line == 1 && line.starts_with(kByteOrderMark))
    line.remove_prefix(kByteOrderMark.size());
  if (line.ends_with('\r')) line.remove_suffix(1);
  return true;
}

// Takes the first cell off the line, up to its comma. No field can hold a line break, so a cell
// never goes on in the next line.
std::string CsvFile::take_cell(std::string_view& line) const {
  std::string utf8;
  line = trim_left(line);
  if (line.starts_with('"')) {
    // For "5"" pipe" the first pass takes 5 and adds a quote, and the second takes the rest,
    // giving 5" pipe.
    while (line.starts_with('"')) {
      const size_t closing = line.find('"', 1);
      if (closing == line.npos) place_.refuse("a quoted cell does not end on its line");
      utf8 += line.substr(1, closing - 1);
      line.remove_prefix(closing + 1);
      if (line.starts_with('"')) utf8 += '"';  // a doubled quote stands for one
    }
    line = trim_left(line);
    if (!line.empty() && !line.starts_with(',')) place_.refuse("text follows a closing quote");
  } else {
    utf8 = line.substr(0, line.find(','));
    line.remove_prefix(utf8.size());
  }

  // Blanks at either end go even from a quoted cell. After the conversion each character is one
  // byte, so the length checks in Cell count characters.
  std::optional<std::string> text = platform::from_utf8(trim_left(trim_right(utf8)));
  if (!text) {
    // The cell is not yet in cells_, so the size is its own column number. While the header is
    // being read there are no names to give.
    const size_t column = cells_.size();
    place_.refuse((column < header_.size() ? header_[column] : "a cell") +
                  " holds a control character or one outside code page 437");
  }
  return std::move(*text);
}

}  // namespace vorkel::loader
