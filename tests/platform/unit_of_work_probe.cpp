// One unit of work with every kind of change, for the tests to kill: it changes a record, adds
// records, empties a file, creates one and removes one.

#include "common/data_files.h"

int main() {
  using namespace vorkel;
  CommandLineAlerts alerts;
  CompanyFile company(alerts);
  DataFile changed(alerts, vendor_file());
  DataFile emptied(alerts, chart_file());
  DataFile created(alerts, trans_file(27));
  DataFile removed(alerts, template_file());
  Step step(alerts, {company.update(), changed.update(), emptied.output(), created.output(),
                     removed.update()});
  company.rewrite_company_rec([](CompanyRec& rec) { rec.co_year = 26; });
  for (int number = 1; number <= 30; ++number) changed.put({{number}, "Written in the unit"});
  created.write({{1}});
  removed.remove();
  step.commit();
}
