// "Document print options settings": how a document kind is printed when it is saved with
// printing (ask, graphics preview, graphics printer, text printer). The work is done by
// DocPrintOptions.
#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;

class frmDocPrntSet : public QDialog
{
    Q_OBJECT
public:
    explicit frmDocPrntSet(QWidget* parent = nullptr);

private:
    void showOption();
    void save();
    void clearOptions();

    QComboBox* cmbDocs = nullptr;
    QPushButton* cmdShow = nullptr;
    QButtonGroup* m_options = nullptr; // ids 0 to 3 = the stored digit
    QRadioButton* optOptions = nullptr;
    QRadioButton* optGrPrv = nullptr;
    QRadioButton* optGrPrnt = nullptr;
    QRadioButton* optTxt = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
};
