// "Account Definition - Bye Down": the company's own buy-down account and, per supplier, the
// account that receives the supplier's buy-downs. The work is done by BuyDown.
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

class frmActDefByDn : public QDialog
{
    Q_OBJECT
public:
    explicit frmActDefByDn(QWidget* parent = nullptr);

private:
    void groupChosen();
    void supplierChosen();
    void saveOwn();
    void saveSupplier();

    QComboBox* cboOwnAct = nullptr;
    QComboBox* cboGroup = nullptr;
    QComboBox* cboSupplier = nullptr;
    QComboBox* cboByDnAct = nullptr;
    QPushButton* cmdSaveOwn = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
};
