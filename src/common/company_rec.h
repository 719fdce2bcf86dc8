#pragma once

#include <array>

#include "common/accounts.h"
#include "common/common_block.h"

namespace vorkel {

// After period 12, this tells a year that awaits its close from one that has just begun.
enum class YearEndFlag : char { Installed = ' ', Yes = 'Y', No = 'N' };

enum class CheckForm : char { WithStub = '1', Plain = '2' };

struct CoOperator {
  Text<25> co_oper_name;
  Text<4> co_oper_code;
  Digits<1> co_oper_level = 9;
};

// The company's settings and where its books stand. A new record holds the installation values.
struct CompanyRec {
  Text<9> unused_1 = "000000101";
  FormatOption co_format_option = FormatOption::Ordinary;
  BasisOption co_basis_option = BasisOption::Blank;
  Text<5> unused_2;
  YearEndFlag co_year_end_flag = YearEndFlag::Installed;
  Text<30> co_name = "PLACE YOUR COMPANY NAME HERE";
  Text<30> co_street;
  Text<30> unused_3;
  Text<30> co_city;
  Text<15> unused_4;
  Text<2> co_state;
  Packed<5> co_zip;
  Packed<5> co_payer_id;
  Packed<2> co_id_form_code;
  Packed<7> unused_5;
  Packed<5> unused_6;
  Digits<2> co_year;             // the last year closed
  Digits<2> co_fye_month = 12;   // the calendar month in which the fiscal year ends
  Digits<2> co_last_month = 12;  // the fiscal period last posted
  std::array<Packed<2>, 10> unused_7;
  Text<1> unused_8 = "A";
  Binary2 unused_9 = 87;
  Binary2 unused_10 = 71;
  Packed<2> unused_11;
  char unused_12 = 1;
  CheckForm co_check_form = CheckForm::WithStub;
  Packed<3> co_checking_acct = 1050;
  Packed<2> co_checking_sub;
  Packed<3> unused_13;
  Packed<3> co_txn_number;  // of the last year-end adjustment
  std::array<CoOperator, 5> co_operator = {CoOperator{.co_oper_level = 1}};
  std::array<Text<25>, 6> co_group_title = {"BUSINESS INCOME", "NON-BUSINESS INCOME",
                                            "BUSINESS EXPENSES", "OTHER EXPENDITURES"};
  Text<50> unused_14;
  Packed<3> co_purpose_acct = 5530;
  Packed<2> co_purpose_sub;
  Text<121> unused_15;

  AccountKey checking_account() const {
    return {co_checking_acct.value(), co_checking_sub.value()};
  }
  AccountKey purpose_account() const { return {co_purpose_acct.value(), co_purpose_sub.value()}; }

  // The year and the fiscal period that are open for new transactions.
  int working_year() const { return next_year(co_year.value()); }
  int working_period() const { return co_last_month.value() % kPeriods + 1; }

  // The calendar month in which a fiscal period ends, and the other way round.
  int calendar_month(int period) const { return (period + co_fye_month.value() + 11) % 12 + 1; }
  int fiscal_period(int month) const { return (month - co_fye_month.value() + 23) % 12 + 1; }
  int last_posted_month() const { return calendar_month(co_last_month.value()); }

  bool at_year_end() const { return co_last_month == kPeriods; }
  // All twelve periods are posted and the year is not closed: no period is open.
  bool year_fully_posted() const { return at_year_end() && co_year_end_flag == YearEndFlag::Yes; }
  // A year has been closed and nothing is posted in the new one.
  bool year_just_closed() const { return at_year_end() && co_year_end_flag == YearEndFlag::No; }
  // No month has ever been posted and no year closed.
  bool new_books() const { return at_year_end() && !year_fully_posted() && !year_just_closed(); }

  // Adjustments belong between the twelfth posting and the close. New books take them too, so that
  // opening balances can be entered.
  bool takes_adjustments() const { return year_fully_posted() || new_books(); }
  // How many periods of the working year are posted.
  int posted_periods() const { return year_fully_posted() ? kPeriods : working_period() - 1; }

  // The year of the period last posted, which most reports offer.
  int default_report_year() const {
    return at_year_end() && !year_fully_posted() ? co_year.value() : working_year();
  }

  // Whether no month has been posted and no year closed between the two readings.
  bool stands_as(const CompanyRec& other) const {
    return co_year == other.co_year && co_last_month == other.co_last_month &&
           co_year_end_flag == other.co_year_end_flag;
  }
};
static_assert(sizeof(CompanyRec) == 700);

}  // namespace vorkel
