#include "LibErrorBoxes.h"

#include "Msg.h"
#include "db/DbError.h"

namespace LibErrorBoxes {

void supportBox(const QString& firstLine, const QString& errorLine, const QString& title)
{
    const QChar cr(13);
    const QString text =
        firstLine + cr + cr + errorLine + cr + cr +
        QStringLiteral("Please write down the above error number and message, and contact ") +
        QStringLiteral("Velmora support department. It is recommended that you capture ") +
        QStringLiteral("the screen by 'Print Screen' key and save it.");
    Msg::show(text, Msg::Icon::Critical, title);
}

void supportBox(const db::DbError& error, const QString& firstLine, const QString& title, bool withSource)
{
    QString line = QString::number(error.number()) + u' ' + error.description();
    if (withSource)
        line += u' ' + error.source();
    supportBox(firstLine, line, title);
    error.setReported();
}

void noticeBox(const QString& tag, const QString& description, int number, const QString& source)
{
    Msg::show(tag + description + u' ' + QString::number(number) + u' ' + source, Msg::Icon::Information,
              QStringLiteral("Information message"));
}

void noticeBox(const QString& tag, const db::DbError& error)
{
    noticeBox(tag, error.description(), error.number(), error.source());
    error.setReported();
}

} // namespace LibErrorBoxes
