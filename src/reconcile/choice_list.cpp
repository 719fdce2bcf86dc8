/*
 * Pages through a bank account's transactions and lets the operator mark the highlighted one as
 * outstanding or take its mark off. The inherited paging calls back for a rewind, for the next
 * page and for the colour of a line. A page comes from the scan into list_tbl_, where the index of
 * an item is also its line on the screen. Marks go straight to the stored items, and the window
 * keeps no record of them itself.
 */
#include "reconcile/choice_list.h"

#include "common/picture.h"

namespace vorkel::reconcile {
namespace {

using namespace key_label;

constexpr KeySlots kListKeys = {kHelp, kPageUp, kPageDown, "", kDelete,
                                kAdd,  "",      kNextLine, "", kAbort};
constexpr int kLineWidth = 60;

constexpr Position place_of(int line) { return {5 + line, 14}; }

}  // namespace

ChoiceList::ChoiceList(Console& console, int colour, ListType list, TransactionScan& scan,
                       OutstandingItems& outstanding)
    : console_(console),
      window_{4, 12, 17, 64, colour, "[ TRANSACTION CHOICE ]"},
      list_(list),
      scan_(scan),
      outstanding_(outstanding) {}

void ChoiceList::run() {
  show_first_page();
  for (;;) {
    switch (next_action()) {
      case Key::Enter:
      case Key::F8: mark(); break;
      case Key::F6: unmark(); break;
      case Key::F10: console_.error_box(message::kNoHelpInList); break;
      case Key::Esc: return;
      default: break;
    }
  }
}

int ChoiceList::show_next_page() {
  list_tbl_ = scan_.next_items(kPageLines);
  draw_window(window_);
  console_.show_key_line(kListKeys);
  if (list_tbl_.empty()) {
    show(place_of(0), "   000000 NO TRANSACTIONS REMAINING");
    // The message counts as a line, so the highlight can stand on it while list_tbl_ is empty.
    // That is why mark, unmark and paint_line test for an empty page before they use the index.
    return 1;
  }
  const int lines = static_cast<int>(list_tbl_.size());
  for (int line = 0; line < lines; ++line) show_line(line);
  return lines;
}

void ChoiceList::show_line(int line) {
  const ReconRec& item = list_tbl_[line];
  // Asked once for both the letters and the colour, so the two agree even if another station
  // changes the mark meanwhile.
  const bool outstanding = outstanding_.contains(item);
  show(place_of(line), item_mark(line, outstanding) + edit(" 999999", item.recon_number.value()) +
                           edit(" 99/99/99 ", item.recon_date.value()) +
                           padded(item.recon_name, 29) +
                           edit("-----,--9.99", item.recon_amount.value()));
  paint_at_rest(line, outstanding);
}

// The file is asked each time, so another station's marks show as the highlight passes over them.
void ChoiceList::paint_line(int line, bool highlighted) {
  if (highlighted) return paint(line, window_.hi_attr());
  paint_at_rest(line, !list_tbl_.empty() && outstanding_.contains(list_tbl_[line]));
}

void ChoiceList::mark() {
  if (list_tbl_.empty()) return;
  const int line = current_line();
  // Refused only if a record of another year or period has this key. An item already marked as
  // itself passes and is shown again.
  if (!outstanding_.mark(list_tbl_[line])) return console_.error_box("NUMBER ALREADY MARKED");
  show(place_of(line), item_mark(line, true));
  paint_at_rest(line, true);
  highlight_next_line();
}

// The mark keeps only its first letter until the page is shown again.
void ChoiceList::unmark() {
  if (list_tbl_.empty()) return;
  const int line = current_line();
  outstanding_.unmark(list_tbl_[line]);
  show(place_of(line), item_mark(line, false).substr(0, 1) + ' ');
  paint_line(line, false);
  highlight_next_line();
}

// "DP", "CK" or "NC", with an O for the second letter of an outstanding item.
std::string ChoiceList::item_mark(int line, bool outstanding) const {
  // A transfer has its own letters on either list. A marked deposit reads DO, a marked cheque CO
  // and a marked transfer NO.
  const TransType type = list_tbl_[line].transfer() ? TransType::NonCash : trans_type_of(list_);
  const std::string_view letters = printed_type(type);
  return {letters[0], outstanding ? 'O' : letters[1]};
}

void ChoiceList::paint_at_rest(int line, bool outstanding) const {
  paint(line, outstanding ? window_.bright_attr() : window_.attr());
}

void ChoiceList::paint(int line, platform::Attribute attribute) const {
  platform::write_attribute(place_of(line), kLineWidth, attribute);
}

}  // namespace vorkel::reconcile
