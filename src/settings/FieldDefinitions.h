// Field definitions of the customisable entry forms (FormDef1: form and document kind; FormDef2:
// its optional fields and grid columns, company settings file): listing them for the editor,
// saving which are shown, and resetting the standard forms from the settings template.
#pragma once

#include "DocumentKinds.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace FieldDefs {

// The documents the editor offers: "Sales Invoice" 7, "Sales Invoice Excise Mfg" 224,
// "Purchase Voucher" 8, "Delivery Challan" 10.
using DocumentKind = DocumentKinds::Kind;
const QList<DocumentKind>& documentKinds();

// The standard entry forms, with their fixed FormDef1 ids 1 to 4.
struct StandardForm
{
    int formDef1Id;
    const char* formName;
    int docId;
};
const QList<StandardForm>& standardForms();

struct Line
{
    qint64 id = 0; // FormDef2Id
    QString caption;
    int required = 0;
};

// The company's first FormDef1Id of the kind; 0 when none.
qint64 formDef1IdFor(const QSqlDatabase& cnSet, int companyId, int docId);
// The header and footer fields (every CtrlType but "FG"), by CtrlType; rows without a caption
// are left out.
QList<Line> headerFooterLines(const QSqlDatabase& cnSet, qint64 formDef1Id);
// The item-grid columns ("FG"), by column number; rows without a caption are left out.
QList<Line> gridLines(const QSqlDatabase& cnSet, qint64 formDef1Id);

// "Yes" for 1, "No" for 0, "" for any other value.
QString requiredText(int required);

// What a key typed into the Yes/No column does: "Yes" for Y or y, "No" for N or n, "" for any
// other key.
QString answerForKey(const QString& keyText);

// Sets Required of each listed row: 1 for "Yes", else 0; one transaction.
void saveRequired(const QSqlDatabase& cnSet, const QList<std::pair<qint64, QString>>& rows);

// Rebuilds the four standard forms in one transaction: their FormDef1 rows (added when missing)
// get the company and their form name and kind; their FormDef2 rows are replaced by the
// template's rows of the same FormDef1Id, each with a new FormDef2Id. Returns how many rows were
// copied.
int resetFromTemplate(const QSqlDatabase& cnSet, int companyId, const QSqlDatabase& templateCn);

// Copies the template's rows of one standard form (templateFormDef1Id) into the company's
// settings file under formDef1Id, each with a new FormDef2Id, in one transaction (a savepoint
// inside the caller's). Returns how many rows were copied.
int copyTemplateRows(const QSqlDatabase& cnSet, const QSqlDatabase& templateCn, qint64 templateFormDef1Id,
                     qint64 formDef1Id);

// The settings template of the program folder (VMDATS.MDB), opened.
QSqlDatabase openTemplate();
void closeTemplate();

} // namespace FieldDefs
