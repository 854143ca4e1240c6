// "Opening Balance Report": prints the opening balance report to the screen, the printer or a file.
#pragma once

#include <QDialog>

namespace Printing {
class ReportOutputBox;
}
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmOpnBalRpt : public QDialog
{
    Q_OBJECT
public:
    explicit frmOpnBalRpt(QWidget* parent = nullptr);

    // Ok: false when refused (a file without a name) or when the report failed.
    bool cmdOk_Click();

    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void destinationChosen();

    Printing::ReportOutputBox* m_out = nullptr;
};
