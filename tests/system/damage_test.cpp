// A malformed amount reads as zero, so a posting or a close that used one would lose money without
// a word. For them it is a damaged file; one that they do not use stops nothing.

#include "support/station.h"

namespace vorkel {
namespace {

using Spoil = std::function<void(std::span<char>)>;

// Packed decimal holds a digit in each half byte, and F is not one. The field must have at least
// two bytes.
const Spoil kHalfByte = [](std::span<char> bytes) { bytes[1] |= 0x0F; };
// The low half of the last byte holds the sign, and 0 is not a valid one.
const Spoil kSign = [](std::span<char> bytes) { bytes.back() &= '\xF0'; };
// Blanks and zero bytes, unlike the two above, count as an empty amount: the cases that use them
// expect the run to go through.
const Spoil kBlanks = [](std::span<char> bytes) { std::ranges::fill(bytes, ' '); };
const Spoil kZeroBytes = [](std::span<char> bytes) { std::ranges::fill(bytes, '\0'); };

struct Case {
  std::string what;
  std::function<void(const Books&)> spoil;
  std::string damaged_file;  // none if the run goes through
};

// Spoils one field of the file's record with this index.
template <Record Rec, class Field>
auto in(const FileId<Rec>& id, size_t index, Field field, const Spoil& spoil = kHalfByte) {
  return [=](const Books& books) {
    // at() throws if there is no such record, so a wrong index cannot pass for a harmless spoil.
    Rec rec = books.all(id).at(index);
    // The field may be a member pointer or a function such as slot(1) returns; invoke takes both.
    spoil(area_of(std::invoke(field, rec)));
    books.put(id, {rec});
  };
}

auto of_period(int period, PackedMoney<6> MstrPeriod::*field) {
  // It must return a reference, or the spoil would change a copy and leave the record whole.
  return [=](AcctMstrRec & rec) -> auto& { return rec.mstr_period[period].*field; };
}

auto slot(int period) {
  return [=](VentMstrRec & rec) -> auto& { return rec.vent_slot[period]; };
}

class Damage : public testing::Test {
 protected:
  // Each file of totals gets a single record, for the bank, so index 0 in the cases means that
  // one.
  Damage() {
    books.add_account({1050}, ChartType::Bank, "Checking");
    books.add_account({5100}, ChartType::Expense, "Feed");
    books.put(acct_mstr(26), {{MstrKey::of(kWholeBusiness, {1050})}});
    books.put(vent_mstr(26), {{VentKey::of(0, {1050})}});
  }

  void expect(char menu_letter, const Station::Keys& keys, const std::vector<Case>& cases) const {
    for (const auto& [what, spoil, damaged_file] : cases) {
      SCOPED_TRACE(what);
      // A fresh copy for each case keeps one damage from reaching the next.
      const Books copy = books;
      spoil(copy);
      // Taken after the spoil, so that the comparison shows only what the run itself wrote.
      const Books::Contents before = copy.contents();
      Station station(copy, menu_letter);
      station.keys(keys);
      ASSERT_TRUE(station.wait_until(
          [&] { return station.has("*** FILE ") || station.has("[ MAIN MENU ]"); }, "an ending"));
      // Both ways are checked: a run that should stop must change nothing, and one that should go
      // through must change something. A run that wrongly reaches the menu after posting therefore
      // fails here.
      EXPECT_EQ(copy.contents() == before, !damaged_file.empty());
      if (!station.has("[ MAIN MENU ]")) {
        EXPECT_TRUE(station.shows_file_error(damaged_file, 93));
      }
    }
  }

  const FileId<TransRec> trans = trans_file(26);
  const FileId<TransTblRec> lines = trans_tbl(26);
  const FileId<AcctMstrRec> totals = acct_mstr(26);
  const FileId<VentMstrRec> payees = vent_mstr(26);
  const Books books;
};

TEST_F(Damage, StopsAPosting) {
  // In new books the first posting would clear January before it adds to it.
  books.change_company([](CompanyRec& company) { company.co_year_end_flag = YearEndFlag::No; });
  // The cases pick records by their place in this order: 0 is the plain cheque, 2 the void, 3 the
  // one for February. Only the second cheque has several items, which are the records in the lines
  // file.
  books.add({{.number = 1, .items = {{{5100}, 10_m}}},
             {.number = 2, .items = {{{5100}, 20_m}, {{5100}, 30_m}}},
             {.number = 3, .voided = true},
             {.number = 4, .period = 2, .items = {{{5100}, 40_m}}}});
  const auto amount = &TransRec::trans_amount;
  // The first nine are read by a posting of January and must stop it. The last five are empty or
  // play no part in it.
  expect('D', {"F", Key::Enter},
         {{"a cheque's amount", in(trans, 0, amount), trans.path},
          {"its sign", in(trans, 0, amount, kSign), trans.path},
          {"its account", in(trans, 0, &TransRec::trans_dist_acct), trans.path},
          {"a line's amount", in(lines, 1, &TransTblRec::tbl_amount), lines.path},
          {"its quantity", in(lines, 0, &TransTblRec::tbl_quantity), lines.path},
          {"its account", in(lines, 0, &TransTblRec::tbl_account), lines.path},
          {"a balance", in(totals, 0, of_period(1, &MstrPeriod::mstr_balance)), totals.path},
          {"a quantity", in(totals, 0, of_period(1, &MstrPeriod::mstr_quantity)), totals.path},
          {"a payee's total", in(payees, 0, slot(1)), payees.path},
          {"blanks", in(trans, 0, amount, kBlanks)},
          {"zero bytes", in(lines, 0, &TransTblRec::tbl_quantity, kZeroBytes)},
          {"a void", in(trans, 2, amount)},
          {"next month", in(trans, 3, amount)},
          {"a budget", in(totals, 0, of_period(1, &MstrPeriod::mstr_budget))}});
  // This run clears January before it adds, so the balance that stopped the run above no longer
  // matters. The openings are not cleared and the new totals build on them, so damage there still
  // stops it.
  expect('D', {"R", Key::Enter, "Y", Key::Enter},
         {{"what is cleared", in(totals, 0, of_period(1, &MstrPeriod::mstr_balance))},
          {"the opening", in(totals, 0, of_period(0, &MstrPeriod::mstr_balance)), totals.path},
          {"a payee's opening", in(payees, 0, slot(0)), payees.path}});
}

TEST_F(Damage, StopsTheClose) {
  // The close is refused until the last month is posted, and then no damage would be met.
  books.set_last_posted(kPeriods);
  // Month 5 plays no part in what is carried forward, so damage there must not hold up the close.
  expect('O', {Key::F6},
         {{"a balance", in(totals, 0, of_period(12, &MstrPeriod::mstr_balance)), totals.path},
          {"a quantity", in(totals, 0, of_period(12, &MstrPeriod::mstr_quantity)), totals.path},
          {"an opening", in(totals, 0, of_period(0, &MstrPeriod::mstr_balance)), totals.path},
          {"a book balance", in(totals, 0, &AcctMstrRec::mstr_stored_bal), totals.path},
          {"an earlier month", in(totals, 0, of_period(5, &MstrPeriod::mstr_balance))}});
}

}  // namespace
}  // namespace vorkel
