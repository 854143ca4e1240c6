// Print formats per document kind (PrnFrmt, company settings file: OldId 1 the report template,
// 2 the text layout; choices from FrmtList of the catalogue) and text-print margins (Frmt1, the
// company's margin file).
#pragma once

#include "DocumentKinds.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace PrintFormats {

struct Document
{
    int formListId = 0;
    int docId = 0;
    QString name; // FormUsrName; the kind's name (DocIdDef) where several forms share the kind
};
QList<Document> documents(const QSqlDatabase& cnSet1); // one per kind of document, by name

struct Format
{
    int frmtListId = 0;
    QString frmtName; // template file or text layout code
    QString userName;
    QString desc;
};
// The catalogue's formats of a kind: graphics ("W") or text ("T").
QList<Format> formats(const QSqlDatabase& cnSet1, int docId, bool graphics);

struct Chosen
{
    int frmtListId = 0;
    QString frmtName;
    QString heading; // RptHdng, graphics only
};
// The company's format of a kind (oldId 1 graphics, 2 text).
std::optional<Chosen> chosen(const QSqlDatabase& cnSet, int companyId, int docId, int oldId);

// Saves the choices of a document in one transaction: a graphics format, when given, is written
// with the heading cut to 30 characters (none leaves the graphics row as it is); a text format
// is written, and none deletes the company's text row of the kind.
void save(const QSqlDatabase& cnSet, int companyId, const Document& document,
          const std::optional<Format>& graphics, const QString& heading, const std::optional<Format>& text);

// ---- Margins ----

using MarginDocument = DocumentKinds::Kind;
const QList<MarginDocument>& marginDocuments();

struct Margin
{
    QString name;
    int top = 0;
    int bottom = 0;
};
std::optional<Margin> margin(const QSqlDatabase& cnFrmt, int docId);
// Writes the kind's row, adding it (largest FrmtId plus one) when missing.
void saveMargin(const QSqlDatabase& cnFrmt, int docId, const Margin& m);

} // namespace PrintFormats
