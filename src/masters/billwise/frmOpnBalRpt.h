// "Opening Balance Report": prints the opening balance report to the screen, the printer or a file.
#pragma once

#include "ReportWindowControls.h"

#include <QDialog>

class frmOpnBalRpt : public QDialog, public Printing::ReportWindowControls
{
    Q_OBJECT
public:
    explicit frmOpnBalRpt(QWidget* parent = nullptr);

    // Ok: false when refused (a file without a name) or when the report failed.
    bool cmdOk_Click();

private:
    void destinationChosen();
};
