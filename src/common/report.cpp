/*
 * Builds printer lines and sends each with a control prefix of fixed length, chosen by form and
 * printer family. Printed lines and bare controls both pass through `write`, which drops them once
 * Esc has silenced the report; `print` also counts lines and may poll for Esc. Opening, printing,
 * flushing and closing hand their status to one error rule, which counts the failures.
 */
#include "common/report.h"

namespace vorkel {
namespace {

using namespace std::string_view_literals;

constexpr size_t kLongPrefix = 6;
constexpr size_t kShortPrefix = 4;

struct ControlStrings {
  std::string_view dot_matrix;
  std::string_view pcl;
};

constexpr ControlStrings control_strings(PrintCtl control) {
  switch (control) {
    case PrintCtl::Reset: return {"\033C\x42", "\033E"};
    // The dot-matrix string has a zero byte inside, so it needs the sv suffix; a plain literal
    // would end at that byte.
    case PrintCtl::Title: return {"\x0F\0\x0E"sv, "\033(s3B"};
    case PrintCtl::TitleOff: return {"\x14", "\033(s0B"};
    case PrintCtl::Condensed: return {"\x0F", "\033&k2S"};
    case PrintCtl::NormalPitch: return {"\x12", "\033&k0S"};
    case PrintCtl::Pica: return {"\033P", "\033&k0S"};
    case PrintCtl::FormFeed: break;
  }
  return {"\f", "\f"};
}

constexpr std::string_view kSdmFormFeed = "\f\0  "sv;

}  // namespace

Line& Line::put(int column, std::string_view text) {
  // Column 133 or beyond is clamped to offset 132, which leaves an empty span, so nothing is
  // copied.
  const std::span<char> rest = area_of(text_).subspan(std::min<size_t>(column - 1, kWidth));
  text.copy(rest.data(), rest.size());
  return *this;
}

Line& Line::fill(int first, int last, char character) {
  return put(first, std::string(last - first + 1, character));
}

Report::Form Report::long_form(const CommonBlock& block) {
  return block.cb_printer_type == PrinterType::Pcl ? Form::Pcl : Form::DotMatrix;
}

Report::Report(Console& console, Form form, platform::Delivery delivery)
    : console_(console),
      form_(form),
      prefix_(form == Form::Short ? kShortPrefix : kLongPrefix, ' ') {
  apply_printer_error_rule(platform::open_printer(delivery));
}

void Report::set_prefix(PrintCtl control) {
  const ControlStrings strings = control_strings(control);
  prefix_ = form_ == Form::Pcl ? strings.pcl : strings.dot_matrix;
  // Zero bytes pad every control to the form's length: the three-byte dot-matrix reset gets three
  // in the long form and one in the short.
  prefix_.resize(form_ == Form::Short ? kShortPrefix : kLongPrefix, '\0');
  if (form_ == Form::Short && control == PrintCtl::FormFeed) prefix_ = kSdmFormFeed;
}

void Report::send(PrintCtl control) {
  set_prefix(control);
  print(0);
}

void Report::write(int advance, const Line& line) {
  if (!silenced_) apply_printer_error_rule(platform::print_line(advance, prefix_, line.text()));
}

void Report::print(int advance, const Line& line) {
  write(advance, line);
  // The count grows even when `write` has dropped the line.
  line_count_ += advance;
  if (std::ranges::count(checked_advances_, advance) > 0) check_esc_abort();
}

void Report::print_twice(int advance, const Line& line) {
  print(advance, line);
  print(0, line);
}

void Report::new_page() { write(platform::kNextPage, {}); }

void Report::printer_set_up() {
  send(PrintCtl::Reset);
  // For PCL this control has the same bytes as the normal pitch sent next.
  if (form_ != Form::Pcl) send(PrintCtl::Pica);
  send(PrintCtl::NormalPitch);
}

void Report::print_title(const Line& title, const Line& page_line) {
  if (form_ == Form::Short) {
    send(PrintCtl::Pica);
    send(PrintCtl::NormalPitch);
  }
  set_prefix(PrintCtl::Title);
  print(0, title);
  send(PrintCtl::TitleOff);
  // The short form's title prefix has already switched to condensed print.
  if (form_ != Form::Short) set_prefix(PrintCtl::Condensed);
  print(0, page_line);
  set_prefix(PrintCtl::Condensed);
}

int Report::next_page_number() {
  line_count_ = 0;
  return ++page_number_;
}

bool Report::check_esc_abort() {
  if (aborted_) return true;
  const std::optional<platform::Keystroke> waiting = platform::poll_key();
  if (waiting && waiting->key == Key::Esc) aborted_ = silenced_ = true;
  return aborted_;
}

void Report::resume_for_closing_lines() {
  silenced_ = false;
  // Otherwise an Esc during the closing lines could still silence a report that had not been
  // aborted. `aborted_` keeps its value.
  checked_advances_.clear();
}

void Report::flush() { apply_printer_error_rule(platform::flush_printer()); }

void Report::close() { apply_printer_error_rule(platform::close_printer()); }

void Report::apply_printer_error_rule(FileStatus status) {
  // The increment is reached only on a bad status, so later failures are counted but not shown.
  if (status != FileStatus::Ok && ++failures_ == 1) console_.show_printer_error(status);
}

}  // namespace vorkel
