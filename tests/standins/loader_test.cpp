/*
 * Runs vorkel-load on small CSV texts and checks its exit status, its messages and what it leaves
 * in the books. load writes the text to in.csv in the books' directory, and run_in starts the
 * program and collects an Outcome; says then checks a success, and expect_refused a refusal that
 * changes nothing. The Loader fixture lays a small chart, an enterprise and a payee, and its
 * helpers read back stored balances and split lines. Later tests set a load against posted months,
 * stored marks, another user of the files and a kill at successive points.
 */
#include <signal.h>

#include "support/station.h"

namespace vorkel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Outcome {
  int status = 0;
  std::string said;
};

Outcome run_in(const Books& books, const StationOptions& options) {
  Station station(books, options);
  const int status = station.exit_status();
  return {status, station.output()};
}

Outcome load(const Books& books, const std::string& kind, const std::string& csv,
             bool replace = false) {
  books.write_file("in.csv", csv);
  StationOptions options{{"vorkel-load", kind, "in.csv"}};
  if (replace) options.command.push_back("--replace");
  return run_in(books, options);
}

// The load succeeds and says this.
testing::AssertionResult says(const Outcome& outcome, const std::string& text) {
  // The text may be cut short, as in "1 add", since a part of the message is enough.
  if (outcome.status == 0 && outcome.said.find(text) != text.npos) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "status " << outcome.status << ": " << outcome.said;
}

void expect_refused(const Books& books, const std::string& kind, const std::string& csv,
                    const std::string& complaint, bool replace = false) {
  SCOPED_TRACE(csv);
  // The contents are taken before load writes in.csv, so the comparison relies on contents()
  // leaving that file out. The complaint starts with the line number in the CSV, which follows the
  // file name and a colon.
  const Books::Contents before = books.contents();
  const Outcome outcome = load(books, kind, csv, replace);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.said, HasSubstr("in.csv:" + complaint));
  EXPECT_TRUE(books.contents() == before);
}

std::string repeated(const std::string& text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

const std::string kAccounts = "account,code,name,type,opening\n";
const std::string kRows = "type,number,date,bank,payee,account,enterprise,quantity,amount,void\n";

class Loader : public testing::Test {
 protected:
  Loader() {
    // Refusals further down are built on this stock: the enterprise holds a share of 60.00
    // percent, stored in hundredths as 6000, and the payee's last five digits are 00101.
    books.add_account({1050}, ChartType::Bank, "Checking");
    books.add_account({1080}, ChartType::Bank, "Savings");
    books.add_account({2610}, ChartType::Liability, "Loan");
    books.add_account({4020}, ChartType::Revenue, "Sales");
    books.add_account({5320}, ChartType::Expense, "Seed");
    books.add_enterprise(1, "CORN", "Corn", 6000);
    books.add_payee(100000101, "SEED HOUSE");
  }

  Money stored_balance(int bank) const { return books.totals({bank}).mstr_stored_bal.value(); }

  // Each line as "transaction number, line number, account, cents".
  std::vector<std::string> lines() const {
    std::vector<std::string> found;
    for (const TransTblRec& line : books.all(trans_tbl(26))) {
      found.push_back(std::to_string(line.tbl_trans_key.trans_number.value()) + " " +
                      std::string(line.tbl_line.view()) + " " +
                      std::to_string(line.account().account) + " " +
                      std::to_string(line.tbl_amount.value().cents()));
    }
    return found;
  }

  const Books books;
};

TEST(LoaderCommands, NewMakesWhatInstallationMakesOnTheCashBasisAndOnlyOnce) {
  const Books installed, books(Books::Start::Empty);
  // The command new sets the cash basis, which the plain installed books lack, so this is evened
  // out before the files are compared. The second new must fail and leave the name that was loaded
  // in between.
  installed.change_company([](CompanyRec& rec) { rec.co_basis_option = BasisOption::Cash; });
  ASSERT_EQ(run_in(books, {{"vorkel-load", "new"}}).status, 0);
  ASSERT_TRUE(says(load(books, "company", "name\nTEST FARM\n"), "0 added, 1 replaced"));
  EXPECT_TRUE(books.contents() == installed.contents());

  EXPECT_EQ(run_in(books, {{"vorkel-load", "new"}}).status, 1);
  EXPECT_EQ(books.company().co_name, "TEST FARM");
}

TEST(LoaderCommands, ADefaultChartAddsWhatIsMissingWithTheTypesOfTheRanges) {
  const Books books;
  books.add_account({1050}, ChartType::Bank, "At the co-op", "COOP");
  // The account is first in the file now and second afterwards, because the default chart adds one
  // with a lower number. Its bytes, with its own code and name, must stay as they are.
  const ChartRec own = books.all(chart_file()).at(0);
  ASSERT_TRUE(says(run_in(books, {{"vorkel-load", "chart", "1"}}), "134 added, 0 replaced"));
  EXPECT_EQ(bytes_of(books.all(chart_file()).at(1)), bytes_of(own));
  std::map<std::string, char> types;
  for (const ChartRec& rec : books.all(chart_file())) {
    types[std::string(rec.chart_code.trimmed())] = static_cast<char>(rec.chart_type);
  }
  std::string found;
  // A code that is not in the map gives a zero byte, so a lacking account fails the comparison
  // just as a wrong type does.
  for (const char* code : {"01080", "01120", "01660", "02100", "03010", "04960", "05120"}) {
    found += types[code];
  }
  EXPECT_EQ(found, "BAALCRE");
}

TEST(LoaderCommands, WrongUsageAndUnreadableFiles) {
  const Books books;
  // Status 2 is for a wrong command line and 1 for a file that fails. The directory "." can be
  // opened but not read, which gives a message of its own.
  const std::tuple<std::vector<std::string>, int, std::string> kCases[] = {
      {{"vorkel-load"}, 2, "usage:"},
      {{"vorkel-load", "chart", "4"}, 2, "usage:"},
      {{"vorkel-load", "cheques", "in.csv"}, 2, "usage:"},
      {{"vorkel-load", "transactions", "--replace"}, 2, "usage:"},
      {{"vorkel-load", "payees", "absent.csv"}, 1, "absent.csv: the file cannot be opened"},
      {{"vorkel-load", "payees", "."}, 1, ".: the file cannot be read"}};
  for (const auto& [command, status, text] : kCases) {
    const Outcome outcome = run_in(books, {command});
    EXPECT_EQ(outcome.status, status) << command.back();
    EXPECT_THAT(outcome.said, HasSubstr(text));
  }
}

TEST(LoaderCommands, AHeaderFromAPipeLaysTheExaminerFileBesideALoneCompanyFile) {
  const Books installed, books(Books::Start::Empty);
  books.write_file("VRK1010D.DAT", installed.file_bytes("VRK1010D.DAT"));
  // A pipe cannot be rewound, so the text has to be read in one pass. A header without rows adds
  // nothing but makes the examiner file if it is lacking, and leaves the examiners alone if they
  // are there.
  const StationOptions from_a_pipe{{"/bin/sh", "-c",
                                    "echo number,surname | " VORKEL_BIN_DIR
                                    "/vorkel-load examiners /dev/stdin"}};
  ASSERT_TRUE(says(run_in(books, from_a_pipe), "0 added"));
  EXPECT_THAT(books.contents(), ElementsAre(testing::Key("KTW2/KTW0300D.DAT"), testing::_));

  ASSERT_TRUE(says(load(books, "examiners", "number,surname,prior_total\n7,Ash,12.5"), "1 added"));
  ASSERT_TRUE(says(run_in(books, from_a_pipe), "0 added"));
  EXPECT_EQ(books.all(examiner_file()).at(0).exam_prior_total.value(), 12.50_m);
}

TEST_F(Loader, ReadsPayeesAsASpreadsheetSavesThem) {
  ASSERT_TRUE(says(load(books, "examiners", "number,surname\n7,Ash\n"), "1 added"));
  // The columns come in an order of their own behind a byte order mark, and the row of bare commas
  // is skipped. The surname is filled up to 15 columns before the given name. A short zip gets
  // four zeros: 00012 becomes 000120000, stored as 120000, while 00012-0034 becomes 120034.
  ASSERT_TRUE(says(load(books, "payees",
                        "\xEF\xBB\xBFzip,name,surname,given_name,number,tax_id,form_1099\r\n"
                        "00012,\"Müller, \"\"Big\"\" Co\",,,100000101,00-1234567,\r\n"
                        ",,,,,,\r\n"
                        "00012-0034,, Ash ,Ida,9900007,000-12-3456,Y"),
                   "1 added, 1 replaced"));
  const std::vector<VendorRec> payees = books.all(vendor_file());
  ASSERT_EQ(payees.size(), 2);
  EXPECT_EQ(payees[0].vend_name, "Ash            Ida");
  EXPECT_TRUE(payees[0].person() && payees[0].vend_form_code);
  EXPECT_EQ(payees[0].vend_zip.value(), 120034);
  EXPECT_EQ(payees[0].vend_id_number.value(), 123456);
  EXPECT_EQ(payees[1].vend_name, "M\x81ller, \"Big\" Co");
  EXPECT_FALSE(payees[1].person() || payees[1].vend_form_code);
  EXPECT_EQ(payees[1].vend_zip.value(), 120000);
}

TEST_F(Loader, RefusesBadInputWithItsLineAndChangesNothing) {
  // Examiners and payees must differ in their last five digits from each other too: payee 7
  // clashes with this examiner, and examiner 101 with payee 100000101.
  books.put(examiner_file(), {ExaminerRec{{7}, "Ash"}});
  // The adjustment gives account 1050 its transactions, so that its type is fixed, and takes the
  // number NC 3, which the last case below tries to use.
  books.add_adjustment(3, {{{5320}, -5_m}, {{1050}, 5_m}});
  const std::string payees = "number,name,zip\n5,Good,\n";
  const std::string accounts = kAccounts + "1010,CASH,Cash,B,5\n";
  const std::string rows = kRows + "CK,1,2026-01-05,,,5320,,,10,\n";
  const std::string take = "NC,1,2026-01-05,,,1050,,,-1,\n";
  const std::tuple<std::string, std::string, std::string> kCases[] = {
      {"payees", "", "1: the header row is missing"},
      {"payees", "number,colour\n", "1: unknown column \"colour\""},
      {"payees", "number,name,name\n", "1: repeated column"},
      {"payees", "name\n", "1: the column \"number\" is missing"},
      {"payees", payees + "\n6,Smith, Jones,\n", "4: the row has 4 cells"},
      {"payees", payees + "6,\"Two\nlines\",\n", "3: a quoted cell does not end"},
      {"payees", payees + "6,\033[2J,\n", "3: name holds a control character"},
      {"payees", payees + "6,€uro,\n", "3: name holds a control character or one outside"},
      {"payees", payees + "6," + repeated("x", 20000), "3: the line is too long"},
      {"payees", payees + "6," + repeated("é", 31) + ",\n", "3: name \"éé"},
      {"payees", payees + "6,,\n", "3: a payee needs a name"},
      {"payees", payees + "6,Bad,1234\n", "3: zip \"1234\""},
      {"payees", payees + "200000,Bad,\n", "3: number \"200000\" ends in five zeros"},
      {"payees", payees + "100005,Bad,\n", "3: number \"100005\" has the same last five"},
      {"payees", payees + "7,Bad,\n", "3: number \"7\" has the same last five"},
      {"examiners", "number,surname\n101,Bad\n", "2: number \"101\" has the same last five"},
      {"company", "name\nOne\nTwo\n", "3: the company has only one row"},
      {"company", "checking_account\n05320\n", "2: checking_account \"05320\" is not a bank"},
      {"company", "purpose_account\n05321\n", "2: purpose_account \"05321\" is not in the chart"},
      {"company", "year\n27\n", "2: year \"27\" cannot be set"},
      {"accounts", accounts + "1020,CASH,Till,B,\n", "3: the code \"CASH\" already belongs"},
      {"accounts", accounts + "1020,TILL,Till,X,\n", "3: type \"X\""},
      {"accounts", accounts + "1020,TILL,Till,B,1000000000\n", "3: opening \"1000000000\" is too"},
      {"accounts", accounts + "5330,LIME,Lime,E,1\n", "3: opening \"1\" is given for an account"},
      {"accounts", accounts + "1050,BANK,Bank,A,\n", "3: account 01050 has transactions"},
      {"enterprises", "number,code,name,share\n2,HAY,Hay,40.01\n", "2: the shares add up to more"},
      {"enterprises", "number,code,name\n31,HAY,Hay\n", "2: number \"31\""},
      {"enterprises", "number,code,name\n2,CORN,Hay\n", "2: code \"CORN\" already belongs"},
      {"transactions", rows + "CK,2,2026-02-29,,,5320,,,1,\n", "3: date \"2026-02-29\" is not a"},
      {"transactions", rows + "CK,2,1926-01-05,,,5320,,,1,\n", "3: date \"1926-01-05\" is not in"},
      {"transactions", rows + "CK,1,2026-01-06,,,5320,,,1,\n", "3: date \"2026-01-06\" differs"},
      {"transactions", rows + "CK,1,2026-01-05,,,5320,,,1,Y\n", "3: void \"Y\" differs"},
      {"transactions", rows + "CK,2,2026-01-05,5320,,5320,,,1,\n", "3: bank \"05320\" is not a"},
      {"transactions", rows + "CK,2,2026-01-05,,101,5320,,,1,\n", "3: payee \"101\" is unknown"},
      {"transactions", rows + "CK,2,2026-01-05,,,5320-1,,,1,\n", "3: account \"5320-1\" is not in"},
      {"transactions", rows + "CK,2,2026-01-05,,,5320,2,,1,\n", "3: enterprise \"2\" is unknown"},
      {"transactions", rows + "CK,2,2026-01-05,,,5320,,,1.005,\n", "3: amount \"1.005\""},
      {"transactions", rows + "CK,2,2026-01-05,,,5320,,,-1,\n", "3: CK 2 comes to a negative"},
      {"transactions", rows + "CK,2,2026-01-05,,,5320,,4,0,\n", "3: a quantity needs an amount"},
      {"transactions", rows + "CK,2,2026-01-05,,,5320,,4,10000000,\n",
       "3: the amount is too large"},
      {"transactions", rows + "CK,2,2026-01-05,,,5320,,,999999999,\n", "3: the balance of bank"},
      {"transactions", rows + take + "NC,1,2026-01-05,,,4020,,,1,\n", "3: NC 1 does not offset"},
      {"transactions", rows + repeated(take, 11), "13: more than ten lines"},
      {"transactions", rows + "NC,3,2026-01-05,,,,,,,Y\n", "3: NC 3 has the number of a year-end"}};
  for (const auto& [kind, csv, complaint] : kCases) expect_refused(books, kind, csv, complaint);
}

TEST_F(Loader, AnAccountsTypeMustFitItsNumber) {
  // The numbers lie on both sides of the borders between the ranges. Each type that fits is loaded
  // over the one before, so "AB" also shows that a bank may take the place of an asset while the
  // account is unused.
  const std::pair<std::string, std::string> kFitting[] = {
      {"999", ""},    {"1000", "AB"}, {"1100", "AB"}, {"1101", "A"}, {"1999", "A"}, {"2000", "CL"},
      {"3999", "CL"}, {"4000", "R"},  {"4999", "R"},  {"5000", "E"}, {"5999", "E"}, {"6000", "C"}};
  for (const auto& [account, fitting] : kFitting) {
    std::string taken;
    for (const char type : std::string("ABCELR")) {
      const std::string row = account + "," + account + ",Name," + type + ",\n";
      if (load(books, "accounts", kAccounts + row).status == 0) taken += type;
    }
    EXPECT_EQ(taken, fitting) << account;
  }
  expect_refused(books, "accounts", kAccounts + "1110,TILL,Till,B,\n",
                 "2: type \"B\" does not fit account 01110, which takes A");
}

TEST_F(Loader, SharesCountOnlyOnceAllRowsAreIn) {
  // Halfway through, the new 66.67 and CORN's old 60.00 come to 126.67. The check must wait for
  // the final 66.67 + 33.33 = 100.00.
  ASSERT_TRUE(says(
      load(books, "enterprises", "number,code,name,share\n3,HAY,Hay,66.67\n1,CORN,Corn,33.33\n"),
      "1 added, 1 replaced"));
  const EnterpriseTbl table = read_whole_file(books.enter(), enterprise_file());
  EXPECT_EQ(table[0].ent_share.value(), 3333);
  EXPECT_EQ(table[2].ent_share.value(), 6667);
}

TEST_F(Loader, TheYearMovesWithItsFilesWhileTheBooksAreUnused) {
  (void)read_bank_totals(books.enter(), 26, {1050});
  // The CSV names the year by its end. A year 2000 that ends in June begins in July 1999, so
  // co_year becomes 99 while the files bear 00.
  ASSERT_TRUE(says(load(books, "company", "year,year_end_month,basis\n2000,6,C\n"), "1 replaced"));
  EXPECT_EQ(books.company().co_year.value(), 99);
  EXPECT_EQ(books.company().co_name, "TEST FARM");
  for (const std::string prefix : {"VRKTX", "VRKDT", "VRKMS", "VRKVN"}) {
    EXPECT_FALSE(books.has_file(prefix + "26D.DAT"));
    EXPECT_TRUE(books.contents().contains(prefix + "00D.DAT"));
  }

  // July 2000 is the first month after that year and is refused, while the year's last day, 30
  // June 2000, goes into period 12.
  expect_refused(books, "transactions", kRows + "DP,1,2000-07-01,,,4020,,,1,\n", "2: date");
  ASSERT_TRUE(says(load(books, "transactions",
                        kRows + "DP,1,1999-07-01,,,4020,,,1,\nDP,2,2000-06-30,,,4020,,,1,\n"),
                   "2 added"));
  const std::vector<TransRec> loaded = books.all(trans_file(0));
  EXPECT_EQ(loaded.at(0).trans_period.value(), 1);
  EXPECT_EQ(loaded.at(1).trans_period.value(), 12);

  // With transactions loaded the year end is fixed, though a row that repeats the values in force
  // is still taken.
  expect_refused(books, "company", "year_end_month\n12\n", "2: year_end_month \"12\" cannot");
  EXPECT_TRUE(says(load(books, "company", "year,year_end_month\n00,6\n"), "1 replaced"));
}

TEST_F(Loader, AnOpeningRunsThroughTheYearUntilTheFirstPosting) {
  ASSERT_TRUE(says(load(books, "accounts", kAccounts + "1050,BANK,Bank,B,900\n"), "1 replaced"));
  ASSERT_TRUE(says(load(books, "transactions", kRows + "CK,1,2026-01-05,,,5320,,,40,\n"), "1 add"));
  // Bank 1050 already has a cheque of 40.00 when its opening is corrected, and the stored balance
  // moves with it: 1,000.50 - 40.00 = 960.50. The loan is no bank and gets no stored balance.
  const std::string corrected = kAccounts + "1050,BANK,Bank,B,1000.50\n2610,LOAN,Loan,L,70\n";
  ASSERT_TRUE(says(load(books, "accounts", corrected), "2 replaced"));
  for (const int enterprise : {kNoEnterprise, kWholeBusiness}) {
    // Nothing is posted yet, so the balance of each period is the opening itself, and the cheque
    // is not in it.
    for (int period = 0; period <= kPeriods; ++period) {
      EXPECT_EQ(books.totals({1050}, enterprise).balance(period), 1000.50_m);
      EXPECT_EQ(books.totals({2610}, enterprise).balance(period), 70_m);
    }
  }
  EXPECT_EQ(stored_balance(1050), 960.50_m);
  EXPECT_EQ(stored_balance(2610), 0_m);

  books.set_last_posted(1);
  // After a posting the same openings are still accepted because they change nothing, whereas
  // another amount is refused.
  EXPECT_TRUE(says(load(books, "accounts", corrected), "2 replaced"));
  expect_refused(books, "accounts", kAccounts + "2610,LOAN,Loan,L,0\n", "2: opening \"0\" cannot");
}

TEST_F(Loader, AnOpeningThatACloseHasCarriedStays) {
  books.change_company([](CompanyRec& company) { company.co_year_end_flag = YearEndFlag::No; });
  const std::string last_years = kAccounts + "1050,BANK,Bank,B,900\n";
  expect_refused(books, "accounts", last_years,
                 "2: opening \"900\" cannot be changed after the first posting or close; leave the "
                 "column empty");

  // Books that were closed empty start afresh in another year.
  ASSERT_TRUE(says(load(books, "company", "year\n25\n"), "1 replaced"));
  EXPECT_TRUE(says(load(books, "accounts", last_years), "1 replaced"));
}

// Twelve rows make seven transactions. CK 12 at bank 1050 and CK 12 at bank 1080 are two, because
// the bank is part of the key. The first comes to 30 + 0 + 50 - 5 = 75.00. NC 41 offsets: 200 -
// 150 on the two banks equals the 50 on the loan.
const std::string kMarch = kRows +
                           "DP,1,2026-03-02,01050,,04020,1,250.5,1000,\n"
                           "CK,11,2026-03-03,01050,100000101,05320,1,,100,\n"
                           "CK,12,2026-03-04,01050,,05320,,,30,\n"
                           "CK,12,2026-03-04,01050,,05320,,,0,\n"
                           "CK,12,2026-03-04,01050,,01080,,,50,\n"
                           "CK,12,2026-03-04,01050,,02610,,,-5,\n"
                           "CK,13,2026-03-05,01050,,05320,,,999,Y\n"
                           "CK,12,2026-03-06,01080,,01050,,,7,\n"
                           "NC,41,2026-03-07,,,01080,,,200,\n"
                           "NC,41,2026-03-07,,,01050,,,-150,\n"
                           "NC,41,2026-03-07,,,02610,,,50,\n"
                           "NC,100050,2026-03-08,,,,,,,Y\n";

TEST_F(Loader, StoresTransactionsAndKeepsTheBanksInStep) {
  ASSERT_TRUE(says(load(books, "transactions", kMarch), "7 added, 0 replaced"));
  // A sole line without a quantity is kept in the transaction itself, so CK 11 and the CK 12 of
  // bank 1080 are not here, while the deposit is, for its quantity. The zero row of CK 12 is
  // dropped, and the lines after it close up to 02 and 03.
  EXPECT_THAT(lines(), ElementsAre("41 10 1050 -15000", "41 20 1080 20000", "41 21 2610 5000",
                                   "1 01 4020 100000", "12 01 5320 3000", "12 02 1080 5000",
                                   "12 03 2610 -500"));
  EXPECT_EQ(books.all(trans_tbl(26))[3].tbl_quantity.value(), 250.50_m);

  const std::vector<TransRec> loaded = books.all(trans_file(26));
  ASSERT_EQ(loaded.size(), 7);
  // The non-cash entries come first in the file, then bank 1050 and then 1080, which puts CK 11 at
  // index 3. Its payee 100000101 is stored by the last five digits, and account 5320 as 5320000.
  const TransRec plain{
      {3, 1050000, TransType::Cheque, 11}, 101, 30326, "SEED HOUSE", stored(100_m), 5320000, 1};
  EXPECT_EQ(bytes_of(loaded[3]), bytes_of(plain));
  EXPECT_EQ(loaded[4].trans_amount.value(), 75_m);
  EXPECT_TRUE(loaded[4].dist_account().none());
  EXPECT_TRUE(loaded[5].trans_void && loaded[5].trans_amount.value().zero());

  EXPECT_EQ(stored_balance(1050), 682_m);  // 1000 - 100 - 75 + 7 - 150
  EXPECT_EQ(stored_balance(1080), 243_m);  // 50 - 7 + 200
  // The voided cheque 13 still counts as the last one used. The voided NC 100050 does not raise
  // co_txn_number, which stays at 41.
  EXPECT_EQ(books.totals({1050}).mstr_last_check.value(), 13);
  EXPECT_EQ(books.totals({1080}).mstr_last_check.value(), 12);
  EXPECT_EQ(books.company().co_txn_number.value(), 41);
}

TEST_F(Loader, ReplacingTakesBackAllThatTheOldTransactionDid) {
  ASSERT_TRUE(says(load(books, "transactions", kMarch), "7 added"));
  const std::string changes = kRows +
                              "CK,12,2026-04-01,01050,,05320,,,20,\n"
                              "NC,41,2026-03-07,,,,,,,Y\n"
                              "DP,1,2026-03-02,01050,,01080,,,3,\n";
  expect_refused(books, "transactions", changes, "2: CK 12 is already there");
  // An empty bank cell means the checking account 1050, so the added row is CK 12 of the same bank
  // once more. Even with --replace a file may not hold two versions of one transaction.
  expect_refused(books, "transactions", changes + "CK,12,2026-04-01,,,5320,,,1,\n",
                 "5: CK 12 stands in this file twice", true);

  ASSERT_TRUE(says(load(books, "transactions", changes, true), "0 added, 3 replaced"));
  // Each new version is void or has a single line without a quantity, so the split lines of the
  // old ones must all be gone.
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_EQ(books.all(trans_file(26)).size(), 7);
  EXPECT_EQ(stored_balance(1050), -110_m);  // 3 - 100 - 20 + 7
  EXPECT_EQ(stored_balance(1080), -10_m);   // -3 - 7
  EXPECT_EQ(books.totals({1050}).mstr_last_check.value(), 13);
}

TEST_F(Loader, WhatIsMarkedAsOutstandingIsNotReplaced) {
  ASSERT_TRUE(says(load(books, "transactions", kMarch), "7 added"));
  const auto mark = [](int bank, TransType type, int number, int year) {
    return ReconRec{{bank * 1000, type, number}, 0, "", {}, 3, year};
  };
  // NC 41 is marked at bank 1080, one of the two banks it touches, and that is enough to keep the
  // whole entry from being replaced.
  books.put(recon_file(),
            {mark(1050, TransType::Cheque, 12, 26), mark(1080, TransType::NonCash, 41, 26),
             mark(1050, TransType::Cheque, 11, 25)});
  expect_refused(books, "transactions", kRows + "CK,12,2026-04-01,01050,,05320,,,20,\n",
                 "2: CK 12 is marked as outstanding; unmark it first", true);
  expect_refused(books, "transactions", kRows + "NC,41,2026-03-07,,,,,,,Y\n",
                 "2: NC 41 is marked as outstanding", true);

  // Those of the same numbers at another bank and in another year are not marked.
  const std::string others =
      kRows + "CK,12,2026-03-06,01080,,05320,,,8,\nCK,11,2026-03-03,01050,,05320,,,9,\n";
  EXPECT_TRUE(says(load(books, "transactions", others, true), "0 added, 2 replaced"));
}

TEST_F(Loader, SetsTheBanksItTouchesToAllThatIsPostedOrNot) {
  const std::string deposits = "DP,1,2026-01-05,,,4020,,,100,\nDP,2,2026-03-05,,,4020,,,500,\n";
  ASSERT_TRUE(says(load(books, "transactions", kRows + deposits), "2 added"));
  // The posting closes January, so deposit 1 is posted and deposit 2 is not. Once the second is
  // voided, the bank's balance is the posted 100.00 alone.
  Station posting(books, 'D');
  posting.keys({"F", Key::Enter});
  ASSERT_TRUE(posting.shows_menu());
  ASSERT_TRUE(
      says(load(books, "transactions", kRows + "DP,2,2026-03-05,,,,,,,Y\n", true), "1 replaced"));
  EXPECT_EQ(stored_balance(1050), 100_m);

  // These go into the books without a change to the stored balances. The next load touches bank
  // 1080 and sets it to 30 + 7 + 1 = 38.00, while bank 1050 keeps its 100.00 although the two
  // entries took 37.00 from it.
  books.add({.number = 1, .period = 2, .items = {{{1080}, 30_m}}});
  books.add_adjustment(1, {{{1050}, -7_m}, {{1080}, 7_m}});
  ASSERT_TRUE(
      says(load(books, "transactions", kRows + "DP,3,2026-04-01,1080,,4020,,,1,\n"), "1 a"));
  EXPECT_EQ(stored_balance(1080), 38_m);
  EXPECT_EQ(stored_balance(1050), 100_m);
}

TEST_F(Loader, APostedMonthIsClosedEvenToALoadThatWaitedForThePosting) {
  ASSERT_TRUE(says(load(books, "transactions", kMarch), "7 added"));
  // The CSV is written by hand and the station kept, because load would wait for the program's
  // end, and the test has to act while the program is held up.
  books.write_file("in.csv", kRows + "CK,20,2026-03-31,,,5320,,,1,\n");
  DataFile totals(books.enter(), acct_mstr(26));
  Step posting(books.enter(), {totals.update()});
  Station station(books, {{"vorkel-load", "transactions", "in.csv"}});
  ASSERT_TRUE(station.shows("File in use"));
  // The month is posted while the load waits, so a check made before the wait would be out of
  // date. It has to be made once the files are free.
  books.set_last_posted(3);
  posting.close();
  EXPECT_EQ(station.exit_status(), 1);
  EXPECT_THAT(station.output(), HasSubstr("in a month that is already posted"));

  // The new date is in an open month, but the stored CK 11 is of March and already posted, and
  // that decides.
  const std::string moved = kRows + "CK,11,2026-04-01,,,5320,,,1,\n";
  expect_refused(books, "transactions", moved, "2: CK 11 is already posted", true);
  books.set_last_posted(12);
  expect_refused(books, "transactions", moved, "2: date \"2026-04-01\" is in a month that is");
}

TEST_F(Loader, AKilledLoadLeavesTheBooksAsBeforeOrAsAfter) {
  for (const auto& [kind, csv] :
       {std::pair<std::string, std::string>{"transactions", kMarch}, {"company", "year\n27\n"}}) {
    const Books finished = books;
    ASSERT_EQ(load(finished, kind, csv).status, 0);
    const Books::Contents before = books.contents(), after = finished.contents();
    // This is the status of a killed run, so the loop goes on until a run ends by itself. The
    // fault moves five calls further each time and strikes at calls 1, 6, 11 and so on, each on a
    // fresh copy of the books.
    int status = 128 + SIGKILL;
    for (int n = 1; status == 128 + SIGKILL; n += 5) {
      const Books copy = books;
      copy.write_file("in.csv", csv);
      status = run_in(copy, {{"vorkel-load", kind, "in.csv"}, fault_at(Fault::Kill, n)}).status;
      const Books::Contents left = copy.contents();
      EXPECT_TRUE(left == before || left == after) << kind << " is torn at call " << n;
      // The run with its fault at the first call must not succeed, or the loop would end at once
      // without having tested a kill.
      EXPECT_TRUE(n > 1 || status != 0) << "no run met the fault";
    }
    EXPECT_EQ(status, 0);
  }
}

}  // namespace
}  // namespace vorkel
