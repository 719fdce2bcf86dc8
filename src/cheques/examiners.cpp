/*
 * Brings the vendor file into step with the examiner file. Each examiner is matched to a payee by
 * number; a missing payee is built from the examiner's details, with its automatic flag set. The
 * total of the chosen month becomes the payee's automatic amount, and the step is committed once,
 * after the last examiner.
 */
#include "cheques/examiners.h"

#include "common/data_files.h"
#include "common/picture.h"

namespace vorkel::cheques {
namespace {

VendorRec new_examiner_payee(const ExaminerRec& examiner) {
  VendorRec payee{{examiner.payee_number()}};
  payee.set_person(examiner.exam_surname, examiner.exam_given_name);
  payee.vend_address_1 = examiner.exam_address;
  payee.vend_city = examiner.exam_city;
  payee.vend_state = examiner.exam_state;
  payee.vend_zip = examiner.exam_zip;
  payee.vend_id_number = examiner.exam_id_number;
  payee.vend_exam_amount_1 = examiner.exam_amount_1;
  payee.vend_exam_amount_2 = examiner.exam_amount_2;
  payee.vend_form_code = true;
  payee.vend_auto_flag = true;
  if (examiner.exam_id_number != 0) {
    payee.vend_id_text = "SOC SEC: " + edit("999-99-9999", examiner.exam_id_number.value());
  }
  return payee;
}

}  // namespace

void sync_examiners(FileAlerts& alerts, ExaminerMonth month, Date today) {
  DataFile examiners(alerts, examiner_file());
  DataFile vendors(alerts, vendor_file());
  Step step(alerts, {examiners.input(), vendors.update()});
  while (const auto examiner = examiners.read_next()) {
    VendorRec payee =
        vendors.read({examiner->payee_number()}).value_or(new_examiner_payee(*examiner));
    payee.vend_sync_date = today.mmddyy();
    // For a payee already on file only the date and this amount change; name and address stay as
    // they are.
    payee.vend_auto_amount =
        month == ExaminerMonth::Current ? examiner->exam_curr_total : examiner->exam_prior_total;
    vendors.put(payee);
  }
  step.commit();
}

}  // namespace vorkel::cheques
