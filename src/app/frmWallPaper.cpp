#include "frmWallPaper.h"

frmWallPaper::frmWallPaper(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmWallPaper"));
    setWindowTitle(QStringLiteral("Form1"));
    // 2500, 0, 9400 by 7260 twips at 15 twips a pixel.
    setGeometry(167, 0, 627, 484);
}
