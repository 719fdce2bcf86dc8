/*
 * Shows the captured cheques page by page in order of payee number and lets the operator edit or
 * delete the highlighted one, or print them all. The loop in run() takes its keys from the paged
 * list, which calls back to draw pages and lines. The page bounds are indexes into the one vector
 * of cheques, so editing and deleting both end by starting again at the first page. The loop ends
 * after a print without refusal, after a confirmed Esc, or when no cheque is left.
 */
#include "cheques/cheque_list.h"

#include <utility>

#include "cheques/print_run.h"
#include "common/paged_list.h"
#include "common/picture.h"
#include "common/program.h"
#include "common/window.h"

namespace vorkel::cheques {
namespace {

constexpr Window kListWindow = {4, 16, 17, 56, 26, "[ AUTOMATIC CHECKS ]"};
// Payee 30, amount 14, a space and the number 7 make 52.
constexpr int kLineWidth = 52;

constexpr KeySlots kListKeys = {
    key_label::kHelp,     key_label::kPageUp, key_label::kPageDown, key_label::kDelete, "", "", "",
    key_label::kNextLine, key_label::kPrint,  key_label::kAbort};

constexpr Position line_start(int line) { return {5 + line, 18}; }

void show_line(int line, std::string_view payee, Money amount, std::string_view number = "") {
  show(line_start(line),
       padded(payee, 30) + edit(kDollarPicture, amount) + " " + padded(number, 7));
}

class ChequeList final : private PagedList {
 public:
  ChequeList(Desk& desk, const BankAccount& bank, std::vector<Cheque> cheques)
      : desk_(desk), bank_(bank), cheques_(std::move(cheques)) {
    // Cheques of one payee keep the order in which they arrived.
    std::ranges::stable_sort(
        cheques_, {}, [](const Cheque& cheque) { return cheque.work.image.trans_payee.value(); });
  }

  void run() {
    start_again();
    while (!finished_) {
      switch (next_action()) {
        case Key::Enter: edit_listed_check(); break;
        case Key::F6: delete_listed_check(); break;
        case Key::F7: print(); break;
        case Key::F1:
        case Key::F10: desk_.error_box(message::kNoHelpInList); break;
        case Key::Esc: finished_ = desk_.abort_confirmed(); break;
        default: break;
      }
    }
  }

 private:
  int count() const { return static_cast<int>(cheques_.size()); }
  // Equals the count on the page after the last, whose one line names no cheque.
  int current() const { return page_start_ + current_line(); }

  void start_again() {
    if (!cheques_.empty()) return show_first_page();
    draw_window(kListWindow);
    desk_.error_box("AUTO CHECK NOT FOUND");
    finished_ = true;
  }

  void edit_listed_check() {
    if (current() == count()) return;
    Cheque& cheque = cheques_[current()];
    call(desk_.console, "VRK2047P", desk_.block, cheque.work, cheque.lines, desk_.company);
    // The editing works on these lines directly, so they may have changed even when the operator
    // gave up; they are closed up either way.
    cheque.close_up_lines();

    desk_.console.refresh_work_area();
    bank_.check_number = cheque.work.check.check_number;
    show_bank_window(bank_);
    start_again();
  }

  void delete_listed_check() {
    if (desk_.console.ask_to_confirm_delete() != Key::F6) return;
    if (current() < count()) drop(current());
    start_again();
  }

  // The forms are pre-numbered and used in order, so each later cheque moves up by one.
  void drop(int index) {
    // Read before the erase, which destroys the cheque. With numbers 101, 102 and 103, dropping
    // 102 turns 103 into 102. The list is in payee order, not number order, so every cheque is
    // compared.
    const int freed = cheques_[index].number();
    cheques_.erase(cheques_.begin() + index);
    for (Cheque& cheque : cheques_) {
      if (cheque.number() > freed) cheque.set_number(cheque.number() - 1);
    }
  }

  void print() {
    const std::optional<Refusal> refusal = print_checks(desk_, cheques_);
    // A refusal keeps the list open at the cheque it names, so that the operator can change it and
    // print again.
    finished_ = !refusal;
    if (!refusal) return;
    show_item(refusal->cheque);
    desk_.error_box(refusal->reason);
    desk_.console.show_key_line(kListKeys);
  }

  void rewind() override { page_end_ = 0; }

  int show_next_page() override {
    // If a page held 10 lines, 23 cheques would give pages of 10, 10 and 3, and then one from 23
    // to 23. That empty page still reports one line, so the highlight has a place; current() is
    // then 23, which editing and deleting ignore.
    page_start_ = page_end_;
    page_end_ = std::min(page_start_ + kPageLines, count());
    draw_window(kListWindow);
    for (int n = page_start_; n < page_end_; ++n) {
      const CheckRec& check = cheques_[n].work.check;
      show_line(n - page_start_, check.check_payee, cheques_[n].amount(),
                check.check_number.view());
    }
    if (page_start_ == page_end_) show_line(0, "NO AUTO CHECKS REMAINING", Money());
    desk_.console.show_key_line(kListKeys);
    return std::max(page_end_ - page_start_, 1);
  }

  void paint_line(int line, bool highlighted) override {
    platform::write_attribute(line_start(line), kLineWidth,
                              highlighted ? kListWindow.hi_attr() : kListWindow.attr());
  }

  Desk& desk_;
  BankAccount bank_;
  std::vector<Cheque> cheques_;
  int page_start_ = 0;
  int page_end_ = 0;
  bool finished_ = false;
};

}  // namespace

void list_and_print(Desk& desk, const BankAccount& bank, std::vector<Cheque> cheques) {
  ChequeList(desk, bank, std::move(cheques)).run();
}

}  // namespace vorkel::cheques
