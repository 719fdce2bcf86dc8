/*
 * Follows a run from the opening screen to the books: which payees get a cheque, for what amount,
 * under which number and from which bank account. The opening screen settles the bank, the first
 * number and whether examiners are loaded. The list then shows the cheques, which can be paged
 * through and dropped, and printing records them. Most tests set up payees, templates or earlier
 * cheques first, because the station reads them when it builds the list.
 */
#include "cheques/cheque_books.h"

namespace vorkel::cheques {
namespace {

using enum Key;
using testing::ElementsAre;
using ChequeWriting = ChequeBooks;

// Screen attribute of a row that the list points out, either before a deletion or because its
// number is taken.
constexpr int kMarked = 0x1E;

// The two totals differ in the tests so that the amount paid tells which month was used. The
// number 12345678 has eight digits, which shows that the leading zero is kept in 012-34-5678.
ExaminerRec examiner(int number, std::string_view surname, Money current, Money prior) {
  ExaminerRec rec{{number}, surname, "MARY ANN", "1 ELM ST", "AMES", "IA", 500101234};
  rec.exam_id_number = 12345678;
  rec.exam_curr_total = stored(current);
  rec.exam_prior_total = stored(prior);
  return rec;
}

TEST_F(ChequeWriting, PaysTemplatesAutomaticAmountsAndExaminers) {
  CheckLine hay = line_of(5100, 80_m, "Hay");
  hay.line_enterprise = 2;
  hay.line_quantity = stored(4.5_m);
  set_template(1, {hay});
  // The template outweighs the automatic amount: Birch Oil is paid 80.00 - 5.25 = 74.75 and not
  // 1.00.
  set_template(3, {hay, line_of(5200, -5.25_m, "Rebate")});
  // Has the number that examiner 43 gets as a payee, 9900000 + 43, but is not marked for automatic
  // cheques. The run may update its amount, yet must keep its name and pay it nothing.
  VendorRec stopped = auto_payee(9900043, "Kept as it is", 1_m);
  stopped.vend_auto_flag = false;
  books.put(vendor_file(),
            {auto_payee(2, "Nothing due", 0_m), auto_payee(3, "Birch Oil", 1_m), stopped});
  books.put(examiner_file(), {examiner(42, "SMITH", 10_m, 1234.56_m), examiner(43, "X", 7_m, 8_m)});

  Station station(books, 'A');
  EXPECT_TRUE(station.shows(5, 7, "Acct Code: [CHK   ] Checking"));
  EXPECT_TRUE(station.shows(6, 7, "Check No.: [0000101]         Balance:       1,000.00"));
  station.keys({"500", F10});
  EXPECT_TRUE(station.shows(11, 25, "USE CURRENT OR PRIOR MONTH TOTALS?  (C or P)"));
  // The last answer counts: examiner 42 is paid the prior total of 1,234.56, not the current
  // 10.00.
  station.keys({"C", Enter, "?", Enter, "P", Enter});
  EXPECT_TRUE(station.shows(11, 25, "LOAD CHECKS FROM EXISTING TEMPLATES? (Y or N)"));
  station.keys({"Y", Enter});
  EXPECT_TRUE(station.shows(7, 18, columns({{1, "MARY ANN SMITH"}, {36, "$1,234.56"}})));
  print_all(station);

  EXPECT_THAT(recorded(),
              ElementsAre("500 5100 2 [Hay] 4.50 80.00", "501 0 0 [] 0.00 74.75",
                          "502 5530 0 [EXAMINATION FEES] 0.00 1234.56",
                          "501/01 5100 2 [Hay] 4.50 80.00", "501/02 5200 0 [Rebate] 0.00 -5.25"));
  // 1,000.00 less 80.00, 74.75 and 1,234.56 gives -389.31, so the balance may go below zero.
  expect_bank(-389.31_m, 502);
  const TransRec last = books.all(trans_file(26)).back();
  EXPECT_TRUE((last.key() == TransKey{1, 1050000, TransType::Cheque, 502}));
  EXPECT_EQ(last.trans_payee, 9900042);
  // Dates are stored as a number in the order month, day, year: 01/20/26 is 012026, which reads as
  // 12026.
  EXPECT_EQ(last.trans_date, 12026);
  EXPECT_EQ(last.trans_name, "MARY ANN SMITH");

  const std::vector<VendorRec> payees = books.all(vendor_file());
  ASSERT_EQ(payees.size(), 5);
  EXPECT_EQ(payees[3].vend_id_text, "SOC SEC: 012-34-5678");
  EXPECT_TRUE(payees[3].vend_form_code);
  EXPECT_EQ(payees[4].vend_name, "Kept as it is");
  EXPECT_EQ(payees[4].vend_auto_amount.value(), 8_m);
  EXPECT_EQ(payees[4].vend_sync_date, 12026);

  const Printout printout = books.last_printout();
  // Each of the three cheques has a page and a stub, so index 3 is the stub of the second, 501.
  ASSERT_EQ(printout.pages.size(), 6);
  EXPECT_THAT(printout.pages[3],
              ElementsAre("", columns({{6, "CHECK 0000501  01/20/26  Birch Oil"}, {73, "74.75"}}),
                          "", testing::HasSubstr("ACCOUNT"),
                          columns({{6, "05100-000     2   Hay"}, {56, "4.50"}, {73, "80.00"}}),
                          columns({{6, "05200-000         Rebate"}, {73, "-5.25"}})));
}

TEST_F(ChequeWriting, TheBankCodeShownIsTheAccountUsed) {
  Station station(books, 'A');
  station.press(F1);
  ASSERT_TRUE(station.shows_error("NO HELP ON THIS SCREEN."));
  station.keys({Enter, Enter, "SAV", Enter});
  ASSERT_TRUE(station.shows("[ ACCOUNTS ]"));
  station.press(Enter);
  EXPECT_TRUE(station.shows(6, 19, "0000001]         Balance:            .00"));
  // Neither CHK is chosen: Esc follows the first, and the second is left without a look-up as the
  // list opens. SAV therefore stays the account, and the 250.00 comes from it and not from CHK.
  station.keys({Up, "CHK", Enter, Esc});
  EXPECT_TRUE(station.cursor_at(6, 19));
  station.keys({Up, "CHK"});
  open_list(station);
  station.press(Enter);
  EXPECT_TRUE(station.shows(5, 19, "SAV   ]"));
  station.keys({Esc, Esc});
  ASSERT_TRUE(station.shows(5, 18, "Alder Feeds"));
  print_all(station);
  EXPECT_EQ(books.totals({1060}).mstr_stored_bal.value(), -250_m);
  expect_bank(1000_m, 100);
}

TEST_F(ChequeWriting, WarnsOfALateMonthAndOfANumberUsedInAnEarlierOne) {
  // Number 101 lies in period 1, which is then posted. The run meets it as used in an earlier
  // month, which is a warning and no refusal, and records its own 101 in period 2.
  books.add({.number = 101, .items = {{{5100}, 1_m}}});
  books.set_last_posted(1);
  Station station(books, 'A', {{"VORKEL_DATE", "2026-03-01"}});
  ASSERT_TRUE(station.shows(25, 2, "**** WARNING!! PERFORM FINAL TXN PRINT  ****."));
  station.press(Enter);
  ASSERT_TRUE(station.shows_error("CHECK # USED- PRIOR MTH"));
  station.press(Enter);
  open_list(station);
  print_all(station);
  EXPECT_EQ(books.all(trans_file(26)).at(1).trans_period, 2);
}

TEST_F(ChequeWriting, RefusesAYearThatAwaitsItsClose) {
  // With period 12 posted there is no period left to record in until the year is closed, so the
  // run does not start.
  books.set_last_posted(12);
  Station station(books, 'A');
  ASSERT_TRUE(station.shows_error("MNTH LAST UPDATED INVALID"));
  station.press(Enter);
  EXPECT_TRUE(station.shows_menu());
}

TEST_F(ChequeWriting, AMissingExaminerFileIsFatal) {
  Station station(books, 'A', {{"VORKEL_EXAMINERS", "elsewhere.DAT"}});
  station.keys({F10, "C", Enter});
  // The message gives the file's usual name, not the path it was looked for under.
  ASSERT_TRUE(station.shows_file_error("KTW0300D.DAT", 30));
  station.press(Enter);
  EXPECT_EQ(station.exit_status(), 1);
}

TEST_F(ChequeWriting, TheListPagesAndDeletes) {
  add_payees_up_to(30);
  Station station(books, 'A');
  open_list(station);
  station.keys({PageDown, "Q"});
  // A page has 15 rows, so the second begins with Payee 16. The 30 payees fill two pages, and the
  // one after them is empty.
  EXPECT_TRUE(station.shows(5, 18, "Payee 16 "));
  station.keys({PageDown, PageDown, Enter, F1});
  EXPECT_TRUE(station.shows_error("NO HELP ON THIS SCREEN"));
  EXPECT_TRUE(station.shows(5, 18, "NO AUTO CHECKS REMAINING                $.00"));
  // F6 followed by Enter deletes nothing. Only Payee 3 at row 7 gets the second F6, and Payee 4
  // moves up into its row.
  station.keys({Enter, F6, F6, Down, F6, Enter, Down, F6});
  EXPECT_TRUE(station.shows(25, 2, "PRESS F-6 TO CONFIRM DELETE LINE SHOWN."));
  EXPECT_TRUE(station.attribute_at(7, 61, kMarked));
  station.press(F6);
  EXPECT_TRUE(station.shows(7, 18, "Payee 4 "));
  print_all(station);
  expect_bank(289_m, 129);  // 250.00, and 2 to 30 without the 3
}

// The list goes by the last seven digits of the payee numbers, and the forms by the whole numbers.
TEST_F(ChequeWriting, ADroppedChequeLeavesItsFormToTheNext) {
  books.put(vendor_file(), {auto_payee(3, "Birch Oil", 3_m), auto_payee(10'000'002, "Cedar", 2_m)});
  Station station(books, 'A');
  station.type("5001");
  open_list(station);
  // Deletes Alder Feeds, which had 5001. The list puts Cedar first, as 10000002 ends in 0000002,
  // but Birch Oil's whole number 3 is lower, so 5001 passes to Birch Oil.
  station.keys({F6, F6});
  EXPECT_TRUE(station.shows(5, 18, columns({{1, "Cedar"}, {40, "$2.00 0005002"}})));
  EXPECT_TRUE(station.shows(6, 18, columns({{1, "Birch Oil"}, {40, "$3.00 0005001"}})));
  print_all(station);
  EXPECT_THAT(recorded(), ElementsAre("5001 5530 0 [EXAMINATION FEES] 0.00 3.00",
                                      "5002 5530 0 [EXAMINATION FEES] 0.00 2.00"));
  EXPECT_THAT(books.last_printout().line_with("CHECK 0005002"), testing::HasSubstr("Cedar"));
}

TEST_F(ChequeWriting, DeletingTheLastChequeEndsTheRun) {
  Station station(books, 'A');
  open_list(station);
  station.keys({F6, F6});
  ASSERT_TRUE(station.shows_error("AUTO CHECK NOT FOUND"));
  station.press(Enter);
  EXPECT_TRUE(station.shows_menu());
}

TEST_F(ChequeWriting, AUsedNumberIsMarkedAndNothingIsPrinted) {
  add_payees_up_to(20);
  // Twenty cheques from 101 would reach 120, so 118 falls to Payee 18. That one is on the second
  // page, which F7 has to bring up itself: 16, 17 and 18 stand on rows 5, 6 and 7.
  books.add({.number = 118, .items = {{{5100}, 1_m}}});
  Station station(books, 'A');
  open_list(station);
  station.press(F7);
  ASSERT_TRUE(station.shows_error("CHECK # ALREADY USED"));
  station.press(Enter);
  EXPECT_TRUE(station.shows(7, 18, "Payee 18 "));
  EXPECT_TRUE(station.attribute_at(7, 18, kMarked));

  // With three cheques fewer the run ends before that number. Another station takes one of the
  // others while the question is open.
  station.keys({F6, F6, F6, F6, F6, F6, F7});
  ASSERT_TRUE(station.shows(9, 26, "PROMPT AFTER EVERY CHECK?"));
  books.add({.number = 102, .items = {{{5100}, 1_m}}});
  // The numbers are checked again after the answer, or the 102 just taken would be used twice. It
  // is the second cheque, on row 6.
  station.press(Enter);
  ASSERT_TRUE(station.shows_error("CHECK # ALREADY USED"));
  EXPECT_TRUE(station.attribute_at(6, 18, kMarked));
  EXPECT_EQ(books.printout_count(), 0);
  expect_bank(1000_m, 100);
}

}  // namespace
}  // namespace vorkel::cheques
