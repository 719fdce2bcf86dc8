// vorkel-load: enters settings, accounts, payees and transactions into the books from CSV files.

#include <cstdio>
#include <string>
#include <vector>

#include "common/new_books.h"
#include "common/picture.h"
#include "platform/programs.h"
#include "platform/recovery.h"
#include "platform/settings.h"
#include "standins/loader/cell.h"
#include "standins/loader/loads.h"

namespace vorkel::loader {
namespace {

constexpr char kUsage[] = R"(usage: vorkel-load KIND FILE [--replace]
       vorkel-load new
       vorkel-load chart 1|2|3

Works on the books in the current directory. FILE is UTF-8 CSV with a header row.
KIND is company, accounts, enterprises, payees, examiners or transactions.
--replace replaces a transaction that is already there, which is otherwise refused.
"new" makes new books, on the cash basis.
"chart" adds the missing accounts of a default chart: 1 farm, 2 business, 3 household.
)";

struct Kind {
  std::string_view name;
  Tally (*load)(const Request&);
};

constexpr Kind kKinds[] = {{"company", load_company},         {"accounts", load_accounts},
                           {"enterprises", load_enterprises}, {"payees", load_payees},
                           {"examiners", load_examiners},     {"transactions", load_transactions}};

void report(std::string_view kind, Tally tally) {
  // A string view need not end in a zero byte, which %s demands, so the word is copied first.
  std::printf("%s: %s added, %s replaced\n", std::string(kind).c_str(),
              std::to_string(tally.added).c_str(), std::to_string(tally.replaced).c_str());
}

void make_new_books(FileAlerts& alerts) {
  const Place program{"vorkel-load"};
  // The new books take their year from the machine's clock, so a date before the earliest year
  // must stop the run here.
  if (int{platform::today().year()} < kEarliestYear)
    program.refuse("the machine's date is not set");
  const int year = Date::today().year;
  // All groups are looked at before the first is made, so a refusal leaves the directory as it
  // was.
  for (const FileGroup group : kFileGroups) {
    if (!holds_records(alerts, group, year)) continue;
    program.refuse(
        missing_files(alerts, year).empty()
            ? "this directory already holds books"
            : "this directory already holds books; start them to finish their installation");
  }
  lay_examiner_file(alerts);
  for (const FileGroup group : kFileGroups) create_files(alerts, group, year, BasisOption::Cash);
  std::printf("new books for year %s\n", edit("99", year).c_str());
}

void name_missing_files(FileAlerts& alerts) {
  for (const std::string& name : missing_files(alerts, Date::today().year)) std::puts(name.c_str());
}

// Installation lays no examiner file, and leaves the basis blank, which the statements take for
// accrual. Books that have been worked in keep the basis that they were worked on.
void finish_installation(FileAlerts& alerts) {
  // Runs even if the books have been worked in, since the early return below concerns only the
  // basis.
  lay_examiner_file(alerts);
  const int year = read_company_rec(alerts).working_year();
  if (holds_records(alerts, FileGroup::Transactions, year)) return;
  CompanyFile file(alerts);
  Step step(alerts, {file.update()});
  file.rewrite_company_rec([](CompanyRec& company) {
    // A basis already chosen is left alone, and a second run finds Cash and changes nothing.
    if (company.new_books() && company.co_basis_option == BasisOption::Blank) {
      company.co_basis_option = BasisOption::Cash;
    }
  });
  step.commit();
}

// The forms of one word. The usage tells of the first only; the others are the launcher's.
constexpr std::pair<std::string_view, void (*)(FileAlerts&)> kCommands[] = {
    {"new", make_new_books}, {"missing", name_missing_files}, {"finish", finish_installation}};

// False if the words are no command.
bool run(std::vector<std::string_view> words) {
  CommandLineAlerts alerts;
  for (const auto& [name, command] : kCommands) {
    if (words.size() != 1 || words[0] != name) continue;
    command(alerts);
    return true;
  }
  // The number must match as text. `chart 4` falls through, is no kind of load either, and ends in
  // the usage.
  for (int chart = 1; chart <= kDefaultCharts; ++chart) {
    if (words.size() != 2 || words[0] != "chart" || words[1] != std::to_string(chart)) continue;
    report("accounts", copy_default_chart(alerts, chart));
    return true;
  }

  // Taken out only after the commands have been tried, so `new --replace` matches none of them.
  // The option may stand anywhere among the words.
  const bool replace = std::erase(words, "--replace") > 0;
  // A second word that still begins with two dashes is taken for an unknown option, not a file
  // name.
  if (words.size() != 2 || words[1].starts_with("--")) return false;
  const Kind* kind = std::ranges::find(kKinds, words[0], &Kind::name);
  if (kind == std::end(kKinds)) return false;
  // The request's path is a view of the command line, which outlives the load.
  report(kind->name, kind->load({alerts, words[1], replace}));
  return true;
}

}  // namespace
}  // namespace vorkel::loader

int main(int count, char** arguments) {
  // Runs before the words are even looked at, so that no command opens the books ahead of it.
  vorkel::platform::recover_books();
  const bool understood = vorkel::loader::run({arguments + 1, arguments + count});
  if (!understood) std::fputs(vorkel::loader::kUsage, stderr);
  // Status 0 follows a command that returned, 2 the usage text.
  vorkel::platform::end_run(understood ? 0 : 2);
}
