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
