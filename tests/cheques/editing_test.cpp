/*
 * Drives the screens that edit one cheque of a run and checks what reaches the books. A test opens
 * the first cheque from the list, moves through memo, amount, purpose account and detail lines,
 * and leaves with Esc or F9. Printing from the list then shows through recorded() what the cheque
 * kept, while the template file shows what F9 stored for later runs.
 */
#include "cheques/cheque_books.h"

namespace vorkel::cheques {
namespace {

using enum Key;
using testing::ElementsAre;
using testing::IsEmpty;

class ChequeEditing : public ChequeBooks {
 protected:
  // Ends with the cursor in the memo, where the key sequences of the tests begin: one Enter leads
  // to the amount, a second to the purpose account, and F4 from there to the detail lines. A
  // failed ASSERT leaves only this helper, not the test that called it.
  static void open_cheque(Station& station) {
    open_list(station);
    station.press(Enter);
    ASSERT_TRUE(station.cursor_at(15, 10));
  }

  // The message is checked before Enter is sent, because without a message that Enter would go to
  // the field under the cursor.
  static void dismiss(Station& station, const std::string& message) {
    ASSERT_TRUE(station.shows_error(message));
    station.press(Enter);
  }
};

TEST_F(ChequeEditing, DetailLinesAreRecordedSavedAndCapturedAgain) {
  Station station(books, 'A');
  open_cheque(station);
  EXPECT_TRUE(station.shows(11, 3, "Name: [Alder Feeds "));
  EXPECT_TRUE(station.shows(11, 60, "[       $250.00]"));
  station.keys({"January", Enter, "300.5", Enter, F4});
  station.keys({"5100", Enter, Enter, "-12.5", Enter, "100", Enter});
  station.keys({Enter, Enter, Enter, Enter});
  station.keys({"5200", Enter, Enter, Enter, "200.5", Enter});
  // The quantity column has no place for a sign: -12.5 shows as 12.50 but is recorded below as
  // -12.50. Row 20 is empty again, ready for another line.
  EXPECT_TRUE(station.shows(
      11, 5, "[5100  ]  [      ]  [Feed              ]  [    12.50]  [      100.00]"));
  EXPECT_TRUE(station.shows(
      20, 5, "[      ]  [      ]  [                  ]  [ 00000.00]  [         .00]"));
  station.press(F9);
  dismiss(station, "CHECK TEMPLATE SAVED");
  EXPECT_TRUE(station.cursor_at(16, 56));
  station.keys({Esc, Esc});
  ASSERT_TRUE(station.shows(5, 55, "$300.50"));
  print_all(station);
  EXPECT_EQ(books.last_printout().line_with("MEMO"), "MEMO: January");

  station.choose('A');
  open_list(station);
  print_all(station);
  // A record reads number, account, enterprise, description, quantity, amount. A split cheque has
  // a head with account 0 and the total, and its lines follow the heads as 101/01, 101/02. No
  // description was typed, so each line takes one from its account, in the 18 characters of the
  // column. Cheque 102 was not edited at all: its lines come from the template that F9 saved.
  EXPECT_THAT(recorded(), ElementsAre("101 0 0 [] 0.00 300.50", "102 0 0 [] 0.00 300.50",
                                      "101/01 5100 0 [Feed] -12.50 100.00",
                                      "101/02 5200 0 [Fuel and oil for t] 0.00 200.50",
                                      "102/01 5100 0 [Feed] -12.50 100.00",
                                      "102/02 5200 0 [Fuel and oil for t] 0.00 200.50"));
  // Two cheques of 300.50 from a balance of 1,000.00 leave 399.00.
  expect_bank(399_m, 102);
}

TEST_F(ChequeEditing, APurposeReplacesDeletedLinesAndTheWholeTemplate) {
  set_template(1, {line_of(5100, 10_m), line_of(5100, 20_m)});
  Station station(books, 'A');
  open_cheque(station);
  // Each line takes two F6, one to ask and one to confirm, so four remove both. Three Esc lead
  // back to the list, where F7 refuses a cheque that has neither lines nor a purpose.
  station.keys({Enter, Enter, F4, F6, F6, F6, F6, Esc, Esc, Esc, F7});
  dismiss(station, "NO PURPOSE ACCT DEFINED");
  station.keys({Enter, Enter, "45", Enter, "5200", Enter, "Diesel", Enter, "15", F9});
  dismiss(station, "CHECK TEMPLATE SAVED");
  print_all(station);

  EXPECT_THAT(recorded(), ElementsAre("101 5200 0 [Diesel] 15.00 45.00"));
  const std::vector<TemplateRec> saved = books.all(template_file());
  ASSERT_EQ(saved.size(), 1);
  // The template had two records and must now have one. Comparing its bytes also catches remains
  // of the old lines in fields that the test does not name.
  CheckLine expected = line_of(5200, 45_m, "Diesel");
  expected.line_quantity = stored(15_m);
  EXPECT_EQ(bytes_of(saved[0].tmpl_detail), bytes_of(expected));
}

TEST_F(ChequeEditing, ACodeThatWasNotLookedUpGivesWayToTheEarlierOne) {
  set_template(1, {line_of(5100, 80_m, "Hay")});
  Station station(books, 'A');
  open_cheque(station);
  station.keys({Enter, "90", Enter, "NONE", Enter});
  ASSERT_TRUE(station.shows("[ ACCOUNTS ]"));
  station.press(Esc);
  EXPECT_TRUE(station.cursor_at(20, 56));
  EXPECT_TRUE(station.shows(16, 55, "[5100  ]"));
  // F10 moves on without looking 5200 up, so the code does not become a line and row 11 stays
  // empty.
  station.keys({Up, F4, "5200", F10});
  EXPECT_TRUE(station.cursor_at(20, 62));
  EXPECT_TRUE(station.shows(11, 5, "[      ]"));
  station.keys({Esc, "X", Up, F9});
  EXPECT_TRUE(station.shows_error("NO PURPOSE ACCT DEFINED"));
  EXPECT_TRUE(station.shows(16, 55, "[5100  ]"));
  station.press(Enter);
  print_all(station);
  EXPECT_THAT(recorded(), ElementsAre("101 5100 0 [Hay] 0.00 90.00"));
  // The refused F9 left the template at 80.00, while the 90.00 typed went to this cheque alone.
  EXPECT_EQ(books.all(template_file()).at(0).tmpl_detail.line_amount.value(), 80_m);
}

TEST_F(ChequeEditing, F9OnAChangedCodeSavesOnlyWithTheAccountThatIsChosen) {
  // The same keys are tried in the purpose account of a cheque with one line and in the first
  // detail line of a split one. The second case needs two Esc to get back to the list, and its
  // cheque is 102 because the first case used 101.
  const struct {
    std::vector<CheckLine> lines;
    Station::Keys to_code, to_list;
    std::string record;
  } kCases[] = {{{line_of(5100, 80_m)}, {Enter, Enter}, {}, "101 5200 0 [] 0.00 80.00"},
                {{line_of(5100, 80_m), line_of(5100, 1_m)},
                 {Enter, Enter, F4},
                 {Esc, Esc},
                 "102/01 5200 0 [Fuel and oil for t] 0.00 80.00"}};
  for (const auto& [lines, to_code, to_list, record] : kCases) {
    set_template(1, lines);
    Station station(books, 'A');
    open_cheque(station);
    station.keys(to_code);
    station.keys({"NONE", F9});
    ASSERT_TRUE(station.shows("[ ACCOUNTS ]"));
    station.press(Esc);
    ASSERT_TRUE(station.no_longer_shows("[ ACCOUNTS ]"));
    station.keys({"5200", F9});
    dismiss(station, "CHECK TEMPLATE SAVED");
    station.keys(to_list);
    print_all(station);
    EXPECT_THAT(recorded(), testing::Contains(record));
    EXPECT_EQ(books.all(template_file()).at(0).tmpl_detail.line_account, 5200000);
  }
}

TEST_F(ChequeEditing, EscKeepsTheLinesButNotTheRestAndFaultyChequesDoNotPrint) {
  Station station(books, 'A');
  open_cheque(station);
  const Station::Keys kToDetail = {Enter, Enter, Enter, F4};
  const Station::Keys kLeaveAndPrint = {Esc, Esc, Esc, F7};
  // Esc gives up the 7 typed as the cheque amount, so the list shows $250.00 again, but the detail
  // line begun with an amount of 7 stays and makes F7 refuse for want of an account.
  station.keys({Enter, "7", Enter, F4, F10, "7"});
  station.keys(kLeaveAndPrint);
  dismiss(station, "NOT ACCT NO DEFINED");
  EXPECT_TRUE(station.shows(5, 55, "$250.00"));

  station.keys(kToDetail);
  // The line now has its account, but its 7.00 does not match the 250.00 of the cheque.
  station.keys({"5100", Enter});
  station.keys(kLeaveAndPrint);
  dismiss(station, "CHK DETAIL NOT = CHK AMT");

  station.keys(kToDetail);
  // F9 pressed in the cheque's own fields returns to the list and keeps what was typed, so the 0
  // survives where Esc would have dropped it.
  station.keys({F6, F6, Esc, Up, "0", F9, Enter, F7});
  dismiss(station, "NO CHECK AMOUNT DEFINED");
  EXPECT_EQ(books.printout_count(), 0);

  station.keys({Enter, Enter, "9", F9, Enter});
  print_all(station);
  EXPECT_THAT(recorded(), ElementsAre("101 5530 0 [EXAMINATION FEES] 0.00 9.00"));
}

TEST_F(ChequeEditing, TheAmountLeadsIntoBegunDetailAndRow25StaysAsTheWindowLeftIt) {
  set_template(1, {line_of(5100, 80_m)});
  Station station(books, 'A');
  open_cheque(station);
  // Up goes from the purpose account to the amount. Enter there leads into the first detail line,
  // at row 11, instead of back to the purpose account, because detail has been begun.
  station.keys({Enter, Enter, F4, "5200", Enter, Esc, Up, Enter});
  ASSERT_TRUE(station.cursor_at(11, 6));
  station.press(Esc);
  ASSERT_TRUE(station.cursor_at(15, 10));
  EXPECT_TRUE(station.shows(25, 73, "ESC=RET"));
  station.keys({Enter, Enter, F6});
  ASSERT_TRUE(station.shows("PRESS F-6 TO CONFIRM"));
  station.press(Esc);
  ASSERT_TRUE(station.cursor_at(15, 10));
  EXPECT_TRUE(station.shows(25, 1, padded("", 80)));
  EXPECT_TRUE(station.shows(11, 3, "Name: [Alder Feeds "));
}

// A zero amount, no lines and a chosen purpose free a split template: the next cheque comes at the
// automatic amount, and an amount typed back without a look-up leaves the template free.
TEST_F(ChequeEditing, FreeingASplitTemplateBringsBackTheAutomaticAmount) {
  set_template(1, {line_of(5100, 100_m), line_of(5200, 150_m)});
  // The automatic amount of 40.00 differs from the template's 100 + 150 = 250.00, so the list
  // shows which of the two it used.
  books.put(vendor_file(), {auto_payee(1, "Alder Feeds", 40_m)});
  Station station(books, 'A');
  open_cheque(station);
  station.keys({Enter, "0", Enter, F4, F6, F6, F6, F6, Esc, F5});
  ASSERT_TRUE(station.shows("[ ACCOUNTS ]"));
  station.keys({"5100", Enter, F9});
  dismiss(station, "CHECK TEMPLATE SAVED");
  station.keys({Esc, Esc});
  ASSERT_TRUE(station.shows_menu());

  station.choose('A');
  open_list(station);
  ASSERT_TRUE(station.shows(5, 56, "$40.00"));
  station.keys({Enter, Enter, "45", Enter, F9});
  dismiss(station, "NO PURPOSE ACCT DEFINED");
  print_all(station);
  // The account comes from the freed template, the description is the one that automatic cheques
  // bear.
  EXPECT_THAT(recorded(), ElementsAre("101 5100 0 [EXAMINATION FEES] 0.00 45.00"));
  const std::vector<TemplateRec> saved = books.all(template_file());
  ASSERT_EQ(saved.size(), 1);
  EXPECT_EQ(saved[0].tmpl_detail.line_account, 5100000);
  EXPECT_EQ(saved[0].tmpl_detail.line_amount.value(), 0_m);
}

TEST_F(ChequeEditing, AnAmountTooLargeForATemplateIsNotCut) {
  Station station(books, 'A');
  open_cheque(station);
  station.keys({Enter, "123456789", Enter, "5100", Enter, F9});
  dismiss(station, "AMOUNT TOO LARGE");
  // With its commas the amount would need 15 places and the column has 14, so the commas are
  // dropped and no digit is.
  EXPECT_TRUE(station.shows(5, 48, " $123456789.00"));
  EXPECT_THAT(books.all(template_file()), IsEmpty());
}

TEST_F(ChequeEditing, ATemplateIsSavedWholeOrNotAtAll) {
  // Deleting the line of 0.01 leaves 20 + 30, which equals the 50 typed. The save goes from three
  // records to two, so a half-done one would show as a mixture of old and new.
  set_template(1, {line_of(5100, 0.01_m), line_of(5200, 20_m), line_of(5100, 30_m)});
  Station::Keys keys = kToList;
  keys.insert(keys.end(), {Enter, Enter, "50", Enter, F4, F6, F6, F9, Enter, Esc, Esc, Esc, Esc});
  expect_all_or_nothing(books, 'A', keys, Fault::Kill);
}

}  // namespace
}  // namespace vorkel::cheques
