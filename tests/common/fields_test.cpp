/*
 * Pins down how values are laid out in the records and how they are read, edited and refused.
 * Numbers and amounts follow different rules when they do not fit: a number loses its leading
 * digits, an amount is refused and the field keeps its old value. The last tests cover the
 * calendar of the company record and the position of fields within records.
 */
#include "common/picture.h"
#include "support/books.h"

namespace vorkel {
namespace {

using namespace std::string_literals;

// The bytes must not be longer than the field, since the copy goes by their length. If they are
// shorter, the rest of the field keeps its initial value.
template <class Field>
Field from_bytes(std::string_view bytes) {
  Field field;
  std::ranges::copy(bytes, area_of(field).begin());
  return field;
}

TEST(Fields, AreStoredInTheirEncodings) {
  EXPECT_EQ(bytes_of(Packed<2>()), "\0\x0C"s);
  EXPECT_EQ(bytes_of(Packed<4>(41587)), "\0\x41\x58\x7C"s);
  EXPECT_EQ(bytes_of(PackedMoney<3>(stored(-1.25_m))), "\0\x12\x5D"s);
  EXPECT_EQ(bytes_of(SignedMoney<3>()), "00{");
  EXPECT_EQ(bytes_of(SignedMoney<3>(stored(-.01_m))), "00J");
  EXPECT_EQ(bytes_of(SignedMoney<3>(stored(1.29_m))), "12I");
  EXPECT_EQ(bytes_of(Binary2(87)), "\0\x57"s);
  EXPECT_EQ(from_bytes<SignedMoney<3>>("12}").value(), -1.2_m);
  EXPECT_EQ(from_bytes<Packed<2>>("\x12\x3F").value(), 123);
}

TEST(Fields, ThatAreMalformedReadAsZero) {
  // In the last value the half byte A stands where a packed digit belongs, so the valid sign C at
  // its end does not save it.
  for (const std::string& bytes : {"   "s, "\0\0\0"s, "\xFF\xFF\xFF"s, "\x1A\x11\x1C"s}) {
    EXPECT_EQ(from_bytes<Digits<3>>(bytes).value(), 0);
    EXPECT_EQ(from_bytes<SignedMoney<3>>(bytes).value(), 0_m);
    EXPECT_EQ(from_bytes<Packed<3>>(bytes).value(), 0);
  }
}

TEST(Fields, CutNumbersButRefuseMoney) {
  EXPECT_EQ(Packed<3>(9'912'345).value(), 12345);
  EXPECT_EQ(Digits<2>(100).view(), "00");
  // Three packed bytes hold five digits, so 999.99 is the largest amount. Adding 0.01 fails and
  // leaves the field unchanged, which is why callers have to look at the result.
  PackedMoney<3> amount = stored(999.99_m);
  EXPECT_FALSE(amount.add(.01_m));
  EXPECT_FALSE(amount.set(-1000_m));
  EXPECT_EQ(amount.value(), 999.99_m);
  // These digits have no place for a sign, so a negative amount is refused and not stored without
  // its minus.
  EXPECT_FALSE(DigitsMoney<5>().set(-1_m));
}

TEST(Money, ParsesOnlyWhatIsAnAmount) {
  EXPECT_EQ(Money::parse("-1234.5"), Money::from_cents(-123450));
  EXPECT_EQ(Money::parse(".07"), Money::from_cents(7));
  for (const char* text :
       {"", "-", ".", "1.234", "1,234", "1-", "+1", " 1", "1.2.", "9999999999999999"}) {
    EXPECT_EQ(Money::parse(text), std::nullopt) << text;
  }
}

TEST(Picture, EditsAmountsAndNeverShowsASmallerOne) {
  // When an amount does not fit, its commas go first, and if the digits still do not fit, stars
  // fill the picture. Without decimals the cents are cut, not rounded: -1999.99 shows -1,999 and
  // -.99 shows 0 with no minus. A picture ending in .-- is blank for zero only.
  const std::tuple<const char*, Money, const char*> kCases[] = {
      {"---,---,---.99", 0_m, "           .00"},
      {"---,---,---.99", -.5_m, "          -.50"},
      {"---,---,---.99", -123.45_m, "       -123.45"},
      {"---,---,---.99", -12345678.9_m, "-12,345,678.90"},
      {"---,---,---.99", 123456789_m, "  123456789.00"},
      {"---,---,---.99", -123456789012_m, "**************"},
      {"---,---,---.--", 0_m, "              "},
      {"---,---,---.--", .05_m, "           .05"},
      {"---,---,--9", -1999.99_m, "     -1,999"},
      {"---,---,--9", -.99_m, "          0"},
      {"$$$,$$$,$$$.99", 1234.56_m, "     $1,234.56"},
      {"$$$,$$$,$$$.99", 123456789_m, " $123456789.00"},
      {"ZZ,ZZZ.99", -12345.67_m, "12,345.67"},
      {"-99999.99", -1.5_m, "-00001.50"},
      {"-----,--9.99", 1234567.89_m, " 1234,567.89"},
  };
  for (const auto& [picture, amount, text] : kCases) EXPECT_EQ(edit(picture, amount), text);
  // Whole numbers are cut to the picture: 7000012 keeps its last six digits, 000012, and the
  // leading zeros become blanks.
  EXPECT_EQ(edit("ZZZZZ9", 7'000'012), "    12");
  EXPECT_EQ(edit("999-99-9999", 1234567), "001-23-4567");
}

TEST(Company, TurnsPeriodsIntoMonthsAndYearsOverTheCentury) {
  CompanyRec company;
  // The working year is 99 + 1, which wraps to 0. With a year that ends in June a period lies six
  // months before its calendar month: period 1 is July, and 7 + 6 = 13 wraps to January.
  company.co_year = 99;
  company.co_fye_month = 6;
  EXPECT_EQ(company.working_year(), 0);
  EXPECT_EQ(company.working_period(), 1);
  for (const auto& [period, month] : {std::pair{1, 7}, {6, 12}, {7, 1}, {12, 6}}) {
    EXPECT_EQ(company.calendar_month(period), month);
    EXPECT_EQ(company.fiscal_period(month), period);
  }
  EXPECT_EQ(company.default_report_year(), 99);
  company.co_year_end_flag = YearEndFlag::Yes;
  EXPECT_EQ(company.default_report_year(), 0);
}

// Other programs keep these files too, so a field that moved would go unnoticed by ours.
TEST(Records, HaveTheirFieldsAtTheAgreedOffsets) {
  // Both arguments have to be references, because the distance is taken between addresses within
  // one record and a copied field would lie elsewhere.
  const auto offset = [](const auto& rec, const auto& field) {
    return bytes_of(field).data() - bytes_of(rec).data();
  };
  const CommonBlock block;
  EXPECT_EQ(bytes_of(block), "  000" + std::string(36, ' ') + "000000000" + std::string(10, '\0'));
  const VendorRec payee;
  EXPECT_EQ(offset(payee, payee.vend_form_code), 129);
  EXPECT_EQ(offset(payee, payee.vend_id_text), 140);
  const ExaminerRec examiner;
  EXPECT_EQ(offset(examiner, examiner.exam_curr_total), 106);
  EXPECT_EQ(offset(examiner, examiner.exam_prior_total), 148);
  const TransRec trans;
  EXPECT_EQ(offset(trans, trans.trans_amount), 50);
  EXPECT_EQ(offset(trans, trans.trans_void), 81);
  const TransTblRec line;
  EXPECT_EQ(offset(line, line.tbl_amount), 43);
  const AcctMstrRec totals;
  EXPECT_EQ(offset(totals, totals.mstr_period[1].mstr_balance), 31);
  EXPECT_EQ(offset(totals, totals.mstr_last_check), 247);
}

}  // namespace
}  // namespace vorkel
