// The small masters (units, terms, product extra fields, document extra fields) as one pattern:
// a table of a key and a few texts, listed, added and edited through one dialog, refused when a
// text is empty or already taken, and deleted only when nothing uses the row.
//
// A master is described by a MasterListStore::Table; these functions do the reading, checking and
// writing for every such table, and know no widget. Table and column names come from the
// descriptions in the code, values are bound.
#pragma once

#include "PrdYearUse.h"
#include "Refusal.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace MasterListStore {

// The validation kinds of extra fields: what a value typed for the field must be.
enum ValidationKind { NoValidation = 0, NotBlank = 1, NonNegative = 2, Positive = 3, AnyNumber = 4 };
// How a list shows a kind ("No Validation", ...); "" for a kind outside 0..4.
QString kindListText(int kind);
// How the dialog offers the kinds, in kind order.
QStringList kindDialogTexts();

struct Field
{
    enum class Kind { Text, Validation };
    QString column; // column of the table
    QString label;  // caption of the dialog's label
    QString box;    // objectName of the dialog's box
    Kind kind = Kind::Text;
    int maxLength = 0;        // characters the box takes; 0 = no limit
    bool refuseQuote = false; // the box refuses the single quote
    QString emptyMessage;     // refusal of an empty text; empty = may be blank
    QString duplicateMessage; // refusal of a text another row has; empty = no test
};

using ColumnValues = QList<QPair<QString, QVariant>>;

struct Table
{
    QString table;
    QString key;
    QString companyColumn;              // the company's rows only, written on save; empty = no column
    bool duplicatesOverAllRows = false; // the duplicate test ignores the company
    QList<Field> fields;
    QString orderBy;                     // column the list is ordered by
    ColumnValues filter;                 // further conditions of the list, written on save as well
    ColumnValues fixedWrites;            // columns written with a fixed value on every save
    QList<PrdYearUse::Probe> mastersUse; // tables of the masters file that name the key
    QList<PrdYearUse::Probe> yearUse;    // tables of the year files that name the key
    qint64 lastFixedKey = 0;             // keys 1..lastFixedKey belong to the program: never deleted
};

struct Row
{
    qint64 key = 0;
    QStringList values; // one text per field; a Null shows as ""
};

// The rows the list shows, in the table's order.
QList<Row> rows(const QSqlDatabase& cn, const Table& t, int companyId);

// The row's values; empty values when it does not exist.
Row row(const QSqlDatabase& cn, const Table& t, qint64 key);

// True when another row (key other than exceptKey) has the same text in that field, compared
// trimmed and in upper case. An empty text is never a duplicate.
bool isDuplicate(const QSqlDatabase& cn, const Table& t, int field, const QString& text, qint64 exceptKey,
                 int companyId);

// The checks of a save, in field order: empty, then taken (that box is emptied). The focus names
// the field's box.
Documents::Refusal validate(const QSqlDatabase& cn, const Table& t, const QStringList& values, qint64 key,
                            int companyId);

// Writes the row in one transaction: key 0 adds a row with the largest key plus one, read inside
// the transaction. Values are written as typed. Returns the key. A database error rolls back and
// propagates.
qint64 save(const QSqlDatabase& cn, const Table& t, qint64 key, const QStringList& values, int companyId);

enum class DeleteCheck { Allowed, Fixed, Used, MissingYearFile };
struct DeleteCheckResult
{
    DeleteCheck check = DeleteCheck::Allowed;
    QString missingFile;
};

// Whether the row may go: not a program-owned key, named by no masters table and by no year file
// of the company (g().cnSys / strDataPath / intCompId).
DeleteCheckResult checkDelete(const QSqlDatabase& cn, const Table& t, qint64 key);

// Shows the refusal of a check: "Can't Delete. Some Tranactions are using this entry." and its
// like. Nothing for Allowed.
void reportDeleteCheck(const DeleteCheckResult& r);

// Deletes the row in one transaction.
void remove(const QSqlDatabase& cn, const Table& t, qint64 key);

} // namespace MasterListStore
