// "Default footer values": the default discount, tax, addition, deduction and transport rates of a
// document kind. Show loads the stored values, Save writes the boxes. The work is done by
// DefaultFooterValues.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmDFV : public QDialog
{
    Q_OBJECT
public:
    explicit frmDFV(QWidget* parent = nullptr);

private:
    bool documentChosen();
    void showValues();
    void save();

    QComboBox* cboDoc = nullptr;
    QLineEdit* txtDiscRate = nullptr;
    QComboBox* cboTaxType = nullptr;
    QLineEdit* txtTaxRate = nullptr;
    QLineEdit* txtAddRate = nullptr;
    QLineEdit* txtLessRate = nullptr;
    QLineEdit* txtTrptRate = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
};
