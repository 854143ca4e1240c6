/*
 * Turns a caught exception into at most one message box. A db::DbError is marked as reported
 * before its box opens, so passing the same error again stays silent; other exceptions carry no
 * such mark.
 */
#include "FormErrors.h"

#include "Msg.h"
#include "db/DbError.h"

namespace FormErrors {

void report(const std::exception& error, const QString& title)
{
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&error)) {
        if (dbError->reported())
            return;
        dbError->setReported();
        if (dynamic_cast<const db::CollisionError*>(dbError)) {
            Msg::show(db::kCollisionMessage, Msg::Icon::Information, title);
            return;
        }
        Msg::show(dbError->description() + u' ' + QString::number(dbError->number()), Msg::Icon::Critical, title);
        return;
    }
    Msg::show(QString::fromLocal8Bit(error.what()), Msg::Icon::Critical, title);
}

} // namespace FormErrors
