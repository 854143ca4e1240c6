// What the tests of a year's recalculation and reposting set up: a system file whose company
// rounds its nets to the rupee (nearest, a half going up), and a posting definition of a kind
// dated on a day with its accounts by kind of amount (tax: VAT).
#pragma once

#include "TestDb.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

QSqlDatabase systemRoundingToRupee(TestDb& t);

void postingDefinition(const QSqlDatabase& settings, int docId, const QString& isoDate,
                       const QList<QPair<int, qint64>>& accounts);
