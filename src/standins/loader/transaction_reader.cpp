/*
 * Groups consecutive rows of the CSV file into one transaction and checks them against the
 * directory. The reader stands one row ahead: the row that ends one transaction is kept as the
 * first of the next, so the rows of a transaction must stand together. The heading comes from the
 * first row, and each row also yields an item of distribution. A single plain row goes into the
 * transaction record itself; several rows, a non-cash transaction or a quantity become lines,
 * which are then summed or offset.
 */
#include "standins/loader/transaction_reader.h"

#include <utility>

#include "common/picture.h"
#include "standins/loader/held_books.h"

namespace vorkel::loader {
namespace {

constexpr int kLargestPayee = 999'999'999;

TransType read_type(const Cell& cell) {
  for (const TransType type : {TransType::Deposit, TransType::Cheque, TransType::NonCash}) {
    if (cell.view() == printed_type(type)) return type;
  }
  cell.refuse("is not DP, CK or NC");
}

LineSeries series_of(TransType type, Money amount) {
  if (type != TransType::NonCash) return LineSeries::Split;
  return amount.negative() ? LineSeries::TakeFrom : LineSeries::ApplyTo;
}

// The transaction's type gives the direction, so its amount is never negative.
void set_amount(Transaction& transaction, Money amount) {
  if (amount.negative()) transaction.refuse("comes to a negative amount");
  if (!transaction.rec.trans_amount.set(amount)) transaction.refuse("comes to too large an amount");
}

}  // namespace

ChartType Directory::type_of(AccountKey account) const {
  const auto found = accounts.find(account);
  return found == accounts.end() ? ChartType::None : found->second;
}

void Transaction::refuse(const std::string& problem) const {
  place.refuse(std::string(printed_type(rec.trans_type)) + " " +
               std::to_string(rec.trans_number.value()) + " " + problem);
}

Columns transaction_columns() {
  return {{"type", "number", "date", "account", "amount"},
          {"bank", "payee", "name", "enterprise", "purpose", "quantity", "void"}};
}

std::optional<Transaction> TransactionReader::next() {
  if (!on_row_) return std::nullopt;
  Transaction transaction{csv_.place(), read_heading()};
  TransRec& rec = transaction.rec;
  // Kept from the first row, 0 if blank, because the file has moved on when later rows are
  // compared with it.
  const int payee = csv_["payee"].number(0, kLargestPayee);
  const bool voided = static_cast<bool>(rec.trans_void);
  const Item first = read_item(voided);

  bool split = false;
  // The file moves first, as `continues` reads the row that it now stands on. If that row belongs
  // to another transaction, `on_row_` stays true and the next call starts from it.
  while ((on_row_ = csv_.next_row()) && continues(transaction, payee)) {
    const Item item = read_item(voided);
    if (voided) continue;
    // The first item waits until a second row shows that lines are needed, and then goes in once,
    // ahead of that row's: 60.00 and 40.00 become lines in that order.
    if (!std::exchange(split, true)) add_line(transaction, first);
    add_line(transaction, item);
  }

  // A void only uses up its number, so no report can ever count it.
  if (voided) return transaction;
  // Posting takes quantities only from lines.
  if (!split && rec.trans_type != TransType::NonCash && first.quantity.value().zero()) {
    // A single row may come to zero here, whereas `close_lines` refuses a transaction left without
    // lines.
    set_amount(transaction, first.amount);
    rec.trans_dist_acct = first.account.number();
    rec.trans_enterprise = first.enterprise;
    rec.trans_purpose = first.purpose;
    return transaction;
  }
  if (!split) add_line(transaction, first);
  close_lines(transaction);
  return transaction;
}

TransRec TransactionReader::read_heading() const {
  TransRec rec{read_key()};
  read_date(rec);
  if (const int number = csv_["payee"].number(0, kLargestPayee); number != 0) {
    const auto payee = directory_.payees.find(number);
    if (payee == directory_.payees.end()) csv_["payee"].refuse("is unknown");
    rec.trans_payee = number;
    rec.trans_name = payee->second;
  }
  // Comes after the payee, so that a name in the row wins over the payee's own.
  if (!csv_["name"].empty()) csv_["name"].store(rec.trans_name);
  rec.trans_void = csv_["void"].flag();
  return rec;
}

// The key without its period. A deposit or cheque that names no bank is on the checking account.
TransKey TransactionReader::read_key() const {
  TransKey key{.trans_type = read_type(csv_["type"].required()),
               .trans_number = csv_["number"].required().number(0, 9'999'999)};
  const Cell cell = csv_["bank"];
  if (key.trans_type == TransType::NonCash) {
    if (!cell.empty()) cell.refuse("is given for an NC transaction, which has none");
    return key;
  }
  const AccountKey bank = cell.empty() ? directory_.company.checking_account() : read_account(cell);
  if (directory_.type_of(bank) != ChartType::Bank) {
    // Refuses the row rather than the cell, which is blank when the bank is the company's checking
    // account.
    csv_.place().refuse("bank \"" + account_text(bank) + "\" is not a bank account");
  }
  key.trans_cash_acct = bank.number();
  return key;
}

void TransactionReader::read_date(TransRec& rec) const {
  const CompanyRec& company = directory_.company;
  const Cell cell = csv_["date"].required();
  const std::chrono::year_month_day date = cell.date();
  const int year{date.year()};
  const int month = static_cast<int>(unsigned{date.month()});

  // A fiscal year is named after the calendar year in which it ends.
  const int fiscal_year = month > company.co_fye_month.value() ? year + 1 : year;
  // With a fiscal year that ends in June, July 2024 falls in 2025 and June 2024 in 2024. The
  // working year is compared by two digits, which years a century apart share, so the full year
  // must be in range too.
  if (fiscal_year < kEarliestYear || fiscal_year > kLatestYear ||
      fiscal_year % 100 != company.working_year()) {
    cell.refuse("is not in the working year " + edit("99", company.working_year()));
  }
  const int period = company.fiscal_period(month);
  if (period <= company.posted_periods()) cell.refuse("is in a month that is already posted");
  rec.trans_period = period;
  rec.trans_date = Date{year % 100, month, static_cast<int>(unsigned{date.day()})}.mmddyy();
}

AccountKey TransactionReader::read_account(const Cell& cell) const {
  const AccountKey key = cell.required().account();
  if (!directory_.accounts.contains(key)) cell.refuse("is not in the chart of accounts");
  return key;
}

int TransactionReader::read_enterprise() const {
  const Cell cell = csv_["enterprise"];
  const int number = cell.number(0, static_cast<int>(directory_.enterprises.size()));
  const auto has_number = [&](const EnterpriseRec& entry) { return entry.ent_number == number; };
  // A number within the table may still be a slot that no enterprise fills, so an entry must carry
  // the number itself.
  if (number != kNoEnterprise && std::ranges::none_of(directory_.enterprises, has_number)) {
    cell.refuse("is unknown");
  }
  return number;
}

// A void needs neither an account nor an amount.
TransactionReader::Item TransactionReader::read_item(bool voided) const {
  Item item{csv_.place()};
  if (!voided || !csv_["account"].empty()) item.account = read_account(csv_["account"]);
  item.enterprise = read_enterprise();
  csv_["purpose"].store(item.purpose);
  csv_["quantity"].store(item.quantity);
  item.amount = (voided ? csv_["amount"] : csv_["amount"].required()).amount();
  return item;
}

// Whether this row belongs to the transaction. If so, what it repeats of the first row must agree.
bool TransactionReader::continues(const Transaction& transaction, int payee) const {
  const TransRec& first = transaction.rec;
  TransRec row{read_key()};
  // The period is taken over so that the keys compare by type, bank and number alone. A row with
  // the same three but another month then reaches the date check and is refused, instead of
  // starting a second transaction.
  row.trans_period = first.trans_period;
  if (row.key() != first.key()) return false;

  const auto must_agree = [&](std::string_view column, bool agrees) {
    // A blank cell agrees with the first row, but the date cannot be blank, as `read_date`
    // requires it on each row.
    if (agrees || csv_[column].empty()) return;
    csv_[column].refuse("differs from line " + std::to_string(transaction.place.line));
  };
  read_date(row);
  must_agree("date", row.trans_date == first.trans_date);
  must_agree("payee", csv_["payee"].number(0, kLargestPayee) == payee);
  must_agree("name", first.trans_name == csv_["name"].view());
  must_agree("void", csv_["void"].flag() && first.trans_void);
  return true;
}

// A zero amount would end the series for every reader, so it gets no line.
void TransactionReader::add_line(Transaction& transaction, const Item& item) {
  if (item.amount.zero()) {
    if (!item.quantity.value().zero()) item.place.refuse("a quantity needs an amount");
    return;
  }
  const TransType type = transaction.rec.trans_type;
  const LineSeries series = series_of(type, item.amount);
  // Finds the next free place in the series, from 0: after three ApplyTo lines and one TakeFrom
  // line, another ApplyTo line gets 3. The limit thus counts each side by itself.
  const auto index = std::ranges::count_if(transaction.lines, [&](const TransTblRec& line) {
    return series_of(type, line.tbl_amount.value()) == series;
  });
  if (index == kLinesInSeries) item.place.refuse("more than ten lines on a side");

  TransTblRec line{TransTblKey::of(transaction.rec, series, static_cast<int>(index)),
                   item.account.number(), item.enterprise, item.purpose, item.quantity};
  if (!line.tbl_amount.set(item.amount)) item.place.refuse("the amount is too large for a line");
  transaction.lines.push_back(line);
}

// A deposit or cheque is the sum of its lines; the lines of a non-cash transaction must offset.
void TransactionReader::close_lines(Transaction& transaction) const {
  if (transaction.lines.empty()) transaction.refuse("has no amount");
  Money sum;
  OffsetCheck check;
  for (const TransTblRec& line : transaction.lines) {
    const Money amount = line.tbl_amount.value();
    const ChartType type = directory_.type_of(line.account());
    sum += amount;
    amount.negative() ? check.take_from(type, -amount) : check.apply_to(type, amount);
  }
  if (transaction.rec.trans_type != TransType::NonCash) {
    // Single lines may be negative here as long as the sum is not: 100.00 and -20.00 make a
    // deposit of 80.00.
    set_amount(transaction, sum);
  } else if (!check.offsets()) {
    // The picture pads a small amount with blanks, which are cut off for the message.
    const std::string difference = edit("ZZZZZZZZZ9.99", check.offset_net().abs());
    transaction.refuse("does not offset: its debits and credits differ by " +
                       difference.substr(difference.find_first_not_of(' ')));
  }
}

}  // namespace vorkel::loader
