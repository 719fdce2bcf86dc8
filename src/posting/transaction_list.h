// The body that the monthly list and the year-end list share: it reads one period's transactions,
// and prints and posts each of their items.
#pragma once

#include <unordered_map>

#include "posting/list_printer.h"
#include "posting/posting.h"

namespace vorkel::posting {

// What a list reads and posts. The program opens the files, together with any of its own.
struct ListFiles {
  ListFiles(FileAlerts& alerts, int year, const FileId<TransRec>& trans_id,
            const FileId<TransTblRec>& lines_id);

  EnterpriseTbl enterprises;
  DataFile<TransRec> transactions;
  DataFile<TransTblRec> lines;
  DataFile<ChartRec> chart;
  DataFile<AcctMstrRec> account_totals;
  DataFile<VentMstrRec> payee_totals;
};

class TransactionList {
 public:
  TransactionList(Console& console, ListFiles& files, Report::Form form,
                  const DetailHeading& heading, int period, PrintOption option);

  // False if a total has outgrown its field. The list then lacks its closing lines, and the unit of
  // work must not be committed.
  [[nodiscard]] bool run();

 private:
  void process_transaction(const TransRec& trans);
  void process_lines(const TransRec& trans, LineSeries series, std::string_view name);
  void process_item(const TransRec& trans, const ListItem& item);
  const ChartRec& chart_rec(AccountKey account);

  ListFiles& files_;
  int period_;
  ListPrinter printer_;
  Posting posting_;
  std::unordered_map<int, ChartRec> accounts_read_;
};

}  // namespace vorkel::posting
