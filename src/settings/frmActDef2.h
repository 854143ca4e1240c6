// "Bank Account for Credit Card Transaction": the bank account into which card receipts are
// posted, dated. The chosen account's ActId is kept in the Tag of txtBnkCode.
#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class frmActDef2 : public QDialog
{
    Q_OBJECT
public:
    explicit frmActDef2(QWidget* parent = nullptr);

    qint64 chosenAccount() const;

    // The checks run when the code box or the name combo is left; false (after the message)
    // when the box must keep the focus.
    bool codeLeft();
    bool nameLeft();

private:
    void build();
    void fillBankAccounts();
    void showRow(qint64 actId);
    void dateChanged();
    void save();

    QDateEdit* DTPDate = nullptr;
    QLineEdit* txtBnkCode = nullptr;
    QComboBox* cmbBnkName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
};
