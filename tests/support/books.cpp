/*
 * Builds a throwaway set of data files in a temporary directory, fills them through DataFile and
 * Step, and reads back records, raw contents and printouts. Record access goes through enter(),
 * which changes the current directory of the whole process, so two sets of books can be used in
 * turn but not at once. A write opens a DataFile, starts a Step that names it, changes records and
 * commits. contents() goes round that layer and queries SQLite directly, which gives two sets of
 * books a form that can be compared.
 */
#include "support/books.h"

#include <sqlite3.h>

#include <fstream>
#include <set>
#include <sstream>

#include "common/new_books.h"
#include "common/picture.h"

namespace vorkel {
namespace {

namespace fs = std::filesystem;

// A missing LPT1 directory sets the error code and yields an empty set, so books that have not
// printed need no special case. The set sorts by path, which last_printout() relies on.
std::set<fs::path> printouts_in(const fs::path& books) {
  std::set<fs::path> found;
  std::error_code no_folder;
  for (const auto& entry : fs::directory_iterator(books / "LPT1", no_folder)) {
    if (entry.path().extension() == ".prn") found.insert(entry.path());
  }
  return found;
}

// Empty pieces are kept, except one after a final separator: "a;;b;" split at ";" gives "a", ""
// and "b". An empty text gives no pieces.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

// Reads the database without the file service, so that the two cannot share a fault.
std::optional<std::string> database_records(const fs::path& path) {
  sqlite3* database = nullptr;
  sqlite3_stmt* query = nullptr;
  std::optional<std::string> records;
  // Opened for writing as well, so that SQLite can roll back a journal left by a killed program
  // when the query first reads.
  sqlite3_open(path.c_str(), &database);
  sqlite3_busy_timeout(database, 30'000);
  if (sqlite3_prepare_v2(database, "SELECT record FROM records ORDER BY record", -1, &query,
                         nullptr) == SQLITE_OK) {
    // From here an empty table gives an empty string, while a file that is no database or lacks
    // the table gives nullopt.
    records.emplace();
    while (sqlite3_step(query) == SQLITE_ROW) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query, 0));
      records->append(bytes, sqlite3_column_bytes(query, 0));
    }
  }
  // The statement goes first, because sqlite3_close refuses to close a connection that still has
  // one.
  sqlite3_finalize(query);
  sqlite3_close(database);
  return records;
}

}  // namespace

// A raw literal operator receives the digits as spelled, so no amount passes through floating
// point. 1'234.50_m is parsed as "1234.50".
Money operator""_m(const char* digits) {
  std::string text = digits;
  std::erase(text, '\'');
  return Money::parse(text).value();
}

void PrintTo(Money amount, std::ostream* out) {
  const std::string text = edit("----------------9.99", amount);
  *out << text.substr(text.find_first_not_of(' '));
}

std::vector<std::string> Printout::lines() const {
  std::vector<std::string> all;
  for (const auto& page : pages) all.insert(all.end(), page.begin(), page.end());
  return all;
}

std::string Printout::line_with(std::string_view text) const {
  for (const std::string& line : lines()) {
    if (line.find(text) != line.npos) return line;
  }
  return "";
}

std::vector<std::string> Printout::underlines() const {
  std::vector<std::string> found;
  std::istringstream strikes(bytes);
  for (std::string strike; std::getline(strikes, strike, '\r');) {
    // Without a NUL, rfind gives npos, and npos + 1 wraps to 0, so the whole strike is kept.
    const std::string text = strike.substr(strike.rfind('\0') + 1);
    if (text.find_first_not_of(" _") != text.npos || !text.ends_with('_')) continue;
    std::string spans;
    for (size_t end = 0, start; (start = text.find('_', end)) != text.npos;) {
      // start counts from 0 and end is exclusive, so start + 1 and end are the first and last
      // columns counted from 1. Three underscores, two blanks and six underscores give 0 and 3,
      // then 5 and 11: "1-3 6-11".
      end = std::min(text.find(' ', start), text.size());
      spans += " " + std::to_string(start + 1) + "-" + std::to_string(end);
    }
    found.push_back(spans.substr(1));
  }
  return found;
}

std::string columns(const std::vector<std::pair<int, std::string>>& texts) {
  std::string line;
  for (const auto& [column, text] : texts) {
    // The line grows but never shrinks here, so texts may come in any order, and a later one
    // overwrites what it overlaps.
    line.resize(std::max(line.size(), column - 1 + text.size()), ' ');
    line.replace(column - 1, text.size(), text);
  }
  return std::string(trim_right(line));
}

Books::Books(Start start) {
  std::string name = fs::temp_directory_path() / "vorkel-test-XXXXXX";
  path_ = mkdtemp(name.data());
  if (start == Start::Empty) return;
  for (const FileGroup group : kFileGroups) create_files(enter(), group, kYear);
  DataFile examiners(enter(), examiner_file());
  Step(enter(), {examiners.output()}).commit();
  change_company([](CompanyRec& company) { company.co_name = "TEST FARM"; });
}

// Once the delegated constructor returns, the destructor will run even if the copying throws, so
// the new directory does not stay behind.
Books::Books(const Books& other) : Books(Start::Empty) {
  fs::copy(other.path_, path_, fs::copy_options::recursive);
  fs::remove_all(path_ / "LPT1");
}

Books::~Books() {
  std::error_code ignored;
  // Steps out first, or the process would be left in a directory that no longer exists.
  if (fs::current_path(ignored) == path_) fs::current_path(path_.parent_path());
  fs::remove_all(path_, ignored);
}

bool Books::has_file(const std::string& name) const { return fs::exists(path_ / name); }

// A missing file gives an empty string. An absolute name replaces path_ in the join, which is how
// last_printout() can pass full paths.
std::string Books::file_bytes(const std::string& name) const {
  std::ostringstream bytes;
  bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
  return bytes.str();
}

void Books::write_file(const std::string& name, std::string_view bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

FileAlerts& Books::enter() const {
  fs::current_path(path_);
  return alerts_;
}

CompanyRec Books::company() const { return read_company_rec(enter()); }

void Books::change_company(const std::function<void(CompanyRec&)>& change) const {
  CompanyFile file(enter());
  Step step(enter(), {file.update()});
  file.rewrite_company_rec(change);
  step.commit();
}

void Books::set_last_posted(int period) const {
  change_company([&](CompanyRec& company) {
    company.co_last_month = period;
    company.co_year_end_flag = period == kPeriods ? YearEndFlag::Yes : YearEndFlag::No;
  });
}

void Books::add_account(AccountKey account, ChartType type, std::string_view name,
                        std::string_view code, bool spread) const {
  ChartRec rec{ChartKey::of(account), code, name, "", spread, type};
  if (code.empty()) rec.chart_code = rec.chart_account.view();
  put(chart_file(), {rec});
}

void Books::add_enterprise(int number, std::string_view code, std::string_view name,
                           int share) const {
  // The table is rewritten as a whole, with enterprise 1 in slot 0, so number must lie between 1
  // and the table's size.
  EnterpriseTbl table = read_whole_file(enter(), enterprise_file());
  table[number - 1] = {code, name, number, share};
  write_whole_file(enter(), enterprise_file(), table);
}

void Books::add_payee(int number, std::string_view name) const {
  put(vendor_file(), {VendorRec{{number}, name}});
}

void Books::add(const std::vector<Entry>& entries, int year) const {
  add_entries(entries, trans_file(year), trans_tbl(year), year);
}

void Books::add_adjustment(int number, const std::vector<Item>& items) const {
  add_entries({{.type = TransType::NonCash, .number = number, .period = kPeriods, .items = items}},
              year_end_trans_file(kYear), year_end_trans_tbl(kYear), kYear);
}

void Books::add_entries(const std::vector<Entry>& entries, const FileId<TransRec>& trans_id,
                        const FileId<TransTblRec>& lines_id, int year) const {
  const CompanyRec settings = company();
  std::vector<TransRec> transactions;
  std::vector<TransTblRec> lines;
  for (const Entry& entry : entries) {
    const bool non_cash = entry.type == TransType::NonCash;
    const Date usual_date = {year, settings.calendar_month(entry.period), 15};
    TransRec trans{{entry.period, non_cash ? 0 : entry.bank.number(), entry.type, entry.number},
                   entry.payee,
                   entry.date ? entry.date : usual_date.mmddyy(),
                   entry.name};
    trans.trans_void = entry.voided;
    if (trans_id.path == year_end_trans_file(year).path) trans.mark_as_adjustment();
    // Lines are numbered from 0 within each series of one transaction. Non-cash items of 10, -4
    // and 6 become ApplyTo 0, TakeFrom 0 and ApplyTo 1.
    std::map<LineSeries, int> used;
    for (const Item& item : entry.items) {
      if (!non_cash) trans.trans_amount = stored(trans.trans_amount.value() + item.amount);
      // The amount has been added above, so a lone item without quantity needs just its account,
      // enterprise and purpose in the transaction itself. Two items, or one with a quantity,
      // become Split lines instead.
      if (!non_cash && entry.items.size() == 1 && item.quantity.zero()) {
        trans.trans_dist_acct = item.account.number();
        trans.trans_enterprise = item.enterprise;
        trans.trans_purpose = item.purpose;
        continue;
      }
      LineSeries series = LineSeries::Split;
      if (non_cash) series = item.amount.negative() ? LineSeries::TakeFrom : LineSeries::ApplyTo;
      lines.push_back({TransTblKey::of(trans, series, used[series]++), item.account.number(),
                       item.enterprise, item.purpose, stored(item.quantity), stored(item.amount)});
    }
    transactions.push_back(trans);
  }
  put(trans_id, transactions);
  // Runs even when there are no lines, because put() also creates a missing file.
  put(lines_id, lines);
}

AcctMstrRec Books::totals(AccountKey account, int enterprise, int year) const {
  DataFile file(enter(), acct_mstr(year));
  const Step step(enter(), {file.input()});
  return file.read_or_new(MstrKey::of(enterprise, account));
}

Books::Contents Books::contents() const {
  // Names are gathered before any database is opened, so that journals which SQLite adds or
  // removes cannot disturb the directory walk.
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(path_)) {
    const std::string name = entry.path().lexically_relative(path_);
    if (name.ends_with(".DAT") && !name.starts_with(".")) names.push_back(name);
  }
  Contents contents;
  for (const std::string& name : names) {
    const std::optional<std::string> records = database_records(path_ / name);
    const std::string bytes = records ? "" : file_bytes(name);
    // An empty file, or a database without a records table, is left out and so compares equal to a
    // missing one. A records table without rows still counts, as an empty string.
    const bool sequential = !bytes.empty() && !bytes.starts_with("SQLite");
    if (records || sequential) contents[name] = records.value_or(bytes);
  }
  return contents;
}

int Books::printout_count() const { return static_cast<int>(printouts_in(path_).size()); }

Printout Books::last_printout() const {
  const std::set<fs::path> all = printouts_in(path_);
  if (all.empty()) return {};
  // The last path in sort order is taken as the latest. Its .prn bytes are read before
  // replace_extension turns the path into that of the .txt file beside it.
  fs::path path = *all.rbegin();
  Printout printout{file_bytes(path)};
  for (const std::string& page : split(file_bytes(path.replace_extension(".txt")), '\f')) {
    printout.pages.push_back(split(page, '\n'));
  }
  return printout;
}

}  // namespace vorkel
