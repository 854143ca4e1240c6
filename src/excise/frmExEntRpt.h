// "Excise Entries & Reports": the menu page of the excise books. Its buttons open the debit entry,
// the TR-6 challan and the PLA, CENVAT and daily stock (RG-1) registers, each through the
// program's window host (which checks the user's rights), and leave the page open.
#pragma once

#include <QWidget>

class QPushButton;

class frmExEntRpt : public QWidget
{
    Q_OBJECT
public:
    explicit frmExEntRpt(QWidget* parent = nullptr);

    QPushButton* cmdEXDb = nullptr;
    QPushButton* cmdTR6 = nullptr;
    QPushButton* cmdPLARpt = nullptr;
    QPushButton* cmdCENVATRpt = nullptr;
    QPushButton* cmdRG1 = nullptr;
    QPushButton* Command1 = nullptr;
};
