/*
 * Calls capture_cheque() directly, with no station or books, and checks when it yields a cheque,
 * for what amount, and how it writes the city line. An empty result means that no cheque is to be
 * written.
 */
#include "cheques/capture.h"

#include "cheques/cheque_books.h"

namespace vorkel::cheques {
namespace {

const RunTerms kTerms = {.bank = {{1050}}, .default_purpose = {5530}};

TEST(ChequeCapture, AmountsKeepTheirSigns) {
  // Without lines the payee's automatic amount counts; with lines their sum does, so -10.00 and
  // 40.00 pay 30.00. A single zero line falls back to the automatic 25.00, but 10.00 and -10.00
  // pay nothing.
  const struct {
    Money automatic;
    std::vector<CheckLine> lines;
    std::optional<Money> paid;
  } kCases[] = {
      {25_m, {}, 25_m},
      {-25_m, {}, {}},
      {0_m, {}, {}},
      {-25_m, {line_of(5100, 40_m)}, 40_m},
      {25_m, {line_of(5100, 0_m)}, 25_m},
      {25_m, {line_of(5100, -40_m)}, {}},
      {25_m, {line_of(0, 40_m)}, {}},
      {25_m, {line_of(5100, -10_m), line_of(5200, 40_m)}, 30_m},
      {25_m, {line_of(5100, 10_m), line_of(5200, -40_m)}, {}},
      {25_m, {line_of(5100, 10_m), line_of(5200, -10_m)}, {}},
  };
  for (const auto& each : kCases) {
    const auto cheque = capture_cheque(kTerms, auto_payee(1, "A", each.automatic), each.lines);
    EXPECT_EQ(cheque ? std::optional(cheque->amount()) : std::nullopt, each.paid)
        << "case " << &each - kCases;
  }
}

TEST(ChequeCapture, NeedsAPayeeABankAndAPurpose) {
  EXPECT_FALSE(capture_cheque(kTerms, auto_payee(1, "", 5_m), {}));
  EXPECT_FALSE(capture_cheque({.default_purpose = {5530}}, auto_payee(1, "A", 5_m), {}));
  EXPECT_FALSE(capture_cheque({.bank = {{1050}}}, auto_payee(1, "A", 5_m), {}));
}

TEST(ChequeCapture, BuildsTheCityLine) {
  // The ZIP is a nine-digit number, so 21340001 needs its leading zero back: 02134-0001. Zero
  // leaves the ZIP out, and a missing city empties the line.
  const std::tuple<std::string, std::string, int, std::string> kCases[] = {
      {"NEW YORK", "NY", 21340001, "NEW YORK, NY 02134-0001"},
      {"AMES", "IA", 0, "AMES, IA"},
      {"AMES", "", 500100000, "AMES,  50010-0000"},
      {"", "IA", 500100000, ""},
      {"FIFTEEN LETTERS", "IA", 500101234, "FIFTEEN LETTERS, IA 50010-1234"}};
  for (const auto& [city, state, zip, line] : kCases) {
    VendorRec payee = auto_payee(1, "A", 5_m);
    payee.vend_city = city;
    payee.vend_state = state;
    payee.vend_zip = zip;
    EXPECT_EQ(capture_cheque(kTerms, payee, {})->work.check.check_address_3.trimmed(), line);
  }
}

}  // namespace
}  // namespace vorkel::cheques
