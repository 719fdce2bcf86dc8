// The pages of a transaction list.
#pragma once

#include <optional>
#include <vector>

#include "common/detail_heading.h"
#include "common/year_recs.h"
#include "posting/spread.h"

namespace vorkel::posting {

// A distribution item, with its amount and quantity as they are stored.
struct ListItem {
  std::string_view name;  // of the payee, or "FROM" or "TO"
  AccountKey account;
  int enterprise = kNoEnterprise;
  Text<18> purpose;
  Quantity quantity;
  Money amount;
  bool last_of_transaction = true;
};

class ListPrinter {
 public:
  // Opens the printer and prints the first heading.
  ListPrinter(Console& console, Report::Form form, const DetailHeading& heading,
              platform::Delivery delivery);

  // The lines that follow belong to this transaction, of the bank account with this name.
  void begin_transaction(const TransRec& trans, const Text<30>& cash_acct_name);
  // One line for each share; every line shows the item's whole amount.
  void print_item(const ListItem& item, const ChartRec& account, const std::vector<Share>& shares);
  void print_void();

  void print_closing_lines();
  // Ejects the page and closes the printer.
  void finish();

 private:
  Line opening_columns(std::string_view name) const;
  void print_detail(const Line& line);
  void section_line();

  Report report_;
  DetailHeading heading_;
  bool trans_found_ = false;
  AccountKey section_;  // the bank account of the last line printed

  TransRec trans_;
  Text<30> cash_acct_name_;
  Money running_total_;
  std::optional<Text<30>> prev_name_;  // on this transaction's last line, if it has one yet
};

}  // namespace vorkel::posting
