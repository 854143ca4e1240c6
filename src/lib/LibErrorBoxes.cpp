/*
 * Composes the message boxes for errors and either attaches them to the error or shows them
 * through Msg. supportBoxFor() and noticeBoxFor() only build a box; the attach functions store it
 * in a db::DbError on its way up, and show() later prefers that stored box to the one its caller
 * offers. Another PC's lock is tested first in both show() and showAfterSave(), so it is worded as
 * a lock whatever box exists.
 */
#include "LibErrorBoxes.h"

#include "Msg.h"

namespace LibErrorBoxes {
namespace {

QString supportText(const QString& firstLine, const QString& errorLine)
{
    const QChar cr(13);
    return firstLine + cr + cr + errorLine + cr + cr +
           QStringLiteral("Please write down the above error number and message, and contact ") +
           QStringLiteral("Velmora support department. It is recommended that you capture ") +
           QStringLiteral("the screen by 'Print Screen' key and save it.");
}

Msg::Icon msgIconOf(db::ErrorBox::Icon icon)
{
    switch (icon) {
    case db::ErrorBox::Icon::Information:
        return Msg::Icon::Information;
    case db::ErrorBox::Icon::Warning:
        return Msg::Icon::Warning;
    case db::ErrorBox::Icon::Critical:
        return Msg::Icon::Critical;
    }
    // Reached only for a value not listed above; it is then shown with the gravest icon.
    return Msg::Icon::Critical;
}

} // namespace

void supportBox(const QString& firstLine, const QString& errorLine, const QString& title)
{
    Msg::show(supportText(firstLine, errorLine), Msg::Icon::Critical, title);
}

db::ErrorBox supportBoxFor(const db::DbError& error, const QString& firstLine, const QString& title,
                           bool withSource)
{
    // Number 7 with description "disk full" gives "7 disk full", followed by the source if
    // withSource is set.
    QString line = QString::number(error.number()) + u' ' + error.description();
    if (withSource)
        line += u' ' + error.source();
    return db::ErrorBox{db::ErrorBox::Icon::Critical, title, supportText(firstLine, line)};
}

db::ErrorBox noticeBoxFor(const QString& tag, const QString& description, int number, const QString& source)
{
    // Nothing is put between tag and description, so the tag has to bring its own closing blank,
    // as "(01/21) " does.
    return db::ErrorBox{db::ErrorBox::Icon::Information, QStringLiteral("Information message"),
                        tag + description + u' ' + QString::number(number) + u' ' + source};
}

db::ErrorBox noticeBoxFor(const QString& tag, const db::DbError& error)
{
    return noticeBoxFor(tag, error.description(), error.number(), error.source());
}

void attachSupportBox(db::DbError& error, const QString& firstLine, const QString& title, bool withSource)
{
    // The box is stored in the caught object itself, so the caller must catch by non-const
    // reference and pass the error on with a plain "throw;".
    error.attachBox(supportBoxFor(error, firstLine, title, withSource));
}

void attachNoticeBox(const QString& tag, db::DbError& error)
{
    error.attachBox(noticeBoxFor(tag, error));
}

void showBox(const db::ErrorBox& box)
{
    Msg::show(box.text, msgIconOf(box.icon), box.title);
}

void showAfterSave(const db::DbError& error, const db::ErrorBox& box)
{
    const QString detail =
        db::isCollision(error)
            ? QStringLiteral("Another PC was using the file at that moment (the file was locked), so the "
                             "memory of rates and discounts was not updated for this document. Nothing needs "
                             "to be keyed again.")
            : box.text;
    // Only the title and text of box are used: the icon is Information whatever box.icon says, and
    // a box attached to the error is not looked at.
    Msg::show(QString(kSavedFirstLine) + QStringLiteral("\r\r") + detail, Msg::Icon::Information, box.title);
}

void show(const db::DbError& error, const db::ErrorBox& otherwise)
{
    // This comes before the attached box because routines such as GetNextId() attach a support box
    // to any failure, a lock included.
    if (db::isCollision(error)) {
        Msg::show(db::kCollisionMessage, Msg::Icon::Information, otherwise.title);
        return;
    }
    showBox(error.box() ? *error.box() : otherwise);
}

void noticeBox(const QString& tag, const QString& description, int number, const QString& source)
{
    showBox(noticeBoxFor(tag, description, number, source));
}

// Unlike the overload above, this one has the error at hand, so a lock or an attached box takes
// the place of the notice.
void noticeBox(const QString& tag, const db::DbError& error)
{
    show(error, noticeBoxFor(tag, error));
}

} // namespace LibErrorBoxes
