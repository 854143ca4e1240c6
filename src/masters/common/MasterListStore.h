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
#include "StaleEdit.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace MasterListStore {

// The validation kinds of extra fields: what a value typed for the field must be.
enum ValidationKind { NoValidation = 0, NotBlank = 1, NonNegative = 2, Positive = 3, AnyNumber = 4 };
// How a list shows a kind ("No Validation", ...); "" for a kind outside 0..4.
QString kindListText(int kind);
// How the dialog offers the kinds, in kind order.
QStringList kindDialogTexts();

struct Field
{
    // Text: typed text, stored as typed. Validation: a validation kind chosen from a list.
    // Number: digits only, stored as a whole number (0 when empty); "required" means above 0 and
    // "taken" compares the numbers. Lookup: the name of a row of another master typed or chosen,
    // stored as that row's key (0 when empty). Choice: one of `choices`, stored as its position
    // plus one ("0" when none was chosen).
    enum class Kind { Text, Validation, Number, Lookup, Choice };
    QString column; // column of the table
    QString label;  // caption of the dialog's label
    QString box;    // objectName of the dialog's box
    Kind kind = Kind::Text;
    int maxLength = 0;        // characters the box takes; 0 = no limit
    bool refuseQuote = false; // the box refuses the single quote
    QString emptyMessage;     // refusal of an empty text; empty = may be blank
    QString duplicateMessage; // refusal of a text another row has; empty = no test
    // Lookup: the master the name is looked up in (key and name columns) and the refusal of a
    // name that no row has (warning icon, caption "Search message").
    QString lookupTable;
    QString lookupKey;
    QString lookupName;
    QString lookupMissingMessage;
    // Choice: the entries in stored order (1, 2, ...), and how the list shows a stored value
    // (empty: the entry at that position, "" for none).
    QStringList choices;
    std::function<QString(const QString& stored)> listText;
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
    QStringList values;       // one text per field; a Null shows as ""
    StaleEdit::Loaded loaded; // row(): the row as read, which an edit's save checks
};

// The rows the list shows, in the table's order.
QList<Row> rows(const QSqlDatabase& cn, const Table& t, int companyId);

// The row's values and mark; empty values when it does not exist.
Row row(const QSqlDatabase& cn, const Table& t, qint64 key);

// True when another row (key other than exceptKey) has the same text in that field, compared
// trimmed and in upper case. An empty text is never a duplicate.
bool isDuplicate(const QSqlDatabase& cn, const Table& t, int field, const QString& text, qint64 exceptKey,
                 int companyId);

// The checks of a save, in field order: empty (a Number field: not above 0), a Lookup name no row
// has (value -1), then taken (that box is emptied). The focus names the field's box. Values are
// in stored form (a Lookup field's key, a Choice field's position plus one).
Documents::Refusal validate(const QSqlDatabase& cn, const Table& t, const QStringList& values, qint64 key,
                            int companyId);

// The key of the Lookup field's row whose name, trimmed and in upper case, is the text's: 0 for an
// empty text, -1 when no row has that name.
qint64 lookupKey(const QSqlDatabase& cn, const Field& f, const QString& name);
// The names a Lookup field offers, in key order.
QStringList lookupNames(const QSqlDatabase& cn, const Field& f);

// How a list or a dialog shows a stored value of the field: the kind's text, the looked-up name
// ("" for 0 or a row that is gone), the choice's text; other fields as stored.
QString displayText(const QSqlDatabase& cn, const Field& f, const QString& stored);

// Writes the row in one transaction: key 0 adds a row with the largest key plus one, read inside
// the transaction. Values are written as typed. Returns the key. A database error rolls back and
// propagates. Inside the transaction, before anything is written, the checks of validate run
// again (another PC may have taken a name since the dialog's check) and an edit (key above 0)
// must still find the row it loaded (loaded, from row(); another PC's save meanwhile gives the
// collision message, its delete "Can't save. Somebody else has deleted this record."): else
// nothing is written, 0 is returned and *refused says why.
qint64 save(const QSqlDatabase& cn, const Table& t, qint64 key, const QStringList& values, int companyId,
            const StaleEdit::Loaded& loaded = {}, Documents::Refusal* refused = nullptr);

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
