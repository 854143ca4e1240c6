// "Account Master Report": Screen, Printer or File, then Ok (AccountMasterReport).
#pragma once

#include "ReportWindowControls.h"

#include <QWidget>

class QGroupBox;

class RptActMst : public QWidget, public Printing::ReportWindowControls
{
    Q_OBJECT
public:
    explicit RptActMst(QWidget* parent = nullptr);

    // Runs the report; false when refused (empty file name) or when the report failed.
    bool cmdOk_Click();

    QGroupBox* fraOutPut = nullptr; // the output box
};
