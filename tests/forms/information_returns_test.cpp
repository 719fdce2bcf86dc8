/*
 * Runs the 1099 dialogue at a simulated station and compares its screens and printouts with what
 * the books hold. A test first writes payees and their year totals straight into the files, then
 * starts a station on them. From there start_dialogue types the choices and goes as far as the
 * prompt, and print_all goes on from that prompt to the total of the run. Since the printout
 * belongs to the books, the helpers that read it need no station.
 */
#include "support/pipe_printer.h"
#include "support/station.h"

namespace vorkel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr char kMenuLetter = 'P';
// No form feed parts the forms, so this count alone keeps them in step with the paper: three forms
// make 66 lines.
constexpr int kFormLines = 22;
const std::string kPrompt = "PRESS F7 TO PRINT 1099'S, F4 FOR SET-UP";

class InformationReturns : public testing::Test {
 protected:
  InformationReturns() { books_.set_last_posted(12); }

  void add_payee(int number, std::string_view name, bool gets_form = true) {
    VendorRec payee{{number}, name};
    payee.vend_form_code = gets_form;
    books_.put(vendor_file(), {payee});
  }

  // Sets the one slot that the run adds up, in the file of the given year. Several calls for one
  // payee need different accounts or years, as these make up the record's key and its file.
  void pay(int payee, Money year_total, AccountKey account = {5530}, int year = Books::kYear) {
    VentMstrRec totals{VentKey::of(payee, account)};
    totals.vent_slot[kPeriods] = stored(year_total);
    books_.put(vent_mstr(year), {totals});
  }

  // The first F7 accepts the choices and brings up the prompt; nothing is printed until a second
  // F7 or F4 is pressed there.
  static void start_dialogue(Station& station, const Station::Keys& choices = {}) {
    station.keys(choices);
    station.press(Key::F7);
    ASSERT_TRUE(station.shows(20, 24, kPrompt));
  }

  static void print_all(Station& station, const std::string& run_total) {
    station.press(Key::F7);
    ASSERT_TRUE(station.shows(19, 22, "1099's printed this run was:   " + run_total));
  }

  // A line feed goes out before each line, not after it, so the count includes a line that was
  // printed last and has nothing behind it.
  int lines_printed() const { return std::ranges::count(books_.last_printout().bytes, '\n'); }

  // The name and the amount of each form printed.
  std::vector<std::string> recipients() const {
    const std::vector<std::string> lines = books_.last_printout().lines();
    std::vector<std::string> found;
    // The paper moves before a form's first line, so its eighth has the index 8.
    for (size_t at = 8; at < lines.size(); at += kFormLines) {
      const std::string& line = lines[at];
      // The substring starts at the last blank, which then stands between name and amount, as in
      // "Idle 0.00".
      found.push_back(std::string(up_to_double_blank(line)) + line.substr(line.rfind(' ')));
    }
    return found;
  }

  Books books_;
};

// The bytes of one form, from the texts of its lines that are not blank.
std::string form_bytes(const std::string& prefix, std::map<int, std::string> texts) {
  std::string bytes;
  // Indexing the map adds an empty text for a line that was not given, so a blank line still
  // yields its line feed and prefix. The map is a copy for that reason.
  for (int line = 1; line <= kFormLines; ++line) bytes += "\r\n" + prefix + texts[line];
  return bytes;
}

// Compares whole printouts byte by byte. Payee 7 comes before payee 3, because forms go by name
// and a person is filed under the surname: Adler, then Baling Co.
TEST_F(InformationReturns, AnAlignmentFormAndTwoFormsFillOnePageOnEitherPrinter) {
  books_.change_company([](CompanyRec& company) {
    company.co_street = "4 Mill Road";
    company.co_city = "Elk Run";
    company.co_state = "IA";
    company.co_zip = 507070001;
    company.co_payer_id = 421234567;
  });
  VendorRec person{{7}};
  person.set_person("Adler", "Ruth");
  person.vend_address_1 = "12 Oak Street";
  // The expected form has no place for this second address line; it is filled in to show that it
  // stays off the paper.
  person.vend_address_2 = "Second floor";
  person.vend_city = "Ames";
  person.vend_state = "IA";
  person.vend_zip = 500100000;
  person.vend_id_number = 987654321;
  person.vend_form_code = true;
  books_.put(vendor_file(), {person});
  add_payee(3, "Baling Co");
  pay(7, 1234.50_m);
  pay(3, 600_m);

  // The s suffix keeps the zero bytes, where a plain literal would end at the first one. The same
  // sequence closes the matrix set-up and precedes each line.
  const std::string kNormalPitch = "\x12\0\0\0\0\0"s;
  const std::tuple<std::string, std::string, std::string> kPrinters[] = {
      {"matrix", "\r\033CB\0\0\0\r\033P\0\0\0\0\r"s + kNormalPitch, kNormalPitch},
      {"pcl", "\r\033E\0\0\0\0"s, "\033&k0S\0"s}};
  for (const auto& [printer, set_up, prefix] : kPrinters) {
    Station station(books_, kMenuLetter, {{"VORKEL_PRINTER", printer}});
    start_dialogue(station);
    EXPECT_TRUE(station.shows(25, 9, "F7=PRNT F4=SETU  "));
    station.press(Key::F4);
    // The form must reach the paper before the run goes on, or the operator could not line it up.
    // Waiting here proves that it is not held back until the printer closes.
    ASSERT_TRUE(station.wait_until([&] { return lines_printed() == kFormLines; },
                                   "the alignment form, while the printer is still open"));
    // 1234.50 and 600.00 make the total; the alignment form adds nothing.
    print_all(station, "  1,834.50    │");
    EXPECT_TRUE(station.shows(18, 22, "Make note that the total amount for          │"));
    EXPECT_TRUE(station.shows(20, 22, "Press ENTER to continue.                     │"));
    EXPECT_TRUE(station.cursor_at(20, 54));
    station.press(Key::Enter);
    ASSERT_TRUE(station.shows_menu());

    // The alignment form carries sample data, not the company's, so none of the fields set above
    // may show in it.
    const std::string alignment = form_bytes(prefix, {{1, "JOHN"},
                                                      {2, "DOE"},
                                                      {3, "ANYTOWN, US  12345-6789"},
                                                      {6, "12-3456789"},
                                                      {8, columns({{56, "0.00"}})}});
    const auto form = [&](std::map<int, std::string> texts) {
      texts.insert({{1, "TEST FARM"}, {2, "4 Mill Road"}, {3, "Elk Run, IA  50707-0001"}});
      return form_bytes(prefix, texts);
    };
    // Amounts end in column 59: the seven characters of 1234.50 start at 53, the six of 600.00 at
    // 54.
    const std::string first = form({{6, columns({{1, "42-1234567"}, {23, "987-65-4321"}})},
                                    {8, columns({{1, "Ruth Adler"}, {53, "1234.50"}})},
                                    {11, "12 Oak Street"},
                                    {13, "Ames, IA  50010-0000"}});
    const std::string second = form({{6, columns({{1, "42-1234567"}, {23, "00-0000000"}})},
                                     {8, columns({{1, "Baling Co"}, {54, "600.00"}})},
                                     {13, ",     00000-0000"}});
    EXPECT_EQ(books_.last_printout().bytes, set_up + alignment + first + second);
  }
}

// The limit is met by exactly 600.00 and missed by 599.99. Asking for smaller amounts adds the
// idle payee and the negative one, but never the payee who is not marked.
TEST_F(InformationReturns, MarkedPayeesGetFormsFromSixHundredDollarsOrOnRequest) {
  add_payee(1, "Under");
  add_payee(2, "Refund");
  add_payee(3, "Not marked", false);
  add_payee(9'900'004, "Examiner");
  add_payee(5, "Idle");
  pay(1, 599.99_m);
  pay(2, -1300_m);
  pay(3, 5000_m);
  // The payment is made out to payee 4, yet it shows on the form of 9,900,004.
  pay(4, 600_m);

  Station station(books_, kMenuLetter);
  start_dialogue(station);
  print_all(station, "    600.00");
  EXPECT_THAT(recipients(), ElementsAre("Examiner 600.00"));

  station.press(Key::Enter);
  station.choose(kMenuLetter);
  start_dialogue(station, {Key::Enter, "Y"});
  // 600.00 + 0.00 - 1300.00 + 599.99 gives -100.01.
  print_all(station, "   -100.01");
  EXPECT_THAT(recipients(),
              ElementsAre("Examiner 600.00", "Idle 0.00", "Refund -1300.00", "Under 599.99"));
}

TEST_F(InformationReturns, TheTotalCoversTheTypedYearAndBothEndsOfTheRange) {
  add_payee(1, "Wide");
  add_payee(2, "Below");
  add_payee(3, "Last");
  // Each amount differs in size, so one counted wrongly shows in the sum. In year 25 the range
  // 05100-002 to 05300-005 takes 20 + 300 + 4000 = 4320 and leaves out the 1 just below it and the
  // 50000 just above. The range compares account and suffix as one number, so 05200-999 lies
  // inside it.
  pay(1, 9000_m, {5200});
  pay(1, 1_m, {5100, 1}, 25);
  pay(1, 20_m, {5100, 2}, 25);
  pay(1, 300_m, {5200, 999}, 25);
  pay(1, 4000_m, {5300, 5}, 25);
  pay(1, 50000_m, {5300, 6}, 25);
  pay(2, 700_m, {5000}, 25);
  pay(3, 1230247.89_m, {5200}, 25);

  Station station(books_, kMenuLetter);
  start_dialogue(station, {"25", Key::Enter, Key::Enter, "05100002", Key::Enter, "05300005"});
  print_all(station, "1,234,567.89  │");
  EXPECT_THAT(recipients(), ElementsAre("Last 1230247.89", "Wide 4320.00"));
}

TEST_F(InformationReturns, AStoppedRunKeepsOnlyTheYearAndIsNotCountedAgain) {
  add_payee(1, "First");
  add_payee(2, "Second");
  pay(1, 700_m, {5530}, 25);
  pay(2, 800_m, {5530}, 25);
  Station station(books_, kMenuLetter);

  // Esc at the prompt, after a line of an alignment form, and after a line of the second form.
  // Each line printed takes one waiting key.
  const std::pair<Station::Keys, int> kStops[] = {
      {{Key::Esc}, 0},
      {{Key::F4, Key::Esc}, 1},
      {{Key::F7, std::string(kFormLines, 'x'), Key::Esc}, kFormLines + 1}};
  int lines_so_far = 0;
  for (const auto& [keys, lines] : kStops) {
    start_dialogue(station, {"25", Key::Enter, "Y", Key::Enter, "05000000"});
    station.keys(keys);
    // The prompt has to be gone before the fields are read, or the screen could still be the one
    // before the stop.
    ASSERT_TRUE(station.no_longer_shows(kPrompt));
    EXPECT_TRUE(station.shows(15, 52, "[25]"));
    EXPECT_TRUE(station.shows(16, 52, "[N]"));
    EXPECT_TRUE(station.shows(18, 52, "[05530-000]"));
    // The stopped runs go on in one printout, so the expected count grows: 0, then 1, then 24.
    EXPECT_EQ(lines_printed(), lines_so_far += lines);
  }
  // No year is typed, so the payments of year 25 are found only if the stop kept it. The third
  // stop came after a whole form of 700.00; had that been counted, the total would be 2,200.00.
  start_dialogue(station);
  print_all(station, "  1,500.00");
}

TEST_F(InformationReturns, TheRangeCanBeLookedUp) {
  books_.add_account({5210, 3}, ChartType::Expense, "Custom hire");
  Station station(books_, kMenuLetter);
  ASSERT_TRUE(station.shows(13, 30, " 1099 Information Returns "));
  EXPECT_TRUE(station.shows(15, 42, "FOR YEAR: [26]"));
  EXPECT_TRUE(station.shows(16, 22, "PRINT AMOUNTS LESS THAN $600: [N] (Y OR N)"));

  // In the first two fields F5 only moves on. A search opens once the cursor stands in an account
  // field.
  station.keys({Key::F5, Key::F5});
  ASSERT_TRUE(station.shows(18, 30, "ACCOUNT NUMBER RANGE: [05530000 ]"));
  EXPECT_TRUE(station.shows(25, 33, "F5=SRCH"));
  const auto search = [&](Key answer) {
    station.press(Key::F5);
    ASSERT_TRUE(station.shows("[ ACCOUNTS ]"));
    station.press(answer);
    ASSERT_TRUE(station.no_longer_shows("[ ACCOUNTS ]"));
  };

  // Leaving the list with Esc still fills the field and moves on. As no account has been chosen
  // yet, it gets zeros.
  search(Key::Esc);
  EXPECT_TRUE(station.shows(18, 52, "[00000-000]"));
  search(Key::Enter);
  EXPECT_TRUE(station.shows(19, 46, "THRU: [05210-003]"));
  EXPECT_TRUE(station.cursor_at(15, 53));
  EXPECT_TRUE(station.no_longer_shows("F5=SRCH"));

  station.keys({Key::Enter, Key::Enter});
  // Now Esc brings the account chosen last, 05210-003, though it was chosen for the other end of
  // the range and this field held zeros.
  search(Key::Esc);
  EXPECT_TRUE(station.shows(18, 52, "[05210-003]"));
  station.press(Key::Esc);
  EXPECT_TRUE(station.shows_menu());
}

// With 40 payees the run is far from done when the printer fills up, so the failure falls in the
// middle of a form.
TEST_F(InformationReturns, TheTotalCountsOnlyTheFormsThatReachedThePrinter) {
  for (int payee = 1; payee <= 40; ++payee) {
    add_payee(payee, "Payee");
    pay(payee, 1000_m);
  }
  PipePrinter printer(books_);
  Station station(books_, kMenuLetter, printer.environment());
  start_dialogue(station);
  station.press(Key::F7);
  // The set-up has 21 bytes and a form 307, so the printer's 4096 end within the fourteenth.
  ASSERT_TRUE(station.wait_until([&] { return printer.waiting() >= 21 + 13 * 307; }, "13 forms"));
  printer.switch_off();
  ASSERT_TRUE(station.shows("*** PRINTER LPT1 ERROR"));
  station.press(Key::Enter);
  // The fourteenth form was begun but not completed, so 13 forms of 1000.00 count and not 14.
  EXPECT_TRUE(station.shows(19, 53, " 13,000.00"));
}

TEST_F(InformationReturns, AMissingChoiceIsRefusedAndAllStartAfresh) {
  Station station(books_, kMenuLetter);
  // The year, the lower account and the upper account are left at zero in turn. A refusal puts
  // back the default year as well, unlike a stopped run, which keeps the typed one.
  const Station::Keys kRefused[] = {{"00", Key::Enter, "Y"},
                                    {"25", Key::Enter, "Y", Key::Enter, "0"},
                                    {"25", Key::Enter, "Y", Key::Enter, Key::Enter, "0"}};
  for (const Station::Keys& choices : kRefused) {
    station.keys(choices);
    station.press(Key::F7);
    ASSERT_TRUE(station.shows_error("ENTER REQUIRED INFO"));
    station.press(Key::Enter);
    EXPECT_TRUE(station.shows(15, 52, "[26]"));
    EXPECT_TRUE(station.shows(16, 52, "[N]"));
  }
  // The choices are checked before a printout is begun, so a refusal leaves none behind.
  EXPECT_EQ(books_.printout_count(), 0);
}

// The very first F7 finds that there is nothing to do, before the prompt appears or a printout is
// made.
TEST_F(InformationReturns, NothingIsPrintedWithoutPayees) {
  Station station(books_, kMenuLetter);
  station.press(Key::F7);
  ASSERT_TRUE(station.shows_error("RECORD NOT FOUND"));
  station.press(Key::Enter);
  EXPECT_TRUE(station.shows_menu());
  EXPECT_EQ(books_.printout_count(), 0);
}

}  // namespace
}  // namespace vorkel
