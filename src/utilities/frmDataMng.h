// "Data Management": one product or account replaced by another in the year's transactions, and
// the year's sales invoices shifted to excise manufacturing invoices, each ticked and then run
// together by Replace after one question that names what will change.
#pragma once

#include "ReplaceMasters.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmDataMng : public QWidget
{
    Q_OBJECT
public:
    explicit frmDataMng(const YearEnd::OpenYear& open, QWidget* parent = nullptr);

    // A master chosen by its code box or its name list.
    struct Pick
    {
        QLineEdit* code = nullptr;
        QComboBox* name = nullptr;
        ReplaceMasters::Master master = ReplaceMasters::Master::Product;
        ReplaceMasters::Found found;
    };

    QCheckBox* chPrd = nullptr;
    QCheckBox* chAct = nullptr;
    QCheckBox* chkSalToMfg = nullptr;
    QComboBox* cmbTrn = nullptr;
    Pick prd1, prd2, act1, act2;
    QPushButton* cmdReplace = nullptr;
    QPushButton* cmdClose = nullptr;
    QPlainTextEdit* txtReport = nullptr;

    void replace();

private:
    void makePick(Pick& pick, ReplaceMasters::Master master, const QString& codeName,
                  const QString& listName);
    void codeLeft(Pick& pick);
    void nameLeft(Pick& pick);
    void enablePicks();
    bool checkChoice();

    YearEnd::OpenYear m_open;
};
