// VRK1055P: returns a payee, or number 000000000 when nothing was chosen.

#include "common/data_files.h"
#include "common/picture.h"
#include "common/program.h"
#include "standins/lookups/lookup_window.h"

namespace vorkel {
namespace {

// Gives a person as surname, comma and given name, for example SMITH, JOHN; a business, or a
// person without a given name, keeps the full name field. The search runs over this text, not over
// the stored field.
std::string listed_name(const VendorRec& payee) {
  if (!payee.person() || payee.given_name().blank()) return std::string(payee.vend_name);
  return std::string(payee.surname().trimmed()).append(", ").append(payee.given_name().trimmed());
}

class PayeeLookup {
 public:
  PayeeLookup(CommonBlock& block, CompanyRec&, VendorRec& payee)
      : block_(block), payee_(payee), console_(block) {}

  void run() {
    const std::vector<VendorRec> payees = read_payees();
    LookupList list{"[ PAYEES ]"};
    for (const VendorRec& payee : payees) {
      list.items.push_back({edit("ZZZZZZZZ9", payee.vend_number.value()), listed_name(payee),
                            std::string(payee.vend_city)});
    }
    // The caller types over six characters of the name; the rest is its earlier choice's.
    const Text<6> typed = payee_.vend_name.view();
    // The typed letters are only the starting search, so a single match still waits for Enter. The
    // answer indexes payees and not the narrowed rows.
    const std::optional<size_t> chosen = list.choose(block_, typed.trimmed());
    payee_ = chosen ? payees[*chosen] : VendorRec();
  }

 private:
  std::vector<VendorRec> read_payees() {
    DataFile file(console_, vendor_file());
    const Step step(console_, {file.input()});
    std::vector<VendorRec> payees;
    while (const auto payee = file.read_next()) payees.push_back(*payee);
    // Sorting comes before the list is built, so both share one order; payees of equal name stay
    // in file order.
    std::ranges::stable_sort(payees, {}, [](const VendorRec& rec) { return rec.vend_name.view(); });
    return payees;
  }

  const CommonBlock& block_;
  VendorRec& payee_;
  Console console_;
};

}  // namespace

extern "C" bool vorkel_entry(const CallAreas& areas) {
  return run_plug_in<PayeeLookup, CommonBlock, CompanyRec, VendorRec>(areas);
}

}  // namespace vorkel
