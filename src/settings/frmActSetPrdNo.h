// "Account Posting Definition": the dated posting definitions of the open company and year, one
// document kind at a time. The work is done by PostingDefs.
#pragma once

#include "PostingDefinitions.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

class frmActSetPrdNo : public QDialog
{
    Q_OBJECT
public:
    explicit frmActSetPrdNo(QWidget* parent = nullptr);

    // Shows the definition picked in the search window (lblId/lblDocId), as Search does after
    // the window closes with a choice; 0 forgets the pick.
    void showPicked(qint64 taxSet1Id);

    // The accounts on screen, one per kind of PostingDefs::amountKinds().
    PostingDefs::Accounts accountsShown() const;

private:
    void build();
    void fillAccountLists();
    void clearAccounts();
    void show_();
    void search();
    void save();
    void showDefinition(const PostingDefs::Definition& d);

    QComboBox* cboDocId = nullptr;
    QDateEdit* DTPDate = nullptr;
    QList<QComboBox*> m_accounts; // by amount kind
    QLabel* lblId = nullptr;
    QLabel* lblDocId = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
};
