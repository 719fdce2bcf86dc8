// A payee's template: the up to ten lines with which each of its automatic cheques starts.
#pragma once

#include <vector>

#include "common/file_access.h"
#include "common/master_recs.h"

namespace vorkel::cheques {

// The first missing line ends the template.
std::vector<CheckLine> read_template(DataFile<TemplateRec>& templates, int payee);

// Replaces the payee's whole template, as one unit of work.
void store_template(FileAlerts& alerts, int payee, const std::vector<CheckLine>& lines);

}  // namespace vorkel::cheques
