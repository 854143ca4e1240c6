// The two narration windows of the data utilities: "Default narrations" (frmDefNarr) keeps one
// default narration per document kind, and "Update Narration" (frmUpNarr) writes a kind's default
// into its saved documents of a period for one account group. Both take a document kind before
// anything is saved, deleted or updated; the work is Vouchers::Narrations.
#pragma once

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmDefNarr : public QWidget
{
    Q_OBJECT
public:
    explicit frmDefNarr(QWidget* parent = nullptr);

    QComboBox* cmbDocName = nullptr;
    QLineEdit* txtNarration = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void fillKinds();
    void kindChosen();
    void save();
    void remove();
    int chosenKind() const;
};

class frmUpNarr : public QWidget
{
    Q_OBJECT
public:
    explicit frmUpNarr(QWidget* parent = nullptr);

    QComboBox* cmbDocName = nullptr;
    QComboBox* cmbActGrp = nullptr;
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QLabel* lblNarr = nullptr;
    QProgressBar* PgbPro = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void fillLists();
    void choiceChanged();
    void update();

    bool m_hasNarration = false;
};
