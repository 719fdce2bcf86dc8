/*
 * Gathers the amounts of one period in memory and adds them to the stored account and payee
 * totals. Bank sides and shares go into two maps of sums, which the finish writes out; the payee
 * sums may also be written earlier, when their map is full. A total that does not fit clears a
 * flag but does not stop the writing, so the caller must heed the result before it commits.
 * Clearing a period reuses the step that copies one period's figures into the later ones.
 */
#include "posting/posting.h"

namespace vorkel::posting {
namespace {

// Payees times accounts has no bound, so their sums are written out whenever there are this many.
constexpr size_t kMostPayeeSums = 250'000;

void require_sound(DataFile<AcctMstrRec>& file, const AcctMstrRec& totals, int period) {
  file.require_sound(totals.mstr_period[period].mstr_balance,
                     totals.mstr_period[period].mstr_quantity);
}

void require_sound(DataFile<VentMstrRec>& file, const VentMstrRec& totals, int period) {
  file.require_sound(totals.vent_slot[period]);
}

void carry_forward(AcctMstrRec& totals, int period) {
  // From period 10, for example, the figures go into 11 and every later period. From the last
  // period the loop does nothing.
  for (int later = period + 1; later <= kPeriods; ++later) {
    totals.mstr_period[later].mstr_balance = totals.mstr_period[period].mstr_balance;
    totals.mstr_period[later].mstr_quantity = totals.mstr_period[period].mstr_quantity;
  }
}

void carry_forward(VentMstrRec& totals, int period) {
  std::fill(totals.vent_slot.begin() + period + 1, totals.vent_slot.end(),
            totals.vent_slot[period]);
}

template <Record Rec>
void carry_all_forward(DataFile<Rec>& file, int period) {
  file.rewind();
  while (std::optional<Rec> totals = file.read_next()) {
    if (totals->account().account == 0) continue;
    require_sound(file, *totals, period);
    carry_forward(*totals, period);
    file.rewrite(*totals);
  }
}

}  // namespace

Posting::Posting(DataFile<AcctMstrRec>& acct_mstr, DataFile<VentMstrRec>& vent_mstr, int period,
                 PrintOption option)
    : acct_mstr_(acct_mstr), vent_mstr_(vent_mstr), period_(period), option_(option) {}

void Posting::post_cash_side(const TransRec& trans) {
  const Money amount = cash_side_amount(trans.trans_type, trans.trans_amount.value());
  add(kWholeBusiness, trans.cash_account(), amount, {}, true);
  add_for_payee(trans, trans.cash_account(), amount);
}

void Posting::post_share(const TransRec& trans, AccountKey account, const Share& share) {
  const bool as_bank = account_plan::kCashAndBank.contains(account.account);
  // An enterprise's share counts in its own record and in that of the whole business. The test
  // keeps a share that is already under the whole business from being added twice.
  if (share.enterprise != kWholeBusiness) {
    add(share.enterprise, account, share.amount, share.quantity, as_bank);
  }
  add(kWholeBusiness, account, share.amount, share.quantity, as_bank);
  add_for_payee(trans, account, share.amount);
}

void Posting::add(int enterprise, AccountKey account, Money amount, Quantity quantity,
                  bool as_bank) {
  AccountSum& sum = account_sums_[{enterprise, account}];
  sum.amount += amount;
  sum.quantity += quantity;
  // This flag follows the latest posting, whereas the next one stays set once it has been set. The
  // order of the postings therefore decides whether a book balance is kept.
  sum.last_posted_as_bank = as_bank;
  sum.ever_posted_otherwise |= !as_bank;
}

void Posting::add_for_payee(const TransRec& trans, AccountKey account, Money amount) {
  // Sums for the same payee and account may be written in several parts, because each part is
  // added to what the file holds by then.
  if (payee_sums_.size() == kMostPayeeSums) write_payee_sums();
  payee_sums_[{trans.trans_payee.value(), account}] += amount;
}

bool Posting::finish() {
  if (option_ == PrintOption::Final) write_account_sums();
  write_payee_sums();
  return fits_;
}

void Posting::write_account_sums() {
  for (const auto& [key, sum] : account_sums_) {
    AcctMstrRec totals = acct_mstr_.read_or_new(MstrKey::of(key.first, key.second));
    require_sound(acct_mstr_, totals, period_);
    MstrPeriod& posted = totals.mstr_period[period_];
    // Once false, the flag stays false. If the balance does not fit, the quantity is not added at
    // all.
    fits_ &= posted.mstr_balance.add(sum.amount) && posted.mstr_quantity.add(sum.quantity);
    // This has to follow the addition, since it copies the new figure over those of the later
    // periods.
    carry_forward(totals, period_);

    // Posting brings a bank's book balance in line with its total. No other account keeps one.
    totals.mstr_stored_bal = sum.last_posted_as_bank ? posted.mstr_balance : PackedMoney<6>();
    if (sum.ever_posted_otherwise) {
      totals.mstr_last_check = 0;
      totals.unused_bank_fields = {};
    }
    totals.unused_1 = 0;
    totals.unused_2 = 0;
    acct_mstr_.put(totals);
  }
  account_sums_.clear();
}

void Posting::write_payee_sums() {
  // In the order of the file, which keeps the reads and writes close together.
  std::vector<std::pair<SumKey, Money>> sums(payee_sums_.begin(), payee_sums_.end());
  payee_sums_.clear();
  std::ranges::sort(sums);
  for (const auto& [key, amount] : sums) {
    const VentKey vent_key = VentKey::of(key.first, key.second);
    // Whether a record was found also decides below between rewriting and writing. A preliminary
    // print skips the addition, so a record that was found goes back as it was read.
    const std::optional<VentMstrRec> stored = vent_mstr_.read(vent_key);
    VentMstrRec totals = stored.value_or(VentMstrRec{vent_key});
    if (option_ == PrintOption::Final) {
      require_sound(vent_mstr_, totals, period_);
      fits_ &= totals.vent_slot[period_].add(amount);
      carry_forward(totals, period_);
    }
    stored ? vent_mstr_.rewrite(totals) : vent_mstr_.write(totals);
  }
}

void clear_through_year(DataFile<AcctMstrRec>& acct_mstr, DataFile<VentMstrRec>& vent_mstr,
                        int period) {
  // Starting one period early overwrites the given period as well: for period 4, the figures of
  // period 3 go into 4 and all later ones. Period 1 takes its figures from slot 0.
  carry_all_forward(acct_mstr, period - 1);
  carry_all_forward(vent_mstr, period - 1);
}

}  // namespace vorkel::posting
