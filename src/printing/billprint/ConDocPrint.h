// Consolidated printing: a run of saved sales invoices of one number prefix, each printed as the
// sales print dialog prints one, in the company's format for sales invoices.
#pragma once

#include "SalesBillPrint.h"

#include <QList>
#include <QString>

namespace ConDocPrint {

// The sales invoices (kind 7) of the open company and year with the prefix and a number from
// `from` to `to`, in ascending number order; numbers without an invoice are skipped.
QList<qint64> invoicesInRange(const QString& prefix, int from, int to);

// The prefix the window starts with: that of the year's first document, "" when there is none.
QString defaultPrefix();

// Prints one invoice: its net amount and the amount in words are worked out from the saved
// invoice (none for a cash bill), no break-up is written.
SalesBillPrint::Outcome printBill(qint64 spId, SalesBillPrint::Choice choice);

// Prints the invoices of the range one after the other; returns how many were printed.
int printRange(const QString& prefix, int from, int to, const SalesBillPrint::Choice& choice);

} // namespace ConDocPrint
