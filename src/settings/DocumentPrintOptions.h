// How a saved document is printed (DocSet of the company settings file, one row per company and
// document kind). Character 42 of Set1 holds the option; characters 1 to 41 hold no setting.
#pragma once

#include "DocumentKinds.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace DocPrintOptions {

// The print options, as the digit stored in character 42 of Set1.
enum Option : int {
    Ask = 0,             // show the printing options
    GraphicsPreview = 1, // graphics mode, preview on screen
    GraphicsPrinter = 2, // graphics mode, directly on the printer
    TextPrinter = 3,     // text mode, directly on the printer
};

// Document kinds the editor offers: "Sales Invoice" 7, "Receipt voucher" 67.
using DocumentKind = DocumentKinds::Kind;
const QList<DocumentKind>& documentKinds();

// What a document that is saved with printing does: the option of the company's row of the kind.
// A missing row, a Set1 shorter than 42 characters and a character 42 that is not one of the
// digits 0 to 3 all read as Ask, so the operator is asked rather than nothing printed. A database
// error shows the library support box and propagates as db::DbError.
Option PrintOptionOf(const QSqlDatabase& cnSet, int companyId, int docId);

// What the editor shows for a kind. hasRow false: no row (every option cleared). Otherwise option
// is the stored digit 0 to 3, or -1 when character 42 is missing or any other character (the
// editor then leaves its choice as it was).
struct Stored
{
    bool hasRow = false;
    int option = -1;
};
Stored stored(const QSqlDatabase& cnSet, int companyId, int docId);

// Set1 as the editor writes it: the text of the row's key (empty for a new row) cut or padded on
// the right with "0" to 41 characters, then the option's digit; nothing after the 41 characters
// when option is -1 (no option chosen). Throws std::invalid_argument for an option above 3.
QString makeSet1(const QString& rowKey, int option);

// Writes the option (-1 none chosen) into the company's row of the kind, adding the row (largest
// DocSetId plus one, LocId 0, MdlId 55, ERPDocType "0") when missing; Set2 to Set8 become one
// blank each. One transaction. Returns the row's DocSetId.
qint64 save(const QSqlDatabase& cnSet, int companyId, int docId, int option);

} // namespace DocPrintOptions
