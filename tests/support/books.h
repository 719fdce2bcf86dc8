// Books for one test, and short ways of writing and reading their records.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/data_files.h"

namespace vorkel {

// Amounts as a bookkeeper writes them: 12.50_m, -3_m.
Money operator""_m(const char* digits);
void PrintTo(Money amount, std::ostream* out);

// Converts to any money field: `rec.trans_amount = stored(12.50_m)`.
struct stored {
  explicit stored(Money amount) : amount_(amount) {}
  template <class Encoding, size_t N>
  operator MoneyField<Encoding, N>() const {
    MoneyField<Encoding, N> field;
    EXPECT_TRUE(field.set(amount_));
    return field;
  }

 private:
  Money amount_;
};

// One item of a transaction's distribution.
struct Item {
  AccountKey account;
  Money amount;
  int enterprise = 0;
  std::string purpose;
  Quantity quantity;
};

// A transaction as it is entered. A deposit or cheque with one item and no quantity is stored
// without lines. In a non-cash transaction, negative items are taken from and the others applied
// to.
struct Entry {
  TransType type = TransType::Cheque;
  int number = 0;
  int period = 1;
  int date = 0;  // MMDDYY; by default the 15th of the period's month
  AccountKey bank = {1050};
  int payee = 0;
  std::string name;
  std::vector<Item> items;
  bool voided = false;
};

// What one run of a program has printed.
struct Printout {
  std::string bytes;
  // The lines of each page in UTF-8, overprints merged, without trailing blanks.
  std::vector<std::vector<std::string>> pages;

  std::vector<std::string> lines() const;
  // The first line that contains `text`; empty if none does.
  std::string line_with(std::string_view text) const;
  // The columns of each line of underlines that the printer was sent, as "1-3 6-11".
  std::vector<std::string> underlines() const;
};

// A line with each text at its column, counted from 1, as `Printout` holds it.
std::string columns(const std::vector<std::pair<int, std::string>>& texts);

// New books of year 26 in a directory of their own: every file installed, the company named
// "TEST FARM", no account, no payee and an empty examiner file.
class Books {
 public:
  static constexpr int kYear = 26;
  enum class Start { Installed, Empty };

  explicit Books(Start start = Start::Installed);
  // A copy of the other books' files, without their printouts.
  Books(const Books& other);
  Books& operator=(const Books&) = delete;
  ~Books();

  const std::filesystem::path& path() const { return path_; }
  bool has_file(const std::string& name) const;
  std::string file_bytes(const std::string& name) const;
  void write_file(const std::string& name, std::string_view bytes) const;

  // Makes these the books that this process works on. Use it to hold a file as another station
  // would: `DataFile file(books.enter(), ...); Step step(books.enter(), {file.update()});`
  FileAlerts& enter() const;

  CompanyRec company() const;
  void change_company(const std::function<void(CompanyRec&)>& change) const;
  // Sets the company record as the posting of this period leaves it.
  void set_last_posted(int period) const;

  // The code is the account's five digits, unless one is given.
  void add_account(AccountKey account, ChartType type, std::string_view name,
                   std::string_view code = "", bool spread = false) const;
  void add_enterprise(int number, std::string_view code, std::string_view name, int share) const;
  void add_payee(int number, std::string_view name) const;
  void add(const Entry& entry, int year = kYear) const { add(std::vector{entry}, year); }
  void add(const std::vector<Entry>& entries, int year = kYear) const;
  // Adds a non-cash transaction of period 12 to the year-end files.
  void add_adjustment(int number, const std::vector<Item>& items) const;

  // The account's totals; all zero if it has none.
  AcctMstrRec totals(AccountKey account, int enterprise = kWholeBusiness, int year = kYear) const;

  // Adds or replaces records, and creates the file if it is missing.
  template <Record Rec>
  void put(const FileId<Rec>& id, const std::vector<Rec>& records) const {
    DataFile file(enter(), id);
    Step step(enter(), {file.update().or_missing()});
    if (!file.present()) file.create();
    for (const Rec& rec : records) file.put(rec);
    step.commit();
  }

  // The file's records in key order; none if it is missing.
  template <Record Rec>
  std::vector<Rec> all(const FileId<Rec>& id) const {
    DataFile file(enter(), id);
    const Step step(enter(), {file.input().or_missing()});
    std::vector<Rec> records;
    if (!file.present()) return records;
    while (const auto rec = file.read_next()) records.push_back(*rec);
    return records;
  }

  // What every data file holds, by its name, once any interrupted unit of work has been undone.
  // Two books with equal contents are the same books.
  using Contents = std::map<std::string, std::string>;
  Contents contents() const;

  int printout_count() const;
  Printout last_printout() const;

 private:
  void add_entries(const std::vector<Entry>& entries, const FileId<TransRec>& trans_id,
                   const FileId<TransTblRec>& lines_id, int year) const;

  std::filesystem::path path_;
  mutable CommandLineAlerts alerts_;
};

}  // namespace vorkel
