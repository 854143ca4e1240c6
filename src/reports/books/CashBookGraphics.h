// The cash book and the bank book drawn on the system printer (or a PDF file): the rows of one run
// at fixed positions, the cash book with its balance lines, then the page, period and grand totals.
// Positions are twips from the left of the printable area; a sheet that fills up goes on with the
// column heading.
#pragma once

#include "CashBookText.h"

class QPagedPaintDevice;

namespace CashBookGraphics {

// Draws the rows on the device. A first page to print past the book's one page ends an empty
// job. Returns false when the device cannot be drawn on.
bool print(const LedgerBuild::Rows& rows, const CashBookText::Options& options, QPagedPaintDevice& device);

} // namespace CashBookGraphics
