#include "FormErrors.h"

#include "LibErrorBoxes.h"
#include "Msg.h"
#include "db/DbError.h"

namespace FormErrors {

bool reportCommon(const std::exception& error, const QString& collisionTitle)
{
    const auto* dbError = dynamic_cast<const db::DbError*>(&error);
    if (!dbError)
        return false;
    if (db::isCollision(*dbError)) {
        Msg::show(db::kCollisionMessage, Msg::Icon::Information, collisionTitle);
        return true;
    }
    if (dbError->box()) {
        LibErrorBoxes::showBox(*dbError->box());
        return true;
    }
    return false;
}

QString describe(const std::exception& error)
{
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&error))
        return dbError->description() + u' ' + QString::number(dbError->number()) + u' ' + dbError->source();
    return QString::fromLocal8Bit(error.what());
}

QString saveFailureText(const QString& lead, const QString& description, int number, const QString& source)
{
    // A file another PC holds passes by itself: the operator is told so in the words every save
    // uses for it, wherever the save met the lock, never in the engine's.
    if (db::isBusyCode(number))
        return QString(db::kCollisionMessage);
    if (db::isReadOnlyCode(number) || db::isDamagedCode(number))
        return description;
    return lead + description + u' ' + QString::number(number) + u' ' + source;
}

QString saveFailureText(const QString& lead, const std::exception& error)
{
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&error)) {
        if (db::isCollision(*dbError))
            return QString(db::kCollisionMessage);
        return saveFailureText(lead, dbError->description(), dbError->number(), dbError->source());
    }
    return lead + QString::fromLocal8Bit(error.what());
}

void report(const std::exception& error, const QString& title, const QString& lead)
{
    if (reportCommon(error, title))
        return;
    QString detail;
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&error))
        detail = dbError->description() + u' ' + QString::number(dbError->number());
    else
        detail = QString::fromLocal8Bit(error.what());
    Msg::show(lead.isEmpty() ? detail : lead + QStringLiteral("\n\n") + detail, Msg::Icon::Critical, title);
}

} // namespace FormErrors
