/*
 * Gives the master windows one way to tell errors, title their boxes, ask for the edit/delete
 * password and keep single quotes out of input. The functions hold no state; the "already told"
 * mark travels with the exception itself.
 */
#include "PrdFormSupport.h"

#include "Globals.h"
#include "Msg.h"
#include "VMChkRgtEditPass.h"
#include "db/DbError.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace PrdFormSupport {

void report(const std::exception& error, const QString& context, const QString& title)
{
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&error)) {
        if (dbError->reported())
            return;
        // Marked before the box opens, so a handler further out that gets the same exception stays
        // silent.
        dbError->setReported();
        // A collision is itself a DbError, so it must be singled out before the general message;
        // the context is left out.
        if (dynamic_cast<const db::CollisionError*>(dbError)) {
            Msg::show(db::kCollisionMessage, Msg::Icon::Information, title);
            return;
        }
        Msg::show(context + dbError->description() + u' ' + QString::number(dbError->number()) + u' ' +
                      dbError->source(),
                  Msg::Icon::Warning, title);
        return;
    }
    Msg::show(context + QString::fromLocal8Bit(error.what()), Msg::Icon::Warning, title);
}

QString appTitle()
{
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Zentavo") : name;
}

bool askEditDeletePassword()
{
    if (g().intNoEditPass != 0)
        return true;
    return VMChkRgt::CheckEditDeletePassword(g().intUserId, QDate());
}

namespace {

QValidator* noQuote(QObject* parent)
{
    // The pattern must match the whole text, and the star lets an empty box pass. The parent owns
    // the validator.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), parent);
}

} // namespace

void refuseQuote(QLineEdit* box)
{
    box->setValidator(noQuote(box));
}

void refuseQuote(QComboBox* combo)
{
    // A combo box that is not editable has no line edit and needs no validator.
    if (combo->lineEdit())
        combo->lineEdit()->setValidator(noQuote(combo));
}

} // namespace PrdFormSupport
