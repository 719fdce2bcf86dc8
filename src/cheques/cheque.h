// A cheque between its capture and its recording, and what it puts into the books.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/cheque_areas.h"

namespace vorkel::cheques {

// What can be wrong with a cheque.
namespace fault {

inline constexpr std::string_view kNoPayee = "NO CHECK PAYEE";
inline constexpr std::string_view kNoBank = "NO CHECKING ACCT DEFINED";
inline constexpr std::string_view kNoAmount = "NO CHECK AMOUNT DEFINED";
inline constexpr std::string_view kNoPurpose = "NO PURPOSE ACCT DEFINED";
inline constexpr std::string_view kNoLineAccount = "NOT ACCT NO DEFINED";
inline constexpr std::string_view kUnbalanced = "CHK DETAIL NOT = CHK AMT";
inline constexpr std::string_view kNumberUsed = "CHECK # ALREADY USED";

}  // namespace fault

// The account that a run's cheques are drawn on.
struct BankAccount {
  AccountKey key;
  Text<6> code;
  Text<30> name;
  Money balance;
  Digits<7> check_number;
};

Money lines_total(const CheckLineTbl& lines);
// The lines that have an amount, in their order.
std::vector<CheckLine> used_lines(const CheckLineTbl& lines);
inline bool lacks_account(const CheckLine& line) { return line.used() && line.line_account == 0; }

// The image keeps its purpose account and enterprise when detail lines are added, so that they
// count again when the lines are deleted. A cheque that was captured with lines has none to go back
// to.
struct Cheque {
  CheckWorkRec work;
  CheckLineTbl lines;

  int number() const { return work.image.trans_number.value(); }
  // On the paper and in the books alike.
  void set_number(int number) {
    work.check.check_number = number;
    work.image.trans_number = number;
  }

  Money amount() const { return work.check.check_amount.value(); }
  bool has_lines() const { return std::ranges::any_of(lines, &CheckLine::used); }
  bool balanced() const { return !has_lines() || lines_total(lines) == amount(); }
  bool distributed() const { return has_lines() || work.image.trans_dist_acct != 0; }
  // The first reason why it must not be printed.
  std::optional<std::string_view> first_fault() const;

  // Leaves of the lines what the books will keep: those with an amount, without gaps, and with
  // their enterprises by number alone.
  void close_up_lines();

  // The records of the cheque as it now reads: by its lines if it has any, else by its purpose.
  TransRec transaction() const;
  std::vector<TransTblRec> transaction_lines() const;
  // Uses up the cheque's number and pays nothing.
  TransRec voided_transaction() const;
};

}  // namespace vorkel::cheques
