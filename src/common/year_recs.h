// The records of the files that each fiscal year has of its own.
#pragma once

#include <array>
#include <string_view>

#include "common/calendar.h"
#include "common/master_recs.h"

namespace vorkel {

// "DP", "CK" or "NC".
constexpr std::string_view printed_type(TransType type) {
  switch (type) {
    case TransType::Deposit: return "DP";
    case TransType::Cheque: return "CK";
    case TransType::NonCash: return "NC";
    default: return "  ";
  }
}

// What lists and reports call a transaction that is marked void.
inline constexpr std::string_view kVoidedTransaction = "VOIDED TRANSACTION";

struct TransKey {
  Packed<2> trans_period;
  Packed<5> trans_cash_acct;  // the bank account; 0 in a non-cash transaction
  TransType trans_type = TransType::None;
  Packed<4> trans_number;

  AccountKey cash_account() const { return AccountKey::from_number(trans_cash_acct.value()); }
  bool operator==(const TransKey& other) const { return bytes_of(*this) == bytes_of(other); }
};

// A deposit, a cheque or a non-cash transaction.
struct TransRec : TransKey {
  Packed<4> trans_payee;  // last seven digits of the payee number
  Packed<4> trans_date;   // MMDDYY
  Text<30> trans_name;
  PackedMoney<6> trans_amount;
  // A single distribution stands here; with account 0 the distribution is in the line file.
  Packed<5> trans_dist_acct;
  Packed<2> trans_enterprise;
  Text<18> trans_purpose;
  Flag<'V'> trans_void;
  PackedMoney<5> trans_quantity;
  Text<13> unused;

  using Key = TransKey;
  static constexpr KeyField kByTypeAndNumber{.offset = 7, .length = 5, .duplicates = true};
  static constexpr KeyField kByPayee{.offset = 12, .length = 4, .duplicates = true};
  static constexpr KeyField kAlternateKeys[] = {kByTypeAndNumber, kByPayee};

  const TransKey& key() const { return *this; }
  Date date() const { return Date::from_mmddyy(trans_date.value()); }
  AccountKey dist_account() const { return AccountKey::from_number(trans_dist_acct.value()); }

  // The header of a year-end adjustment, and no other, has zero bytes from the quantity on.
  void mark_as_adjustment() {
    std::ranges::fill(area_of(trans_quantity), '\0');
    std::ranges::fill(area_of(unused), '\0');
  }
  bool adjustment() const {
    return trans_type == TransType::NonCash && trans_period == kPeriods && unused.view()[0] == '\0';
  }
};
static_assert(sizeof(TransRec) == 100);

// A transaction's lines come in series of up to ten consecutive numbers. The value is the first.
enum class LineSeries { Split = 1, TakeFrom = 10, ApplyTo = 20 };
inline constexpr int kLinesInSeries = 10;

struct TransTblKey {
  TransKey tbl_trans_key;
  Digits<2> tbl_line;

  // The key of a series' line, counted from 0.
  static TransTblKey of(const TransKey& transaction, LineSeries series, int index) {
    return {transaction, static_cast<int>(series) + index};
  }
};

// One line of a transaction's distribution.
struct TransTblRec : TransTblKey {
  Packed<5> tbl_account;
  Packed<2> tbl_enterprise;
  Text<18> tbl_purpose;
  PackedMoney<4> tbl_quantity;
  PackedMoney<5> tbl_amount;  // a take-from line is stored negated
  Packed<4> unused_1;
  Text<13> unused_2;

  using Key = TransTblKey;

  AccountKey account() const { return AccountKey::from_number(tbl_account.value()); }
};
static_assert(sizeof(TransTblRec) == 65);

struct MstrKey {
  Packed<2> mstr_enterprise;
  Packed<3> mstr_account;
  Packed<2> mstr_sub;

  static MstrKey of(int enterprise, AccountKey key) { return {enterprise, key.account, key.sub}; }
  AccountKey account() const { return {mstr_account.value(), mstr_sub.value()}; }
};

struct MstrPeriod {
  PackedMoney<6> mstr_budget;    // of this period alone
  PackedMoney<6> mstr_balance;   // cumulative
  PackedMoney<6> mstr_quantity;  // cumulative
};

// The year's totals of one account, for one enterprise or for the whole business.
struct AcctMstrRec : MstrKey {
  std::array<MstrPeriod, 1 + kPeriods> mstr_period;  // 0 is the opening
  // Of a bank account, under the whole business: its book balance and its last cheque.
  PackedMoney<6> mstr_stored_bal;
  Packed<4> mstr_last_check;
  std::array<Packed<4>, 2> unused_bank_fields;
  Packed<6> unused_1;
  Packed<4> unused_2;

  using Key = MstrKey;

  Money budget(int period) const { return mstr_period[period].mstr_budget.value(); }
  Money balance(int period) const { return mstr_period[period].mstr_balance.value(); }
  Quantity quantity(int period) const { return mstr_period[period].mstr_quantity.value(); }
};
static_assert(sizeof(AcctMstrRec) == 269);

struct VentKey {
  Packed<3> vent_payee;  // last five digits of the payee number
  Packed<3> vent_account;
  Packed<2> vent_sub;

  static VentKey of(int payee, AccountKey key) { return {payee, key.account, key.sub}; }
  AccountKey account() const { return {vent_account.value(), vent_sub.value()}; }
};

// The year's cumulative payments to one payee on one account.
struct VentMstrRec : VentKey {
  std::array<PackedMoney<6>, 1 + kPeriods> vent_slot;  // 0 is the opening

  using Key = VentKey;
};
static_assert(sizeof(VentMstrRec) == 86);

}  // namespace vorkel
