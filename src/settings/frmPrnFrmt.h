// "Document Print Margin Setting": blank lines at the top and bottom of each text-printed page,
// per document kind (Frmt1 of the company's margin file).
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmPrnFrmt : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrnFrmt(QWidget* parent = nullptr);

    // Shows the chosen document's margins (what leaving the document list does).
    void documentLeft();

private:
    void save();

    QComboBox* cmbDocName = nullptr;
    QLineEdit* txtFrmtName = nullptr;
    QLineEdit* txtTop = nullptr;
    QLineEdit* txtBottom = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
};
