// VRKINSTT: creates a new company's files, asking about each group of them.

#include "common/console.h"
#include "common/new_books.h"
#include "common/picture.h"
#include "platform/recovery.h"
#include "platform/settings.h"

namespace vorkel {
namespace {

struct Question {
  FileGroup group;
  int column;
  std::string_view words;
};

// Questions are asked in this order. The company group comes first because the later groups take
// their year from the books, which that answer may have just replaced.
constexpr Question kQuestions[] = {
    {FileGroup::Company, 12, "CREATE NEW OPERATOR FILE?"},
    {FileGroup::Accounts, 14, "CREATE NEW ACCOUNT FILE?"},
    {FileGroup::Vendors, 14, "CREATE NEW VENDOR FILE?"},
    {FileGroup::Enterprises, 14, "CREATE NEW ENTPRI FILE?"},
    {FileGroup::Templates, 12, "CREATE NEW TEMPLATE FILE?"},
    {FileGroup::Transactions, 10, "CREATE NEW TRANSACTION FILES?"},
    {FileGroup::AccountTotals, 10, "CREATE NEW MASTER FILE?"},
    {FileGroup::PayeeTotals, 10, "CREATE NEW VENDOR TOTAL FILE?"},
    {FileGroup::BalanceSheet, 12, "CREATE NEW BALANCE SHEET FILE?"},
};

class Installation {
 public:
  // Returns the exit status.
  int run() {
    // The year of today's date goes into the new files, so a date that is too early ends the run
    // with status 1 before any question is asked.
    if (int{platform::today().year()} < kEarliestYear) {
      refuse_date();
      return 1;
    }
    console_.show_standard_screen(" VRK INSTALLATION PROGRAM ", edit("999999", today_.yymmdd()));
    for (const Question& question : kQuestions) {
      if (ask(question.column, question.words).is('Y')) install(question.group);
    }
    return 0;
  }

 private:
  void refuse_date() {
    show({kMessageRow, 2}, "ERROR!! CORRECT DATE NOT ENTERED!");
    show({kMessageRow, 36}, "PRESS ENTER TO CONTINUE.");
    accept_answer({kMessageRow, 60});
  }

  // Places the answer right after the words: the operator file question has 25 characters from
  // column 12, so its answer starts at column 37.
  Answer ask(int column, std::string_view words) {
    const Position at = {kMessageRow, column};
    console_.clear_message_line();
    show(at, words);
    return accept_answer(at.right(static_cast<int>(words.size())));
  }

  // A company file that was kept may be of another year than today's, and needs that year's files.
  void install(FileGroup group) {
    const int year =
        group == FileGroup::Company ? today_.year : year_of_books(console_, today_.year);
    if (may_replace(group, year)) create_files(console_, group, year);
  }

  bool may_replace(FileGroup group, int year) {
    // A group without records is replaced without a second question.
    if (!holds_records(console_, group, year)) return true;
    const Answer answer = ask(10, "FILE HOLDS RECORDS THAT WILL BE LOST. REPLACE IT?");
    // A Y in the field is not enough if the operator left it with Esc.
    return answer.is('Y') && answer.key != Key::Esc;
  }

  const Date today_ = Date::today();
  // Must stay declared before the console, which is built from it, because members are initialised
  // in order of declaration.
  const CommonBlock no_block_;
  Console console_{no_block_, Console::Sound::Silent};
};

}  // namespace
}  // namespace vorkel

int main() {
  // Must precede the installation, which reads the year of the books and looks for records in the
  // files.
  vorkel::platform::recover_books();
  return vorkel::Installation().run();
}
