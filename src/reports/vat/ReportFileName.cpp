/*
 * Turns what was typed in a line edit into a path a report can write, or into an empty string that
 * tells the caller to stop. The name is trimmed and passed through the plain-name test before it
 * is joined to the folder, and the disk is looked at last.
 */
#include "ReportFileName.h"

#include "AppPaths.h"
#include "Msg.h"

#include <QFileInfo>
#include <QLineEdit>

namespace ReportFileName {

bool isPlain(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.endsWith(u'.') || name.endsWith(u' '))
        return false;
    for (const QChar ch : name) {
        if (ch.unicode() < 32 || QStringLiteral("/\\:<>\"|?*").contains(ch))
            return false;
    }
    return true;
}

QString chosenPath(QLineEdit* box, const QString& folder)
{
    const QString name = box->text().trimmed();
    if (!isPlain(name)) {
        Msg::show(QStringLiteral("Please enter correct file name."), Msg::Icon::Information,
                  QStringLiteral("Validation message"));
        box->setFocus();
        return {};
    }
    const QString path = AppPaths::join(folder, name);
    // The question is asked only for a path that exists, and any answer other than Yes counts as a
    // refusal.
    if (QFileInfo::exists(path) &&
        Msg::show(QStringLiteral("The file \"%1\" already exists. Do you want to replace it?").arg(name),
                  Msg::Icon::Question, QStringLiteral("Validation message"),
                  Msg::Buttons::YesNo) != Msg::Answer::Yes) {
        box->setFocus();
        return {};
    }
    return path;
}

} // namespace ReportFileName
