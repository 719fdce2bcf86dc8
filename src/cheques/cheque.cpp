/*
 * Checks a cheque and derives its book records from the working image, the printed part and the
 * detail lines. Whether any line has an amount decides if the purpose is kept on the transaction
 * or on its lines.
 */
#include "cheques/cheque.h"

#include <iterator>

namespace vorkel::cheques {

Money lines_total(const CheckLineTbl& lines) {
  Money total;
  for (const CheckLine& line : lines) total += line.line_amount.value();
  return total;
}

std::vector<CheckLine> used_lines(const CheckLineTbl& lines) {
  std::vector<CheckLine> used;
  std::ranges::copy_if(lines, std::back_inserter(used), &CheckLine::used);
  return used;
}

// The order matters to the operator, who sees one fault at a time: a missing amount is reported
// before lines that fail to add up to it.
std::optional<std::string_view> Cheque::first_fault() const {
  if (amount().zero()) return fault::kNoAmount;
  if (!distributed()) return fault::kNoPurpose;
  if (std::ranges::any_of(lines, lacks_account)) return fault::kNoLineAccount;
  if (!balanced()) return fault::kUnbalanced;
  return std::nullopt;
}

void Cheque::close_up_lines() {
  // The used lines are copied out first, because the table is cleared before they go back in.
  const std::vector<CheckLine> used = used_lines(lines);
  lines.fill(CheckLine());
  std::ranges::copy(used, lines.begin());
  for (CheckLine& line : lines) line.line_ent_code = "";
}

TransRec Cheque::transaction() const {
  TransRec trans = work.image;
  trans.trans_name = work.check.check_payee;
  trans.trans_amount = work.check.check_amount;
  trans.trans_quantity = work.check.check_quantity;
  trans.trans_purpose = work.check.check_description;
  if (has_lines()) {
    // The lines carry the distribution now. Only the returned copy is cleared, not the image.
    trans.trans_dist_acct = 0;
    trans.trans_enterprise = kNoEnterprise;
    trans.trans_purpose = "";
  }
  return trans;
}

std::vector<TransTblRec> Cheque::transaction_lines() const {
  std::vector<TransTblRec> records;
  for (const CheckLine& line : used_lines(lines)) {
    // Counts the used lines alone, so amounts in the first and third lines give indexes 0 and 1.
    const int index = static_cast<int>(records.size());
    records.push_back({TransTblKey::of(work.image, LineSeries::Split, index),
                       line.line_account.value(), line.line_enterprise.value(),
                       line.line_description, line.line_quantity, line.line_amount});
  }
  return records;
}

// Keeps the key and date; payee name and amount are not carried over.
TransRec Cheque::voided_transaction() const {
  TransRec trans{work.image.key()};
  trans.trans_date = work.image.trans_date;
  trans.trans_void = true;
  // A void has no distribution at all, which the file shows as blanks and not as zeros.
  std::ranges::fill(area_of(trans.trans_dist_acct), ' ');
  std::ranges::fill(area_of(trans.trans_enterprise), ' ');
  return trans;
}

}  // namespace vorkel::cheques
