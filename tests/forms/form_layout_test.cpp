/*
 * Checks single lines of the form that info_return lays out from a company record, a payee record
 * and an amount. Each test sets the fields its rule depends on and leaves the rest at their
 * defaults, so zero numbers and 0.00 turn up in the expected text.
 */
#include "forms/form_layout.h"

#include "support/books.h"

namespace vorkel::forms {
namespace {

// Lines count from 1, so number must be at least 1.
std::string line(const FormLines& form, int number) {
  return std::string(trim_right(form[number - 1].text()));
}

TEST(FormLayout, AnAmountKeepsItsSignAndIsNeverCut) {
  // The field has ten places: -999999.99 just fits, while -1000000.00 would need eleven and turns
  // into asterisks instead of losing a digit.
  const std::pair<Money, std::string> kCases[] = {
      {0_m, "      0.00"},          {1234.50_m, "   1234.50"},    {-0.05_m, "     -0.05"},
      {9999999.99_m, "9999999.99"}, {-999999.99_m, "-999999.99"}, {10000600_m, "**********"},
      {-1000000_m, "**********"}};
  for (const auto& [amount, text] : kCases) {
    EXPECT_EQ(line(info_return({}, {}, amount), 8), columns({{50, text}}));
  }
}

TEST(FormLayout, APayerWhoIsAPersonHasAPersonalNumber) {
  CompanyRec company;
  company.co_payer_id = 12345678;
  // The number is first padded to nine digits, 012345678, then split after two digits for a firm
  // or as 3-2-4 for a person.
  EXPECT_EQ(line(info_return(company, {}, 0_m), 6), "01-2345678            00-0000000");

  CompanyRec by_option = company;
  by_option.co_format_option = FormatOption::PersonalPayerId;
  CompanyRec by_code = company;
  std::ranges::copy(std::string_view("PR"), area_of(by_code.co_id_form_code).begin());
  for (const CompanyRec& person : {by_option, by_code}) {
    EXPECT_EQ(line(info_return(person, {}, 0_m), 6), "012-34-5678           00-0000000");
  }
}

TEST(FormLayout, OnlyThePayersCityLineIsCut) {
  CompanyRec company;
  company.co_city = "Saint Mary of Plains";
  company.co_state = "KS";
  company.co_zip = 678011234;
  VendorRec payee;
  payee.vend_city = "North Fort Pier";
  payee.vend_state = "ME";
  payee.vend_zip = 40010002;
  const FormLines form = info_return(company, payee, 0_m);
  // Whole, this line would have 36 characters; it ends at 30. The payee's line below has 31 and
  // stays whole.
  EXPECT_EQ(line(form, 3), "Saint Mary of Plains, KS  6780");
  EXPECT_EQ(line(form, 13), "North Fort Pier, ME  04001-0002");
}

TEST(FormLayout, AnyoneButAFirmIsNamedGivenNameFirst) {
  // The surname takes the first 15 places, so one of 15 letters runs straight into the given name.
  // Without a given name the separating blank is still printed.
  const std::tuple<char, std::string, std::string> kCases[] = {
      {'C', "Van Dyke       Mary Ann", "Van Dyke       Mary Ann"},
      {'P', "Van Dyke       Mary Ann", "Mary Ann Van Dyke"},
      {' ', "Van Dyke       Mary Ann", "Mary Ann Van Dyke"},
      {'P', "Van Dyke", " Van Dyke"},
      {'P', "FeatherstonhallChristina-Maria", "Christina-Maria Featherstonhall"}};
  for (const auto& [type, name, printed] : kCases) {
    VendorRec payee;
    payee.vend_name = name;
    payee.vend_name_type = static_cast<VendNameType>(type);
    EXPECT_EQ(line(info_return({}, payee, 0_m), 8), columns({{1, printed}, {56, "0.00"}}));
  }
}

}  // namespace
}  // namespace vorkel::forms
