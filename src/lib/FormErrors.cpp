#include "FormErrors.h"

#include "Msg.h"
#include "db/DbError.h"

namespace FormErrors {

void report(const std::exception& error, const QString& title, const QString& lead)
{
    QString detail;
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&error)) {
        if (dbError->reported())
            return;
        dbError->setReported();
        if (dynamic_cast<const db::CollisionError*>(dbError)) {
            Msg::show(db::kCollisionMessage, Msg::Icon::Information, title);
            return;
        }
        detail = dbError->description() + u' ' + QString::number(dbError->number());
    } else {
        detail = QString::fromLocal8Bit(error.what());
    }
    Msg::show(lead.isEmpty() ? detail : lead + QStringLiteral("\n\n") + detail, Msg::Icon::Critical, title);
}

} // namespace FormErrors
