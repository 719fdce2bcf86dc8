// VRK5025T: one payee's transactions of a fiscal year, account by account.

#include "activity/activity_report.h"
#include "activity/listing.h"
#include "common/program.h"

namespace vorkel::activity {
namespace {

constexpr Position kYearAt = {15, 42};
constexpr Position kNameAt = {17, 42};

// What the operator types of a name.
using NameKey = Text<6>;

// A person's given name comes first. Unlike on a cheque, two blanks do not end the surname.
Text<30> build_payee_name(const VendorRec& payee) {
  if (!payee.person()) return payee.vend_name;
  return std::string(up_to_double_blank(payee.given_name())).append(" ").append(payee.surname());
}

class PayeeReport final : public ActivityReport {
 public:
  explicit PayeeReport(CommonBlock& block) : ActivityReport(block, kTraits) {}

 private:
  static inline const Traits kTraits = {.name = {30, " Account Activity Listing "},
                                        .printing_message = "PRINTING ACCOUNT ACTIVITY REPORT",
                                        .work_file = "VRKTMP7D.DAT",
                                        .grouping = Grouping::ByAccount,
                                        .sound = Console::Sound::Silent};

  Entries offer_choices() override {
    report_year_ = company_.working_year();
    show_choice("FOR YEAR:", kYearAt, report_year_.view());
    show_payee();
    return {[this] { return accept(kYearAt, report_year_); }, [this] { return accept_payee(); }};
  }

  NameKey name_key() const { return payee_.vend_name.view(); }

  void show_payee() {
    show_choice("FOR NAME:", kNameAt, name_key());
    show_chosen_name(build_payee_name(payee_));
  }

  // A look-up that finds nothing leaves the earlier choice in force.
  Key accept_payee() {
    NameKey typed = name_key();
    const Key key = accept(kNameAt, typed);
    if (key == Key::Esc || (key != Key::F5 && typed == name_key())) return key;
    VendorRec given = payee_;
    given.vend_number = 0;
    std::ranges::copy(typed.view(), area_of(given.vend_name).begin());
    block_.call_class = CallClass::None;
    payee_ = lookup_payee(console_, block_, company_, given).value_or(payee_);
    show_payee();
    console_.show_key_line();
    return key;
  }

  bool choices_complete() const override { return payee_.vend_number != 0; }

  bool sort_pass(SortFile& sorted) override {
    DataFile transactions(console_, trans_file(year()));
    DataFile lines(console_, trans_tbl(year()));
    const Step step(console_, {transactions.input(), lines.input()});
    TransRec like;
    like.trans_payee = payee_.vend_number.value();  // a transaction keeps its last seven digits
    if (!transactions.start_by(TransRec::kByPayee, like)) return false;
    while (const auto trans = transactions.read_next()) {
      if (trans->trans_payee != like.trans_payee) break;
      sorted.write(*trans, select_for_payee(*trans, read_distribution(lines, *trans)));
    }
    return true;
  }

  void print_pass(SortFile& sorted) override {
    Listing listing(console_, Report::Form::Short, account_layout(), company_.co_name,
                    for_line(build_payee_name(payee_), block_.date()));
    std::optional<ChartRec> account;
    while (const auto rec = listing.read_next(sorted)) {
      if (!account || account->account() != rec->item.account()) {
        account = start_dist_account(listing, rec->item.account());
      }
      listing.print_detail(*rec, rec->item.posted_amount(rec->sort_type, account->chart_type));
    }
    listing.print_end_lines();
  }

  // Opens the account's group, and returns the account. The whole fiscal year is listed, so the
  // group starts from the opening slot.
  ChartRec start_dist_account(Listing& listing, AccountKey key) {
    DataFile totals(console_, vent_mstr(year()));
    DataFile chart(console_, chart_file());
    Step step(console_, {totals.input(), chart.input()});
    const VentMstrRec paid = totals.read_or_new(VentKey::of(payee_.vend_number.value(), key));
    ChartRec account = read_chart_rec(chart, key);
    step.close();
    listing.start_balance(paid.vent_slot[0].value(), account.chart_name);
    return account;
  }

  VendorRec payee_;
};

}  // namespace
}  // namespace vorkel::activity

int main() { vorkel::run_program<vorkel::activity::PayeeReport>(); }
