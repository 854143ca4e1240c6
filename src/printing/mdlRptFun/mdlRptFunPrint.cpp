/*
 * Looks up a text print's set-up one field at a time through g().cnSet and hands the answers back
 * as texts. The folder and printer look-ups go by the company passed in, the format look-ups by
 * the open company in g().intCompId. A blank field is an answer, not an error. The folder is left
 * in g().strLocFldr, so PreparePrintFolder has to run before that is read.
 */
#include "mdlRptFunPrint.h"

#include "AppPaths.h"
#include "Globals.h"
#include "LibFun01.h"
#include "PrintSpool.h"
#include "ReportData.h"
#include "ReportError.h"

#include <QDir>

namespace mdlRptFun {
namespace {

QString printSetValue(const char* column, int companyId)
{
    // The column name comes from this file only.
    return LibFun01::GetFieldValue(
               g().cnSet,
               QStringLiteral("Select %1 from PrintSet where NewId = ?").arg(QLatin1String(column)),
               {companyId})
        .toText();
}

QString formatValue(const char* column, int docId, int formatKind)
{
    // A column name cannot be bound as a parameter, so it is put into the statement's text; the
    // three values are bound.
    return LibFun01::GetFieldValue(
               g().cnSet,
               QStringLiteral("Select %1 from PrnFrmt where NewId = ? And OldId = ? And DocId = ?")
                   .arg(QLatin1String(column)),
               {g().intCompId, formatKind, docId})
        .toText();
}

} // namespace

void PreparePrintFolder(int companyId)
{
    QString folder = printSetValue("LocFldr", companyId);
    if (folder.trimmed().isEmpty()) {
        g().strLocFldr = AppPaths::programFolder();
        return;
    }
    g().strLocFldr = folder;
    QDir dir(folder);
    // mkdir makes the last level only, so a missing parent folder ends in this throw too.
    if (!dir.exists() && !QDir().mkdir(folder))
        throw Printing::ReportError(QStringLiteral("Path not found: %1").arg(folder), 76);
}

QString GetPrinterName(int companyId)
{
    const QString stored = printSetValue("PrintName", companyId);
    const QString wanted = stored.trimmed().toUpper();
    if (wanted.isEmpty())
        return {};
    if (wanted == u"LPT1")
        return stored;
    // A file or device path takes the output directly (a device, or a file that captures it).
    if (stored.trimmed().startsWith(u'/'))
        return stored;
    for (const QString& printer : Printing::installedPrinters())
        if (printer.trimmed().toUpper() == wanted)
            return stored;
    return {};
}

bool PrinterChosen(int companyId)
{
    return !printSetValue("PrintName", companyId).trimmed().isEmpty();
}

QStringList GetPrintFormat(int docId, int formatKind)
{
    QString name = formatValue("FrmtName", docId, formatKind);
    const QString heading = formatValue("RptHdng", docId, formatKind);
    // The file test is for kind 1, as kind 2 holds a code; the heading is returned even when the
    // name is cleared.
    if (formatKind == 1 && Printing::findTemplate(name).isEmpty())
        name.clear();
    return {name, heading};
}

QString GetReportFileName(int docId)
{
    return GetPrintFormat(docId, 1).at(0);
}

} // namespace mdlRptFun
