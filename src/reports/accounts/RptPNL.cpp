/*
 * Makes the shared statement options window a titled profit and loss window.
 */
#include "RptPNL.h"

RptPNL::RptPNL(QWidget* parent) : StatementOptionsWindow(Kind::ProfitAndLoss, parent)
{
    setObjectName(QStringLiteral("RptPNL"));
    setWindowTitle(QStringLiteral("Profit & Loss Report"));
}
