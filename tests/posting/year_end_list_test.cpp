#include "posting/farm.h"

namespace vorkel::posting {
namespace {

using namespace std::string_literals;

class YearEndList : public testing::Test {
 protected:
  YearEndList() {
    set_up_farm(books);
    books.set_last_posted(12);
    books.add_adjustment(1, {{kSeed, -40_m, 1, "Wrong account"}, {kLoan, -40_m}});
    books.add_adjustment(2, {{kChecking, -15_m}, {kSeed, 15_m, 2}});
  }

  const Books books;
};

TEST_F(YearEndList, PrintsInTheShortFormWhateverThePrinter) {
  const auto accounts_before = books.contents().at("VRKMS26D.DAT");
  Station station(books, 'N', {{"VORKEL_PRINTER", "pcl"}});
  EXPECT_TRUE(station.shows(12, 30, " Year-end Transactions "));
  EXPECT_TRUE(station.shows(15, 35, " be Entered and Verified"));
  station.keys({"R", Key::Enter, "p", Key::F7});
  ASSERT_TRUE(station.shows_menu());

  const Printout printout = books.last_printout();
  EXPECT_THAT(
      printout.bytes,
      testing::StartsWith("\r\033P\0\0\r\x12\0\0\0\r\x0F\0\x0E\0"s + std::string(25, ' ') +
                          "TRANSACTION DETAIL\r\x14\0\0\0\r\x14\0\0\0"s +
                          columns({{1, "TEST FARM"}, {121, "PAGE NO.   1"}}) + "\r\n\x0F\0\0\0"s +
                          columns({{1, "PRELIMINARY PRINT"},
                                   {56, "FOR  YEAR-END ADJUSTMENTS"},
                                   {112, "PRINTED ON: 01/20/26"}})));
  EXPECT_THAT(printout.bytes, testing::EndsWith("-*- END OF REPORT -*-\r\f\0  "s));
  EXPECT_THAT(printout.line_with("Wrong account"), testing::StartsWith("NC     1  FROM"));
  EXPECT_EQ(books.contents().at("VRKMS26D.DAT"), accounts_before);
  EXPECT_EQ(books.all(year_end_trans_file(26)).size(), 2);
}

TEST_F(YearEndList, AFinalPrintPostsAppendsAndRemoves) {
  const Books::Contents before = books.contents();
  run_list(books, 'N', {"F", Key::Enter});
  EXPECT_EQ(books.totals(kSeed).balance(11), 0_m);
  EXPECT_EQ(books.totals(kSeed).balance(12), -25_m);
  EXPECT_EQ(books.totals(kChecking).mstr_stored_bal.value(), -15_m);

  const Books::Contents after = books.contents();
  EXPECT_EQ(after.at("VRKTX26D.DAT"), before.at("VRKTY26D.DAT"));
  EXPECT_EQ(after.at("VRKDT26D.DAT"), before.at("VRKDY26D.DAT"));
  EXPECT_EQ(after.at("VRK1010D.DAT"), before.at("VRK1010D.DAT"));
  expect_refusal(books, 'N', "NO TRANSACTIONS ENTERED");
  EXPECT_FALSE(books.has_file("VRKTY26D.DAT") || books.has_file("VRKDY26D.DAT"));
}

TEST_F(YearEndList, RunsOnlyAtTheEndOfAYearOrInNewBooks) {
  books.set_last_posted(11);
  expect_refusal(books, 'N', "MNTH LAST UPDATED INVALID");
  books.change_company([](CompanyRec& company) { company.co_last_month = 12; });  // just closed
  expect_refusal(books, 'N', "MNTH LAST UPDATED INVALID");
  books.change_company(
      [](CompanyRec& company) { company.co_year_end_flag = YearEndFlag::Installed; });
  run_list(books, 'N', {"F", Key::Enter});
  EXPECT_EQ(books.totals(kLoan).balance(12), -40_m);
}

TEST_F(YearEndList, ANumberAlreadyInTheYearIsFatalAndPostsNothing) {
  books.add({.type = TransType::NonCash, .number = 2, .period = 12});
  const Books::Contents before = books.contents();
  Station station(books, 'N');
  station.keys({"F", Key::Enter});
  ASSERT_TRUE(station.shows_file_error("VRKTX26D.DAT", 22));
  EXPECT_TRUE(books.contents() == before);
}

TEST_F(YearEndList, AKillLeavesTheBooksWhole) {
  expect_all_or_nothing(books, 'N', {"F", Key::Enter}, Fault::Kill);
}

TEST_F(YearEndList, AFullDiskLeavesTheBooksWhole) {
  expect_all_or_nothing(books, 'N', {"F", Key::Enter}, Fault::FullDisk);
}

}  // namespace
}  // namespace vorkel::posting
