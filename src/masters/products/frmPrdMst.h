// The value lists of the product name parts ("Product Category"): pick a part by its caption,
// see its values, add, rename and delete them. Renaming a value rebuilds the names of the
// products that use it, all in one transaction (PrdParts).
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmPrdMst : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrdMst(QWidget* parent = nullptr);

    void partChosen();  // the list shows the values of the chosen part
    void valueChosen(); // the selected value becomes the one edited
    void newValue();
    bool save();
    bool deleteValue();
    int part() const; // the chosen part 1..5; 0 when none

    QComboBox* cmbPrdCat = nullptr;
    QTreeWidget* lvwPrd = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void fillList();
    void setUsable(bool usable);

    qint64 m_id = 0;   // the value edited; 0 for a new one
    QString m_oldText; // its text before editing (after New, the text of the value selected before)
};
