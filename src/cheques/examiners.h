#pragma once

#include "common/calendar.h"
#include "common/file_access.h"

namespace vorkel::cheques {

enum class ExaminerMonth { Current, Prior };

// Makes each examiner a payee whose automatic amount is the month's total. A payee that exists
// keeps its name, address and flags. One unit of work.
void sync_examiners(FileAlerts& alerts, ExaminerMonth month, Date today);

}  // namespace vorkel::cheques
