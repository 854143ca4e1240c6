// The multiple ledger drawn on the system printer (or a PDF file), for laser and inkjet printers:
// each account from a new sheet, its rows at fixed positions in twips, a foot with "P.T.O." at
// the end of a full sheet, and after its last row the period total and the balance as on the to
// date. A run of several accounts is one print job.
#pragma once

#include "MultiLedger.h"

#include <QDate>

class QPagedPaintDevice;

namespace MultiLedgerGraphics {

struct Options
{
    QDate from;
    QDate to;
    // Margins in inches; an empty box counts as a quarter inch.
    double topInch = 0.25;
    double bottomInch = 0.25;
};

// Draws the ledgers on the device. Returns false when the device cannot be drawn on.
bool print(const QList<MultiLedger::Ledger>& ledgers, const Options& options, QPagedPaintDevice& device);

} // namespace MultiLedgerGraphics
