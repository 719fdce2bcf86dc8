// Loads payees, and the examiners who become payees when cheques are next written.

#include <map>

#include "common/picture.h"
#include "standins/loader/csv_file.h"
#include "standins/loader/held_books.h"
#include "standins/loader/loads.h"

namespace vorkel::loader {
namespace {

// Payee totals go by the last five digits of a payee's number, so no two may share those, and zero
// is where transactions without a payee are totalled.
class PayeeNumbers {
 public:
  // Payees go in first, so an existing payee keeps its digits if an examiner's number clashes. An
  // examiner who is already a payee under the same number changes nothing.
  PayeeNumbers(DataFile<VendorRec>& payees, DataFile<ExaminerRec>& examiners) {
    for_each_record(payees, [&](const VendorRec& rec) { owner_of(rec.vend_number.value()); });
    for_each_record(examiners, [&](const ExaminerRec& rec) { owner_of(rec.payee_number()); });
  }

  // With payee 12345 on file, 700012345 is refused but 12345 itself passes, so a payee can be
  // loaded again. An accepted number is entered at once and so also guards against later rows of
  // the same file.
  void claim(int number, const Cell& cell) {
    // 300000 has the last five digits 00000 and stops here.
    if (last_five(number) == 0) cell.refuse("ends in five zeros");
    if (const int owner = owner_of(number); owner != number) {
      cell.refuse("has the same last five digits as payee " + edit("999999999", owner));
    }
  }

 private:
  static int last_five(int number) { return VentKey::of(number, {}).vent_payee.value(); }
  // The first to ask for five digits owns them.
  int owner_of(int number) { return owners_.try_emplace(last_five(number), number).first->second; }

  std::map<int, int> owners_;
};

// Takes either `name` alone, or `surname` with or without `given_name`. A given name by itself is
// refused, and so is a name next to either of the others.
void read_name(const CsvFile& row, VendorRec& payee) {
  if (row["name"].empty()) {
    if (row["surname"].empty()) row.place().refuse("a payee needs a name or a surname");
    payee.set_person(row["surname"].text<15>(), row["given_name"].text<15>());
  } else if (row["surname"].empty() && row["given_name"].empty()) {
    row["name"].store(payee.vend_name);
    // Set explicitly because the record may be an existing payee that was a person.
    payee.vend_name_type = VendNameType::Company;
  } else {
    row.place().refuse("a payee has either a name or a surname and given name");
  }
}

// The row describes the whole payee. A column that the file lacks reads as empty and is stored
// like any other, also over what an existing record held.
void read_payee(const CsvFile& row, VendorRec& payee) {
  read_name(row, payee);
  row["address1"].store(payee.vend_address_1);
  row["address2"].store(payee.vend_address_2);
  row["city"].store(payee.vend_city);
  row["state"].store(payee.vend_state);
  payee.vend_zip = row["zip"].zip();
  // The text on an examiner's cheques spells out the tax number, and must not outlive it.
  if (payee.vend_id_number != row["tax_id"].tax_id()) payee.vend_id_text = "";
  // Must follow the comparison above, which needs the old number.
  payee.vend_id_number = row["tax_id"].tax_id();
  payee.vend_form_code = row["form_1099"].flag();
  payee.vend_auto_flag = row["auto_check"].flag();
  row["auto_amount"].store(payee.vend_auto_amount);
}

void read_examiner(const CsvFile& row, ExaminerRec& examiner) {
  row["surname"].required().store(examiner.exam_surname);
  row["given_name"].store(examiner.exam_given_name);
  row["address"].store(examiner.exam_address);
  row["city"].store(examiner.exam_city);
  row["state"].store(examiner.exam_state);
  examiner.exam_zip = row["zip"].zip();
  examiner.exam_id_number = row["tax_id"].tax_id();
  row["current_total"].store(examiner.exam_curr_total);
  row["prior_total"].store(examiner.exam_prior_total);
}

}  // namespace

// Payees are held for update and examiners only for reading, to learn which digits are taken.
// Records are put one by one, but the single commit comes after the last row, so a refused row
// leaves nothing loaded.
Tally load_payees(const Request& request) {
  CsvFile csv(request.path, {{"number"},
                             {"name", "surname", "given_name", "address1", "address2", "city",
                              "state", "zip", "tax_id", "form_1099", "auto_check", "auto_amount"}});
  HeldBooks books(request.alerts);
  DataFile payees(request.alerts, vendor_file());
  DataFile examiners(request.alerts, examiner_file());
  books.hold({payees.update(), examiners.input().or_missing()});

  PayeeNumbers numbers(payees, examiners);
  Tally tally;
  while (csv.next_row()) {
    const VendorKey key{csv["number"].required().number(1, 999'999'999)};
    numbers.claim(key.vend_number.value(), csv["number"]);
    tally.count(payees.read(key).has_value());
    // Starts from the record on file, so fields without a column survive.
    VendorRec payee = payees.read_or_new(key);
    read_payee(csv, payee);
    payees.put(payee);
  }
  books.commit();
  return tally;
}

Tally load_examiners(const Request& request) {
  CsvFile csv(request.path, {{"number", "surname"},
                             {"given_name", "address", "city", "state", "zip", "tax_id",
                              "current_total", "prior_total"}});
  HeldBooks books(request.alerts);
  DataFile payees(request.alerts, vendor_file());
  DataFile examiners(request.alerts, examiner_file());
  books.hold({examiners.update().or_missing(), payees.input().or_missing()});
  // A first load makes the file before anything reads it.
  if (!examiners.present()) examiners.create();

  PayeeNumbers numbers(payees, examiners);
  Tally tally;
  while (csv.next_row()) {
    const ExaminerKey key{csv["number"].required().number(1, 99'999)};
    tally.count(examiners.read(key).has_value());
    ExaminerRec examiner = examiners.read_or_new(key);
    // The claim is on the number that the examiner has as a payee. The record derives it, so the
    // record must be read or made first.
    numbers.claim(examiner.payee_number(), csv["number"]);
    read_examiner(csv, examiner);
    examiners.put(examiner);
  }
  books.commit();
  return tally;
}

void lay_examiner_file(FileAlerts& alerts) {
  DataFile examiners(alerts, examiner_file());
  Step step(alerts, {examiners.update().or_missing()});
  if (!examiners.present()) examiners.create();
  step.commit();
}

}  // namespace vorkel::loader
