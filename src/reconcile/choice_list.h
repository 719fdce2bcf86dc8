#pragma once

#include <vector>

#include "common/console.h"
#include "common/paged_list.h"
#include "common/window.h"
#include "reconcile/transaction_scan.h"

namespace vorkel::reconcile {

// The [ TRANSACTION CHOICE ] window, in which the operator marks and unmarks outstanding items.
class ChoiceList final : private PagedList {
 public:
  ChoiceList(Console& console, int colour, ListType list, TransactionScan& scan,
             OutstandingItems& outstanding);

  // Returns at Esc, with the window still on the screen.
  void run();

 private:
  void rewind() override { scan_.rewind(); }
  int show_next_page() override;
  void paint_line(int line, bool highlighted) override;

  void show_line(int line);
  void mark();
  void unmark();
  std::string item_mark(int line, bool outstanding) const;
  void paint_at_rest(int line, bool outstanding) const;
  void paint(int line, platform::Attribute attribute) const;

  Console& console_;
  Window window_;
  ListType list_;
  TransactionScan& scan_;
  OutstandingItems& outstanding_;
  std::vector<ReconRec> list_tbl_;  // the page; empty when no transaction remains
};

}  // namespace vorkel::reconcile
