// A checking account is reconciled month after month, as the operator's guide says, against a bank
// that is slow to show what the books have recorded.

#include "common/picture.h"
#include "support/station.h"

namespace vorkel {
namespace {

using enum Key;

// For each month from January 2026: how many months late the bank shows its cheque from the large
// book, its cheque from the small book, its deposit, its transfer out and its transfer in.
constexpr std::string_view kMonthsLate[] = {"20000", "02010", "10201", "00030", "41002",
                                            "00100", "03010", "10001", "01120", "00001",
                                            "30000", "12110", "00001", "11010", "00200"};

class MonthlyReconciliations : public testing::Test {
 protected:
  MonthlyReconciliations() {
    books.add_account({1050}, ChartType::Bank, "Checking");
    books.add_account({1060}, ChartType::Bank, "Savings");
    books.add_account({4100}, ChartType::Revenue, "Grain");
    books.add_account({5100}, ChartType::Expense, "Feed");
  }

  // Months count from 0. The small book's numbers run backwards, and all but the large book's
  // start again in the new year, where the first is that of December's cheque.
  void load_month(int month) {
    const int period = month % kPeriods + 1;
    const std::string date = edit("9999-99-15", (2026 + month / kPeriods) * 100 + period);
    std::string csv = "type,number,date,name,purpose,account,amount\n";
    int slot = 0;
    const auto add = [&](const std::string& type, int number, const char* account, int sign) {
      const Money amount = Money::from_cents(10'000 + 1'009 * month + 131 * slot);
      const std::string name = edit("ITEM 99", month) + "abcde"[slot];
      const auto row = [&](const char* on, Money value) {
        csv += type + "," + std::to_string(number) + "," + date + "," + name + "," + name + "," +
               on + "," + testing::PrintToString(value) + "\n";
      };
      const Money for_checking = sign > 0 ? amount : -amount;
      row(account, type == "NC" ? -for_checking : amount);
      if (type == "NC") row("01050", for_checking);
      items[name] = {for_checking, month + kMonthsLate[month][slot++] - '0'};
    };
    add("CK", 1010 + month, "05100", -1);
    add("CK", (month < kPeriods ? 513 : 502) - period, "05100", -1);
    add("DP", period, "04100", +1);
    add("NC", 2 * period, "01060", -1);
    add("NC", 2 * period + 1, "01060", +1);

    books.write_file("month.csv", csv);
    Station loader(books, {{"vorkel-load", "transactions", "month.csv"}});
    ASSERT_EQ(loader.exit_status(), 0) << loader.screen();
  }

  void run(char menu_letter, const Station::Keys& keys) {
    Station station(books, menu_letter);
    station.keys(keys);
    ASSERT_TRUE(station.shows_menu());
  }

  Money statement_balance(int month) const {
    Money balance;
    for (const auto& [name, item] : items) {
      if (item.shown_in <= month) balance += item.amount;
    }
    return balance;
  }

  // The list answers F10 only when it has dealt with every earlier key.
  static std::vector<std::string> read_page(Station& station) {
    station.press(F10);
    EXPECT_TRUE(station.shows_error("NO HELP ON THIS SCREEN"));
    std::vector<std::string> lines;
    for (int row = 5; row <= 19; ++row) {
      if (station.row(row).find("ITEM") != std::string::npos) lines.push_back(station.row(row));
    }
    station.press(Enter);
    EXPECT_TRUE(station.no_longer_shows("NO HELP"));
    return lines;
  }

  // Takes the start that is offered, marks what the bank has not shown and unmarks the rest.
  void go_through_list(Station& station, int month) {
    station.press(F5);
    ASSERT_TRUE(station.wait_until(
        [&] { return station.has("TRANSACTION START") || station.has("TRANSACTION CHOICE"); },
        "the start window or the list"));
    if (station.has("TRANSACTION START")) station.keys({Enter, F5});
    ASSERT_TRUE(station.shows("TRANSACTION CHOICE"));
    for (auto page = read_page(station); !page.empty(); page = read_page(station)) {
      for (const std::string& line : page) {
        station.press(items.at(line.substr(line.find("ITEM"), 8)).shown_in > month ? Enter : F6);
      }
      if (page.size() < 15) break;
      station.keys({PageDown, PageDown});
    }
    station.press(Esc);
    ASSERT_TRUE(station.no_longer_shows("TRANSACTION CHOICE"));
  }

  void reconcile(int month) {
    Station station(books, 'B');
    station.keys({Enter, Enter, testing::PrintToString(statement_balance(month)), Enter});
    ASSERT_NO_FATAL_FAILURE(go_through_list(station, month));
    station.press(Enter);
    ASSERT_NO_FATAL_FAILURE(go_through_list(station, month));
    station.press(F7);
    ASSERT_TRUE(station.shows_menu());
    ASSERT_EQ(books.last_printout().line_with("Difference"),
              columns({{31, "Difference"}, {76, ".00"}}));
  }

  struct BankItem {
    Money amount;  // as it counts in the checking account
    int shown_in = 0;
  };
  std::map<std::string, BankItem> items;  // by the name that the list shows
  const Books books;
};

// December's statement comes after the close.
TEST_F(MonthlyReconciliations, FifteenInARowComeToZeroAcrossAClose) {
  for (int month = 0; month < std::ssize(kMonthsLate); ++month) {
    SCOPED_TRACE("month " + std::to_string(month + 1));
    ASSERT_NO_FATAL_FAILURE(load_month(month));
    run('D', {"F", Enter});
    if (month + 1 == kPeriods) run('O', {F6});
    ASSERT_NO_FATAL_FAILURE(reconcile(month));
  }
  EXPECT_EQ(books.company().working_year(), 27);
}

}  // namespace
}  // namespace vorkel
