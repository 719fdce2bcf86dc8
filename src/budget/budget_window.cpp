/*
 * Draws the budget window, its caption and its month headings at fixed screen positions.
 */
#include "budget/budget_window.h"

#include "common/window.h"

namespace vorkel::budget {
namespace {

constexpr std::string_view kMonthHeadingTbl[] = {
    "  January", " February", "    March", "    April", "      May", "     June",
    "     July", "   August", "September", "  October", " November", " December"};

}  // namespace

void set_up_budget_window(const EnterpriseRec& enterprise, const CompanyRec& company) {
  draw_window({4, 2, 18, 74, 21, "[ BUDGET ENTRY ]"});
  show({5, 4}, "Enterprise: [      ]");
  show(kEnterpriseCodeAt, enterprise.ent_code);
  show({5, 44}, enterprise.ent_name, Style::Emphasis);
  show_month_headings(1, company);
}

// Padding to 30 characters lets a short caption wipe out a longer one before it.
void show_caption(std::string_view caption) { show({6, 4}, padded(caption, 30), Style::Normal); }

void show_month_headings(int first_period, const CompanyRec& company) {
  for (int column = 0; column < kPeriodsShown; ++column) {
    // A period is a place in the company's year, not a month number; the table needs a month from
    // 1 to 12.
    const int month = company.calendar_month(first_period + column);
    show({6, 38 + column * kColumnWidth}, kMonthHeadingTbl[month - 1], Style::Normal);
  }
}

}  // namespace vorkel::budget
