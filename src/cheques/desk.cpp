/*
 * Turns the key that ends an entry into a Move for the calling screen, and runs the boxes, code
 * entry and account look-ups around it. Entering a code field sets a flag; from then on F1 marks
 * the common block as wanting the account list instead of refusing help. A screen must therefore
 * do its look-up after move_for(). The functions at the end only draw.
 */
#include "cheques/desk.h"

#include <string>

#include "common/picture.h"
#include "common/program.h"
#include "common/window.h"

namespace vorkel::cheques {

void Desk::error_box(std::string_view text) {
  show_home_keys();
  console.error_box(text);
}

bool Desk::abort_confirmed() {
  show_home_keys();
  return console.esc_confirm_box() == Key::Esc;
}

Move Desk::move_for(Key key) {
  switch (key) {
    case Key::F1: return answer_help_key();
    case Key::F2: return Move::Top;
    case Key::F10: return Move::Bottom;
    case Key::Up: return Move::Back;
    case Key::Esc: return abort_confirmed() ? Move::Leave : Move::Stay;
    // F5 and F8 also end here, so a request for the list goes on as Next and reaches the look-up.
    default: return Move::Next;
  }
}

Desk::TypedCode Desk::accept_code(Position at, const Text<6>& code) {
  help_flag_ = true;
  TypedCode typed{code};
  typed.key = accept(at, typed.code);
  show(at, code);
  return typed;
}

Move Desk::answer_help_key() {
  if (help_flag_) {
    block.call_mode = CallMode::Select;
    return Move::Next;
  }
  error_box(message::kNoHelp);
  return Move::Stay;
}

std::optional<ChartRec> Desk::look_up(const ChartRec& given) {
  return lookup_account(console, block, company, given);
}

void show_bracketed(Position at, std::string_view label, std::string_view text) {
  show(at, std::string(label).append("[").append(text).append("]"));
}

void show_bank_window(const BankAccount& bank, Style name_style) {
  draw_window({4, 2, 4, 64, 21, "[ BANK ACCOUNT ]"});
  show_bracketed({5, 7}, "Acct Code: ", bank.code);
  show({5, 27}, bank.name, name_style);
  show_bracketed({6, 7}, "Check No.: ", bank.check_number.view());
  show({6, 36}, "Balance: " + edit("---,---,---.99", bank.balance));
}

}  // namespace vorkel::cheques
