// The one list window of the three look-ups.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/console.h"

namespace vorkel {

struct LookupItem {
  std::string code;
  std::string name;
  std::string note;  // shown after the name, but not searched
};

// What a look-up offers.
struct LookupList {
  std::string_view title;
  std::vector<LookupItem> items;

  // The item that a typed code names, in either case.
  std::optional<size_t> find(std::string_view code) const;

  // Answers a request that came with a code: at once if the operator typed a known one and did not
  // ask for the list, otherwise with the list, opened on that code.
  std::optional<size_t> choose_by_code(const CommonBlock& block, std::string_view code) const;

  // Lets the operator choose from the list, at first narrowed by `typed` and standing on the item
  // `current`. The screen comes back as it was.
  std::optional<size_t> choose(const CommonBlock& block, std::string_view typed,
                               size_t current = 0) const;
};

}  // namespace vorkel
