/*
 * Runs the typing of monthly budgets, three periods at a time. Each turn of the loop in `run`
 * takes one amount through `enter_budget_cell`, and the key that ended it then moves the cursor,
 * changes the quarter or page, or leaves. The page, the first period and the cursor together say
 * which budget a cell stands for, so a new page goes through `open_page`, which resets them all.
 */
#include "budget/budget_grid.h"

#include "budget/budget_window.h"
#include "common/picture.h"
#include "common/program.h"

namespace vorkel::budget {
namespace {

using namespace key_label;

constexpr KeySlots kGridKeys = {kHelp, kTop,  "",        "F4=MNTH", "",
                                kAdd,  kSave, kNextLine, kBottom,   kAbort};
constexpr size_t kPageRows = 14;
constexpr int kFirstRow = 7;

constexpr Position cell_at(int row, int column) {
  return {kFirstRow + row, 35 + column * kColumnWidth};
}

// The picture is 13 characters wide, the same as `kColumnWidth`, so an amount covers whatever
// stood in its column.
void show_cell(int row, int column, const PackedMoney<6>& budget) {
  show(cell_at(row, column), edit("------,--9.99", budget.value()));
}

}  // namespace

bool BudgetGrid::run() {
  console_.show_key_line(kGridKeys);
  first_page();
  for (;;) {
    switch (enter_budget_cell()) {
      case Key::Up: previous_cell(); break;
      case Key::F2: first_page(); break;
      case Key::F4: next_quarter(); break;
      case Key::F8: add_budget_account(); break;
      case Key::F9: return true;
      case Key::F10: next_page(); break;
      case Key::Esc:
        if (console_.esc_confirm_box() == Key::Esc) return false;
        break;
      default: next_cell(); break;
    }
  }
}

// The amount is stored before `run` looks at the key, so F9 also saves the cell just typed.
Key BudgetGrid::enter_budget_cell() {
  BudgetWorkRec& account = page_.empty() ? blank_row_ : page_[row_];
  PackedMoney<6>& budget = account.bw_budget[first_period_ - 1 + column_];
  const Key key = accept(cell_at(row_, column_), budget);
  show_cell(row_, column_, budget);
  if (!page_.empty()) work_.rewrite(account);
  return key;
}

// The last cell of the page is followed by the first.
void BudgetGrid::next_cell() {
  if (++column_ < kPeriodsShown) return;
  column_ = 0;
  if (++row_ >= rows()) row_ = 0;
}

// Unlike `next_cell` this does not wrap: at the first cell of the page it stays there.
void BudgetGrid::previous_cell() {
  if (column_ > 0) {
    --column_;
  } else if (row_ > 0) {
    --row_;
    column_ = kPeriodsShown - 1;
  }
}

void BudgetGrid::next_quarter() {
  // With twelve periods the quarters start at 1, 4, 7 and 10; then 13 % 12 gives 1 again.
  first_period_ = (first_period_ + kPeriodsShown) % kPeriods;
  column_ = 0;
  show_page();
}

void BudgetGrid::first_page() { open_page(work_.first_page(kPageRows)); }

void BudgetGrid::next_page() {
  std::vector<BudgetWorkRec> next;
  if (!page_.empty()) next = work_.page_after(page_.back(), kPageRows);
  if (next.empty()) return console_.error_box("NO RECORDS REMAIN");
  open_page(std::move(next));
}

// For an account that has entered the chart since the grid was opened.
void BudgetGrid::add_budget_account() {
  block_.call_mode = CallMode::Add;
  const std::optional<ChartRec> account = lookup_account(console_, block_, company_, {});
  console_.show_key_line();
  if (!account || !account_plan::kIncomeAndExpense.contains(account->chart_account.value())) return;
  work_.add(*account);
  // Amounts typed so far are in the work file already, so replacing the page loses none.
  first_page();
}

void BudgetGrid::open_page(std::vector<BudgetWorkRec> page) {
  page_ = std::move(page);
  first_period_ = 1;
  row_ = column_ = 0;
  // Drawing the window anew clears the rows of a longer page before it.
  set_up_budget_window(enterprise_, company_);
  if (!page_.empty()) show_caption(section_caption(page_.front().mstr_account.value(), company_));
  show_page();
}

void BudgetGrid::show_page() const {
  show_month_headings(first_period_, company_);
  for (int row = 0; row < rows(); ++row) {
    show({kFirstRow + row, 4}, page_[row].bw_name);
    for (int column = 0; column < kPeriodsShown; ++column) {
      show_cell(row, column, page_[row].bw_budget[first_period_ - 1 + column]);
    }
  }
}

}  // namespace vorkel::budget
