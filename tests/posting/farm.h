// The small farm on which the lists are tested.
#pragma once

#include "support/station.h"

namespace vorkel::posting {

inline constexpr AccountKey kChecking{1050}, kSavings{1080}, kLoan{2610}, kSales{4020}, kSeed{5320},
    kFuel{5340};

// Fuel and sales are spread: 60 percent corn, 40 percent hogs.
inline void set_up_farm(const Books& books) {
  books.add_account(kChecking, ChartType::Bank, "Checking Account");
  books.add_account(kSavings, ChartType::Bank, "Savings  at the co-op");
  books.add_account(kLoan, ChartType::Liability, "Tractor loan");
  books.add_account(kSales, ChartType::Revenue, "Cash Sales", "", true);
  books.add_account(kSeed, ChartType::Expense, "Seed");
  books.add_account(kFuel, ChartType::Expense, "Fuel", "", true);
  books.add_enterprise(1, "CORN", "Corn", 6000);
  books.add_enterprise(2, "HOGS", "Hogs", 4000);
}

// Runs a list from the menu with these keys, and comes back to the menu.
inline void run_list(const Books& books, char menu_letter, const Station::Keys& keys,
                     const Environment& environment = {}) {
  Station station(books, menu_letter, environment);
  station.keys(keys);
  ASSERT_TRUE(station.shows_menu());
}

inline void expect_refusal(const Books& books, char menu_letter, const std::string& message) {
  const Books::Contents before = books.contents();
  Station station(books, menu_letter);
  station.keys({"F", Key::Enter});
  ASSERT_TRUE(station.shows_error(message));
  station.press(Key::Enter);
  EXPECT_TRUE(station.shows_menu());
  EXPECT_TRUE(books.contents() == before);
}

}  // namespace vorkel::posting
