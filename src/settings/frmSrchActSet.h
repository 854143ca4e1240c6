// "Search Accounts Defnition": the posting definitions of the open company and year by date;
// the chosen one is handed back to the posting-definition editor.
#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmSrchActSet : public QDialog
{
    Q_OBJECT
public:
    explicit frmSrchActSet(QWidget* parent = nullptr);

    // The TaxSet1Id chosen with Select or a double click; 0 after Close.
    qint64 pickedId() const { return m_picked; }

private:
    void fillDefinitionList();
    void select();

    QTreeWidget* lvS = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;
    qint64 m_picked = 0;
};
