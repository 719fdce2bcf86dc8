// What new books consist of. Installation asks about each group of files; the loader lays them all.
#pragma once

#include "common/data_files.h"

namespace vorkel {

// Chart 1 is a farm's, 2 a trading business's and 3 a household's.
inline constexpr int kDefaultCharts = 3;
DefaultChartRec default_chart(int chart);

enum class FileGroup {
  Company,
  Accounts,
  Vendors,
  Enterprises,
  Templates,
  Transactions,
  AccountTotals,
  PayeeTotals,
  BalanceSheet,
};

// The order in which the loader lays new books. The company file comes last, so that until it is
// there an interrupted attempt holds no records. Installation asks in an order of its own.
inline constexpr FileGroup kFileGroups[] = {
    FileGroup::Accounts,    FileGroup::Vendors,      FileGroup::Enterprises,
    FileGroup::Templates,   FileGroup::Transactions, FileGroup::AccountTotals,
    FileGroup::PayeeTotals, FileGroup::BalanceSheet, FileGroup::Company};

// Creates one group of files for books whose first working year is `year`, in place of any that are
// there. `basis` goes into the company record.
void create_files(FileAlerts& alerts, FileGroup group, int year,
                  BasisOption basis = BasisOption::Blank);

// Whether `create_files` would destroy anything: records, or a file that cannot be read.
bool holds_records(FileAlerts& alerts, FileGroup group, int year);

// The year whose files belong to the company file that is there; `year` if none can be read.
int year_of_books(FileAlerts& alerts, int year);

// The files that installation has yet to lay. Books that have been posted or closed lack none: a
// file that is gone from them is lost, and an empty one would hide that. Nor does this wait for a
// company file in use or judge a damaged one. In each case the programs tell the operator.
std::vector<std::string> missing_files(FileAlerts& alerts, int year);

}  // namespace vorkel
