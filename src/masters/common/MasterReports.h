// The printed master lists: units, terms, the product master (main groups, sub groups and
// products) and the account master, each a report request on a template of templates/.
#pragma once

#include "ReportRequest.h"

#include <optional>

namespace MasterReports {

enum class Report { Units, Terms, Products, Accounts };

// The report of a master report window opened for a document kind: 1 the account master, any
// other the product master (the product master report window prints both).
Report productWindowReport(int docId);

// The request for a report to a destination; File needs a file name, else none is made (the
// caller says "Please enter correct file name."). Company particulars come from the globals.
std::optional<Printing::ReportRequest> request(Report report, Printing::Destination destination,
                                               const QString& fileName);

} // namespace MasterReports
