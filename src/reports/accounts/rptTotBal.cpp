#include "rptTotBal.h"

#include <QDateEdit>
#include <QGridLayout>

rptTotBal::rptTotBal(QWidget* parent) : TrialOptionsWindow(Kind::TrialBalance, parent)
{
    setObjectName(QStringLiteral("rptTotBal"));
    setWindowTitle(QStringLiteral("Trial Balance"));
    setUp(new QGridLayout);
    DTPFrDt->setFocus();
}
