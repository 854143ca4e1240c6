// The multiple ledger's text pages for a dot-matrix printer on continuous stationery: one
// account's rows page by page as its build numbered them, each page with its heading and its foot
// of page totals, the last with the period and grand totals and the lines that fill it. The File
// destination writes every account of a run, one after another, into one file.
#pragma once

#include "MultiLedger.h"

#include <QByteArray>
#include <QDate>

namespace MultiLedgerText {

struct Options
{
    QDate from;
    QDate to;
    int startPage = 1;
    int linesPerPage = MultiLedger::kLinesA4;
    int topLines = 0;
    int bottomLines = 0;
};

// The account's pages from the start page on (Latin-1, CR LF line ends); empty when none.
QByteArray write(const MultiLedger::Ledger& ledger, const Options& options);

} // namespace MultiLedgerText
