// "Report of Opening Balance": prints the opening balance register to the screen, the printer or
// a file. With no output chosen it prints to the screen.
#pragma once

#include <QDialog>

namespace Printing {
class ReportOutputBox;
}
class QLineEdit;
class QPushButton;
class QRadioButton;

class RptOpBal : public QDialog
{
    Q_OBJECT
public:
    explicit RptOpBal(QWidget* parent = nullptr);

    // Ok: false when refused (a file without a name) or when the report failed.
    bool cmdOk_Click();

    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    Printing::ReportOutputBox* m_out = nullptr;
};
