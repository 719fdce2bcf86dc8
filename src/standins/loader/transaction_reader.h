// Turns the rows of a CSV file into transactions as they are stored.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "common/company_rec.h"
#include "common/year_recs.h"
#include "standins/loader/csv_file.h"

namespace vorkel::loader {

// What a transaction may name.
struct Directory {
  CompanyRec company;
  std::map<AccountKey, ChartType> accounts;
  EnterpriseTbl enterprises;
  std::map<int, Text<30>> payees;  // the name on a cheque, by the whole number

  // `ChartType::None` for an account that is not in the chart.
  ChartType type_of(AccountKey account) const;
};

struct Transaction {
  Place place;  // of its first row
  TransRec rec;
  std::vector<TransTblRec> lines;

  // Names the transaction before `problem`.
  [[noreturn]] void refuse(const std::string& problem) const;
};

Columns transaction_columns();

class TransactionReader {
 public:
  TransactionReader(CsvFile& csv, const Directory& directory)
      : csv_(csv), directory_(directory), on_row_(csv.next_row()) {}

  // The transaction of the next rows with one type, bank and number; nothing at the end.
  std::optional<Transaction> next();

 private:
  // A row's share of the distribution.
  struct Item {
    Place place;
    AccountKey account;
    int enterprise = 0;
    Text<18> purpose;
    PackedMoney<4> quantity;
    Money amount;
  };

  TransRec read_heading() const;
  TransKey read_key() const;
  void read_date(TransRec& rec) const;
  AccountKey read_account(const Cell& cell) const;
  int read_enterprise() const;
  Item read_item(bool voided) const;
  bool continues(const Transaction& transaction, int payee) const;

  static void add_line(Transaction& transaction, const Item& item);
  void close_lines(Transaction& transaction) const;

  CsvFile& csv_;
  const Directory& directory_;
  bool on_row_;  // the file stands on a row that no transaction has taken
};

}  // namespace vorkel::loader
