#include "reconcile/selection.h"

#include "common/picture.h"
#include "reconcile/choice_list.h"

namespace vorkel::reconcile {
namespace {

// From -50 to 49, so that year 99 lies just before year 00.
int years_after(int base, int year) { return (year - base + 150) % 100 - 50; }

}  // namespace

void set_start_defaults(ReconBlock& recon, const CompanyRec& company) {
  recon.rb_start_year =
      company.year_just_closed() ? company.co_year.value() : company.working_year();
  recon.rb_start_month = company.last_posted_month();
  recon.rb_start_number = 0;
}

Selection::Selection(Console& console, const CommonBlock& block, const CompanyRec& company,
                     ReconBlock& recon, AccountKey bank, ListType list)
    : console_(console),
      block_(block),
      company_(company),
      recon_(recon),
      bank_(bank),
      list_(list),
      outstanding_(console, bank) {}

bool Selection::run() {
  list_total() = {};
  outstanding_.create_file();
  if (!start_at_stored_item() && !accept_start()) {
    clear_totals();
    return true;
  }

  TransactionScan scan(console_, bank_, list_, scan_start());
  switch (scan.prospect()) {
    case TransactionScan::Prospect::NoFile:
      console_.error_box(message::year_not_found(recon_.rb_start_year.value()));
      return false;
    case TransactionScan::Prospect::NoTransaction:
      console_.error_box("NO TRANSACTION FOUND");
      break;
    case TransactionScan::Prospect::Transactions:
      ChoiceList(console_, block_.cb_alt_attr.value(), list_, scan, outstanding_).run();
      take_total();
      break;
  }
  return true;
}

// The list starts with the earliest item that it counts, so that every one can be unmarked. False
// if there is none, and the operator has to say where.
bool Selection::start_at_stored_item() {
  const std::vector<ReconRec> stored = outstanding_.counted_in(list_);
  if (stored.empty()) return false;

  const ReconRec first = std::ranges::min(stored, {}, [&](const ReconRec& item) {
    return std::pair(years_after(company_.working_year(), item.recon_year.value()),
                     item.recon_period.value());
  });
  recon_.rb_start_year = first.recon_year;
  recon_.rb_start_month = company_.calendar_month(first.recon_period.value());
  recon_.rb_start_number = first.recon_number.value();
  return true;
}

// F5 or Esc counts in the month and in the number. False for Esc.
bool Selection::accept_start() {
  set_start_defaults(recon_, company_);
  draw_window({6, 6, 5, 32, kWindowColour, "[ TRANSACTION START ]"});
  show({7, 13}, edit("Begining Year: [99]", recon_.rb_start_year.value()));
  show({8, 14}, edit("Begining Mth: [99]", recon_.rb_start_month.value()));
  show({9, 8}, edit("Begining Trans. No: [9999999]", recon_.rb_start_number.value()));

  const auto decides = [](Key key) { return key == Key::F5 || key == Key::Esc; };
  for (;;) {
    accept({7, 29}, recon_.rb_start_year);
    Key key = accept({8, 29}, recon_.rb_start_month);
    if (!decides(key)) key = accept({9, 29}, recon_.rb_start_number);
    if (decides(key)) return key == Key::F5;
  }
}

// The month is used as typed: in a calendar year, 00 starts before the first period. With cash
// account 0 the key lies before every deposit, cheque and transfer of its period.
ScanStart Selection::scan_start() const {
  const int after_year_end = recon_.rb_start_month.value() - company_.co_fye_month.value();
  const int period = after_year_end > 0 ? after_year_end : after_year_end + kPeriods;
  return {recon_.rb_start_year.value(),
          {period, 0, trans_type_of(list_), recon_.rb_start_number.value()}};
}

// The total is of all that the file holds, also from earlier runs and from other stations.
void Selection::take_total() {
  clear_totals();
  if (!list_total().set(outstanding_.total(list_))) {
    return console_.error_box(message::kAmountTooLarge);
  }
  (list_ == ListType::Deposits ? recon_.rb_plus_deposits : recon_.rb_less_drafts) = list_total();
}

void Selection::clear_totals() { recon_.rb_deposits_total = recon_.rb_drafts_total = {}; }

SignedMoney<11>& Selection::list_total() {
  return list_ == ListType::Deposits ? recon_.rb_deposits_total : recon_.rb_drafts_total;
}

}  // namespace vorkel::reconcile
