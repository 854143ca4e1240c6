// "Report of Opening Balance": prints the opening balance register to the screen, the printer or
// a file. With no output chosen it prints to the screen.
#pragma once

#include "ReportWindowControls.h"

#include <QDialog>

class RptOpBal : public QDialog, public Printing::ReportWindowControls
{
    Q_OBJECT
public:
    explicit RptOpBal(QWidget* parent = nullptr);

    // Ok: false when refused (a file without a name) or when the report failed.
    bool cmdOk_Click();
};
