// The ledger drawn on the system printer (or a PDF file): the rows of one run at fixed positions,
// with the headings, the page and grand totals of the text print and its column texts.
//
// Positions are twips from the left of the printable area. A sheet that fills up goes on with the
// column heading only; the totals come once, after the last row.
#pragma once

#include "LedgerBuild.h"
#include "LedgerText.h"

class QPagedPaintDevice;

namespace LedgerGraphics {

// Draws the rows on the device (a QPrinter set up by the caller, or a PDF writer). The account
// name and the period come from the text print's options; page length and page selection do
// not apply (the device's page decides). Returns false when the device cannot be drawn on.
bool print(const LedgerBuild::Rows& rows, const LedgerText::Options& options, QPagedPaintDevice& device);

} // namespace LedgerGraphics
