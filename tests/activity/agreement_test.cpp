// The reports work their totals out from the transactions; the posting must arrive at the same.

#include <random>

#include "common/picture.h"
#include "fixture.h"

namespace vorkel::activity_test {
namespace {

constexpr AccountKey kAccounts[] = {kChecking, kSavings, kMachinery, kLoan, kGrain, kFeed};

// Every type on both banks, with the same numbers, whole and split, to any account, some voided.
std::vector<Entry> tangled_year() {
  std::mt19937 random(1);
  std::vector<Entry> entries;
  for (int n = 0; n < 360; ++n) {
    Entry entry{.type = std::array{kDeposit, TransType::Cheque, kTransfer}[n % 3],
                .number = n % 3 == 2 ? n : n / 6,
                .period = n / 30 + 1,
                .bank = kAccounts[n % 2],
                .payee = 7 + static_cast<int>(random() % 2),
                .voided = random() % 10 == 0};
    for (size_t items = 1 + random() % 3; items > 0; --items) {
      const Money amount = Money::from_cents(1 + random() % 99'999);
      entry.items.push_back({kAccounts[random() % 6], amount});
      if (entry.type == kTransfer) entry.items.push_back({kAccounts[random() % 6], -amount});
    }
    entries.push_back(entry);
  }
  return entries;
}

// The last running total under each beginning balance.
std::vector<std::string> closing_totals(const Printout& printout) {
  std::vector<std::string> totals;
  for (const std::string& line : printout.lines()) {
    if (line.find("BEGINNING BALANCE") != line.npos) totals.emplace_back();
    if (line.size() == 112 && line[109] == '.') totals.back() = line.substr(99);
  }
  return totals;
}

std::string as_printed(Money total) { return edit("--,---,--9.99", total); }

TEST(ActivityAgreement, EveryReportOfAPostedYearEndsOnThePostedTotals) {
  const Farm books;
  books.change_company([](CompanyRec& company) { company.co_fye_month = 6; });
  books.add_payee(7, "MILL");
  books.add(tangled_year());
  for (int period = 1; period <= kPeriods; ++period) books.print('D', {"F", Key::Enter});
  ASSERT_TRUE(books.company().year_fully_posted());
  const Books::Contents posted = books.contents();

  for (const AccountKey account : kAccounts) {
    for (const char* month : {"07", "02"}) {
      EXPECT_THAT(closing_totals(books.print('E', account_keys(month, account))),
                  testing::ElementsAre(as_printed(books.totals(account).balance(kPeriods))))
          << account.account << " from month " << month;
    }
  }

  // On a bank account the payee totals also hold the cash sides, which the report does not list.
  std::vector<testing::Matcher<std::string>> groups;
  for (const VentMstrRec& paid : books.all(vent_mstr(Books::kYear))) {
    if (paid.vent_payee != 7) continue;
    groups.push_back(as_printed(paid.vent_slot[kPeriods].value()));
    if (paid.account() <= kSavings) groups.back() = testing::_;
  }
  ASSERT_EQ(groups.size(), 6);
  EXPECT_THAT(closing_totals(books.print('G', payee_keys("MILL"))),
              testing::ElementsAreArray(groups));
  EXPECT_TRUE(books.contents() == posted);
}

}  // namespace
}  // namespace vorkel::activity_test
