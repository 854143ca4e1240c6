/*
 * Opens the shared statement list as the profit and loss account, its heading made from both dates
 * of the period.
 */
#include "FrmPNL.h"

FrmPNL::FrmPNL(const QList<StatementBuild::Row>& rows, const QDate& from, const QDate& to, QWidget* parent)
    : StatementListWindow(StatementScreen::Kind::ProfitAndLoss, rows,
                          StatementScreen::heading(StatementScreen::Kind::ProfitAndLoss, from, to), parent)
{
    setObjectName(QStringLiteral("FrmPNL"));
    setWindowTitle(QStringLiteral("Profit & Loss Amount"));
}
