// The values of a document's extra fields (SPFldDet of the year file): one row per field the
// company defines for the document's kind (SPFldMst), each naming its document by key. Sales and
// purchase documents (SP) and orders (SPOrd) keep their values in the one table under keys of
// different tables, so each row also says whose it is (SPFldDocType): the reads, writes and
// deletes of one never touch the other's rows under the same number.
//
// Written inside the caller's save transaction, like every row of DocumentWriter.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace ExtraFieldValues {

// Whose key SPFldDet.SPId holds.
enum class Owner {
    Document, // SP.SPId: SPFldDocType " "
    Order,    // SPOrd.SPOrdId: SPFldDocType "O"
};

struct Value
{
    qint64 fieldId = 0; // SPFldMst.SPFldId
    QString value;      // as typed; stored up to 100 characters
};

// The values stored for the document, in the order of their fields.
QList<Value> read(const QSqlDatabase& cn, Owner owner, qint64 key);

// Writes every value given, an empty one too: a field's stored row is rewritten in place, a field
// without one gets a new row. Rows of fields not given stay as they are.
void write(const QSqlDatabase& cn, Owner owner, qint64 key, const QList<Value>& values);

// Removes the document's values.
void remove(const QSqlDatabase& cn, Owner owner, qint64 key);

} // namespace ExtraFieldValues
