/*
 * Drives the reconcile screen by keystrokes and checks the lists in which deposits and drafts are
 * marked as outstanding. A test books entries, starts a Station on the same Books, sends keys and
 * looks for rows on the screen. The marks are then read back from the reconcile file, and their
 * sum from the figures that return when a list is closed. Where the books are touched while a list
 * is open, the screen is checked first, so that the keys have taken effect.
 */
#include "reconcile_fixture.h"

namespace vorkel::reconcile {
namespace {

using namespace std::string_literals;
using enum TransType;
using testing::ElementsAre;

// F10 leads to the drafts total and Up from there to the deposits, so neither selection depends on
// the field where the cursor stood before.
const Station::Keys kSelectDeposits = {Key::F10, Key::Up, Key::F5};
const Station::Keys kSelectDrafts = {Key::F10, Key::F5};
const Station::Keys kStartAsOffered = {Key::Enter, Key::F5};

class ReconcileSelection : public ReconcileFixture {
 protected:
  static Entry entry(TransType type, int number, Money amount, int period = 1) {
    return {.type = type, .number = number, .period = period, .items = {{kOther, amount}}};
  }

  // Cheques 101, 102 and so on, of 10.00 each.
  void add_cheques(int count) const {
    std::vector<Entry> cheques;
    for (int n = 1; n <= count; ++n) cheques.push_back(entry(Cheque, 100 + n, 10_m));
    books.add(cheques);
  }

  // A failed ASSERT leaves just this function, and the test that called it goes on. The selection
  // must be one without a stored mark, because otherwise the start window is skipped and the first
  // check fails.
  static void open_list(Station& station, const Station::Keys& select) {
    station.keys(select);
    ASSERT_TRUE(station.shows("[ TRANSACTION START ]"));
    station.keys(kStartAsOffered);
    ASSERT_TRUE(station.shows("[ TRANSACTION CHOICE ]"));
  }

  static testing::AssertionResult close_list(Station& station) {
    station.press(Key::Esc);
    return station.no_longer_shows("[ TRANSACTION");
  }

  std::vector<int> outstanding_numbers() const {
    std::vector<int> numbers;
    for (const ReconRec& rec : books.all(recon_file())) numbers.push_back(rec.recon_number.value());
    return numbers;
  }
};

// The choice window is in the menu's second colour.
testing::AssertionResult line_colour(Station& station, int row, int foreground) {
  // Column 73 is the last of the 60 columns that a line fills from column 14. The background is
  // the high half of the attribute, so the current line reads 0x50 + 14 = 0x5E.
  return station.attribute_at(row, 73, 0x50 + foreground);
}
constexpr int kPlain = 7, kCurrent = 14, kOutstanding = 15;

TEST_F(ReconcileSelection, MarksAcrossPagesAndYearsUntilTheDifferenceIsZero) {
  // Fourteen cheques leave room on the first page for only one line of the transfer that follows.
  add_cheques(14);
  books.add({{.type = Deposit, .number = 7, .name = "Elevator", .items = {{kOther, 1234.56_m}}},
             {.type = Cheque, .number = 9, .bank = kSavings, .items = {{kOther, 1_m}}},
             {.type = NonCash,
              .number = 3,
              .period = 2,
              .items = {{kChecking, -25_m, 0, "To savings"},
                        {kChecking, -5_m, 0, "Fee"},
                        {kSavings, 30_m}}},
             {.type = NonCash,
              .number = 4,
              .period = 3,
              .items = {{kSavings, -60_m}, {kChecking, 60_m, 0, "From savings"}}}});
  books.add({{.number = 1234, .period = 3, .name = "ACME FEED", .items = {{kOther, 125.50_m}}},
             {.number = 1235, .period = 3, .name = "Spoilt", .voided = true}},
            27);

  Station station(books, kMenuLetter);
  // The ending balance is chosen so that the marks bring it to the 850.00 of the books: -304.06 +
  // 1,294.56 of deposits - 140.50 of drafts.
  station.keys({Key::Enter, Key::Enter, "-304.06", Key::Enter, Key::F5});
  ASSERT_TRUE(station.shows(7, 13, "Begining Year: [26]"));
  EXPECT_TRUE(station.shows(8, 14, "Begining Mth: [01]"));
  EXPECT_TRUE(station.shows(9, 8, "Begining Trans. No: [0000000]"));
  station.keys(kStartAsOffered);
  ASSERT_TRUE(station.shows(5, 14, "DP 000007 01/15/26 Elevator                         1,234.56"));
  EXPECT_TRUE(station.shows(6, 14, "NC 000004 03/15/26 From savings                        60.00"));
  EXPECT_TRUE(station.shows(7, 14, std::string(60, ' ')));
  station.keys({Key::Enter, Key::F8});
  EXPECT_TRUE(station.shows(6, 14, "NO"));
  EXPECT_TRUE(station.shows(5, 14, "DO"));
  EXPECT_TRUE(line_colour(station, 5, kCurrent));
  ASSERT_TRUE(close_list(station));
  EXPECT_TRUE(figure(station, 15, "990.50"));

  // The stored transfer is a deposit, so it does not say where the drafts start.
  station.keys({Key::Enter, Key::F5, Key::Enter, "3", Key::F5});
  ASSERT_TRUE(station.shows(5, 14, "CK 001234 03/15/27 ACME FEED                          125.50"));
  EXPECT_TRUE(station.shows(6, 14, "CK 001235 03/15/27 VOIDED TRANSACTION                   0.00"));
  ASSERT_TRUE(close_list(station));

  // These marks give the drafts list a start of its own, so F5 now opens it without the start
  // window. The two deposit marks made before stay in the file.
  books.put(recon_file(), {item(Cheque, 101, 10_m), item(Cheque, 102, 10_m)});
  station.press(Key::F5);
  ASSERT_TRUE(
      station.shows(19, 14, "NC 000003 02/15/26 To savings                         -25.00"));
  EXPECT_TRUE(station.shows(6, 14, "CO 000102"));
  station.keys({Key::F6, Key::PageDown});
  EXPECT_TRUE(station.shows(5, 14, "C  000101"));
  EXPECT_TRUE(line_colour(station, 5, kPlain));
  station.press(Key::PageDown);
  ASSERT_TRUE(station.shows(5, 14, "NC 000003 02/15/26 Fee                                 -5.00"));
  // Enter marks the Fee line and B the next one, cheque 1234. The drafts are then 10.00 for cheque
  // 102, 125.50 and 5.00; if the transfer's first line counted, it would add 25.00 instead of
  // 5.00.
  station.keys({Key::Enter, "B", Key::PageUp, Key::PageUp});
  // Both lines of the transfer show its mark; the one that was marked counts.
  ASSERT_TRUE(station.shows(19, 14, "NO 000003"));
  EXPECT_TRUE(station.shows(5, 14, "CK 000101"));
  ASSERT_TRUE(close_list(station));

  EXPECT_TRUE(figure(station, 11, "1,294.56"));
  EXPECT_TRUE(figure(station, 15, "850.00"));
  EXPECT_TRUE(figure(station, 19, ".00"));
  // The file is in order of type and then number, not of marking: the deposit, the cheques, then
  // the non-cash entries.
  EXPECT_THAT(outstanding_numbers(), ElementsAre(7, 102, 1234, 3, 4));
  EXPECT_EQ(bytes_of(books.all(recon_file()).at(2)),
            "\0\x10\x50\0\x0C"s + "2" + "\0\x01\x23\x4C\0\x31\x52\x7C"s + padded("ACME FEED", 30) +
                "\0\0\0\x12\x55\x0C"s + "0327");

  station.press(Key::F7);
  ASSERT_TRUE(station.shows_menu());
  EXPECT_EQ(books.last_printout().line_with("Difference"),
            columns({{31, "Difference"}, {76, ".00"}}));
}

TEST_F(ReconcileSelection, StartsAtTheEarliestItemThatCountsInTheList) {
  books.change_company([](CompanyRec& company) {
    company.co_year = 99;
    company.co_fye_month = 6;
  });
  // Four months in a row that cross from year 99 to 00. An entry's number is its period, so the
  // number on the list's first line tells the month at which it started.
  const std::pair<int, int> kPlaces[] = {{99, 11}, {99, 12}, {0, 1}, {0, 2}};
  for (const auto& [year, period] : kPlaces) {
    books.add({entry(Deposit, period, 1_m, period), entry(Cheque, period, 1_m, period)}, year);
  }
  books.put(acct_mstr(0), {});
  const auto mark = [](TransType type, int number, Money amount, int period, int year) {
    ReconRec rec = item(type, number, amount, period);
    rec.recon_year = year;
    return rec;
  };
  const std::string asks = "Begining Mth: [07]";
  // The earliest mark is found by year and period, not by its place in the file: cheque 501 comes
  // before 1010 there but lies a month later, so the list starts at period 1. Year 99 comes before
  // 00. A non-cash mark above zero counts for the deposits and one below zero for the drafts. A
  // list without a mark of its kind asks for its start.
  const struct {
    std::vector<ReconRec> stored;
    std::string deposits_start, drafts_start;
  } kCases[] = {
      {{mark(Cheque, 1010, 1_m, 1, 0), mark(Cheque, 501, 1_m, 2, 0)}, asks, "CK 000001"},
      {{mark(Deposit, 5, 1_m, 1, 0), mark(Deposit, 6, 1_m, 12, 99)}, "DP 000012", asks},
      {{mark(Cheque, 5, 1_m, 2, 0), mark(NonCash, 6, 1_m, 11, 99)}, "DP 000011", "CK 000002"},
      {{mark(Cheque, 5, 1_m, 2, 0), mark(NonCash, 6, -1_m, 12, 99)}, asks, "CK 000012"},
      {{mark(NonCash, 6, 1_m, 12, 99)}, "DP 000012", asks}};
  for (const auto& [stored, deposits_start, drafts_start] : kCases) {
    // Marks that are put in the file add to those already there, so each case works on its own
    // copy of the books.
    const Books copy = books;
    copy.put(recon_file(), stored);
    Station station(copy, kMenuLetter);
    for (const auto& [select, start] :
         {std::pair(kSelectDeposits, deposits_start), {kSelectDrafts, drafts_start}}) {
      station.keys(select);
      ASSERT_TRUE(station.shows(start == asks ? 8 : 5, 14, start));
      if (start == asks) station.press(Key::Enter);
      ASSERT_TRUE(close_list(station));
    }
  }
}

TEST_F(ReconcileSelection, OffersTheLastPostedMonthInItsOwnYearJustAfterAClose) {
  books.change_company([](CompanyRec& company) { company.co_last_month = 12; });
  books.add(entry(Cheque, 7, 1_m, 12), 25);
  Station station(books, kMenuLetter);
  station.keys({Key::F10, "77", Key::F5});
  ASSERT_TRUE(station.shows(7, 13, "Begining Year: [25]"));
  station.press(Key::Enter);
  ASSERT_TRUE(close_list(station));
  EXPECT_TRUE(figure(station, 15, "-77.00"));
  open_list(station, {Key::F5});
  EXPECT_TRUE(station.shows(5, 14, "CK 000007 12/15/25"));
}

TEST_F(ReconcileSelection, AMarkBelongsOnlyToTheItemOfItsOwnYearAndPeriod) {
  // A mark is filed under bank, type and number without the year, so one mark at a time is
  // possible for number 7 although three cheques bear it.
  books.add({entry(Cheque, 7, 10_m), entry(Cheque, 7, 20_m, 2)});
  books.add(entry(Cheque, 7, 40_m), 27);
  books.put(recon_file(), {item(Cheque, 7, 10_m)});
  Station station(books, kMenuLetter);
  station.keys(kSelectDrafts);
  ASSERT_TRUE(station.shows(5, 14, "CO 000007 01/15/26"));
  station.press(Key::Enter);  // its own mark again is no error
  for (const int row : {6, 7}) {
    station.press(Key::Enter);
    ASSERT_TRUE(station.shows_error("NUMBER ALREADY MARKED"));
    EXPECT_TRUE(station.shows(row, 14, "CK 000007"));
    // Enter closes the message. F6 on a line that does not own the mark leaves the file as it is
    // and moves on; from row 7 it leads back to row 5.
    station.keys({Key::Enter, Key::F6});
    ASSERT_TRUE(station.shows(row, 14, "C  000007"));
    EXPECT_TRUE(line_colour(station, row, kPlain));
  }
  EXPECT_THAT(outstanding_numbers(), ElementsAre(7));

  // F6 takes the mark from the first cheque, which frees the number for the third one, of 40.00.
  station.keys({Key::F6, Key::Down, Key::Enter});
  ASSERT_TRUE(close_list(station));
  EXPECT_TRUE(figure(station, 15, "-40.00"));
}

// Down, Enter and F6 on a page's last line lead back to its first line. PgDn goes to the last line,
// and from there turns the page: after a mark on the fourteenth line, once is enough.
TEST_F(ReconcileSelection, ThePageEndLeadsBackToItsFirstLine) {
  add_cheques(17);
  Station station(books, kMenuLetter);
  open_list(station, kSelectDrafts);
  station.press(Key::PageDown);
  ASSERT_TRUE(line_colour(station, 19, kCurrent));
  station.press(Key::Down);
  ASSERT_TRUE(line_colour(station, 5, kCurrent));
  EXPECT_TRUE(station.shows(5, 14, "CK 000101"));
  station.keys({Key::PageDown, Key::Enter});
  ASSERT_TRUE(station.shows(19, 14, "CO 000115"));
  EXPECT_TRUE(line_colour(station, 5, kCurrent));
  EXPECT_TRUE(station.shows(5, 14, "CK 000101"));

  station.keys({Key::PageDown, Key::Up, Key::Enter});
  ASSERT_TRUE(station.shows(18, 14, "CO 000114"));
  EXPECT_TRUE(line_colour(station, 19, kCurrent));
  station.press(Key::PageDown);
  ASSERT_TRUE(station.shows(5, 14, "CK 000116"));
  EXPECT_TRUE(line_colour(station, 5, kCurrent));
  station.keys({Key::Down, Key::Enter});
  ASSERT_TRUE(station.shows(6, 14, "CO 000117"));
  EXPECT_TRUE(line_colour(station, 5, kCurrent));
  station.keys({Key::Down, Key::F6});
  ASSERT_TRUE(station.shows(6, 14, "C  000117"));
  EXPECT_TRUE(line_colour(station, 5, kCurrent));
  EXPECT_TRUE(station.shows(5, 14, "CK 000116"));

  station.press(Key::PageUp);
  ASSERT_TRUE(station.shows(5, 14, "CK 000101"));
  EXPECT_TRUE(station.shows(19, 14, "CO 000115"));
  ASSERT_TRUE(close_list(station));
  EXPECT_THAT(outstanding_numbers(), ElementsAre(114, 115));
}

TEST_F(ReconcileSelection, TheEmptyListMarksNothing) {
  // Fifteen cheques fill the page exactly, so the next page has no item, and the line shown there
  // stands for none.
  add_cheques(15);
  Station station(books, kMenuLetter);
  open_list(station, kSelectDrafts);
  station.keys({Key::Enter, Key::PageDown, Key::PageDown});
  ASSERT_TRUE(station.shows(5, 14, "   000000 NO TRANSACTIONS REMAINING"));
  station.keys({Key::Enter, Key::F6, Key::F10});
  ASSERT_TRUE(station.shows_error("NO HELP ON THIS SCREEN"));
  station.press(Key::Enter);
  ASSERT_TRUE(close_list(station));
  EXPECT_THAT(outstanding_numbers(), ElementsAre(101));
}

TEST_F(ReconcileSelection, TellsOfAStartWithoutTransactionsOrWithoutAFile) {
  add_cheques(1);
  Station station(books, kMenuLetter);
  station.keys({Key::F10, "12", Key::F5, Key::Enter, "2", Key::F5});
  ASSERT_TRUE(station.shows_error("NO TRANSACTION FOUND"));
  station.press(Key::Enter);
  EXPECT_TRUE(figure(station, 15, "-12.00"));

  // Year 19 has no file. Unlike a start that finds nothing, this error leads back to the menu.
  station.keys({Key::F5, "19", Key::Enter, Key::Enter, Key::F5});
  ASSERT_TRUE(station.shows_error("YEAR 19  FILE NOT FOUND"));
  station.press(Key::Enter);
  EXPECT_TRUE(station.shows_menu());
}

TEST_F(ReconcileSelection, RefusesATotalThatTheFieldCannotHold) {
  add_cheques(1);
  // Each amount fits, but their sum of 1,000,000,000 has a digit too many. The total is worked out
  // when Esc closes the list, and when that fails the typed 12.00 stays.
  books.put(recon_file(), {item(Cheque, 1, 999999999_m), item(Cheque, 2, 1_m)});
  Station station(books, kMenuLetter);
  station.keys({Key::F10, "12", Key::F5, Key::Esc});
  ASSERT_TRUE(station.shows_error("AMOUNT TOO LARGE"));
  station.press(Key::Enter);
  EXPECT_TRUE(figure(station, 15, "-12.00"));
}

TEST_F(ReconcileSelection, ADamagedOrMissingFileIsFatal) {
  books.add({.type = NonCash, .number = 3, .items = {{kChecking, -25_m}, {kSavings, 25_m}}});
  std::filesystem::remove(books.path() / "VRKDT26D.DAT");
  Station station(books, kMenuLetter);
  station.keys(kSelectDrafts);
  station.keys(kStartAsOffered);
  EXPECT_TRUE(station.shows_file_error("VRKDT26D.DAT", 30));

  books.write_file("VRK5010D.DAT", std::string(2000, 'x'));
  Station second(books, kMenuLetter);
  second.keys(kSelectDeposits);
  EXPECT_TRUE(second.shows_file_error("VRK5010D", static_cast<int>(FileStatus::Damaged)));
  second.press(Key::Enter);
  EXPECT_EQ(second.exit_status(), 1);
}

TEST_F(ReconcileSelection, AMarkIsStoredWholeOrNotAtAll) {
  add_cheques(2);
  // With a mark stored, F5 goes straight to the list and Enter marks cheque 101, so the fault
  // meets a file that already has a record to lose.
  books.put(recon_file(), {item(Cheque, 102, 10_m)});
  const Station::Keys keys = {Key::F10, Key::F5, Key::Enter, Key::Esc, Key::F7};
  expect_all_or_nothing(books, kMenuLetter, keys, Fault::Kill);
  expect_all_or_nothing(books, kMenuLetter, keys, Fault::FullDisk);
}

TEST_F(ReconcileSelection, TwoStationsMarkAtOnceAndSeeEachOthersMarks) {
  add_cheques(15);
  Station one(books, kMenuLetter), two(books, kMenuLetter);
  for (Station* station : {&one, &two}) station->keys(kSelectDrafts);
  for (Station* station : {&one, &two}) station->keys(kStartAsOffered);
  for (Station* station : {&one, &two}) ASSERT_TRUE(station->shows(19, 14, "CK 000115"));

  // An open list keeps nobody from writing cheques.
  books.add(entry(Cheque, 116, 10_m));

  // One marks lines 1 to 8 while the other marks lines 6 to 14.
  one.type("BBBBBBBB");
  two.type("PPPPPBBBBBBBBB");
  ASSERT_TRUE(one.shows(12, 14, "CO"));
  ASSERT_TRUE(two.shows(18, 14, "CO"));
  one.press(Key::Down);
  EXPECT_TRUE(line_colour(one, 13, kOutstanding));
  two.keys({Key::PageUp, Key::PageUp});
  EXPECT_TRUE(two.shows(5, 14, "CO 000101"));

  // Fourteen marks less this one leave 13 of 10.00. Both stations arrive at 130.00, so closing a
  // list adds up what is stored and not what that station marked itself.
  two.press(Key::F6);
  ASSERT_TRUE(two.shows(5, 14, "C  000101"));
  for (Station* station : {&one, &two}) {
    ASSERT_TRUE(close_list(*station));
    EXPECT_TRUE(figure(*station, 15, "-130.00"));
  }
}

}  // namespace
}  // namespace vorkel::reconcile
