// "Consignee Report": the options of the lorry-receipt list of one consignee: the consignee and a
// period. Ok shows the list (frmConsignee); while that list stays open a further Ok only brings
// it forward.
#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QProgressBar;
class RegisterListWindow;
class frmConsignee;

class rptConsignee : public QWidget
{
    Q_OBJECT
public:
    explicit rptConsignee(QWidget* parent = nullptr);

    // The checks, then the list window (the open one, or a new one); nullptr after a refusal.
    frmConsignee* cmdOk_Click();

    QComboBox* cmbConsigneeName = nullptr;
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QProgressBar* PgbPro = nullptr;

private:
    QPointer<RegisterListWindow> m_list;
};
