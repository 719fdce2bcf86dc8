/*
 * Stores a payee's cheque lines one record each, numbered from 1. read_template opens no step and
 * relies on its caller's, while store_template opens and commits its own.
 */
#include "cheques/templates.h"

#include "common/data_files.h"

namespace vorkel::cheques {
namespace {

TemplateKey key_of(int payee, int index) { return {.tmpl_vendor = payee, .tmpl_line = index + 1}; }

}  // namespace

std::vector<CheckLine> read_template(DataFile<TemplateRec>& templates, int payee) {
  std::vector<CheckLine> lines;
  for (int index = 0; index < kLinesInSeries; ++index) {
    const std::optional<TemplateRec> rec = templates.read(key_of(payee, index));
    if (!rec) break;
    lines.push_back(rec->tmpl_detail);
  }
  return lines;
}

void store_template(FileAlerts& alerts, int payee, const std::vector<CheckLine>& lines) {
  DataFile templates(alerts, template_file());
  Step step(alerts, {templates.update()});
  int index = 0;
  // Every slot is either written or erased: three lines fill 1 to 3 and clear the rest, so no old
  // line survives.
  for (const CheckLine& line : lines) templates.put({key_of(payee, index++), line});
  while (index < kLinesInSeries) templates.erase(key_of(payee, index++));
  step.commit();
}

}  // namespace vorkel::cheques
