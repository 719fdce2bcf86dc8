/*
 * Learns the working year first, then takes the files and the company record in one step, and
 * commits changes to that record with the rest.
 */
#include "standins/loader/held_books.h"

namespace vorkel::loader {

HeldBooks::HeldBooks(FileAlerts& alerts)
    : alerts_(alerts), year_(read_company_rec(alerts).working_year()), company_file_(alerts) {}

void HeldBooks::hold(std::vector<Opening> openings) {
  openings.push_back(company_file_.update());
  step_.emplace(alerts_, openings);
  company_ = company_file_.read();
  // The year was read before anything was held.
  if (company_.working_year() != year_) {
    Place{"vorkel-load"}.refuse("another station has changed the working year; nothing was loaded");
  }
}

void HeldBooks::commit() {
  if (bytes_of(company_) != bytes_of(company_file_.read())) company_file_.write(company_);
  step_->commit();
}

}  // namespace vorkel::loader
