// What the screens of cheque writing and of cheque editing share.
#pragma once

#include <optional>
#include <string_view>

#include "cheques/cheque.h"
#include "common/company_rec.h"
#include "common/console.h"

namespace vorkel::cheques {

inline constexpr std::string_view kDollarPicture = "$$$,$$$,$$$.99";

// Where the key that ended an entry leads.
enum class Move { Next, Stay, Back, Top, Bottom, Leave };

// A program's areas and its screen.
class Desk {
 public:
  // Every box leaves `home_keys` on row 25, whatever was there before.
  Desk(CommonBlock& common_block, CompanyRec& company_rec, const KeySlots& home_keys)
      : block(common_block), company(company_rec), console(common_block), home_keys_(home_keys) {}

  void show_home_keys() { console.show_key_line(home_keys_); }
  void error_box(std::string_view text);
  // After one Esc, asks for the second.
  bool abort_confirmed();

  // Answers the keys that all entry screens have. F1 asks for the account list, once a code field
  // has been entered; before that there is no help.
  Move move_for(Key key);

  // Takes an account code. The field is left showing `code`, since only a look-up may change that.
  struct TypedCode {
    Text<6> code;
    Key key = Key::Enter;
  };
  TypedCode accept_code(Position at, const Text<6>& code);

  // Whether a key has asked for the account list. The wish stands until the next look-up.
  bool list_wanted() const {
    return block.call_mode == CallMode::Select || block.call_mode == CallMode::Add;
  }
  std::optional<ChartRec> look_up(const ChartRec& given);

  CommonBlock& block;
  CompanyRec& company;
  Console console;

 private:
  Move answer_help_key();

  KeySlots home_keys_;
  bool help_flag_ = false;
};

// The text between square brackets, after a label.
void show_bracketed(Position at, std::string_view label, std::string_view text);

void show_bank_window(const BankAccount& bank, Style name_style = Style::Normal);

}  // namespace vorkel::cheques
