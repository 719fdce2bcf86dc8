/*
 * Prints the bank reconciliation through a full run of the program and checks the result, both as
 * lines of text and as the raw bytes for the printer. Items go into the reconcile file first; then
 * print starts a station, sends keys that end the screen with F7, and hands back the last printout
 * once the menu has returned.
 */
#include "reconcile_fixture.h"

namespace vorkel::reconcile {
namespace {

using namespace std::string_literals;
using enum TransType;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class ReconcileStatement : public ReconcileFixture {
 protected:
  // This returns a value, so an ASSERT cannot be used here: if the menu does not come back, the
  // failure is noted and the last printout is returned all the same.
  Printout print(const Station::Keys& keys = {Key::F7}, const Environment& environment = {}) {
    Station station(books, kMenuLetter, environment);
    station.keys(keys);
    EXPECT_TRUE(station.shows_menu());
    return books.last_printout();
  }
};

TEST_F(ReconcileStatement, ListsTheAccountsItemsUnderTheTotalsAsTyped) {
  // The first and last items belong to accounts on either side of the one printed and must not
  // appear. The zero entry NC 5 fits both sections and is listed in both, without an amount.
  books.put(recon_file(),
            {item(Deposit, 1, 9_m, 1, {1040}), item(Deposit, 7, 1234.56_m),
             item(Cheque, 1000101, 0.05_m), item(NonCash, 3, -25_m), item(NonCash, 4, 60_m),
             item(NonCash, 5, 0_m), item(Cheque, 1, 9_m, 1, kSavings)});
  // The typed totals stand although the items come to other sums: 1,000.00 + 200.00 - 350.05 =
  // 849.95, which is .05 less than the 850.00 of the books.
  const Printout printout = print(
      {Key::Enter, "053126", Key::Enter, "1000", Key::Enter, "200", Key::Enter, "350.05", Key::F7});

  // The title's 22 blanks of double width are 44 columns.
  EXPECT_THAT(
      printout.lines(),
      ElementsAre(
          "", columns({{1, "TEST FARM"}, {45, "RECONCILE BANK STATEMENT"}, {121, "PAGE NO.   1"}}),
          columns({{1, "Checking at the Valley Sa"},
                   {46, "FOR BANK STATEMENT DATED  5/31/26"},
                   {116, "PRINTED: 01/20/26"}}),
          std::string(132, '='), "", "",
          "      Ending Balance from Bank Statement                              1,000.00", "",
          "    PLUS Deposits not Shown on Statement   NO          AMOUNT",
          "                                     DP      7        1,234.56",
          "                                     NC      4           60.00",
          "                                     NC      5",
          "                                                   ---------->          200.00", "",
          "      LESS Drafts not Shown on Statement   NO          AMOUNT",
          "                                     CK    101             .05",
          "                                     NC      3          -25.00",
          "                                     NC      5",
          "                                                   ---------->          350.05",
          "                       Statement Balance                                849.95", "",
          "                             VRK Balance                                850.00",
          "                              Difference                                  -.05", "", "",
          "                               -*- END OF REPORT -*-"));
  EXPECT_THAT(printout.underlines(), ElementsAre("43-46 56-61", "43-46 55-62", "68-78", "68-78"));
}

TEST_F(ReconcileStatement, AnEmptySectionHasASingleZeroOnlyWhereTheFileEnds) {
  // Each call prints anew and so sees the marks stored just before it. In the last case the drafts
  // are still empty, but an item of a later account follows in the file, so no zero is printed.
  const auto zero_lines = [&] { return std::ranges::count(print().lines(), columns({{46, "0"}})); };
  EXPECT_EQ(zero_lines(), 0) << "no file";
  books.put(recon_file(), {});
  EXPECT_EQ(zero_lines(), 2) << "an empty file";
  books.put(recon_file(), {item(Deposit, 7, 1_m)});
  EXPECT_EQ(zero_lines(), 1) << "nothing after the deposit";
  books.put(recon_file(), {item(Deposit, 8, 1_m, 1, kSavings)});
  EXPECT_EQ(zero_lines(), 0) << "a later account";
}

TEST_F(ReconcileStatement, SendsEachPrinterItsOwnControlBytes) {
  // Control strings are sent as fields of six bytes filled up with NULs. A string of more than six
  // would make the count wrap round.
  const auto prefix = [](std::string bytes) { return bytes.append(6 - bytes.size(), '\0'); };
  const std::string page_line = columns({{1, "TEST FARM"}, {121, "PAGE NO.   1"}});
  const std::string account_line = columns({{1, "Checking at the Valley Sa"},
                                            {46, "FOR BANK STATEMENT DATED"},
                                            {116, "PRINTED: 01/20/26"}});
  const struct {
    std::string printer, set_up, narrow, normal, title_on, title_off;
    int title_column;
  } kPrinters[] = {{"", prefix("\033CB") + "\r" + prefix("\033P"), prefix("\x0F"), prefix("\x12"),
                    prefix("\x0F\0\x0E"s), prefix("\x14"), 23},
                   {"pcl", prefix("\033E"), prefix("\033&k2S"), prefix("\033&k0S"),
                    prefix("\033(s3B"), prefix("\033(s0B"), 29}};
  for (const auto& p : kPrinters) {
    const std::string bytes = print({Key::F7}, {{"VORKEL_PRINTER", p.printer}}).bytes;
    // The title shares its line with the page number: a carriage return without a line feed goes
    // back to the start, and the title is printed in its own type over the blanks.
    EXPECT_THAT(bytes, StartsWith("\r" + p.set_up + "\r" + p.normal + "\r\n" + p.narrow +
                                  page_line + "\r" + p.normal + "\r" + p.title_on +
                                  columns({{p.title_column, "RECONCILE BANK STATEMENT"}}) + "\r" +
                                  p.title_off + "\r\n" + p.narrow + account_line + "\r\n" +
                                  p.narrow + std::string(132, '=') + "\r\n" + p.normal + "\r\n"));
    EXPECT_THAT(bytes, EndsWith("END OF REPORT -*-\r" + prefix("\f")));
  }
}

TEST_F(ReconcileStatement, EscEndsItAtOnce) {
  // Esc takes effect after the first control field, so neither the rest of the set-up nor a page
  // follows.
  EXPECT_EQ(print({Key::F7, Key::Esc}).bytes, "\r\033CB\0\0\0"s);
}

}  // namespace
}  // namespace vorkel::reconcile
