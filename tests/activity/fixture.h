// A small farm's chart, and the keys that print its activity reports.
#pragma once

#include "support/station.h"

namespace vorkel::activity_test {

inline constexpr AccountKey kChecking{1050};
inline constexpr AccountKey kSavings{1060};
inline constexpr AccountKey kMachinery{1450};
inline constexpr AccountKey kLoan{2610};
inline constexpr AccountKey kGrain{4100};
inline constexpr AccountKey kFeed{5100};

inline constexpr TransType kDeposit = TransType::Deposit;
inline constexpr TransType kTransfer = TransType::NonCash;

class Farm : public Books {
 public:
  Farm() {
    add_account(kChecking, ChartType::Bank, "Checking");
    add_account(kSavings, ChartType::Bank, "Savings");
    add_account(kMachinery, ChartType::Asset, "Machinery and other equipment");
    add_account(kLoan, ChartType::Liability, "Tractor loan");
    add_account(kGrain, ChartType::Revenue, "Grain sales");
    add_account(kFeed, ChartType::Expense, "Feed");
  }

  // Cheques of 1.00 to payee 7 in period 1, numbered from 1.
  void add_cheques(int count, AccountKey account) const {
    std::vector<Entry> cheques;
    for (int n = 1; n <= count; ++n) {
      cheques.push_back({.number = n, .payee = 7, .items = {{account, 1_m}}});
    }
    add(cheques);
  }

  // Types the keys into the program of this menu letter, and returns what it prints.
  Printout print(char letter, const Station::Keys& keys, const Environment& settings = {}) const {
    const int before = printout_count();
    Station station(*this, letter, settings);
    station.keys(keys);
    EXPECT_TRUE(station.shows_menu());
    EXPECT_EQ(printout_count(), before + 1);
    return last_printout();
  }
};

inline Station::Keys account_keys(const std::string& month, AccountKey account) {
  return {month, Key::Enter, "26", Key::Enter, "0" + std::to_string(account.account), Key::F7};
}

// Takes the first payee that the look-up offers.
inline Station::Keys payee_keys(const std::string& name) {
  return {Key::Enter, name, Key::F7, Key::Enter};
}

// The keys, and then so many that the report's Esc check finds the Esc after its nth line.
inline Station::Keys with_esc_after(int lines, Station::Keys keys) {
  keys.insert(keys.end(), {std::string(lines - 1, 'x'), Key::Esc});
  return keys;
}

// A page's lines below its heading of seven.
inline std::vector<std::string> body(const Printout& printout, size_t page = 0) {
  const std::vector<std::string>& lines = printout.pages.at(page);
  return {lines.begin() + std::min<size_t>(7, lines.size()), lines.end()};
}

inline std::string ending_at(int column, const std::string& text, std::string line = "") {
  line.resize(column - text.size(), ' ');
  return line + text;
}

// A detail line of the account report or the payee report.
inline std::string detail(const std::string& type, const std::string& number,
                          const std::string& date, const std::string& name,
                          const std::string& purpose, const std::string& amount,
                          const std::string& total) {
  const std::string left = columns({{11, type},
                                    {21 - static_cast<int>(number.size()), number},
                                    {24, date},
                                    {35, name},
                                    {66, purpose}});
  return ending_at(112, total, ending_at(98, amount, left));
}

inline std::string beginning(const std::string& total, const std::string& account = "") {
  return detail("", "", "", account, "BEGINNING BALANCE", "", total);
}

inline const std::string kEnd = columns({{56, "-*- END OF REPORT -*-"}});
inline const std::string kNoTransactions = "*** No Transactions Found for Month Selected ***";

}  // namespace vorkel::activity_test
