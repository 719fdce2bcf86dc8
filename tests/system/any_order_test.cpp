// Cash-basis books are taken through work in a random order, from new into their third year. Beside
// them the test keeps a plain list of what was entered, and after every step the two must agree.

#include <random>

#include "system/office.h"

namespace vorkel {
namespace {

using enum Key;
using Amounts = std::map<int, Money>;  // by account

// Accounts below 4000 keep their own balance at the close; close_year moves the rest into
// kRetainedEarnings.
constexpr int kChecking = 1050, kSavings = 1080, kMachinery = 1410, kLoan = 2610, kCapital = 3010,
              kRetainedEarnings = 3610, kSales = 4020, kSeed = 5320, kContractWork = 5530;
const std::vector kBanks = {kChecking, kSavings};
const std::vector kDebitAccounts = {kChecking, kSavings, kMachinery, kSeed, kContractWork};
const std::vector kAccounts = {kChecking,         kSavings, kMachinery, kLoan,        kCapital,
                               kRetainedEarnings, kSales,   kSeed,      kContractWork};

// What a debit adds to the account's balance.
Money debit(int account, Money amount) {
  // The flip undoes itself: debit(4020, 5) is -5 and debit(4020, -5) is 5 again. close_year relies
  // on this to turn a balance into a debit and back.
  return std::ranges::count(kDebitAccounts, account) ? amount : -amount;
}

// One entry as the books should hold it. Waiting is an adjustment not yet listed; Unposted and
// Posted follow the months as they are posted.
struct Booking {
  enum class State { Waiting, Unposted, Posted };

  std::string type;
  int number = 0;
  int bank = 0;
  // enter_adjustment sets no period, so its bookings fall in the last one.
  int period = kPeriods;
  // Changes in each account's own sense: a sale adds a positive amount to kSales, although it is a
  // credit.
  Amounts adds;
  State state = State::Unposted;
};
using enum Booking::State;

class AnyOrder : public testing::TestWithParam<int>, protected Office {
 protected:
  // choose_work draws one of these at a time; run must change the books and the test's own list
  // alike, or check that the books refuse.
  struct Work {
    std::string name;
    void (AnyOrder::*run)();
    int weight;  // 0 while it makes no sense
  };

  // write_cheque depends on this payee, whose automatic cheque is for 250.
  void SetUp() override {
    ASSERT_TRUE(load("payees", "number,name,auto_check,auto_amount\n1,Alder Feeds,Y,250\n"));
    load_openings();
  }

  // The new books and the year's end are where the programs meet, so the work lingers there.
  Work choose_work() {
    const bool takes_adjustments = brand_new() || months_posted_ == kPeriods;
    const bool month_open = months_posted_ < kPeriods;
    const bool any_waiting = std::ranges::count(bookings_, Waiting, &Booking::state) > 0;
    // A weight is the number of lots put in the draw. New books without bookings give 1 + 0 + 1 +
    // 1 + 1 + 3 + 0 + 1 = 8 lots, so an adjustment comes up three times in eight. Loading and
    // closing keep a weight even when they must be refused, so that the refusals are tried too.
    const Work kinds[] = {
        {"load", &AnyOrder::load_transaction, takes_adjustments ? 1 : 4},
        {"replace", &AnyOrder::replace_transaction, bookings_.empty() ? 0 : 3},
        {"reload", &AnyOrder::reload_accounts, 1},
        {"cheques", &AnyOrder::write_cheque, month_open},
        {"post", &AnyOrder::post, month_open * (takes_adjustments ? 1 : 8)},
        {"adjust", &AnyOrder::enter_adjustment, takes_adjustments * 3},
        {"list adjustments", &AnyOrder::list_adjustments, takes_adjustments * any_waiting * 4},
        {"close", &AnyOrder::close_year, 1}};
    std::vector<Work> lots;
    for (const Work& work : kinds) lots.insert(lots.end(), work.weight, work);
    return one_of(lots);
  }

  // Balances run on from the opening through each period, while the payees' totals hold only the
  // year's movements; hence the opening is taken off before those two are compared.
  void expect_totals_to_agree() {
    Amounts payee_totals;
    for (const VentMstrRec& rec : books.all(vent_mstr(year_))) {
      payee_totals[rec.account().account] += rec.vent_slot[kPeriods].value();
    }
    for (const int account : kAccounts) {
      const AcctMstrRec totals = books.totals({account}, kWholeBusiness, year_);
      for (int period = 0; period <= kPeriods; ++period) {
        ASSERT_EQ(totals.balance(period), posted_balance(account, period))
            << account << " in period " << period;
      }
      ASSERT_EQ(payee_totals[account], posted_balance(account, kPeriods) - openings_[account]);
    }
  }

  int year_ = 26;
  int months_posted_ = 0;

 private:
  // Gives 0 to limit - 1, so the limit must not be zero. The plain remainder draws the same
  // numbers from a seed with any standard library, which the standard distributions do not
  // promise.
  int below(size_t limit) { return static_cast<int>(random_() % limit); }
  template <class T>
  T one_of(const std::vector<T>& choices) {
    return choices[below(choices.size())];
  }
  Money any_amount() { return Money::from_cents(1 + below(500'000)); }

  bool brand_new() const { return year_ == 26 && months_posted_ == 0; }

  // The lookups by [] add a zero for an account that a booking does not touch, which is why the
  // bookings are not const here.
  Money posted_balance(int account, int period) {
    Money balance = openings_[account];
    for (Booking& booking : bookings_) {
      if (booking.state == Posted && booking.period <= period) balance += booking.adds[account];
    }
    return balance;
  }

  // Unlike posted_balance, this counts bookings in any state, since the stored balance moves as
  // soon as a booking is entered.
  void expect_stored_balance_to_count_everything(int bank) {
    Money balance = openings_[bank];
    for (Booking& booking : bookings_) balance += booking.adds[bank];
    EXPECT_EQ(books.totals({bank}, kWholeBusiness, year_).mstr_stored_bal.value(), balance) << bank;
  }

  // Gives the booking a month and a distribution, or voids it, and returns its rows.
  std::string make_up(Booking& booking) {
    // Picks a month that is still open, cut off at the last. With 3 of 12 months posted, a draw of
    // 0 gives month 4 and a draw of 10 gives 14, cut to 12.
    booking.period = std::min(months_posted_ + 1 + below(kPeriods), kPeriods);
    booking.adds.clear();
    const std::string heading = booking.type + "," + std::to_string(booking.number) + "," +
                                date_in(year_, booking.period) + "," +
                                (booking.bank ? std::to_string(booking.bank) : "") + ",";
    // One in five is a void: no account, no amount, and adds left empty, so it moves no balance.
    if (below(5) == 0) return heading + ",,Y\n";

    std::string rows;
    const auto add_row = [&](int account, Money amount) {
      rows += heading + std::to_string(account) + "," + testing::PrintToString(amount) + ",\n";
    };
    for (int items = 1 + below(3); items > 0; --items) {
      const Money amount = any_amount();
      const int debited = booking.type == "DP" ? booking.bank : one_of(kAccounts);
      const int credited = booking.type == "CK" ? booking.bank : one_of(kAccounts);
      // A deposit of 10 from sales adds 10 to the bank, and -(-10) = 10 to sales. If both sides
      // draw the same account, the two lines cancel out.
      booking.adds[debited] += debit(debited, amount);
      booking.adds[credited] -= debit(credited, amount);
      // An NC entry names no bank, so both sides need a row, signed as the account's balance
      // moves. For CK and DP the heading names the bank, and one row gives the other side.
      if (booking.type == "NC") {
        add_row(debited, debit(debited, amount));
        add_row(credited, -debit(credited, amount));
      } else {
        add_row(booking.type == "CK" ? debited : credited, amount);
      }
    }
    return rows;
  }

  // Adds the booking, or puts it in the place of `old`.
  void load_booking(Booking booking, Booking* old) {
    // A posted booking, a waiting adjustment or a year with its months all posted must be refused;
    // the list then stays as it was.
    const bool allowed = months_posted_ < kPeriods && (!old || old->state == Unposted);
    const std::string rows = make_up(booking);
    ASSERT_EQ(bool{load("transactions", kTransactionColumns + rows)}, allowed) << rows;
    if (!allowed) return;
    // Copied before the assignment overwrites it, so that a bank which only the old version
    // touched is checked as well.
    Amounts undone = old ? old->adds : Amounts();
    (old ? *old : bookings_.emplace_back()) = booking;
    int& last = last_number_[booking.type + std::to_string(booking.bank)];
    // A replacement may carry an older number, which must not set the count back.
    last = std::max(last, booking.number);
    for (const int bank : kBanks) {
      if (undone[bank].zero() && booking.adds[bank].zero()) continue;
      expect_stored_balance_to_count_everything(bank);
    }
  }

  void load_transaction() {
    const std::string type = one_of<std::string>({"DP", "CK", "NC"});
    const int bank = type == "NC" ? 0 : one_of(kBanks);
    load_booking({type, last_number_[type + std::to_string(bank)] + 1, bank}, nullptr);
  }

  // The copy keeps type, number and bank, by which the loader finds the old entry; make_up changes
  // the rest. The weight of 0 keeps this from running without bookings.
  void replace_transaction() {
    Booking& old = bookings_[below(bookings_.size())];
    load_booking(old, &old);
  }

  // The owner's capital is what the bank and the machinery are worth.
  void load_openings() {
    const Money cash = any_amount();
    const Amounts openings = {{kChecking, cash}, {kMachinery, 900_m}, {kCapital, cash + 900_m}};
    const std::string csv = "account,code,name,type,opening\n1050,01050,Bank,B," +
                            testing::PrintToString(cash) + "\n1410,01410,Machinery,A,900\n" +
                            "3010,03010,Capital,C," + testing::PrintToString(cash + 900_m) + "\n";
    // Openings are taken only until the first month is posted or the first year closed. Later the
    // load must fail and openings_ stay as it is.
    ASSERT_EQ(bool{load("accounts", csv)}, brand_new());
    if (!brand_new()) return;
    openings_ = openings;
    expect_stored_balance_to_count_everything(kChecking);
  }

  // The chart and an account with a blank opening can be loaded at any time, and must leave the
  // balances alone.
  void reload_accounts() {
    ASSERT_TRUE(run_loader({"chart", "1"}));
    ASSERT_TRUE(load("accounts", "account,code,name,type,opening\n1050,01050,Bank,B,\n"));
    load_openings();
  }

  void write_cheque() {
    run('A', {F10, "C", Enter, "N", Enter, F7, "N", Enter, Enter});
    bookings_.push_back({"CK",
                         ++last_number_["CK1050"],
                         kChecking,
                         months_posted_ + 1,
                         {{kChecking, -250_m}, {kContractWork, 250_m}}});
  }

  // An adjustment that was posted in new books waits for the twelfth month once the months begin.
  void post() {
    post_month();
    ++months_posted_;
    // An adjustment in period 12, posted in new books, turns Unposted here after month 1 and
    // Posted again after month 12.
    for (Booking& booking : bookings_) {
      if (booking.state == Waiting) continue;
      booking.state = booking.period <= months_posted_ ? Posted : Unposted;
    }
  }

  // Both accounts grow by debits, so taking from one and adding to the other keeps the books
  // balanced without a change of sign.
  void enter_adjustment() {
    const int from = one_of(kDebitAccounts), to = one_of(kDebitAccounts);
    const Money amount = any_amount();
    adjust(from, to, amount);
    Booking booking{.type = "NC", .number = ++last_number_["NC0"], .state = Waiting};
    booking.adds[from] -= amount;
    booking.adds[to] += amount;
    bookings_.push_back(booking);
  }

  void list_adjustments() {
    post_adjustments();
    for (Booking& booking : bookings_) {
      if (booking.state == Waiting) booking.state = Posted;
    }
  }

  void close_year() {
    const bool all_posted =
        std::ranges::count(bookings_, Posted, &Booking::state) == std::ssize(bookings_);
    // New books may be closed too, if nothing is left unposted; an empty list counts as all
    // posted.
    if (!all_posted || !(brand_new() || months_posted_ == kPeriods)) {
      Station station(books, 'O');
      station.press(F6);
      ASSERT_TRUE(station.shows("**** ERROR!!"));
      return;
    }
    ASSERT_NO_FATAL_FAILURE(run('O', {F6}));
    Amounts carried;
    for (const int account : kAccounts) {
      const int carrier = account < 4000 ? account : kRetainedEarnings;
      // Sales of 500 are a debit of -500, which adds 500 to retained earnings; seed of 200 takes
      // 200 off, leaving 300.
      carried[carrier] += debit(carrier, debit(account, posted_balance(account, kPeriods)));
    }
    openings_ = carried;
    // last_number_ is not cleared, so numbering runs on into the new year.
    bookings_.clear();
    months_posted_ = 0;
    ++year_;

    Money debits_less_credits;
    for (const int account : kAccounts) {
      debits_less_credits +=
          debit(account, books.totals({account}, kWholeBusiness, year_).balance(0));
    }
    EXPECT_EQ(debits_less_credits, 0_m);
    for (const int bank : kBanks) expect_stored_balance_to_count_everything(bank);
  }

  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  Amounts openings_;
  std::vector<Booking> bookings_;           // of the working year
  std::map<std::string, int> last_number_;  // by type and bank
};

TEST_P(AnyOrder, KeepsTheBooksRightIntoTheThirdYear) {
  std::string history;
  // Ends after two closes and two posted months of year 28, however many steps that takes.
  while (year_ < 28 || months_posted_ < 2) {
    const Work work = choose_work();
    history += ", " + work.name;
    SCOPED_TRACE("new books" + history);
    (this->*work.run)();
    expect_totals_to_agree();
    // A failed ASSERT leaves only the method it stands in, so the loop must stop here before the
    // list and the books drift further apart.
    if (HasFailure()) return;
  }
}

// The range leaves out its end: the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, AnyOrder, testing::Range(1, 5));

}  // namespace
}  // namespace vorkel
