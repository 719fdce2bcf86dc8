// The report frame: lines of 132 columns, each sent with the printer-control prefix in force.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "platform/printer.h"

namespace vorkel {

// Closing lines that several reports print.
namespace report_text {

inline constexpr std::string_view kEnd = "-*- END OF REPORT -*-";
inline constexpr std::string_view kAborted = "**** REPORT ABORTED BY USER ****";
inline constexpr std::string_view kNoTransactions =
    "*** No Transactions Found for Month Selected ***";

}  // namespace report_text

// A line for the printer, blank at first. Columns count from 1.
class Line {
 public:
  static constexpr size_t kWidth = 132;

  Line() = default;
  Line(int column, std::string_view text) { put(column, text); }

  // What would run past the last column is cut.
  Line& put(int column, std::string_view text);
  // Fills the columns from `first` to `last`.
  Line& fill(int first, int last, char character);

  std::string_view text() const { return text_; }

 private:
  Text<kWidth> text_;
};

// What a prefix asks of the printer. The bytes depend on the form and on the printer family.
enum class PrintCtl {
  Reset,        // page length 66 lines; PCL: reset
  Title,        // condensed double width; PCL: bold
  TitleOff,     // double width off; PCL: bold off
  Condensed,    // 132 columns; PCL: compressed pitch
  NormalPitch,  // condensed off; PCL: 10 pitch
  Pica,         // 10 characters per inch; PCL: 10 pitch
  FormFeed,
};

// For a printout that cannot be made again.
inline constexpr platform::Delivery kForTheRecord = {.synced = true};
// A cheque is recorded if it was printed, so a printer must not get a part of it.
inline constexpr platform::Delivery kAsCheque = {.synced = true, .in_one_piece = true};

// The printer, open for as long as this lives. A failure is told once, and printing goes on.
class Report {
 public:
  enum class Form {
    DotMatrix,  // the long form, with prefixes of six bytes
    Pcl,        // the long form for a laser printer
    Short,      // prefixes of four bytes, for dot-matrix printers whatever the station has
  };
  // The long form for the station's printer.
  static Form long_form(const CommonBlock& block);

  // The prefix starts as blanks.
  Report(Console& console, Form form, platform::Delivery delivery = {});
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;
  ~Report() { close(); }

  Form form() const { return form_; }

  // Sets the prefix, which is sent with every line until the next is set.
  void set_prefix(PrintCtl control);
  void set_prefix(std::string_view bytes) { prefix_ = bytes; }
  // Sets the prefix and sends it with a blank line, without moving the paper.
  void send(PrintCtl control);

  // Advances the paper so many lines, which are counted, and prints. 0 prints over the last line.
  void print(int advance, const Line& line = {});
  // Prints the line and then again over itself, to make it stand out.
  void print_twice(int advance, const Line& line);
  // Advances to the next page with a blank line.
  void new_page();
  // Sends the form-feed prefix.
  void eject() { send(PrintCtl::FormFeed); }

  // Sends the long form's set-up lines.
  void printer_set_up();
  // Prints the first line of a page: the title in its emphasis, and over it `page_line`, which
  // holds the company's name and the page number. The condensed prefix is left in force. The short
  // form sets up the printer anew before every title.
  void print_title(const Line& title, const Line& page_line);

  // Starts the count of a new page, and returns its number.
  int next_page_number();
  int line_count() const { return line_count_; }
  void set_line_count(int count) { line_count_ = count; }

  // Takes one key if one is waiting. If it is Esc the report is aborted, and from then on prints
  // nothing; its loops should ask `aborted` and stop. Returns `aborted`.
  bool check_esc_abort();
  // Makes `print` check for Esc after each line that it prints with one of these advances.
  void check_esc_after(std::initializer_list<int> advances) { checked_advances_ = advances; }
  bool aborted() const { return aborted_; }
  // Lets an aborted report print its closing lines. `print` checks for Esc no more.
  void resume_for_closing_lines();

  // Makes the printer catch up, for an operator who is waiting to see the paper.
  void flush();
  // Harmless when the printer is closed.
  void close();
  // Whether anything may not have been printed. Certain only after `close`.
  bool failed() const { return failures_ > 0; }
  // If this is the same after a `flush` as after the one before, all between has been printed.
  int failures() const { return failures_; }

 private:
  void write(int advance, const Line& line);
  void apply_printer_error_rule(FileStatus status);

  Console& console_;
  Form form_;
  std::string prefix_;
  int line_count_ = 0;
  int page_number_ = 0;
  std::vector<int> checked_advances_;
  bool aborted_ = false;
  bool silenced_ = false;
  int failures_ = 0;
};

}  // namespace vorkel
