// Books that are made and kept only through the loader and the menu, as an operator keeps them.
#pragma once

#include "common/picture.h"
#include "support/station.h"

namespace vorkel {

inline const std::string kTransactionColumns = "type,number,date,bank,account,amount,void\n";

// New books of 2026 on the farm's default chart.
class Office {
 public:
  Office() {
    EXPECT_TRUE(run_loader({"new"}));
    EXPECT_TRUE(run_loader({"chart", "1"}));
  }

  // Both are false if the loader refuses.
  testing::AssertionResult run_loader(std::vector<std::string> words) const {
    words.insert(words.begin(), "vorkel-load");
    Station station(books, {words});
    const int status = station.exit_status();
    EXPECT_LE(status, 1);
    return testing::AssertionResult(status == 0) << station.output();
  }
  testing::AssertionResult load(const std::string& kind, const std::string& csv) const {
    books.write_file("in.csv", csv);
    return run_loader({kind, "in.csv", "--replace"});
  }

  // Runs a program, on a day of the working month, until the menu is back.
  void run(char menu_letter, const Station::Keys& keys) const {
    const CompanyRec company = books.company();
    Station station(books, menu_letter,
                    {{"VORKEL_DATE", date_in(company.working_year(), company.working_period())}});
    station.keys(keys);
    ASSERT_TRUE(station.shows_menu());
  }

  void post_month() const { run('D', {"F", Key::Enter}); }
  void post_adjustments() const { run('N', {"F", Key::Enter}); }

  // Saves an adjustment that takes from one account what it applies to another.
  void adjust(int from, int to, Money amount) const {
    Station::Keys keys = {"123126"};
    for (const int account : {from, to}) {
      keys.insert(keys.end(), {Key::F4, edit("99999", account)});
      // A bank's line has no enterprise.
      keys.insert(keys.end(), account_plan::kCashAndBank.contains(account) ? 3 : 4, Key::Enter);
      keys.push_back(testing::PrintToString(amount));
    }
    keys.insert(keys.end(), {Key::F9, Key::Enter, Key::Esc, Key::Esc});
    run('M', keys);
  }

  static std::string date_in(int year, int month) {
    return "20" + edit("99", year) + "-" + edit("99", month) + "-15";
  }

  const Books books{Books::Start::Empty};
};

}  // namespace vorkel
