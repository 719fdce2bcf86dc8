/*
 * Turns the payees marked for automatic cheques into numbered cheques. `capture_auto_checks` reads
 * the vendors and, if asked, their templates, and passes each payee to `capture_cheque`, which
 * settles the amount and the purpose and refuses what could not be paid.
 */
#include "cheques/capture.h"

#include <string>

#include "cheques/templates.h"
#include "common/data_files.h"
#include "common/picture.h"

namespace vorkel::cheques {
namespace {

// A zip of 454020000 is edited as " 45402-0000". Without a city the line stays empty, even if
// there is a state or zip.
std::string city_line(const VendorRec& payee) {
  if (payee.vend_city.blank()) return "";
  std::string line = std::string(up_to_double_blank(payee.vend_city)) + ", ";
  if (!payee.vend_state.blank()) line += payee.vend_state.view();
  if (payee.vend_zip != 0) line += edit(" 99999-9999", payee.vend_zip.value());
  return line;
}

// Everything but the amount.
CheckWorkRec made_out_to(const VendorRec& payee, const RunTerms& terms) {
  const BankAccount& bank = terms.bank;
  TransRec image{{terms.period, bank.key.number(), TransType::Cheque, bank.check_number.value()}};
  image.trans_payee = payee.vend_number.value();
  image.trans_date = terms.date.mmddyy();
  image.trans_dist_acct = terms.default_purpose.number();
  return {.image = image,
          .check = {.check_number = bank.check_number,
                    .check_bank_code = bank.code,
                    .check_payee = payee.full_name(),
                    .check_address_1 = payee.vend_address_1,
                    .check_address_2 = payee.vend_address_2,
                    .check_address_3 = city_line(payee),
                    .check_id_text = payee.vend_id_text,
                    .check_form_code = payee.vend_form_code,
                    .check_description = "EXAMINATION FEES"}};
}

// A template of one line gives a cheque without detail lines.
void take_purpose_from(const CheckLine& line, CheckWorkRec& work) {
  work.image.trans_dist_acct = line.line_account.value();
  work.image.trans_enterprise = line.line_enterprise.value();
  work.check.check_purpose_code = line.line_acct_code;
  work.check.check_ent_code = line.line_ent_code;
  work.check.check_description = line.line_description;
  (void)work.check.check_quantity.set(line.line_quantity.value().abs());  // the wider field
}

}  // namespace

// The template must not have more lines than the cheque's table, since they are copied without a
// check.
std::optional<Cheque> capture_cheque(const RunTerms& terms, const VendorRec& payee,
                                     const std::vector<CheckLine>& template_lines) {
  Cheque cheque{made_out_to(payee, terms)};
  std::ranges::copy(template_lines, cheque.lines.begin());
  const Money total = lines_total(cheque.lines);
  // Lines that add up to zero give way to the payee's automatic amount. With lines of 50 and -50
  // and an automatic 75, the cheque is for 75, its lines still total 0, and `balanced` refuses it
  // below.
  const Money amount = total.zero() ? payee.vend_auto_amount.value() : total;
  if (!amount.positive() || !cheque.work.check.check_amount.set(amount)) return std::nullopt;

  // A single line without an amount still gives its purpose, to which the payee's automatic amount
  // is then charged. The line is cleared so that the cheque counts as having none.
  if (template_lines.size() == 1) {
    take_purpose_from(template_lines[0], cheque.work);
    cheque.lines[0] = CheckLine();
  }
  cheque.close_up_lines();
  // Must follow the steps above, as the transaction is made from the final amount, purpose and
  // lines.
  cheque.work.image = cheque.transaction();

  const bool payable = !cheque.work.check.check_payee.blank() && !terms.bank.key.none() &&
                       cheque.distributed() && cheque.balanced();
  return payable ? std::optional(cheque) : std::nullopt;
}

// `terms` is a copy, so counting up its cheque number leaves the caller's first number alone.
std::vector<Cheque> capture_auto_checks(FileAlerts& alerts, RunTerms terms, bool from_templates) {
  DataFile vendors(alerts, vendor_file());
  DataFile templates(alerts, template_file());
  const Step step(alerts, {vendors.input(), templates.input()});

  std::vector<Cheque> cheques;
  while (const auto payee = vendors.read_next()) {
    if (!payee->vend_auto_flag) continue;
    std::vector<CheckLine> lines;
    if (from_templates) lines = read_template(templates, payee->vend_number.value());
    if (const std::optional<Cheque> cheque = capture_cheque(terms, *payee, lines)) {
      cheques.push_back(*cheque);
      // A refused payee uses no number: if the second of three is refused and the first number is
      // 500, the others get 500 and 501.
      terms.bank.check_number = terms.bank.check_number.value() + 1;
    }
  }
  return cheques;
}

}  // namespace vorkel::cheques
