// The books of a year file as one text to compare before and after a run that must not move
// them: every account's debits less credits over all vouchers, the documents' stored charges and
// line figures, and the bill-wise items.
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

QString booksText(const QSqlDatabase& year);

// A digest of every row of every table of the file, each column's value as stored, in key order:
// equal digests, no row changed, none added or removed.
QByteArray everyRowDigest(const QSqlDatabase& cn);
