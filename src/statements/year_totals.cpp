/*
 * Copies one enterprise's account totals for a year into memory, with the chart records that
 * belong to them, so that printing needs no open file.
 */
#include "statements/year_totals.h"

#include "common/data_files.h"

namespace vorkel::statements {

ChartRec YearTotals::chart_rec(AccountKey account) const {
  const auto found = chart.find(account);
  return found != chart.end() ? found->second : ChartRec{ChartKey::of(account), {}, "NOT  DEFINED"};
}

std::optional<YearTotals> read_year_totals(Console& console, const Selection& selection,
                                           std::string_view missing_year) {
  DataFile totals(console, acct_mstr(selection.year.value()));
  DataFile chart(console, chart_file());
  Step step(console, {totals.input().or_missing(), chart.input()});
  if (!totals.present()) {
    // The files are closed before the box waits for the operator.
    step.close();
    console.error_box(std::string(missing_year).append(selection.year.view()));
    return std::nullopt;
  }

  YearTotals year;
  const int enterprise = selection.enterprise.ent_number.value();
  // An enterprise without records gives an empty result, not the missing one that stands for a
  // year without a file.
  if (!totals.start(MstrKey::of(enterprise, {}))) return year;
  while (const auto rec = totals.read_next()) {
    // Records are read in key order, so the first one of another enterprise ends the run.
    if (rec->mstr_enterprise != enterprise) break;
    year.totals.push_back(*rec);
    if (const auto account = chart.read(ChartKey::of(rec->account()))) {
      year.chart.emplace(rec->account(), *account);
    }
  }
  return year;
}

}  // namespace vorkel::statements
