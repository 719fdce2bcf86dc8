// What an interrupted unit of work leaves behind, and how it is cleared up.
//
// Each file that a unit changes has a journal beside it. To commit several, SQLite makes a
// super-journal under .vorkel/, writes its path at the end of each journal, changes the files, and
// removes the super-journal: from that moment the unit has happened. The path is absolute, so in
// books that were moved or copied since, SQLite would ask the wrong folder. It is therefore never
// left to ask.
#pragma once

#include <string>

#include "platform/file_status.h"

namespace vorkel::platform {

// Every run starts with this. It finishes or undoes all that interrupted units have left, and
// passes over the files that other stations are changing. A file that cannot be recovered is
// reported by the step that needs it. Books that have lost the outcome of a unit together with
// their .vorkel/ end the run through `refuse_to_run`, untouched.
void recover_books();

// Call this before SQLite opens the data file, with its station lock held. A journal that names a
// super-journal is judged by the .vorkel/ of these books: it is removed if its unit has happened,
// and otherwise loses the name, so that SQLite undoes the file without looking elsewhere.
FileStatus settle_journal(const std::string& path);

}  // namespace vorkel::platform
