/*
 * Turns a company and a payee record into the 22 print lines of one form. Each record is first
 * reduced to a block of texts cut to fixed widths, and `lay_out` then puts both blocks and the
 * amount at their places. The alignment form takes the same path with sample texts, so it shows
 * where real data will fall.
 */
#include "forms/form_layout.h"

#include <string>

#include "common/picture.h"

namespace vorkel::forms {
namespace {

constexpr std::string_view kPersonalId = "999-99-9999";
constexpr std::string_view kBusinessId = "99-9999999";

// The widths are those of the boxes on the stationery.
struct PayerBlock {
  Text<33> name;
  Text<30> street;
  Text<30> city;  // a long city pushes the end of the ZIP code out
  Text<16> id;
};

struct RecipientBlock {
  Text<33> name;
  Text<30> address;
  Text<31> city;
  Text<11> id;
};

std::string city_line(std::string_view city, std::string_view state, int zip) {
  // With a two-letter state, all but the city takes 16 columns, so a city of up to 14 characters
  // fits the payer's 30 and one of 15 the recipient's 31.
  return std::string(up_to_double_blank(city)) + ", " + std::string(state) + "  " +
         edit("99999-9999", zip);
}

PayerBlock prepare_payer_block(const CompanyRec& company) {
  // Either condition is enough. The choice moves only the hyphens: 123456789 becomes 123-45-6789
  // or 12-3456789.
  const bool personal = company.co_format_option == FormatOption::PersonalPayerId ||
                        bytes_of(company.co_id_form_code) == "PR";
  return {.name = company.co_name,
          .street = company.co_street,
          .city = city_line(company.co_city, company.co_state, company.co_zip.value()),
          .id = edit(personal ? kPersonalId : kBusinessId, company.co_payer_id.value())};
}

RecipientBlock build_recipient_block(const VendorRec& payee) {
  return {.name = payee.full_name(),
          .address = payee.vend_address_1,
          .city = city_line(payee.vend_city, payee.vend_state, payee.vend_zip.value()),
          .id = edit(payee.person() ? kPersonalId : kBusinessId, payee.vend_id_number.value())};
}

FormLines lay_out(const PayerBlock& payer, const RecipientBlock& recipient, Money amount) {
  FormLines form;
  // Line numbers count from 1 as on the form. Lines not named here stay blank but must still be
  // printed, since they move the paper on to the next form.
  const auto line = [&](int number) -> Line& { return form[number - 1]; };
  line(1).put(1, payer.name);
  line(2).put(1, payer.street);
  line(3).put(1, payer.city);
  line(6).put(1, payer.id).put(23, recipient.id);
  // Without its sign, a payee's net refund would be reported as income.
  line(8).put(1, recipient.name).put(50, edit("------9.99", amount));
  line(11).put(1, recipient.address);
  line(13).put(1, recipient.city);
  return form;
}

}  // namespace

FormLines info_return(const CompanyRec& company, const VendorRec& payee, Money payee_year_total) {
  return lay_out(prepare_payer_block(company), build_recipient_block(payee), payee_year_total);
}

FormLines alignment_form() {
  // The empty recipient leaves its places blank, while the zero amount still prints as 0.00 in its
  // box.
  return lay_out({"JOHN", "DOE", "ANYTOWN, US  12345-6789", "12-3456789"}, {}, Money());
}

}  // namespace vorkel::forms
