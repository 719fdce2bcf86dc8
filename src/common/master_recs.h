// The records of the files that stay from year to year. A record of an indexed file begins with its
// prime key, which is its base class `Key`.
#pragma once

#include <array>
#include <string>

#include "common/accounts.h"
#include "common/fields.h"
#include "platform/record_file.h"

namespace vorkel {

using platform::KeyField;

struct ChartKey {
  Digits<5> chart_account;
  Digits<3> chart_sub;

  static ChartKey of(AccountKey key) { return {key.account, key.sub}; }
  AccountKey account() const { return {chart_account.value(), chart_sub.value()}; }
};

// An account of the chart of accounts.
struct ChartRec : ChartKey {
  Text<6> chart_code;  // what the operator types
  Text<30> chart_name;
  Text<4> chart_unit;
  Flag<'Y'> chart_spread_flag;  // an item without an enterprise is spread over all by their shares
  ChartType chart_type = ChartType::None;
  Text<35> unused;

  using Key = ChartKey;
  static constexpr KeyField kByCode{.offset = 8, .length = 6};
  static constexpr KeyField kAlternateKeys[] = {kByCode};
};
static_assert(sizeof(ChartRec) == 85);

// In the account totals, the enterprise numbers beside the real ones, 1 to 30.
inline constexpr int kNoEnterprise = 0;
inline constexpr int kWholeBusiness = 999;
// Shares are in hundredths of a percent.
inline constexpr int kFullShare = 10000;

struct EnterpriseRec {
  Text<6> ent_code;
  Text<30> ent_name;
  Packed<2> ent_number;  // 0 in an unused entry
  Packed<3> ent_share;
  Packed<3> unused;

  // Stands in for an enterprise where none is chosen.
  static EnterpriseRec whole_business() { return {"", "TOTAL BUSINESS", kWholeBusiness}; }
};
using EnterpriseTbl = std::array<EnterpriseRec, 30>;
static_assert(sizeof(EnterpriseTbl) == 1320);

enum class VendNameType : char { Company = 'C', Person = 'P' };

struct VendorKey {
  Digits<9> vend_number;
};

// A payee.
struct VendorRec : VendorKey {
  Text<30> vend_name;  // of a person: 15 characters of surname, then the given name
  VendNameType vend_name_type = VendNameType::Company;
  Text<25> vend_address_1;
  Text<25> vend_address_2;
  Text<15> vend_city;
  Text<2> vend_state;
  Packed<5> vend_zip;
  Packed<5> vend_id_number;
  PackedMoney<6> vend_exam_amount_1;  // both taken over from the examiner file
  PackedMoney<6> vend_exam_amount_2;
  Flag<'C'> vend_form_code;  // the payee receives a 1099 form
  Packed<4> vend_sync_date;  // MMDDYY
  PackedMoney<5> vend_auto_amount;
  Flag<'Y'> vend_auto_flag;  // the payee gets an automatic cheque
  Text<25> vend_id_text;
  Text<175> unused;

  using Key = VendorKey;
  static constexpr KeyField kByName{.offset = 9, .length = 5, .duplicates = true};
  static constexpr KeyField kAlternateKeys[] = {kByName};

  // A payee who is not marked as a firm is a person.
  bool person() const { return vend_name_type != VendNameType::Company; }
  Text<15> surname() const { return vend_name.view(); }
  Text<15> given_name() const { return vend_name.view().substr(15); }
  // As it stands on a cheque or a form: a person's given name comes first.
  std::string full_name() const {
    if (!person()) return std::string(vend_name);
    return std::string(up_to_double_blank(given_name()))
        .append(" ")
        .append(up_to_double_blank(surname()));
  }
  void set_person(const Text<15>& surname, const Text<15>& given_name) {
    vend_name = std::string(surname.view()).append(given_name.view());
    vend_name_type = VendNameType::Person;
  }
};
static_assert(sizeof(VendorRec) == 340);

// One line of a cheque whose amount is split.
struct CheckLine {
  Text<6> line_acct_code;
  Digits<8> line_account;
  Text<6> line_ent_code;
  Digits<3> line_enterprise;
  Text<18> line_description;
  PackedMoney<4> line_quantity;
  PackedMoney<5> line_amount;

  bool used() const { return !line_amount.value().zero(); }
};
static_assert(sizeof(CheckLine) == 50);

struct TemplateKey {
  Packed<2> tmpl_prefix;
  TransType tmpl_kind = TransType::Cheque;
  Packed<4> tmpl_vendor;  // last seven digits of the payee number
  Digits<2> tmpl_line;    // 1 to 10
};

// One line of a payee's standing cheque.
struct TemplateRec : TemplateKey {
  CheckLine tmpl_detail;
  Packed<4> unused_1;
  Text<14> unused_2;

  using Key = TemplateKey;
};
static_assert(sizeof(TemplateRec) == 77);

struct ExaminerKey {
  Digits<5> exam_number;
};

// An examiner, as a sibling product keeps him or her. Cheque writing pays each as a payee.
struct ExaminerRec : ExaminerKey {
  Text<15> exam_surname;
  Text<10> exam_given_name;
  Text<25> exam_address;
  Text<15> exam_city;
  Text<2> exam_state;
  Packed<5> exam_zip;
  PackedMoney<6> exam_amount_1;
  PackedMoney<6> exam_amount_2;
  Packed<5> exam_id_number;
  Text<12> unused_1;
  PackedMoney<5> exam_curr_total;
  Text<37> unused_2;
  PackedMoney<5> exam_prior_total;
  Text<35> unused_3;

  using Key = ExaminerKey;
  static constexpr KeyField kBySurname{.offset = 5, .length = 5, .duplicates = true};
  static constexpr KeyField kAlternateKeys[] = {kBySurname};

  int payee_number() const { return 9'900'000 + exam_number.value(); }
};
static_assert(sizeof(ExaminerRec) == 188);

// A ready-made chart of accounts, in ascending order; the slots after its last account are empty.
struct DcSlot {
  Text<30> dc_name;
  Packed<3> dc_account;
};
using DefaultChartRec = std::array<DcSlot, 150>;
static_assert(sizeof(DefaultChartRec) == 4950);

// Laid by installation for programs outside this system.
struct BalanceSheetRec {
  struct BsLine {
    Text<30> bs_line_text;
    PackedMoney<6> bs_line_amount_1;
    PackedMoney<6> bs_line_amount_2;
  };
  std::array<BsLine, 99> bs_line;
  Packed<4> bs_number_1;
  Packed<4> bs_number_2;
};
static_assert(sizeof(BalanceSheetRec) == 4166);

}  // namespace vorkel
