// The course that every activity report takes: the choices, the sort pass, the print pass.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "activity/sort_file.h"
#include "common/print_choices.h"

namespace vorkel::activity {

class ActivityReport {
 public:
  void run();

 protected:
  using Entries = std::vector<std::function<Key()>>;

  // How one report differs from the others in the steps that they share.
  struct Traits {
    ReportName name;
    std::string_view printing_message;
    std::string work_file;
    Grouping grouping = Grouping::None;
    Console::Sound sound = Console::Sound::Beep;
  };

  ActivityReport(CommonBlock& block, const Traits& traits)
      : block_(block), console_(block, traits.sound), traits_(traits) {}
  ~ActivityReport() = default;

  // Sets the fields that have a default, shows all of them, and returns their entries.
  virtual Entries offer_choices() = 0;
  // Whether the fields other than the year hold what the report needs.
  virtual bool choices_complete() const = 0;
  // False if the year's file ends before the place where the report would start.
  virtual bool sort_pass(SortFile& sorted) = 0;
  virtual void print_pass(SortFile& sorted) = 0;

  int year() const { return report_year_.value(); }

  CommonBlock& block_;
  Console console_;
  CompanyRec company_;
  Digits<2> report_year_;

 private:
  bool get_print_choices();

  const Traits& traits_;
};

// Shows `label` and then the value in brackets, with its first character `at`.
void show_choice(std::string_view label, Position at, std::string_view value);
// Shows the name of the account or the payee that a look-up has found.
void show_chosen_name(std::string_view name);

// A key before every transaction of the period and after those of earlier ones.
inline TransKey start_of_period(int period) { return {period, 0, TransType{}, 0}; }

}  // namespace vorkel::activity
