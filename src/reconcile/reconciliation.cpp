// VRK5040T: compares a bank statement with the books. Nothing but the marks of the outstanding
// items outlives the run.

#include "common/picture.h"
#include "common/program.h"
#include "common/window.h"
#include "reconcile/selection.h"

namespace vorkel::reconcile {
namespace {

using namespace key_label;

constexpr KeySlots kFieldKeys = {kHelp,  kTop,  "",        "",      "",
                                 kPrint, kSave, kNextLine, kBottom, kAbort};
// For Plus Deposits and Less Drafts, where F5 opens a selection.
constexpr KeySlots kAmountKeys = {kHelp,  kTop,  kSearch,   "",      "",
                                  kPrint, kSave, kNextLine, kBottom, kAbort};

// Every value on the screen starts in one column.
constexpr int kValueColumn = 21;
// These rows have to agree with the ones written out in kLabels.
constexpr int kCodeRow = 5;
constexpr int kDateRow = 7;
constexpr int kEndingRow = 9;
constexpr int kDepositsRow = 11;
constexpr int kDraftsRow = 13;

struct Label {
  Position at;
  std::string_view text;
};

// The opening brackets all fall in column 20, just before the values: "Statement Date: [" has 17
// characters and starts in column 4.
constexpr Label kLabels[] = {
    {{5, 5}, "Checking Acct: [      ]"},
    {{7, 4}, "Statement Date: ["},
    {{7, 29}, "]       (from Bank Statement)"},
    {{9, 4}, "Ending Balance: ["},
    {{9, 35}, "] (from Bank Statement)"},
    {{11, 5}, "Plus Deposits: ["},
    {{11, 35}, "] (not shown on Statement)"},
    {{13, 7}, "Less Drafts: ["},
    {{13, 35}, "] (not shown on Statement)"},
    {{15, 11}, "Balance: "},
    {{16, 21}, "================"},
    {{17, 7}, "VRK Balance: "},
    {{18, 21}, "================"},
    {{19, 8}, "Difference: "},
};

// The order is that of the screen. field_after counts and compares with it, so a new field has to
// go in at its place.
enum class Field { CheckingAcct, StatementDate, EndingBalance, PlusDeposits, LessDrafts };
enum class Move { Next, Again, Top, Bottom, Previous, Print, Leave };

// The key that ended an entry, or after Esc the one that answered the question, and what follows.
struct KeyAction {
  Key key;
  Move move;
};

// Next wraps round from Less Drafts to the account, while Previous stops at the account. Top takes
// two steps from further down: first to Statement Date, then to Checking Acct. A move without a
// case keeps the field.
Field field_after(Field field, Move move) {
  const auto beside = [&](int step) { return static_cast<Field>(static_cast<int>(field) + step); };
  switch (move) {
    case Move::Next: return field == Field::LessDrafts ? Field::CheckingAcct : beside(1);
    case Move::Previous: return field == Field::CheckingAcct ? field : beside(-1);
    case Move::Top:
      return field > Field::StatementDate ? Field::StatementDate : Field::CheckingAcct;
    case Move::Bottom: return Field::LessDrafts;
    default: return field;
  }
}

void show_figure(int row, Money amount) { show({row, kValueColumn}, edit(kFigurePicture, amount)); }

// Runs the entry screen as a loop over the fields. Each entry method reads its field and turns the
// closing key into a Move; run acts on the Move, and field_after picks the next field. The held
// account in chart_ is what the selections, the book balance and the statement go by.
class Reconciliation {
 public:
  explicit Reconciliation(CommonBlock& block)
      : block_(block),
        console_(block, Console::Sound::Silent),
        company_(read_company_rec(console_)) {}

  void run() {
    set_start_defaults(recon_, company_);
    console_.show_standard_screen();
    // Looked up before the first painting, so that the name and the book balance can be on the
    // screen from the start.
    if (company_.co_checking_acct != 0) {
      block_.call_mode = CallMode::Return;
      choose_account({ChartKey::of(company_.checking_account())});
    }
    paint_recon_screen();

    for (Field field = Field::CheckingAcct;;) {
      const Move move = enter(field);
      if (move == Move::Leave) return;
      // This does not come back: the hand-over ends the loop.
      if (move == Move::Print) print_statement();
      // Only Next out of the last field works out the balance here. A jump with F2 or F10 leaves
      // the earlier one on the screen.
      if (move == Move::Next && field == Field::LessDrafts) compute_recon_balance();
      field = field_after(field, move);
    }
  }

 private:
  Move enter(Field field) {
    switch (field) {
      case Field::CheckingAcct: return enter_account();
      case Field::StatementDate: return enter_date();
      case Field::EndingBalance:
        recon_.rb_field_mark = "";
        return enter_amount(kEndingRow, recon_.rb_ending_bal).move;
      case Field::PlusDeposits:
        return enter_outstanding(ListType::Deposits, kDepositsRow, recon_.rb_plus_deposits);
      case Field::LessDrafts: break;
    }
    return enter_outstanding(ListType::Drafts, kDraftsRow, recon_.rb_less_drafts);
  }

  Move enter_account() {
    console_.show_key_line(kFieldKeys);
    // Kept before the entry overwrites the code, for the comparison below.
    recon_.rb_prev_code = recon_.rb_acct_code;
    const auto [key, move] = map_key_action(accept({kCodeRow, kValueColumn}, recon_.rb_acct_code));
    // F5 has no case in map_key_action and so counts as Next, which lets the look-up below run.
    if (key == Key::F5) block_.call_mode = CallMode::Select;

    // A code that was entered again unchanged needs no look-up. A blank or changed code does, and
    // so does a request for the list.
    const bool settled = block_.call_mode != CallMode::Select && !recon_.rb_acct_code.blank() &&
                         recon_.rb_acct_code == recon_.rb_prev_code;
    if (move == Move::Next && !settled) choose_account(chart_);
    // The code on the screen is always that of the account which the marks and the statement use.
    recon_.rb_acct_code = chart_.chart_code;
    paint_recon_screen();
    return move;
  }

  Move enter_date() {
    recon_.rb_field_mark = "";
    console_.show_key_line(kFieldKeys);
    // The date is shown in eight columns but typed as six digits from column 23. Without the
    // blanks its old first two digits would stay in columns 21 and 22.
    show({kDateRow, kValueColumn}, padded("", 8));
    const Key key = accept({kDateRow, kValueColumn + 2}, recon_.rb_stmt_date);
    show_date();
    return map_key_action(key).move;
  }

  KeyAction enter_amount(int row, SignedMoney<11>& amount) {
    show({row, kValueColumn}, padded("", kFigurePicture.size()));
    const Key key = accept({row, kValueColumn + 1}, amount);
    show_figure(row, amount.value());
    return map_key_action(key);
  }

  // The total is typed, or on F5 made up by marking the items.
  Move enter_outstanding(ListType list, int row, SignedMoney<11>& total) {
    recon_.rb_field_mark = printed_type(trans_type_of(list));
    console_.show_key_line(kAmountKeys);
    const auto [key, move] = enter_amount(row, total);
    if (key != Key::F5) return move;

    block_.call_mode = CallMode::None;
    if (!Selection(console_, block_, company_, recon_, chart_.account(), list).run()) {
      return Move::Leave;
    }
    // The repaint also clears the windows that the selection left. Again then returns to the same
    // field, where the new total can still be changed.
    compute_recon_balance();
    return Move::Again;
  }

  KeyAction map_key_action(Key key) {
    switch (key) {
      case Key::F1:
        // Whichever field it ends, the list of accounts opens when the account is next accepted.
        block_.call_mode = CallMode::Select;
        return {key, Move::Next};
      case Key::F2: return {key, Move::Top};
      case Key::F7: return {key, Move::Print};
      case Key::F10: return {key, Move::Bottom};
      case Key::Up: return {key, Move::Previous};
      case Key::Esc: {
        // A second Esc leaves the program; after another answer the same field is entered again.
        const Key answer = console_.esc_confirm_box();
        return {answer, answer == Key::Esc ? Move::Leave : Move::Again};
      }
      default: return {key, Move::Next};
    }
  }

  // When nothing is chosen the held account stays, and its book balance is read anew.
  void choose_account(ChartRec given) {
    block_.call_class = CallClass::Bank;
    // The code on the screen takes the place of the one in the given record.
    given.chart_code = recon_.rb_acct_code;
    chart_ = lookup_account(console_, block_, company_, given).value_or(chart_);
    recon_.rb_acct_code = chart_.chart_code;
    // Without an account there are no bank totals to read, and the book balance stays as it was.
    if (chart_.account().none()) return;
    book_balance_ =
        read_bank_totals(console_, company_.working_year(), chart_.account()).mstr_stored_bal;
  }

  // An ending balance of 1,000.00 with deposits of 200.00 and drafts of 300.00 gives 900.00.
  // Against a book balance of 850.00 the painted difference is 50.00.
  void compute_recon_balance() {
    balance_ = recon_.statement_balance();
    paint_recon_screen();
  }

  [[noreturn]] void print_statement() {
    // The statement takes the book balance from the block and does not read the books again.
    recon_.rb_balance = book_balance_;
    hand_over(console_, "VRK5930P", block_, chart_, recon_);
  }

  void paint_recon_screen() {
    console_.refresh_work_area();
    draw_window({4, 2, 18, 64, kWindowColour, "[ RECONCILIATION INFORMATION ]"});
    for (const Label& label : kLabels) show(label.at, label.text);
    show({kCodeRow, kValueColumn}, recon_.rb_acct_code);
    show({6, 5}, chart_.chart_name, Style::Normal);
    show_date();
    show_figure(kEndingRow, recon_.rb_ending_bal.value());
    show_figure(kDepositsRow, recon_.rb_plus_deposits.value());
    show_figure(kDraftsRow, recon_.rb_less_drafts.value());
    show_figure(15, balance_);
    show_figure(17, book_balance_.value());
    show_figure(19, balance_ - book_balance_.value());
  }

  void show_date() const {
    show({kDateRow, kValueColumn}, edit("99/99/99", recon_.rb_stmt_date.value()));
  }

  CommonBlock& block_;
  // Has to be declared before company_, which is read through it during construction.
  Console console_;
  CompanyRec company_;
  ChartRec chart_;  // the bank account; 00000 while none is held
  ReconBlock recon_;
  PackedMoney<6> book_balance_;  // as of the last look-up
  Money balance_;                // as of the last selection or the last pass through Less Drafts
};

}  // namespace
}  // namespace vorkel::reconcile

int main() { vorkel::run_program<vorkel::reconcile::Reconciliation>(); }
