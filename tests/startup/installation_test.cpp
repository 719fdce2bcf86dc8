/*
 * Runs the installation program on empty or filled books and checks its questions, the files it
 * lays down and the ways it can stop. The small string helpers build the expected bytes of
 * fixed-length records, while answer_all plays a whole run from a string of one-letter answers.
 * Later tests cover the second question asked before records are replaced, a file held by another
 * station and a full disk.
 */
#include "common/new_books.h"
#include "support/station.h"

namespace vorkel {
namespace {

using namespace std::string_literals;

// The two operator codes turn up in the company record, which the byte-for-byte test spells out as
// AB12 and CD34.
StationOptions installing_on(const std::string& date) {
  return {{"VRKINSTT"}, {{"VORKEL_DATE", date}, {"VORKEL_OPERATOR_CODES", "AB12,CD34"}}};
}

// Each letter is one answer followed by Enter, so the string must match the questions asked,
// second questions included. A failed ASSERT leaves only this helper; the calling test carries on.
void answer_all(Station& station, const std::string& answers) {
  ASSERT_TRUE(station.shows("CREATE NEW OPERATOR FILE?"));
  for (const char answer : answers) station.keys({std::string{answer}, Key::Enter});
  EXPECT_EQ(station.exit_status(), 0);
}

std::string repeated(const std::string& text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

std::string blanks(int count) { return std::string(count, ' '); }
// Zero in packed decimal: two digits to a byte, with the sign C in the last half-byte. Three bytes
// give 00 00 0C. The count must be at least 1, since a negative length would become a huge one.
std::string packed_zero(int bytes) { return std::string(bytes - 1, '\0') + "\x0C"; }

TEST(Installation, AsksNineQuestionsAndCreatesNothingUnasked) {
  const Books books(Books::Start::Empty);
  Station station(books, installing_on("2026-03-07"));
  ASSERT_TRUE(station.shows(1, 1, " VRK INSTALLATION PROGRAM     │   V O R K E L    │"));
  EXPECT_TRUE(station.shows(1, 72, "260307  "));

  // The cursor waits right after the question mark: column 12, plus 11 for "CREATE NEW " and 14
  // for "OPERATOR FILE?", makes 37.
  const std::tuple<int, std::string, int> kQuestions[] = {
      {12, "OPERATOR FILE?", 37}, {14, "ACCOUNT FILE?", 38},      {14, "VENDOR FILE?", 37},
      {14, "ENTPRI FILE?", 37},   {12, "TEMPLATE FILE?", 37},     {10, "TRANSACTION FILES?", 39},
      {10, "MASTER FILE?", 33},   {10, "VENDOR TOTAL FILE?", 39}, {12, "BALANCE SHEET FILE?", 42}};
  for (const auto& [column, words, answer_column] : kQuestions) {
    ASSERT_TRUE(station.shows(25, column, "CREATE NEW " + words));
    EXPECT_TRUE(station.cursor_at(25, answer_column));
    // Both ways of declining are tried: N for the three questions at column 12, a bare Enter for
    // the rest.
    station.keys({column == 12 ? "N" : "", Key::Enter});
  }
  EXPECT_EQ(station.exit_status(), 0);
  EXPECT_THAT(books.contents(), testing::IsEmpty());
  EXPECT_TRUE(station.terminal_put_back());
}

TEST(Installation, LaysEveryFileByteForByte) {
  const Books books(Books::Start::Empty);
  Station station(books, installing_on("2000-01-05"));
  // The small y checks that either case is accepted. Nine answers make thirteen files, because
  // some questions cover several.
  answer_all(station, "YyYYYYYYY");

  Books::Contents files = books.contents();
  EXPECT_EQ(files.size(), 13);
  for (const char* empty : {"VRK1030D.DAT", "VRK1050D.DAT", "VRK1060D.DAT", "VRKTX00D.DAT",
                            "VRKDT00D.DAT", "VRKMS00D.DAT", "VRKVN00D.DAT"}) {
    // Look-up by at() matters here: with [] a missing file would be added as an empty string and
    // pass.
    EXPECT_EQ(files.at(empty), "") << empty;
  }
  // The s suffix keeps the zero bytes inside the literal; as a plain C string it would end at the
  // first of them.
  EXPECT_EQ(files["VRK1010D.DAT"],
            "000000101" + blanks(8) + padded("PLACE YOUR COMPANY NAME HERE", 137) + packed_zero(5) +
                packed_zero(5) + packed_zero(2) + packed_zero(7) + packed_zero(5) + "991212" +
                repeated(packed_zero(2), 10) + "A\0\x57\0\x47\0\x0C\x01"s + "1" + "\x01\x05\x0C" +
                packed_zero(2) + packed_zero(3) + packed_zero(3) + blanks(25) + "AB121" +
                blanks(25) + "CD349" + repeated(blanks(29) + "9", 3) +
                padded("BUSINESS INCOME", 25) + padded("NON-BUSINESS INCOME", 25) +
                padded("BUSINESS EXPENSES", 25) + padded("OTHER EXPENDITURES", 125) +
                "\x05\x53\x0C" + packed_zero(2) + blanks(121));
  EXPECT_EQ(files["VRK1040D.DAT"],
            repeated(blanks(36) + packed_zero(2) + packed_zero(3) + packed_zero(3), 30));
  EXPECT_EQ(files["VRK3010D.DAT"],
            repeated(blanks(30) + repeated(packed_zero(6), 2), 99) + repeated(packed_zero(4), 2));

  const std::tuple<std::string, int, std::string> kCharts[] = {
      {"VRK1031D.DAT", 135, padded("Personal", 30) + "\x05\x89\x0C"},
      {"VRK1032D.DAT", 111, padded("Other Expenses", 30) + "\x05\x59\x0C"},
      {"VRK1033D.DAT", 97, padded("Other Expenses", 30) + "\x05\x79\x0C"}};
  for (const auto& [name, accounts, last] : kCharts) {
    // An entry is 33 bytes, a name of 30 and a packed number of 3, and a file has room for 150.
    // With 135 accounts the last begins at 134 * 33 = 4422 and 15 blank entries follow. Comparing
    // to the end of the file also fixes its length.
    EXPECT_EQ(files[name].substr((accounts - 1) * 33),
              last + repeated(blanks(30) + packed_zero(3), 150 - accounts));
    EXPECT_THAT(files[name], testing::HasSubstr(padded("Checking Account", 30) + "\x01\x05\x0C"));
  }
}

TEST(Installation, RefusesAClockThatWasNeverSet) {
  const Books books(Books::Start::Empty);
  Station station(books, installing_on("1981-12-31"));
  ASSERT_TRUE(station.shows(25, 2, "ERROR!! CORRECT DATE NOT ENTERED! PRESS ENTER TO CONTINUE."));
  station.press(Key::Enter);
  EXPECT_EQ(station.exit_status(), 1);
  EXPECT_THAT(books.contents(), testing::IsEmpty());
}

TEST(Installation, AsksAgainBeforeItDestroysRecords) {
  const Books books;
  books.add_account({1050}, ChartType::Bank, "Checking");
  books.add_enterprise(1, "CORN", "Corn", 10000);
  // The contents needn't be valid records: any bytes in the file are enough to bring the second
  // question.
  books.write_file("VRK1050D.DAT", "not a file of payees, but somebody may want it");
  Station station(books, installing_on("2026-01-20"));
  // Company: kept. Chart: replaced. Payees: replaced. Enterprises: kept. Templates: empty anyway.
  answer_all(station, "YNYYYYYNYNNNN");

  EXPECT_EQ(books.company().co_name, "TEST FARM");
  EXPECT_THAT(books.all(chart_file()), testing::IsEmpty());
  EXPECT_THAT(books.all(vendor_file()), testing::IsEmpty());
  EXPECT_THAT(books.file_bytes("VRK1040D.DAT"), testing::StartsWith("CORN"));
}

// Esc at the second question counts as a refusal for that file alone, and the run goes on to the
// next one.
TEST(Installation, ReplacesNothingWhenTheSecondQuestionIsLeftWithEsc) {
  const Books books;
  Station station(books, installing_on("2026-01-20"));
  ASSERT_TRUE(station.shows("OPERATOR FILE?"));
  station.keys({"Y", Key::Enter, "Y", Key::Esc});
  ASSERT_TRUE(station.shows("ACCOUNT FILE?"));
  EXPECT_EQ(books.company().co_name, "TEST FARM");
}

TEST(Installation, WaitsForAFileInUse) {
  const Books books;
  DataFile chart(books.enter(), chart_file());
  // The open step holds the chart until close(), so the station must wait and then go on by
  // itself, without another key.
  Step other_station(books.enter(), {chart.input()});
  Station station(books, installing_on("2026-01-20"));
  ASSERT_TRUE(station.shows("OPERATOR FILE?"));
  station.keys({Key::Enter, "Y", Key::Enter});
  ASSERT_TRUE(station.shows(25, 1, "File in use - please wait. "));
  other_station.close();
  EXPECT_TRUE(station.shows("VENDOR FILE?"));
}

TEST(Installation, AFullDiskIsFatal) {
  const Books books(Books::Start::Empty);
  Station station(books, {{"VRKINSTT"}, fault_at(Fault::FullDisk, 1)});
  ASSERT_TRUE(station.shows("OPERATOR FILE?"));
  station.keys({"Y", Key::Enter});
  ASSERT_TRUE(station.shows_file_error("VRK1010D.DAT", 34));
  station.press(Key::Enter);
  EXPECT_EQ(station.exit_status(), 1);
  EXPECT_EQ(station.beeps(), 0);
  // The failed creation must not leave a partly written company file behind.
  EXPECT_THAT(books.contents(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorkel
