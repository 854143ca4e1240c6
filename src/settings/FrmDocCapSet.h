// "Set Caption for Document Footer Part": the captions of the free footer amounts of a document
// kind's entry form. Choosing a document shows its captions; Ok writes what the boxes hold. The
// work is done by FooterCaptions.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class FrmDocCapSet : public QDialog
{
    Q_OBJECT
public:
    explicit FrmDocCapSet(QWidget* parent = nullptr);

private:
    void showCaptions();
    void save();

    QComboBox* CboDoc = nullptr;
    QLineEdit* TxtFld2 = nullptr;
    QLineEdit* TxtFld3 = nullptr;
    QLineEdit* TxtFld4 = nullptr;
    QLineEdit* TxtFld5 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdClose = nullptr;
    int m_shownDocId = 0; // the kind whose captions the boxes hold; 0 when they could not be read
};
