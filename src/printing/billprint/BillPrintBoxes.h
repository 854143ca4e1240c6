// The parts the bill print dialogs share: the destination box with its file name, the "Print
// Mode" frame that only the printer uses, and the "Copy Marking" frame.
#pragma once

#include "ReportOutputBox.h"
#include "SalesBillPrint.h"

#include <QGroupBox>

class QRadioButton;

namespace BillPrintBoxes {

// "Destination": "&Screen", "&Printer", "&File" and the "File Name" box, enabled for File only.
Printing::ReportOutputBox* destinationBox(QWidget* parent);

// "Print Mode" with the options given (their captions and object names), the first chosen;
// enabled only while "&Printer" is chosen in the destination box.
class PrintModeBox : public QGroupBox
{
public:
    PrintModeBox(QWidget* parent, Printing::ReportOutputBox* destination,
                 const QList<std::pair<QString, QString>>& options);
    QList<QRadioButton*> options;
    int chosen() const; // index of the chosen option
};

// "Copy Marking" with the markings given, none chosen.
class CopyMarkingBox : public QGroupBox
{
public:
    CopyMarkingBox(QWidget* parent, const QList<SalesBillPrint::Marking>& markings);
    QRadioButton* optOrig = nullptr;
    QRadioButton* optDup = nullptr;
    QRadioButton* optTrip = nullptr;
    QRadioButton* optExtra = nullptr;
    SalesBillPrint::Marking marking() const;
};

// The file the File destination writes: a bare name lies in the program folder.
QString outputFile(const QString& typed);

} // namespace BillPrintBoxes
