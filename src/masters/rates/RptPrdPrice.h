// "Product Price List": the products of the company, a main group, a group or a picked list, with
// their purchase rate, sales rate and MRP as on a date and their rate levels (PriceList).
#pragma once

#include "PriceList.h"
#include "RateReportControls.h"
#include "ReportRuns.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class RptPrdPrice : public QWidget, public RateReportControls
{
    Q_OBJECT
public:
    explicit RptPrdPrice(QWidget* parent = nullptr);
    ~RptPrdPrice() override;

    // Leaving a box: looks the code or name up (messages of the window when not found).
    bool leaveMainCode();
    bool leaveMainName();
    bool leaveGroupCode();
    bool leaveGroupName();
    // "Search ...": appends the picked products to the list.
    void pressSearch();
    // OK: fills the rows and runs the report; false when nothing ran.
    bool pressOk();

    QList<qint64> pickedProducts() const { return m_picked; }
    qint64 mainGroupId() const { return m_mainId; }
    qint64 groupId() const { return m_groupId; }

    QComboBox *CboMn = nullptr, *CboGrp = nullptr;
    QLineEdit *TxtMnCode = nullptr, *TxtGrpCode = nullptr;
    QPushButton *CmdAdv = nullptr, *CmdOk = nullptr, *CmdCancel = nullptr;
    QCheckBox *ChkSal = nullptr, *ChkPur = nullptr;
    QDateEdit* dtpDate = nullptr;

private:
    void fillGroups();
    QList<qint64> m_picked;
    qint64 m_mainId = 0;
    qint64 m_groupId = 0;
    QString m_lastMainName;
    ReportRuns::Run m_run{{QString(PriceList::kWorkTable)}}; // the rows this window filled
};
