// The window of the registers printed straight from the accounts journal (receipt, payment, cash
// deposit and withdrawal, expense and income registers, cash control list): the period, the
// account frames of its kind, the template options of the receipt register and the destination.
// One class for the seven windows, each a variant of RegisterSelection::Kind under its own form
// name and caption.
#pragma once

#include "RegisterSelection.h"
#include "ReportRequest.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;
class RegisterAccountBox;

namespace Printing {
class ReportOutputBox;
}

class RegisterWindow : public QWidget
{
    Q_OBJECT
public:
    explicit RegisterWindow(RegisterSelection::Kind kind, QWidget* parent = nullptr);

    // The form names and captions of the variants.
    static QString formName(RegisterSelection::Kind kind);
    static QString caption(RegisterSelection::Kind kind);

    // What the controls say now.
    RegisterSelection::Choice choice() const;
    // The request of the last run (empty before one).
    const Printing::ReportRequest& lastRequest() const { return m_last; }

private:
    void accept();
    bool checkChoice();

    RegisterSelection::Kind m_kind;
    QDateEdit* dtpFrom = nullptr;
    QDateEdit* dtpTo = nullptr;
    RegisterAccountBox* frAccount = nullptr;
    RegisterAccountBox* frOther = nullptr;
    QRadioButton* optSortDt = nullptr;
    QRadioButton* optSortNo = nullptr;
    QCheckBox* chkDrawn = nullptr;
    QComboBox* cmbList = nullptr;
    Printing::ReportOutputBox* frDest = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
    Printing::ReportRequest m_last;
};
