// The one window of the register parameter forms: the period, the form's own choices (report type,
// payment modes, paper size), the output, "&Ok" and "&Close", laid out from the form's row of
// RegisterForms. Ok checks the period and the output, fills the work rows its register needs and
// prints the register through its template (RegisterRun). A second menu item of the same form
// only renames the window and changes the kind it reports on; the lists stay as loaded.
#pragma once

#include "RegisterForms.h"
#include "ReopenableForm.h"
#include "ReportRequest.h"
#include "ReportRuns.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class RegisterProductChoice;

namespace Printing {
class ReportOutputBox;
}

class RegisterParamWindow : public QWidget, public ReopenableForm
{
    Q_OBJECT
public:
    RegisterParamWindow(const RegisterForms::Declaration& form, const FormRequest& request,
                        QWidget* parent = nullptr);

    void reopened(const FormRequest& request) override;

    // The kind the next Ok reports on (the general register leaves its resolved kind here).
    int docId() const { return m_docId; }
    // What the controls say now.
    RegisterRun::Choice choice() const;
    // The request of the last report sent (empty before one).
    const Printing::ReportRequest& lastRequest() const { return m_last; }

private:
    void accept();
    bool checkChoice();
    void loadSettings();

    const RegisterForms::Declaration& m_form;
    int m_docId = -1;
    int m_taxPosition = 0;
    bool m_ginning = false;
    bool m_closing = false; // Close was pressed: the boxes losing the focus are not checked
    std::array<int, 4> m_payCodes{1, 2, 3, 4};
    RegisterRun::Plan m_plan;
    ReportRuns::Session m_run{{QStringLiteral("TempLocation"), QStringLiteral("PrdAdv")}};
    Printing::ReportRequest m_last;

    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QComboBox* cmbRptType = nullptr;
    std::array<QCheckBox*, 4> PayMode{};
    QCheckBox* Chk3 = nullptr;
    QRadioButton* OptAll = nullptr;
    QRadioButton* OptSelected = nullptr;
    QComboBox* CmbSelected = nullptr;
    QCheckBox* chkProduct = nullptr;
    QComboBox* cmbProduct = nullptr;
    RegisterProductChoice* m_products = nullptr;
    Printing::ReportOutputBox* frDest = nullptr;
    QLabel* lblRpt = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
};
