// What a re-save writes back as stored. A document shown and saved again is written from what its
// window shows, and a window has no place for every column another window or form stored (a text
// left empty rather than none, a date box showing the bill's date for a date never given, a list
// showing its first entry for a kind never chosen). The window's save therefore also makes the rows
// it would have written of the document as it stood when its edit began; a column it now writes as
// it would have then is one the operator did not change, and it is written back as stored.
// Widget-free.
#pragma once

#include "DocumentWriter.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>

namespace Entry {

// The header's row with each column that the row as shown names with the same value taken from
// the stored row (a null as a null). A column not stored, changed since, or one of those read (the
// window's reading of it is the document's), is written as it is.
DocumentWriter::Row keptAsStored(const DocumentWriter::Row& row, const DocumentWriter::Row& asShown,
                                 const QSqlRecord& stored, const QStringList& read = {});

// Which stored line each line written stands for: the key of the stored row it was read from
// (column: the lines' key column; rows: per line written, 0 a line typed; shown: per line as the
// edit began). Unset: each line stands for the stored line at its place.
struct LineKeys
{
    QString column;
    QList<qint64> rows;
    QList<qint64> shown;
};

// The lines' rows the same way, line by line, when the lines shown were the stored ones. A line
// stands for the stored row it was read from (lineKeys), wherever it now stands, while it holds
// the product shown; without keys, for the stored line at its place while it is still that line
// (the same serial and product as shown). Such a line also carries the stored columns the window
// does not write, but the keys given (its own, which the save renews, and its document's). A line
// added, or one whose product was replaced, is written as it is and takes nothing of another.
QList<DocumentWriter::Row> linesKeptAsStored(const QList<DocumentWriter::Row>& rows,
                                             const QList<DocumentWriter::Row>& asShown,
                                             const QList<QSqlRecord>& stored, const QStringList& keys,
                                             const QStringList& read = {}, const LineKeys& lineKeys = {});

// The stored lines of a document in the order a load reads them (the order column, then the key).
// Throws db::DbError.
QList<QSqlRecord> storedLineRows(const QSqlDatabase& cn, const QString& table, const QString& headerKey,
                                 const QString& order, const QString& key, qint64 id);

// Rows of mixed shapes inserted under consecutive keys from firstKey on, each run of one shape with
// one statement. Returns the keys given. Throws db::DbError.
QList<qint64> insertMixedRows(const QSqlDatabase& cn, const QString& table, const QString& keyColumn,
                              qint64 firstKey, const QList<DocumentWriter::Row>& rows);

} // namespace Entry
