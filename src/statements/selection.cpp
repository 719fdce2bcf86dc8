/*
 * Asks the operator what a statement should cover. Each public function starts from defaults in
 * the company record, shows a window and binds its fields directly to a local selection, so typing
 * changes that selection at once. The fields are queued as callbacks, which run when the print
 * request is awaited. The selection is returned only if printing was requested; otherwise the
 * caller gets nothing.
 */
#include "statements/selection.h"

#include "common/data_files.h"
#include "common/program.h"

namespace vorkel::statements {
namespace {

constexpr Window kMonthEndingWindow = print_choices_window(9, 12);
constexpr Window kEnterpriseWindow = print_choices_window(10, 11);

// Offers the month and the year that were last posted.
Selection default_selection(Console& console) {
  console.show_standard_screen();
  const CompanyRec company = read_company_rec(console);
  // The enterprise and the cash flow kind are not given here, so they keep their own defaults: the
  // whole business and "P".
  return {company, company.default_report_year(), company.last_posted_month()};
}

// The choices window. Its fields are entered in the order in which they are added.
class Choices {
 public:
  Choices(Console& console, const Window& window, ReportName name) : console_(console) {
    show_print_choices(console, window, name);
  }

  template <class Field>
  void add(Position at, std::string_view label, Field& field) {
    const Position field_at = show_label(at, label);
    show(field_at, field.view());
    // The callback holds a reference to the field, so the field must outlive this object. The
    // callers therefore declare the selection before the choices.
    entries_.push_back([field_at, &field] { return accept(field_at, field); });
  }

  // Only the look-up chooses an enterprise; what is typed in the field chooses nothing. The name
  // below the field always tells which enterprise will be reported.
  void add_enterprise(Position at, platform::Attribute name_attribute, CommonBlock& block,
                      EnterpriseRec& enterprise) {
    const Position field_at = show_label(at, "FOR ENTERPRISE: [      ]");
    // The name is read through a reference at each call, so the same function shows the new name
    // after a look-up. With the label at row 17, column 25, it stands at row 18, column 30.
    const auto show_name = [at, name_attribute, &enterprise] {
      platform::write_text({at.row + 1, at.column + 5}, enterprise.ent_name, name_attribute);
    };
    show_name();
    // The callback captures this object itself, which must therefore stay where it is once the
    // entry has been added.
    entries_.push_back([this, field_at, show_name, &block, &enterprise] {
      const Key key = accept(field_at, typed_code_);
      if (key == Key::F5) {
        block.call_mode = CallMode::Select;
        // A look-up that returns nothing leaves the enterprise chosen before.
        enterprise = lookup_enterprise(console_, block, enterprise).value_or(enterprise);
        show(field_at, typed_code_);
        show_name();
        console_.show_key_line();
      }
      return key;
    });
  }

  [[nodiscard]] bool print_requested() const { return accept_print_choices(entries_); }

 private:
  // Returns the place between the label's brackets.
  static Position show_label(Position at, std::string_view label) {
    show(at, label);
    // In "Month Ending: [  ]" the bracket has index 14, so a label at column 27 puts its field at
    // column 42.
    return at.right(static_cast<int>(label.find('[')) + 1);
  }

  Console& console_;
  Text<6> typed_code_;
  std::vector<std::function<Key()>> entries_;
};

}  // namespace

std::optional<Selection> select_month_ending(Console& console, ReportName name,
                                             YearZero year_zero) {
  for (;;) {
    // Each round reads the company record again and drops what was typed, so a refused answer
    // brings back the defaults.
    Selection selection = default_selection(console);
    Choices choices(console, kMonthEndingWindow, name);
    choices.add({14, 27}, "Month Ending: [  ]", selection.month);
    choices.add({15, 35}, "Year: [  ]", selection.year);
    if (!choices.print_requested()) return std::nullopt;
    // Year 00 is turned down only for callers that pass Refused; to the others it is a year like
    // the rest.
    const bool year_refused = selection.year == 0 && year_zero == YearZero::Refused;
    if (valid_month(selection.month.value()) && !year_refused) return selection;
  }
}

std::optional<Selection> select_month_and_enterprise(Console& console, CommonBlock& block,
                                                     ReportName name) {
  Selection selection = default_selection(console);
  Choices choices(console, kEnterpriseWindow, name);
  choices.add({15, 30}, "FOR MONTH: [  ]", selection.month);
  choices.add({16, 31}, "FOR YEAR: [  ]", selection.year);
  choices.add_enterprise({17, 25}, kEnterpriseWindow.attr(), block, selection.enterprise);
  return choices.print_requested() ? std::optional(selection) : std::nullopt;
}

std::optional<Selection> select_cash_flow(Console& console, CommonBlock& block) {
  // This window has no month field, so the month stays the one last posted.
  Selection selection = default_selection(console);
  Choices choices(console, kEnterpriseWindow, {34, " Cash Flow Print "});
  choices.add({15, 24}, "PROJECTED OR ACTUAL: [ ] (P or A)", selection.cf_kind);
  choices.add({16, 35}, "FOR YEAR: [  ]", selection.year);
  choices.add_enterprise({18, 29}, kEnterpriseWindow.hi_attr(), block, selection.enterprise);
  return choices.print_requested() ? std::optional(selection) : std::nullopt;
}

}  // namespace vorkel::statements
