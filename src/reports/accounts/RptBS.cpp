/*
 * Sets up the shared statement options window for the balance sheet.
 */
#include "RptBS.h"

RptBS::RptBS(QWidget* parent) : StatementOptionsWindow(Kind::BalanceSheet, parent)
{
    setObjectName(QStringLiteral("RptBS"));
    setWindowTitle(QStringLiteral("Balance Sheet"));
}
