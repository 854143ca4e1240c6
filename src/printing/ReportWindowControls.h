// The controls of a report window that only asks where the report goes: the output box (screen,
// printer or a named file) and Ok and Close at the right below it. A window inherits it, as it
// would a designer form's Ui class, so that the controls keep their names on the window.
#pragma once

#include "ReportOutputBox.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace Printing {

struct ReportWindowControls
{
    ReportOutputBox* outputBox = nullptr;
    QRadioButton* optScreen = nullptr; // the box's own controls, kept here under their names
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdOk = nullptr;    // "&Ok"
    QPushButton* cmdClose = nullptr; // "&Close"

    // Makes the box (looking as asked), then Ok and Close, and lays the window out with them.
    // The window connects the buttons itself.
    void setupReportWindow(QWidget* window, const OutputBoxOptions& look = {});
};

} // namespace Printing
