// What the document print dialogs share: the destination box, a "Print Mode" frame where the
// dialog offers text printing, the "&Ok" and "&Close" buttons, Enter as Tab. Each dialog says what
// its options are and what "&Ok" prints; the dialog stays open after a print.
#pragma once

#include "DocBillPrint.h"

#include <QDialog>

class QPushButton;
class QVBoxLayout;

namespace Printing {
class ReportOutputBox;
}
namespace BillPrintBoxes {
class PrintModeBox;
}

class DocPrintDialog : public QDialog
{
public:
    using Result = DocBillPrint::Result;

    // modes: the captions and object names of the "Print Mode" options (none: no frame).
    DocPrintDialog(const QString& objectName, const QString& caption,
                   const QList<std::pair<QString, QString>>& modes, QWidget* parent);

    // Prints with the options as chosen.
    virtual Result cmdOk_Click() = 0;

    Printing::ReportOutputBox* frDest = nullptr;
    BillPrintBoxes::PrintModeBox* frPrMode = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    // The destination and file as chosen; text when a mode other than the last ("Window Mode")
    // is chosen with the printer.
    DocBillPrint::Output output() const;
    // Puts the focus back into the file name box after a refusal for a missing name.
    Result afterPrint(Result r);
    QVBoxLayout* body = nullptr; // where a dialog adds its own controls above the options
};
