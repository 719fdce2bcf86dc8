// VRK2032P: prints a cheque of form "2", which has no stub.

#include "common/cheque_areas.h"
#include "common/program.h"

namespace vorkel {
namespace {

struct PlainForm {
  CommonBlock& block;
  CheckRec& check;
  TransRec& trans;

  void run() {
    Console console(block);
    call(console, "VRK2033P", block, check, trans);
  }
};

}  // namespace

extern "C" bool vorkel_entry(const CallAreas& areas) {
  return run_plug_in<PlainForm, CommonBlock, CheckRec, TransRec>(areas);
}

}  // namespace vorkel
