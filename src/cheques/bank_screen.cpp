/*
 * Asks for the bank account and first cheque number in two fields, with `run` passing control
 * between them. `look_up` fills the shared `bank_` with the account, its balance and a proposed
 * number, and warns if that number is in use. Leaving at the bottom hands `bank_` to the caller.
 */
#include "cheques/bank_screen.h"

#include "common/data_files.h"

namespace vorkel::cheques {
namespace {

class BankScreen {
 public:
  explicit BankScreen(Desk& desk) : desk_(desk) {}

  std::optional<BankAccount> run() {
    show_bank_window(bank_);
    // With a checking account set up for the company, the operator starts at its proposed number;
    // otherwise the account must be entered first.
    bool on_number = desk_.company.co_checking_acct != 0;
    if (on_number) look_up(CallMode::Return, {ChartKey::of(desk_.company.checking_account())});
    for (;;) {
      const Move move = on_number ? enter_number() : enter_account();
      if (move == Move::Bottom) return bank_;
      if (move == Move::Leave) return std::nullopt;
      // Next leads from the account to the number; any other move that gets here leads to the
      // account, as does Next from the number.
      if (move != Move::Stay) on_number = !on_number && move == Move::Next;
    }
  }

 private:
  Move enter_account() {
    KeySlots keys = kBankKeys;
    keys[3] = key_label::kSearch;
    desk_.console.show_key_line(keys);
    const auto [code, key] = desk_.accept_code({5, 19}, bank_.code);
    const Move move = desk_.move_for(key);
    // An unchanged code is not looked up again, which would replace a number the operator had
    // typed with the proposed one.
    const bool wanted = key == Key::F5 || desk_.list_wanted() || code != bank_.code || code.blank();
    if (move == Move::Next && wanted) look_up(CallMode::Select, {{}, code});
    return move;
  }

  Move enter_number() {
    desk_.show_home_keys();
    return desk_.move_for(accept({6, 19}, bank_.check_number));
  }

  // When nothing is chosen the earlier account stays, and its next number is proposed again.
  void look_up(CallMode mode, const ChartRec& given) {
    desk_.block.call_class = CallClass::Bank;
    desk_.block.call_mode = mode;
    if (const std::optional<ChartRec> chosen = desk_.look_up(given)) {
      bank_ = {chosen->account(), chosen->chart_code, chosen->chart_name};
    }
    const AcctMstrRec totals =
        read_bank_totals(desk_.console, desk_.company.working_year(), bank_.key);
    bank_.balance = totals.mstr_stored_bal.value();
    // The sign of the stored number is ignored: 1204 and -1204 both propose 1205.
    bank_.check_number = std::abs(totals.mstr_last_check.value()) + 1;
    test_check_number();
    show_bank_window(bank_);
  }

  // Only a warning: the operator may keep the number.
  void test_check_number() {
    const std::optional<TransRec> used = first_cheque_numbered(bank_.check_number.value());
    // The same number on a cheque of another bank account is no clash.
    if (!used || used->cash_account() != bank_.key) return;
    const bool this_month = used->trans_period == desk_.company.working_period();
    desk_.error_box(this_month ? fault::kNumberUsed : "CHECK # USED- PRIOR MTH");
  }

  std::optional<TransRec> first_cheque_numbered(int number) {
    DataFile transactions(desk_.console, trans_file(desk_.company.working_year()));
    const Step step(desk_.console, {transactions.input()});
    return transactions.read_by(TransRec::kByTypeAndNumber,
                                {{.trans_type = TransType::Cheque, .trans_number = number}});
  }

  Desk& desk_;
  BankAccount bank_;
};

}  // namespace

std::optional<BankAccount> choose_bank_account(Desk& desk) { return BankScreen(desk).run(); }

}  // namespace vorkel::cheques
