#include "frmActMstRp.h"

#include "LibFun01Keys.h"

#include <QLineEdit>
#include <QPushButton>

frmActMstRp::frmActMstRp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmActMstRp"));
    setWindowTitle(QStringLiteral("Account Master Report"));
    setupReportWindow(this);
    // The output choice alone: the window names no file.
    txtFileName->hide();
    // 5400 by 3195 twips at 2000 twips from the left (15 twips a pixel).
    resize(360, 213);
    move(133, y());
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
}
