// The run that the budget performance report and the management summary share: one line for each
// income and expense account of an enterprise, in the company's four groups, each with its total.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/year_recs.h"

namespace vorkel::statements {

struct FigureColumn {
  std::string_view head;
  int head_column = 0;
  int column = 0;
  bool totalled = true;
};

// Where the heading names a span of time, and where it gives its dates.
struct SpanColumns {
  int caption = 0;
  int dates = 0;
};

struct GroupLayout {
  std::string_view name;   // on the screen
  std::string_view title;  // on paper
  SpanColumns current_period;
  SpanColumns year_to_date;
  std::string_view picture;
  std::span<const FigureColumn> figures;
  std::span<const int> unit_columns;
  // An account's figures for a fiscal period, one for each column; none if it gets no line.
  std::vector<Money> (*figures_of)(const AcctMstrRec& totals, int period) = nullptr;
};

class GroupReport {
 public:
  GroupReport(CommonBlock& block, const GroupLayout& layout)
      : block_(block), layout_(layout), console_(block) {}

  void run();

 private:
  CommonBlock& block_;
  const GroupLayout& layout_;
  Console console_;
};

}  // namespace vorkel::statements
