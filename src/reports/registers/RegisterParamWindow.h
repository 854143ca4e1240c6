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
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class WorkProgress;
class QRadioButton;
class RegisterProductChoice;

class TaxRegisterBox;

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
    // The tax register's boxes; nullptr on the other registers.
    TaxRegisterBox* taxBox() const { return m_tax; }
    // The run id of the window's work rows (0 before a build wrote any).
    qint64 runId() const { return m_run.runId(); }

    // The short register's kind (1 to 8): shows the account box of its side and, for 7, the sub
    // dealer's box; any other indicator is refused with "Invalid Indicator Passed" and nothing
    // changes.
    void SalOrPurOrRet(int indicator);
    // The salesman register's bills picked through "&Select" (empty: none).
    const QList<qint64>& pickedBills() const { return m_pickedBills; }
    // The pending-documents report's run (0 before its first build).
    qint64 pendingRunId() const { return m_pendingRun.runId(); }

private:
    void accept();
    bool checkChoice();
    void loadSettings();
    bool askReverse();
    // The boxes of the short, pending-documents, salesman and one-document registers
    // (RegisterParamWindowBoxes.cpp).
    void buildChoiceBoxes(QVBoxLayout* layout, const FormRequest& request);
    void reopenChoiceBoxes(const FormRequest& request);
    void readChoiceBoxes(RegisterRun::Choice& c) const;
    void shortAccountLeft();
    void pickBills();
    void buildSalesmanAccountBoxes(QVBoxLayout* layout);
    // The salesman register's intDecide, applied each time a menu or the hub shows the window.
    void applyDecide(int decide);
    void buildPendingRows(WorkProgress& progress);
    bool deliverTextFile();

    const RegisterForms::Declaration& m_form;
    int m_docId = -1;
    int m_taxPosition = 0;
    bool m_ginning = false;
    bool m_closing = false; // Close was pressed: the boxes losing the focus are not checked
    std::array<int, 4> m_payCodes{1, 2, 3, 4};
    RegisterRun::Plan m_plan;
    ReportRuns::Session m_run{
        {QStringLiteral("TempLocation"), QStringLiteral("PrdAdv"), QStringLiteral("TempTax")}};
    bool m_reverse = false; // the tax register's reverse calculation runs at this Ok
    Printing::ReportRequest m_last;
    // The short register: its kind, the account id and text as its box was last left.
    int m_shortKind = 0;
    qint64 m_accountId = 0;
    QString m_accountText;
    // The pending-documents report: its document type, base kinds, run and what its last build found.
    int m_docType = 0;
    QList<int> m_baseKinds;
    ReportRuns::Session m_pendingRun{{QStringLiteral("TmpPend"), QStringLiteral("SPTmp")}};
    int m_pendingFound = 0;
    // The salesman register's picked bills and the one-document print's document.
    QList<qint64> m_pickedBills;
    qint64 m_documentId = 0;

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
    TaxRegisterBox* m_tax = nullptr;
    QComboBox* CmbActSal = nullptr;
    QComboBox* CmbActPur = nullptr;
    QComboBox* cmbParty = nullptr;
    QComboBox* cmbSubDlr = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblAccount = nullptr;
    QRadioButton* optPend = nullptr;
    QRadioButton* optNonPend = nullptr;
    QProgressBar* pg = nullptr;
    QList<QRadioButton*> smOptions;
    QList<QRadioButton*> taxKindOptions; // optSal, optPur, optSalRet, optPurRet
    QRadioButton* optSum = nullptr;
    QPushButton* cmdSrchBill = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblActName = nullptr;
    QComboBox* cmbActName = nullptr;
    QLabel* lblActGrp = nullptr;
    QComboBox* cmbActGrp = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
};
