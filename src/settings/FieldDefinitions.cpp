/*
 * Reads and rewrites the FormDef1 and FormDef2 rows of a settings database through the db helpers.
 * Template rows travel as plain parameter lists: templateRows selects them in the order of
 * copiedColumns, and insertRows puts a new id in front and binds them in that same order, so one
 * column list governs both ends. The two listing functions differ only in their SQL and share one
 * reader. A caller opens the template, hands the connection to resetFromTemplate or
 * copyTemplateRows and closes it afterwards; those two open the transaction that insertRows runs
 * in.
 */
#include "FieldDefinitions.h"

#include "AppPaths.h"
#include "LibFun01.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace FieldDefs {
namespace {

// Columns copied from the template, in the table's order after FormDef2Id.
const QStringList& copiedColumns()
{
    // FormDef1Id has to stay first, because copyTemplateRows overwrites element 0 of each row with
    // the target form's id. The SELECT and the INSERT are both built from this list, so a name
    // added here must exist in FormDef2 of the template and of the settings file.
    static const QStringList c{
        QStringLiteral("FormDef1Id"),    QStringLiteral("CtrlType"),    QStringLiteral("CtrlName"),
        QStringLiteral("CtrlName2"),     QStringLiteral("CtrlLblname"), QStringLiteral("Required"),
        QStringLiteral("FontName"),      QStringLiteral("CtrlCaption"), QStringLiteral("CtrlAlign"),
        QStringLiteral("CtrlTop"),       QStringLiteral("CtrlLeft"),    QStringLiteral("CtrlWidth"),
        QStringLiteral("CtrlTabStop"),   QStringLiteral("CtrlDefault"), QStringLiteral("CtrlValidation"),
        QStringLiteral("CtrlCompulsory")};
    return c;
}

// The SQL must select the id, the caption and Required in that order and take the form id as its
// single placeholder, since the values are read by position.
QList<Line> lines(const QSqlDatabase& cn, const QString& sql, qint64 formDef1Id)
{
    QList<Line> list;
    QSqlQuery q = db::exec(cn, sql, {formDef1Id});
    while (q.next()) {
        // Only a truly empty caption is skipped; one made of blanks is still listed.
        if (q.value(1).toString().isEmpty())
            continue;
        list << Line{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toInt()};
    }
    return list;
}

// The template's rows of one form, in the order of copiedColumns().
QList<db::Params> templateRows(const QSqlDatabase& templateCn, qint64 formDef1Id)
{
    QList<db::Params> rows;
    // insertRows numbers the rows in the order read here, so listings that settle ties by
    // FormDef2Id keep the template's sequence.
    QSqlQuery q = db::exec(templateCn,
                           QStringLiteral("SELECT %1 FROM FormDef2 WHERE FormDef1Id = ? ORDER BY FormDef2Id")
                               .arg(copiedColumns().join(QStringLiteral(", "))),
                           {formDef1Id});
    while (q.next()) {
        db::Params row;
        for (int i = 0; i < copiedColumns().size(); ++i)
            row << q.value(i);
        rows << row;
    }
    return rows;
}

// Inserts rows read by templateRows, each with the next FormDef2Id, in the caller's transaction.
void insertRows(const QSqlDatabase& cnSet, QList<db::Params> rows)
{
    // The next id is read once and then counted up in memory: if it is 41, three rows get 41, 42
    // and 43. In resetFromTemplate this runs after the deletes, so the maximum is that of the rows
    // left.
    qint64 next = LibFun01::GetNextId(cnSet, QStringLiteral("SELECT MAX(FormDef2Id) FROM FormDef2"),
                                      QStringLiteral("Entry form customisation"));
    const QString sql = db::insertStatement(QStringLiteral("FormDef2"),
                                            QStringList{QStringLiteral("FormDef2Id")} + copiedColumns());
    for (db::Params& row : rows) {
        // The id goes in front because FormDef2Id leads the column list of the INSERT; a row of 16
        // copied values becomes 17. The rows were passed by value, so the caller's list is
        // unchanged.
        row.prepend(next++);
        db::exec(cnSet, sql, row);
    }
}

// Opening and closing both go through this path, so the two must keep building it the same way.
QString templatePath()
{
    return AppPaths::join(AppPaths::programFolder(), db::templateFileName(db::FileKind::Settings));
}

} // namespace

const QList<DocumentKind>& documentKinds()
{
    static const QList<DocumentKind> list{{"Sales Invoice", 7},
                                          {"Sales Invoice Excise Mfg", 224},
                                          {"Purchase Voucher", 8},
                                          {"Delivery Challan", 10}};
    return list;
}

const QList<StandardForm>& standardForms()
{
    // The form name does not identify a form, as ids 3 and 4 share one and differ only in their
    // document kind.
    static const QList<StandardForm> list{
        {1, "frmSalbilNew", 7}, {2, "frmPurNew", 8}, {3, "frmSalBilNew", 10}, {4, "frmSalBilNew", 224}};
    return list;
}

qint64 formDef1IdFor(const QSqlDatabase& cnSet, int companyId, int docId)
{
    // A plain read: a settings file without the tables is told apart by the caller.
    return db::scalar(cnSet,
                      QStringLiteral("SELECT FormDef1Id FROM FormDef1 WHERE NewId = ? AND DocId = ? "
                                     "ORDER BY FormDef1Id"),
                      {companyId, docId})
        .toLongLong();
}

// IFNULL around CtrlType matters: in SQL a comparison of NULL with 'FG' is not true, so rows
// without a type would otherwise appear neither here nor in gridLines.
QList<Line> headerFooterLines(const QSqlDatabase& cnSet, qint64 formDef1Id)
{
    return lines(
        cnSet,
        QStringLiteral("SELECT FormDef2Id, IFNULL(CtrlCaption, ''), IFNULL(Required, 0) FROM FormDef2 "
                       "WHERE FormDef1Id = ? AND IFNULL(CtrlType, '') <> 'FG' ORDER BY CtrlType, FormDef2Id"),
        formDef1Id);
}

// The cast sorts column numbers by value; compared as text, 10 would come before 2.
QList<Line> gridLines(const QSqlDatabase& cnSet, qint64 formDef1Id)
{
    return lines(
        cnSet,
        QStringLiteral("SELECT FormDef2Id, IFNULL(CtrlCaption, ''), IFNULL(Required, 0) FROM FormDef2 "
                       "WHERE FormDef1Id = ? AND CtrlType = 'FG' "
                       "ORDER BY CAST(CtrlName2 AS INTEGER), FormDef2Id"),
        formDef1Id);
}

QString requiredText(int required)
{
    return required == 1 ? QStringLiteral("Yes") : required == 0 ? QStringLiteral("No") : QString();
}

QString answerForKey(const QString& keyText)
{
    if (keyText.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Yes");
    if (keyText.compare(QLatin1String("n"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("No");
    return QString();
}

// The text is compared with its case, so "yes" is stored as 0. A row whose Required is neither 0
// nor 1 is shown as empty by requiredText and becomes 0 if that empty text is saved back.
void saveRequired(const QSqlDatabase& cnSet, const QList<std::pair<qint64, QString>>& rows)
{
    db::Transaction tx(cnSet);
    for (const auto& [id, text] : rows)
        db::exec(cnSet, QStringLiteral("UPDATE FormDef2 SET Required = ? WHERE FormDef2Id = ?"),
                 {text == QLatin1String("Yes") ? 1 : 0, id});
    tx.commit();
}

int resetFromTemplate(const QSqlDatabase& cnSet, int companyId, const QSqlDatabase& templateCn)
{
    // Read the template first, so nothing is deleted when it cannot be read.
    QList<db::Params> copies;
    for (const StandardForm& f : standardForms())
        copies << templateRows(templateCn, f.formDef1Id);

    db::Transaction tx(cnSet);
    for (const StandardForm& f : standardForms()) {
        // A missing row is first added with its id alone, and the UPDATE then fills new and
        // existing rows alike. It matches on FormDef1Id only, so an existing row is assigned to
        // the given company whatever NewId it had.
        if (!db::exists(cnSet, QStringLiteral("SELECT 1 FROM FormDef1 WHERE FormDef1Id = ?"), {f.formDef1Id}))
            db::exec(cnSet, QStringLiteral("INSERT INTO FormDef1 (FormDef1Id) VALUES (?)"), {f.formDef1Id});
        db::exec(cnSet,
                 QStringLiteral("UPDATE FormDef1 SET NewId = ?, FormName = ?, DocId = ?, FormDef1Ext = '' "
                                "WHERE FormDef1Id = ?"),
                 {companyId, QString::fromLatin1(f.formName), f.docId, f.formDef1Id});
        // The old fields have to go before insertRows runs, or the form would hold both sets.
        db::exec(cnSet, QStringLiteral("DELETE FROM FormDef2 WHERE FormDef1Id = ?"), {f.formDef1Id});
    }
    // The copies keep the FormDef1Id read from the template, which fits because the standard forms
    // use the same ids in both databases.
    insertRows(cnSet, copies);
    tx.commit();
    return int(copies.size());
}

// Nothing is deleted here and no FormDef1 row is added: rows already stored under formDef1Id stay,
// and a second call adds a second set.
int copyTemplateRows(const QSqlDatabase& cnSet, const QSqlDatabase& templateCn, qint64 templateFormDef1Id,
                     qint64 formDef1Id)
{
    QList<db::Params> rows = templateRows(templateCn, templateFormDef1Id);
    for (db::Params& row : rows)
        row[0] = formDef1Id; // FormDef1Id is the first copied column
    db::Transaction tx(cnSet);
    insertRows(cnSet, rows);
    tx.commit();
    return int(rows.size());
}

QSqlDatabase openTemplate()
{
    return db::openDataFile(templatePath(), db::FileKind::Settings, db::OpenMode::Existing);
}

void closeTemplate()
{
    db::close(templatePath());
}

} // namespace FieldDefs
