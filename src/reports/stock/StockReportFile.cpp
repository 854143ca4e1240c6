#include "StockReportFile.h"

#include "AppPaths.h"
#include "Globals.h"
#include "Msg.h"
#include "ReportError.h"
#include "mdlRptFunPrint.h"

#include <QFileInfo>

namespace StockReportFile {

QString pathFor(const QString& typedName)
{
    try {
        mdlRptFun::PreparePrintFolder(g().intCompId);
    } catch (const Printing::ReportError& e) {
        Msg::show(e.description(), Msg::Icon::Critical, QStringLiteral("Message"));
        return {};
    }
    const QString folder = g().strLocFldr.isEmpty() ? AppPaths::programFolder() : g().strLocFldr;
    QString name = QFileInfo(typedName.trimmed()).fileName();
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    return AppPaths::join(folder, name);
}

bool mayWrite(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    return Msg::show(QStringLiteral("The file %1 already exists. Do you want to replace it?").arg(path),
                     Msg::Icon::Question, QStringLiteral("Confirm"), Msg::Buttons::YesNo) == Msg::Answer::Yes;
}

} // namespace StockReportFile
