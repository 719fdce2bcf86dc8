// The work file that puts a report's lines in order, so that no year is too large for memory.
#pragma once

#include <optional>
#include <string>

#include "activity/selection.h"

namespace vorkel::activity {

struct SortKey {
  Packed<5> sort_group;  // see `Grouping`
  Packed<4> sort_date;   // YYMMDD
  TransType sort_type = TransType::None;
  Packed<4> sort_number;
  // These tell cheque 101 of one bank from cheque 101 of another.
  Packed<2> sort_period;
  Packed<5> sort_cash_acct;
  Digits<2> sort_seq;  // the item's place among those of its transaction
};

// One line of a report.
struct SortRec : SortKey {
  Text<30> sort_name;
  ListedItem item;
  Flag<'Y'> ends_series;  // no further item of the transaction is of this kind

  using Key = SortKey;

  TransKey transaction() const { return {sort_period, sort_cash_acct, sort_type, sort_number}; }
  Date date() const { return Date::from_yymmdd(sort_date.value()); }
};

// What a report keeps together. Within a group the order is by date, type and number.
enum class Grouping { None, ByType, ByAccount };

class SortFile {
 public:
  SortFile(FileAlerts& alerts, const std::string& name, Grouping grouping)
      : file_(alerts, name), grouping_(grouping) {}

  void write(const TransRec& trans, const ListedItems& items);
  std::optional<SortRec> read_next() { return file_.read_next(); }

 private:
  int group_of(const TransRec& trans, const ListedItem& item) const;

  WorkFile<SortRec> file_;
  Grouping grouping_;
};

}  // namespace vorkel::activity
