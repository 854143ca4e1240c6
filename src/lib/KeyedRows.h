// Rows found by a key of columns and added when missing: the "one row per company and document
// kind" (or any other key) that settings and defaults write. Table and column names come from the
// code only; every value is bound.
#pragma once

#include "db/Query.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace KeyedRows {

// Adds a row whose id is the largest idColumn plus one, with the other columns set to values (in
// order; none is allowed), and returns the id. context names the caller in the box of a failed id
// look-up.
qint64 add(const QSqlDatabase& cn, const QString& table, const QString& idColumn, const QStringList& columns,
           const db::Params& values, const QString& context);

// The id of the first row (lowest id) matching the key, or a row added as add() does, with the
// table's name as context.
qint64 findOrAdd(const QSqlDatabase& cn, const QString& table, const QString& idColumn,
                 const QStringList& keyColumns, const db::Params& keyValues);

} // namespace KeyedRows
