// VRK1045P: returns an enterprise, or number 0 when nothing was chosen.

#include "common/data_files.h"
#include "common/picture.h"
#include "common/program.h"
#include "standins/lookups/lookup_window.h"

namespace vorkel {
namespace {

class EnterpriseLookup {
 public:
  EnterpriseLookup(CommonBlock& block, EnterpriseRec& enterprise)
      : block_(block), enterprise_(enterprise), console_(block) {}

  void run() {
    std::vector<EnterpriseRec> numbered;
    LookupList list{"[ ENTERPRISES ]"};
    for (const EnterpriseRec& entry : read_whole_file(console_, enterprise_file())) {
      if (entry.ent_number == 0) continue;
      numbered.push_back(entry);
      list.items.push_back({std::string(entry.ent_code), std::string(entry.ent_name),
                            edit("ZZ9", entry.ent_number.value())});
    }
    // Callers pass the enterprise that they hold, never a typed code, so the list always opens.
    const std::optional<size_t> chosen =
        list.choose(block_, "", list.find(enterprise_.ent_code).value_or(0));
    enterprise_ = chosen ? numbered[*chosen] : EnterpriseRec();
  }

 private:
  const CommonBlock& block_;
  EnterpriseRec& enterprise_;
  Console console_;
};

}  // namespace

extern "C" bool vorkel_entry(const CallAreas& areas) {
  return run_plug_in<EnterpriseLookup, CommonBlock, EnterpriseRec>(areas);
}

}  // namespace vorkel
