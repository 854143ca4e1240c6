#include "StockReportFile.h"

#include "Msg.h"
#include "TextPage.h"

#include <QFileInfo>

namespace StockReportFile {

QString pathFor(const QString& typedName)
{
    QString name = QFileInfo(typedName.trimmed()).fileName();
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    return TextPage::printFolderFile(name);
}

bool mayWrite(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    return Msg::show(QStringLiteral("The file %1 already exists. Do you want to replace it?").arg(path),
                     Msg::Icon::Question, QStringLiteral("Confirm"), Msg::Buttons::YesNo) == Msg::Answer::Yes;
}

} // namespace StockReportFile
