#include "PrdFormSupport.h"

#include "Globals.h"
#include "VMChkRgtEditPass.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace PrdFormSupport {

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
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), parent);
}

} // namespace

void refuseQuote(QLineEdit* box)
{
    box->setValidator(noQuote(box));
}

void refuseQuote(QComboBox* combo)
{
    if (combo->lineEdit())
        combo->lineEdit()->setValidator(noQuote(combo));
}

} // namespace PrdFormSupport
