// One year of the sample farm, from installation to the first month after the close. The figures
// are those of sample/transactions.csv, plus what the test itself enters.

#include "support/station.h"

namespace vorkel {
namespace {

using enum Key;
using testing::HasSubstr;

constexpr AccountKey kChecking{1050};
// The account that the close adds the year's net income to.
constexpr AccountKey kRetainedEarnings{3610};

// Two payees and two examiners: 450.00 + 125.00 + 185.00 + 262.50.
const Money kAutomaticCheques = 1'022.50_m;
const Money kDepreciation = 30'000_m;
// 188,949.00 - 1,022.50 = 187,926.50, which the twelve monthly incomes must add up to.
const Money kIncomeBeforeAdjustment = 188'949_m - kAutomaticCheques;
// 187,926.50 - 30,000.00 = 157,926.50, the figure that the close prints as added.
const Money kNetIncome = kIncomeBeforeAdjustment - kDepreciation;
// 143,307.78 - 1,022.50 = 142,285.28, which the reconciliation of December must reach as well.
const Money kCheckingAtYearEnd = 143'307.78_m - kAutomaticCheques;

// The last amount on a printed line.
Money amount_on(std::string line) {
  // The commas go first, then everything after the last space is parsed, so "NET INCOME  8,200.00
  // " gives 8200.00. A line without an amount, such as the empty one for a caption that was not
  // found, fails the test but returns zero, so the caller can go on.
  std::erase(line, ',');
  line = trim_right(line);
  const std::optional<Money> amount = Money::parse(line.substr(line.rfind(' ') + 1));
  EXPECT_TRUE(amount) << "no amount on \"" << line << '"';
  return amount.value_or(Money());
}

// The running totals of an activity report, in their order.
std::vector<Money> running_totals(const Printout& printout) {
  std::vector<Money> totals;
  for (const std::string& line : printout.lines()) {
    // A running total is known by its place alone: the line is exactly 112 characters long and has
    // its decimal point third from the end. The length is tested first, which keeps the index
    // within the line.
    if (line.size() == 112 && line[109] == '.') totals.push_back(amount_on(line));
  }
  return totals;
}

class YearOfBooks : public testing::Test {
 protected:
  void install() {
    Station station(books, {{"VRKINSTT"}});
    ASSERT_TRUE(station.shows("CREATE NEW OPERATOR FILE?"));
    // One "Y" for each of the nine questions. The program must then end by itself with status 0.
    for (int question = 1; question <= 9; ++question) station.keys({"Y", Enter});
    ASSERT_EQ(station.exit_status(), 0);
  }

  void load(const std::string& kind, const std::string& file) {
    Station station(books, {{"vorkel-load", kind, file}});
    ASSERT_EQ(station.exit_status(), 0) << station.screen();
  }

  void load_sample() {
    load("chart", "1");
    // The order matters: transactions come last, after the accounts that their rows name. Each
    // kind is also the name of its sample file.
    for (const std::string kind :
         {"company", "accounts", "enterprises", "payees", "examiners", "transactions"}) {
      load(kind, VORKEL_SOURCE_DIR "/sample/" + kind + ".csv");
    }
  }

  // Runs a program until the menu is back, and returns the newest printout.
  Printout run(char menu_letter, const Station::Keys& keys) {
    // The program takes its date from the environment, so changing `today` moves the whole test in
    // time. The printout returned belongs to this run only if the program prints, and callers that
    // merely enter data ignore it.
    Station station(books, menu_letter, {{"VORKEL_DATE", today}});
    station.keys(keys);
    EXPECT_TRUE(station.shows_menu());
    return books.last_printout();
  }

  Printout write_automatic_cheques() {
    return run('A', {F10, "C", Enter, "N", Enter, F7, "N", Enter, Enter});
  }
  Printout post_month() { return run('D', {"F", Enter}); }
  Money net_income() { return amount_on(run('H', {F7}).line_with("NET INCOME")); }
  Money current_earnings() { return amount_on(run('I', {F7}).line_with("CURRENT EARNINGS")); }

  // Corn is the second account of the grid.
  void budget_the_corn_sales() {
    // The two amounts are the first months of the plan, 40,000 + 35,000, which make the 75,000
    // that the budget report shows for corn later.
    run('C', {Enter, Enter, Enter, Enter, "40000", Enter, Enter, "35000", F9});
    EXPECT_EQ(books.totals({4020, 1}).budget(1), 40'000_m);
  }

  // December's last cheque, the owner's draw of 3,600.00, has not reached the bank.
  void reconcile_december() {
    Station station(books, 'B');
    // The statement's 145,885.28 less the outstanding 3,600.00 is 142,285.28. The keys take the
    // offered start of the list, page down to the last cheque and mark it with Enter.
    station.keys(
        {Enter, "123126", Enter, "145885.28", Enter, Enter, F5, Enter, F5, PageDown, Enter, Esc});
    // The bank's side and the books' side must show the same balance before F7 prints.
    EXPECT_TRUE(station.shows(15, 25, "142,285.28"));
    EXPECT_TRUE(station.shows(17, 25, "142,285.28"));
    station.press(F7);
    ASSERT_TRUE(station.shows_menu());
    EXPECT_THAT(books.last_printout().line_with("CK   1074"), HasSubstr("3,600.00"));
    EXPECT_EQ(amount_on(books.last_printout().line_with("Difference")), 0_m);
  }

  void expect_activity_to_end_on_every_balance() {
    int accounts = 0;
    for (const ChartRec& account : books.all(chart_file())) {
      const Money balance = books.totals(account.account()).balance(kPeriods);
      // Accounts that end the year at zero are passed over, since they may have no running total
      // to compare.
      if (balance.zero()) continue;
      ++accounts;
      const std::string code(account.chart_code.trimmed());
      const std::vector<Money> totals = running_totals(run('E', {"01", Enter, Enter, code, F7}));
      // This must stop the test, because back() on an empty vector is undefined.
      ASSERT_FALSE(totals.empty()) << code;
      EXPECT_EQ(totals.back(), balance) << code;
    }
    // Without a lower limit the loop would also pass if nearly every balance were zero.
    EXPECT_GT(accounts, 30);
  }

  void print_the_other_reports() {
    EXPECT_THAT(run('F', {"06", Enter, "26", F7}).line_with("Round baler"), HasSubstr("36,500.00"));
    // The payee is found by part of the name through the look-up. The same 3,150.00 must turn up
    // on the payee's form.
    EXPECT_EQ(running_totals(run('G', {Enter, "Okon", F5, Enter, F7})).back(), 3'150_m);
    // Corn sold for 220,269.00 against a plan of 75,000.00, and 49,800 bushels of it.
    EXPECT_THAT(run('J', {F7}).line_with("Sales: Corn"),
                testing::ContainsRegex("220,269 +75,000 +145,269"));
    EXPECT_THAT(run('K', {F7}).line_with("Sales: Corn"),
                testing::ContainsRegex("49,800.00 +BU +220,269.00"));
    EXPECT_THAT(run('L', {"A", F7}).line_with("Sales: Corn"),
                testing::ContainsRegex("220,269 +40,664 +0 +38,304"));
  }

  void book_the_depreciation() {
    // The machinery account gives 30,000.00 and the depreciation expense receives it. Four Enters
    // lead from each code to its amount, and F9 saves both lines as one adjustment.
    run('M', {"123126", F4, "01500", Enter, Enter, Enter, Enter, "30000", F4, "05220", Enter, Enter,
              Enter, Enter, "30000", F9, Enter, Esc, Esc});
    EXPECT_THAT(run('N', {"F", Enter}).line_with("Deprec Machinery"), HasSubstr("30,000.00"));
  }

  // For rents, fees and contract work. Three payees and examiners stay below 600.00.
  void expect_forms_to_match_the_payee_totals() {
    Station station(books, 'P');
    station.keys({Enter, Enter, "05310000", F7, F7});
    // The sum of the four forms below: 3,150.00 + 625.00 + 3,535.45 + 38,000.00.
    ASSERT_TRUE(station.shows("45,310.45"));
    const Printout forms = books.last_printout();
    const std::tuple<int, const char*, Money> kRecipients[] = {
        {202, "Tobias Okonsby", 3'150_m},
        {203, "Marta Pellinger", 625_m},
        {108, "Sorrel Creek Vet", 3'535.45_m},
        {201, "Edith Vandermolt", 38'000_m}};
    for (const auto& [payee, name, amount] : kRecipients) {
      EXPECT_EQ(amount_on(forms.line_with(name)), amount);
      Money posted;
      for (const VentMstrRec& rec : books.all(vent_mstr(26))) {
        // Records under the checking account are left out, so only the accounts that the payments
        // were charged to are summed. The slot of the last period alone must already hold the
        // amount for the whole year.
        if (rec.vent_payee == payee && rec.account() != kChecking)
          posted += rec.vent_slot[kPeriods].value();
      }
      EXPECT_EQ(posted, amount) << name;
    }
    EXPECT_EQ(forms.line_with("Drumhollow"), "");
  }

  void expect_the_new_year_to_open_where_the_old_closed() {
    for (const ChartRec& account : books.all(chart_file())) {
      const AccountKey key = account.account();
      // Balance sheet accounts open with their December balance and all others with zero. Net
      // income is added after that test, and to retained earnings alone.
      Money carried = books.totals(key).balance(kPeriods);
      if (!account_plan::kBalanceSheet.contains(key.account)) carried = {};
      if (key == kRetainedEarnings) carried += kNetIncome;
      EXPECT_EQ(books.totals(key, kWholeBusiness, 27).balance(0), carried) << key.account;
    }
  }

  const Books books{Books::Start::Empty};
  std::string today = "2026-01-20";
};

TEST_F(YearOfBooks, AgreesAcrossEveryProgram) {
  ASSERT_NO_FATAL_FAILURE(install());
  ASSERT_NO_FATAL_FAILURE(load_sample());
  budget_the_corn_sales();
  // The cheques are written before January is posted, so they count in the first month's income.
  // Their numbers run on across the close: 1079 comes next, in the new year.
  EXPECT_THAT(write_automatic_cheques().line_with("CHECK 0001078"), HasSubstr("Ivor Brackenmoor"));

  Money income_of_the_months;
  for (int month = 1; month <= kPeriods; ++month) {
    EXPECT_THAT(post_month().line_with("FINAL PRINT"), HasSubstr(std::string(month_name(month))));
    const std::string line = run('H', {F7}).line_with("NET INCOME");
    // The first 59 characters end with the month's own column. Without the cut, amount_on would
    // take the last amount on the line instead.
    income_of_the_months += amount_on(line.substr(0, 59));
    EXPECT_EQ(current_earnings(), income_of_the_months) << "month " << month;
  }
  EXPECT_EQ(income_of_the_months, kIncomeBeforeAdjustment);
  EXPECT_EQ(books.totals(kChecking).balance(kPeriods), kCheckingAtYearEnd);

  // The year-end work is done in January, after December is posted but before the close.
  today = "2027-01-10";
  reconcile_december();
  print_the_other_reports();
  book_the_depreciation();
  // The adjustment alone has moved both figures, from 187,926.50 down to 157,926.50.
  EXPECT_EQ(net_income(), kNetIncome);
  EXPECT_EQ(current_earnings(), kNetIncome);
  expect_activity_to_end_on_every_balance();
  expect_forms_to_match_the_payee_totals();

  EXPECT_THAT(run('O', {F6}).line_with("Net Income"), HasSubstr("157,926.50 added"));
  expect_the_new_year_to_open_where_the_old_closed();

  books.write_file("january.csv",
                   "type,number,date,account,amount\nDP,30,2027-01-08,04020-001,5000\n");
  load("transactions", "january.csv");
  EXPECT_THAT(write_automatic_cheques().line_with("CHECK 0001079"), HasSubstr("01/10/27"));
  post_month();
  // 5,000.00 - 1,022.50 = 3,977.50. Nothing of the old year's income may be left in either report.
  EXPECT_EQ(net_income(), 5'000_m - kAutomaticCheques);
  EXPECT_EQ(current_earnings(), 5'000_m - kAutomaticCheques);
  // 142,285.28 + 5,000.00 - 1,022.50 = 146,262.78, so the stored balance runs on from the old
  // year's end.
  EXPECT_EQ(books.totals(kChecking, kWholeBusiness, 27).mstr_stored_bal.value(),
            kCheckingAtYearEnd + 5'000_m - kAutomaticCheques);
}

}  // namespace
}  // namespace vorkel
