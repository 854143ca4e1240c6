// The books of a year file as one text to compare before and after a run that must not move
// them: every account's debits less credits over all vouchers, the documents' stored charges and
// line figures, and the bill-wise items.
#pragma once

#include <QSqlDatabase>
#include <QString>

QString booksText(const QSqlDatabase& year);
