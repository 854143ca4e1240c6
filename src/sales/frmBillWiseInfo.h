// "Bill Wise Information": a small window for choosing a document kind and an account. It offers
// the ten kinds of documents a party's bills are settled by, "(All Documents)" first and chosen;
// the account boxes start empty, and Close shuts the window without a question.
#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmBillWiseInfo : public QWidget
{
    Q_OBJECT
public:
    explicit frmBillWiseInfo(QWidget* parent = nullptr);

    QComboBox* cboDoc = nullptr;
    QLineEdit* txtActCode = nullptr;
    QComboBox* cboAct = nullptr;
    QTreeWidget* lv = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void FillDocumentKinds();
    void SelectFirstDocument();
};
