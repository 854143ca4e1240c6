/*
 * Opens the shared statement list as a balance sheet; its single date serves as both dates of the
 * heading.
 */
#include "FrmBS.h"

FrmBS::FrmBS(const QList<StatementBuild::Row>& rows, const QDate& asOn, QWidget* parent)
    : StatementListWindow(StatementScreen::Kind::BalanceSheet, rows,
                          StatementScreen::heading(StatementScreen::Kind::BalanceSheet, asOn, asOn), parent)
{
    setObjectName(QStringLiteral("FrmBS"));
    setWindowTitle(QStringLiteral("Balance Sheet"));
}
