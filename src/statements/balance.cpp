/*
 * Turns account totals into the finished sequence of balance sheet lines in one pass. Each account
 * selects a section; when that differs from the open one, move_to() closes the old section and any
 * group that ends there, then writes the new title. Amounts climb from account to section to
 * group, and the section and group sums are emptied as their lines are written. The method depends
 * on totals in key order, since an account out of place would open a section again and split its
 * total.
 */
#include "statements/balance.h"

#include <utility>

#include "statements/income.h"

namespace vorkel::statements {
namespace {

using Kind = BalanceLine::Kind;

// The order matters: move_to() compares these values to tell which groups end.
enum class Group { Assets, Liabilities, Capital };

struct Section {
  std::string_view title;
  AccountRange accounts;
  Group group;
};

constexpr std::array<Section, 7> kSections = {{
    {"CURRENT ASSETS", account_plan::kCurrentAssets, Group::Assets},
    {"INTERMEDIATE ASSETS", account_plan::kIntermediateAssets, Group::Assets},
    {"FIXED ASSETS", account_plan::kFixedAssets, Group::Assets},
    {"CURRENT LIABILITIES", account_plan::kCurrentLiabilities, Group::Liabilities},
    {"INTERMEDIATE LIABILITIES", account_plan::kIntermediateLiabilities, Group::Liabilities},
    {"LONG TERM LIABILITIES", account_plan::kLongTermLiabilities, Group::Liabilities},
    {"CAPITOL", account_plan::kCapital, Group::Capital},
}};

class BalanceComputation {
 public:
  std::vector<BalanceLine> run(std::span<const AcctMstrRec> totals, int period) && {
    add(Kind::Heading, open_->title);
    bool any_account = false;
    for (const AcctMstrRec& rec : totals) {
      const AccountKey key = rec.account();
      if (!account_plan::kBalanceSheet.contains(key.account)) continue;
      // Set before the dormant test, so a dormant account still opens its section and brings its
      // title and total.
      any_account = true;
      move_to(section_of(key.account));
      if (dormant(rec, period)) continue;
      lines_.push_back({Kind::Account, "", rec.balance(period), key});
      section_total_ += rec.balance(period);
    }
    // The earnings are capital, even of a business that has no capital account yet.
    if (any_account) move_to(kSections.back());

    section_total_ += add(Kind::Earnings, "CURRENT EARNINGS", current_earnings(totals, period));
    close_section();
    // Once the liabilities are closed, group_total_ holds capital alone, with the earnings
    // included.
    add(Kind::GrandTotal, "TOTAL LIAB + CAPITOL", total_liabilities_ + group_total_);
    return std::move(lines_);
  }

 private:
  // An account between the sections' ranges stays with the account before it, except that a debt
  // is never counted among the assets.
  const Section& section_of(int account) const {
    for (const Section& section : kSections) {
      if (section.accounts.contains(account)) return section;
    }
    const bool first_debt =
        account_plan::kLiabilities.contains(account) && open_->group == Group::Assets;
    return first_debt ? section_of(account_plan::kLongTermLiabilities.first) : *open_;
  }

  void move_to(const Section& next) {
    if (&next == open_) return;
    // The section goes first so that its total is in the group's sum before that is written.
    close_section();
    // True when the move leaves `group` behind, even if no account opened it: from Assets straight
    // to Capital both tests hold, and TOTAL LIABILITIES appears with a zero amount.
    const auto passes = [&](Group group) { return open_->group <= group && next.group > group; };
    if (passes(Group::Assets)) close_group("TOTAL ASSETS");
    if (passes(Group::Liabilities)) total_liabilities_ = close_group("TOTAL LIABILITIES");
    open_ = &next;
    add(Kind::Heading, open_->title);
  }

  void close_section() {
    group_total_ += add(Kind::SectionTotal, std::string("TOTAL ").append(open_->title),
                        std::exchange(section_total_, {}));
  }

  Money close_group(std::string_view caption) {
    return add(Kind::GrandTotal, caption, std::exchange(group_total_, {}));
  }

  Money add(Kind kind, std::string_view caption, Money amount = {}) {
    lines_.push_back({kind, std::string(caption), amount});
    return amount;
  }

  const Section* open_ = &kSections.front();
  Money section_total_;
  Money group_total_;
  Money total_liabilities_;
  std::vector<BalanceLine> lines_;
};

}  // namespace

std::vector<BalanceLine> balance_sheet(std::span<const AcctMstrRec> totals, int period) {
  return BalanceComputation().run(totals, period);
}

}  // namespace vorkel::statements
