// Times the built programs at a terminal, from the key that starts the work until the menu is back.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "common/picture.h"
#include "support/station.h"

namespace vorkel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPayees = 500;
constexpr int kExpenseAccounts = 40;
constexpr int kEnterprises = 3;

struct Measurement {
  std::chrono::duration<double> time;
  long peak_memory_kib = 0;
};

// There is no test runner here to record a failure, so a failed step ends the whole benchmark with
// status 1 rather than printing a time that means nothing.
void require(const testing::AssertionResult& result) {
  if (result) return;
  std::fprintf(stderr, "%s\n", result.message());
  std::exit(1);
}

// The numbers must agree with those write_transactions() computes: payees 1 to 500, expense
// accounts 5100 to 5139 and enterprises 1 to 3.
void set_up_farm(const Books& books) {
  books.add_account({1050}, ChartType::Bank, "Checking");
  books.add_account({4020}, ChartType::Revenue, "Sales");
  for (int n = 0; n < kExpenseAccounts; ++n)
    books.add_account({5100 + n}, ChartType::Expense, "Expense");
  for (int n = 1; n <= kEnterprises; ++n) books.add_enterprise(n, "ENT", "Enterprise", 0);
  std::vector<VendorRec> payees;
  for (int n = 1; n <= kPayees; ++n) payees.push_back({{n}, "Payee " + std::to_string(n)});
  books.put(vendor_file(), payees);
}

// Of ten transactions, two are deposits, five are plain cheques and three are cheques split in
// three: sixteen distribution items.
void write_transactions(const Books& books, int count, int months) {
  std::ofstream csv(books.path() / "transactions.csv");
  csv << "type,number,date,bank,payee,account,enterprise,purpose,amount\n";
  for (int64_t n = 0; n < count; ++n) {
    const bool deposit = n % 10 < 2;
    // Spreads the transactions evenly, in date order, over months of 28 days, so that each date
    // exists in any month. Of 1,000 over 12 months, the last (n = 999) gets day 335, which is
    // month 11 and day 27 counted from zero: 2026-12-28. The 64-bit n keeps the product from
    // overflowing at large counts.
    const int64_t day = n * months * 28 / count;
    for (int64_t item = 0; item < (n % 10 >= 7 ? 3 : 1); ++item) {
      // For n = 23 this writes cheque 24 to payee 138, account 5103, enterprise 3, for 33.35. The
      // step of 13 gives the three items of a split cheque different accounts.
      csv << (deposit ? "DP," : "CK,") << n + 1
          << edit(",9999-99-99", 20260101 + day / 28 * 100 + day % 28) << ",01050,"
          << n * 7919 % kPayees + 1 << ",0"
          << (deposit ? 4020 : 5100 + (n / 7 + item * 13) % kExpenseAccounts) << ','
          << n % kEnterprises + 1 << ",Purpose of item," << (deposit ? 400 : 10) + n % 90 << '.'
          << n % 10 << "5\n";
    }
  }
}

Measurement load(const Books& books, int count, int months) {
  set_up_farm(books);
  write_transactions(books, count, months);
  // Flushes the set-up's own writes first, so that they don't slow the timed part.
  sync();
  const Clock::time_point start = Clock::now();
  Station station(books, {.command = {"vorkel-load", "transactions", "transactions.csv"},
                          .patience = std::chrono::minutes(10)});
  require(testing::AssertionResult(station.exit_status() == 0) << station.screen());
  return {Clock::now() - start, station.peak_memory_kib()};
}

Measurement run(const Books& books, char menu_letter, const Station::Keys& keys) {
  sync();
  Station station(books, {.patience = std::chrono::minutes(10)});
  station.choose(menu_letter);
  // The clock starts once the program has been chosen and stops when the menu is back, so leaving
  // the menu and the checks below are not timed.
  const Clock::time_point start = Clock::now();
  station.keys(keys);
  require(station.shows_menu());
  const Clock::time_point end = Clock::now();
  station.press(Key::Esc);
  require(testing::AssertionResult(station.exit_status() == 0 && books.printout_count() == 1)
          << "nothing was printed");
  // The next run on the same books again expects exactly one printout.
  std::filesystem::remove_all(books.path() / "LPT1");
  return {end - start, station.peak_memory_kib()};
}

void measure(int count) {
  const auto print = [&](const char* work, const Measurement& measurement) {
    std::printf("%12d  %-32s %9.3f %9.1f\n", count, work, measurement.time.count(),
                static_cast<double>(measurement.peak_memory_kib) / 1024);
    std::fflush(stdout);
  };
  {
    const Books one_month;
    // These runs share one set of books, so their order counts: the month is posted before the
    // statements are printed.
    print("loading", load(one_month, count, 1));
    print("listing and posting the month", run(one_month, 'D', {"F", Key::Enter}));
    print("income statement", run(one_month, 'H', {Key::F7}));
    print("balance sheet", run(one_month, 'I', {Key::F7}));
    print("budget performance", run(one_month, 'J', {Key::F7}));
    print("management summary", run(one_month, 'K', {Key::F7}));
    print("cash flow", run(one_month, 'L', {Key::F7}));
  }
  const Books whole_year;
  // Loading is only preparation here, so its measurement is dropped.
  load(whole_year, count, kPeriods);
  print("bank account's activity, a year",
        run(whole_year, 'E', {"01", Key::Enter, "26", Key::Enter, "01050", Key::F7}));
}

}  // namespace
}  // namespace vorkel

// Each argument is a number of transactions to measure; with none, just the heading is printed.
int main(int count, char** arguments) {
  std::printf("%12s  %-32s %9s %9s\n", "transactions", "work", "seconds", "peak MiB");
  for (int n = 1; n < count; ++n) vorkel::measure(std::atoi(arguments[n]));
}
