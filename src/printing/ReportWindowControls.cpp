// The output box and the Ok and Close buttons of a report window that only asks where.
#include "ReportWindowControls.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Printing {

void ReportWindowControls::setupReportWindow(QWidget* window, const OutputBoxOptions& look)
{
    outputBox = new ReportOutputBox(window, look);
    optScreen = outputBox->optScreen;
    optPrinter = outputBox->optPrinter;
    optFile = outputBox->optFile;
    txtFileName = outputBox->txtFileName;
    cmdOk = new QPushButton(QStringLiteral("&Ok"), window);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), window);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(outputBox);
    layout->addLayout(buttons);
}

} // namespace Printing
