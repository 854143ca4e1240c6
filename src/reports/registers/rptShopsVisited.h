// "Shops Visited": the options of the shops-visited list: an account group, all salesmen or one,
// and a period. Ok shows the list (frmShopsVisited); while that list stays open a further Ok
// only brings it forward.
#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QRadioButton;
class RegisterListWindow;
class frmShopsVisited;

class rptShopsVisited : public QWidget
{
    Q_OBJECT
public:
    explicit rptShopsVisited(QWidget* parent = nullptr);

    // The checks, then the list window (the open one, or a new one); nullptr after a refusal.
    frmShopsVisited* cmdOk_Click();

    QComboBox* cmbGrpName = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optSelected = nullptr;
    QLabel* lblsalesman = nullptr;
    QComboBox* cmbSalesman = nullptr;
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QProgressBar* PgbPro = nullptr;

private:
    QPointer<RegisterListWindow> m_list;
};
