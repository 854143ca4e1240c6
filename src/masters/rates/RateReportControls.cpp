/*
 * Builds the destination box and progress bar for a report window and turns the user's choice into
 * a destination number and file path. addDestination must run before chosenOutput, since the
 * control pointers are null until then.
 */
#include "RateReportControls.h"

#include "AppPaths.h"
#include "ReportOutputBox.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

void RateReportControls::addDestination(QWidget* window, QVBoxLayout* layout, const QString& order)
{
    Printing::OutputBoxOptions look;
    look.title = QStringLiteral("Destination");
    look.orientation = Qt::Horizontal;
    look.order = order;
    look.mnemonics = false;
    look.fileLabel = QStringLiteral("File Name :");
    look.fileOnlyWhenChosen = true;
    outputBox = new Printing::ReportOutputBox(window, look);
    outputBox->setObjectName(QStringLiteral("Frame2"));
    layout->addWidget(outputBox);
    // These point to the output box's own controls, so the window can use them directly.
    optScreen = outputBox->optScreen;
    optPrinter = outputBox->optPrinter;
    optFile = outputBox->optFile;
    txtFileName = outputBox->txtFileName;
    PrgBar1 = new QProgressBar(window);
    PrgBar1->setObjectName(QStringLiteral("PrgBar1"));
    PrgBar1->setVisible(false);
    layout->addWidget(PrgBar1);
}

std::optional<RateReportControls::Output> RateReportControls::chosenOutput() const
{
    Output out;
    // Screen is the fallback: 0 results whenever neither Printer nor File is checked.
    out.destination = optPrinter->isChecked() ? 1 : (optFile->isChecked() ? 2 : 0);
    if (out.destination == 2) {
        // A name of blanks alone counts as missing.
        if (txtFileName->text().trimmed().isEmpty())
            return std::nullopt;
        out.file = AppPaths::join(AppPaths::programFolder(), txtFileName->text().trimmed());
    }
    return out;
}
