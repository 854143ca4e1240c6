// The box where a report window's user chooses where the report goes: screen, printer or a file
// with its name. Every report window uses it, so the choice looks and behaves the same
// everywhere and the file-name check is made once.
#pragma once

#include "ReportRequest.h"

#include <QGroupBox>

class QLineEdit;
class QRadioButton;

namespace Printing {

struct OutputBoxOptions
{
    QString title = QStringLiteral("Out Put");
    Qt::Orientation orientation = Qt::Vertical;
    QString order = QStringLiteral("SPF"); // the options in order: S screen, P printer, F file
    bool mnemonics = true;                 // "&Screen", "&Printer", "&File"
    QString fileLabel;               // caption of the file-name row; empty: the box stands beside "File"
    bool fileOnlyWhenChosen = false; // the file-name box is enabled only while "File" is chosen
};

class ReportOutputBox : public QGroupBox
{
public:
    explicit ReportOutputBox(QWidget* parent, const OutputBoxOptions& options = {});

    // The controls, named optScreen, optPrinter, optFile and txtFileName.
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLineEdit* txtFileName = nullptr;

    // Where the report goes; the screen when nothing is chosen.
    Destination destination() const;
    QString fileName() const; // trimmed

    // False, after "Please enter correct file name." and with the focus in the box, when "File" is
    // chosen without a name.
    bool checkFileName() const;
};

} // namespace Printing
