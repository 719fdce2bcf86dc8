/*
 * Runs the printing of a whole list and compares three things that have to agree: the bytes sent
 * to the printer, the cheques recorded and the bank's balance with its last number. F7 on the list
 * asks whether to prompt after every cheque, then asks for paper if the form is a printed one, and
 * then each cheque is printed and recorded in turn. The tests break in at these points with voids,
 * signals, failing printers, other stations and faults, and check that no cheque is on paper only
 * or in the books only.
 */
#include <signal.h>

#include "cheques/cheque_books.h"
#include "support/pipe_printer.h"

namespace vorkel::cheques {
namespace {

using namespace std::string_literals;
using enum Key;
using testing::ElementsAre;
using testing::IsEmpty;

class ChequePrintRun : public ChequeBooks {
 protected:
  // Forms 1 and 2 are printed. With 3, cheques are recorded without a printer and without the
  // request to load paper.
  void use_form(char form) {
    books.change_company([&](CompanyRec& company) { company.co_check_form = CheckForm{form}; });
  }

  // Leaves the first cheque printed but not yet confirmed. The last two Enter answer the question
  // about prompts and the request to load paper.
  static void print_first_to_confirm(Station& station) {
    open_list(station);
    station.keys({F7, "y", Enter, Enter});
    ASSERT_TRUE(station.shows(9, 25, "CHECK CONFIRMATION: PRESS KEY"));
  }
};

TEST_F(ChequePrintRun, PrintsTheChequeByteForByteAfterAnAlignment) {
  VendorRec payee = auto_payee(1, "Alder Feeds", 1250.05_m);
  payee.vend_address_1 = "1 Elm St";
  payee.vend_city = "Ames";
  payee.vend_state = "IA";
  books.put(vendor_file(), {payee});
  use_form('2');
  Station station(books, 'A');
  open_list(station);
  // Esc at the question about prompts does not leave the run: the request to load paper follows,
  // as it does after Enter.
  station.keys({F7, Esc});
  ASSERT_TRUE(station.shows(25, 1, "F4=STUP LOAD CHECK INTO PRINTER. PRESS ENTER TO CONTINUE."));
  EXPECT_TRUE(station.shows(25, 72, "Esc=ABT"));
  station.keys({F4, Enter});
  ASSERT_TRUE(station.shows_menu());

  // The s suffix is needed because these strings contain zero bytes, at which a plain literal
  // would be cut. A string in over returns to the start of the same line, one in line feeds to the
  // next.
  const std::string set_up = "\r\033C\x11\0"s, over = "\r\x12\0\0\0"s;
  const std::string line = "\r\n\x12\0\0\0"s, condensed = "\r\n\x0F\0\0\0"s;
  // F4 prints the alignment marks on the first line, and the cheque then starts with its own
  // set-up. The amount in words takes 51 characters with its two leading asterisks, and 33 more
  // fill the line to 84.
  EXPECT_EQ(books.last_printout().bytes,
            set_up + over + columns({{1, ":"}, {57, "."}}) + set_up + line + line + line + line +
                columns({{38, "01/20/26"}}) + line + line + columns({{49, "1,250.05"}}) +
                condensed + "**ONE THOUSAND TWO HUNDRED FIFTY AND 05/100 DOLLARS" +
                std::string(33, '*') + condensed + line + "     Alder Feeds" + line +
                "     1 Elm St" + line + "     Ames, IA" + line + line +
                "MEMO: " + std::string(22, '_') + over + "\r\f\0  "s);
}

TEST_F(ChequePrintRun, AVoidUsesOnlyTheNumberAndEscStopsAfterRecording) {
  add_payees_up_to(4);
  set_template(1, {line_of(5100, 10_m), line_of(5200, 20_m)});
  Station station(books, 'A');
  print_first_to_confirm(station);
  // Two F6 in a row void cheque 101, and its payee gets no other in this run: 102 goes to Payee 2.
  station.keys({F1, Enter, F6, F6});
  EXPECT_TRUE(station.shows(9, 25, "VOID CHECK #0000101 "));
  EXPECT_TRUE(station.shows(10, 25, "LOAD NEW CHECK, PRESS ENTER"));
  // A single F6 followed by Enter voids nothing, so 102 stands. Esc at the next confirmation still
  // records 103 and stops before Payee 4.
  station.keys({Enter, F6, Enter, Esc});
  ASSERT_TRUE(station.shows_menu());

  EXPECT_THAT(recorded(),
              ElementsAre("101V 0 0 [] 0.00 0.00", "102 5530 0 [EXAMINATION FEES] 0.00 2.00",
                          "103 5530 0 [EXAMINATION FEES] 0.00 3.00"));
  // Only 2.00 and 3.00 leave the bank, but the last number is 103, since the void used up 101.
  expect_bank(995_m, 103);
  EXPECT_EQ(books.last_printout().line_with("Payee 4"), "");
  const TransRec voided = books.all(trans_file(26)).at(0);
  // Counted from byte 12, 8 bytes and 30 spaces lead to offset 50, where the amount is a packed
  // zero. Its 6 bytes and 25 spaces lead to offset 81, which holds the V.
  EXPECT_EQ(bytes_of(voided).substr(12), "\0\0\0\x0C\0\x12\x02\x6C"s + padded("", 30) +
                                             "\0\0\0\0\0\x0C"s + padded("", 25) + "V\0\0\0\0\x0C"s +
                                             padded("", 13));
}

TEST_F(ChequePrintRun, AnEndingAtAConfirmationCountsAsEsc) {
  add_payees_up_to(2);
  const std::pair<std::function<void(Station&)>, int> kEndings[] = {
      {[](Station& station) { station.type("\x03"); }, SIGINT},
      {[](Station& station) { station.send_signal(SIGTERM); }, SIGTERM},
      {[](Station& station) { station.hang_up(); }, SIGHUP}};
  int runs = 0;
  // Every run pays the first payee 250.00 and is ended at the confirmation, by which time the
  // cheque is on paper and so must be recorded. Three runs take 1,000.00 down to 250.00 and the
  // number to 103.
  for (const auto& [end, signal_number] : kEndings) {
    Station station(books, 'A');
    print_first_to_confirm(station);
    end(station);
    EXPECT_EQ(station.exit_status(), 128 + signal_number);
    EXPECT_EQ(recorded().size(), ++runs);
  }
  expect_bank(250_m, 103);

  // Before the first cheque is printed there is nothing to record, so the same key leaves the bank
  // as it was.
  Station before_the_first(books, 'A');
  open_list(before_the_first);
  before_the_first.keys({F7, Enter});
  ASSERT_TRUE(before_the_first.shows("LOAD CHECK INTO PRINTER"));
  before_the_first.type("\x03");
  EXPECT_EQ(before_the_first.exit_status(), 128 + SIGINT);
  EXPECT_TRUE(before_the_first.terminal_put_back());
  expect_bank(250_m, 103);
}

// The printer hangs once its buffer is full, at some point within a cheque or its stub.
TEST_F(ChequePrintRun, CtrlCStopsARunWithoutPromptsAndEveryChequeSentIsRecorded) {
  add_payees_up_to(300);
  for (const bool hangs : {false, true}) {
    // Each pass has its own copy of the books, because the records are counted against the cheques
    // of that pass alone.
    const Books copy = books;
    PipePrinter printer(copy);
    Station station(copy, 'A', printer.environment());
    open_list(station);
    station.keys(kPrintAll);
    ASSERT_TRUE(
        station.wait_until([&] { return printer.waiting() > (hangs ? 3500 : 0); }, "paper"));
    station.type("\x03");
    ASSERT_TRUE(station.wait_until(
        [&] {
          // Reading keeps the printer going. In the pass that hangs nothing is read, and the run
          // has to end although the printer accepts no more.
          if (!hangs) printer.take();
          return station.ended();
        },
        "the end"));
    EXPECT_EQ(station.exit_status(), 128 + SIGINT);

    // Each cheque begins by setting the page length.
    size_t sent = 0;
    const std::string bytes = printer.take();
    // An alignment sends the same sequence, so this count is right only for a run without one.
    for (size_t at = 0; (at = bytes.find("\033C", at)) != bytes.npos; ++at) ++sent;
    EXPECT_EQ(copy.all(trans_file(26)).size(), sent);
    // Fewer than 300 shows that Ctrl-C ended the run and not the end of the list.
    EXPECT_LT(sent, 300);
    EXPECT_TRUE(bytes.ends_with("\f\0  "s)) << "a form was cut short";
  }
}

TEST_F(ChequePrintRun, AChequeThatWasNotPrintedIsNotRecorded) {
  add_payees_up_to(2);
  for (const char form : {'1', '2'}) {
    use_form(form);
    Station aborting(books, 'A');
    open_list(aborting);
    aborting.keys({F7, Enter, Esc});
    EXPECT_TRUE(aborting.shows_menu());

    // /dev/full can be opened but refuses what is written to it, so the failure comes while the
    // cheque is being printed.
    Station failing(books, 'A', {{"VORKEL_LPT1", "/dev/full"}});
    open_list(failing);
    failing.keys(kPrintAll);
    ASSERT_TRUE(failing.shows("*** PRINTER LPT1 ERROR"));
    failing.press(Enter);
    EXPECT_TRUE(failing.shows_menu());
  }
  EXPECT_THAT(recorded(), IsEmpty());
  expect_bank(1000_m, 100);
}

// Had the run gone on, a printer that recovered would print a cheque that the books never get.
TEST_F(ChequePrintRun, APrinterThatFailsBeforeTheChequeEndsTheRunAtOnce) {
  // The first printer cannot even be opened. The second opens, and fails only when F4 sends the
  // alignment.
  const std::pair<std::string, Station::Keys> kFailures[] = {{"no/such/printer", {F7, Enter}},
                                                             {"/dev/full", {F7, Enter, F4}}};
  for (const auto& [printer, keys] : kFailures) {
    Station station(books, 'A', {{"VORKEL_LPT1", printer}});
    open_list(station);
    station.keys(keys);
    ASSERT_TRUE(station.shows("*** PRINTER LPT1 ERROR"));
    station.press(Enter);
    EXPECT_TRUE(station.shows_menu());
  }
  EXPECT_THAT(recorded(), IsEmpty());
}

TEST_F(ChequePrintRun, AnyOtherFormRecordsWithoutPrinting) {
  use_form('3');
  Station station(books, 'A');
  open_list(station);
  station.keys({F7, Enter});
  ASSERT_TRUE(station.shows_menu());
  expect_bank(750_m, 101);
  EXPECT_EQ(books.printout_count(), 0);
}

TEST_F(ChequePrintRun, MissingBankTotalsAreToldAndTheRunGoesOn) {
  add_payees_up_to(2);
  Station station(books, 'A');
  open_list(station);
  // The totals are replaced by an empty file while the list is open, so the run meets the gap only
  // when it records.
  DataFile totals(books.enter(), acct_mstr(26));
  Step(books.enter(), {totals.output()}).commit();
  station.keys(kPrintAll);
  ASSERT_TRUE(station.shows_error("MASTER FILE REC NOT FOUND"));
  station.keys({Enter, Enter});
  ASSERT_TRUE(station.shows_menu());
  EXPECT_EQ(recorded().size(), 2);
}

TEST_F(ChequePrintRun, PrintsNothingThatTheBooksCouldNotTake) {
  // The change is made after the list was opened, so only a check made at printing time can find
  // it. A cheque of 250.00 would take the first balance to -1,000,000,249.00. That balance is
  // still there in the second pass, so the month is evidently checked before the amount.
  const std::pair<std::function<void()>, std::string> kMeanwhile[] = {
      {[&] { set_bank(-999999999_m, 100); }, "AMOUNT TOO LARGE"},
      {[&] { books.set_last_posted(1); }, "MNTH LAST UPDATED INVALID"}};
  for (const auto& [change, message] : kMeanwhile) {
    Station station(books, 'A');
    open_list(station);
    change();
    station.keys({F7, Enter});
    ASSERT_TRUE(station.shows_error(message));
    station.press(Enter);
    EXPECT_TRUE(station.shows_menu());
  }
  EXPECT_THAT(recorded(), IsEmpty());
  EXPECT_EQ(books.printout_count(), 0);
}

TEST_F(ChequePrintRun, AMonthlyListAtAnotherStationWaitsAndPostsTheWholeRun) {
  books.add_account({5530}, ChartType::Expense, "Fees");
  add_payees_up_to(2);
  Station writing(books, 'A');
  print_first_to_confirm(writing);
  Station posting(books, 'D');
  posting.keys({"F", Enter});
  ASSERT_TRUE(posting.shows("File in use - please wait."));
  // The first Enter confirms cheque 101 and the second 102. Only then does the other station get
  // the file, so its totals hold 250 + 2 = 252.00 and not the first cheque alone.
  writing.keys({Enter, Enter});
  EXPECT_TRUE(writing.shows_menu());
  ASSERT_TRUE(posting.shows_menu());
  EXPECT_EQ(books.totals({5530}).balance(1), 252_m);
  expect_bank(748_m, 102);
}

TEST_F(ChequePrintRun, AChequeOrAVoidIsRecordedWholeOrNotAtAll) {
  use_form('3');
  set_template(1, {line_of(5100, 10_m), line_of(5200, 20_m)});
  Station::Keys keys = kToList;
  // The Enter after a single F6 declines the void, so these keys record a split cheque, whose head
  // and two lines must appear together.
  keys.insert(keys.end(), {F7, "Y", Enter, F6, Enter});
  expect_all_or_nothing(books, 'A', keys, Fault::Kill);
  expect_all_or_nothing(books, 'A', keys, Fault::FullDisk);
  // A second F6 put before the last Enter confirms the void, and the same keys now test that
  // instead.
  keys.insert(keys.end() - 1, F6);
  expect_all_or_nothing(books, 'A', keys, Fault::Kill);
}

}  // namespace
}  // namespace vorkel::cheques
