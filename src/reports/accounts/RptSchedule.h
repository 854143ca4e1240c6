// The schedule window: the closing balances of the accounts of one group as on a date. Opened
// with a group (the outstanding lists of sundry debtors and creditors) it hides the group picker;
// opened without one the user picks the group by code or name.
#pragma once

#include "TrialOptionsWindow.h"

class RptSchedule : public TrialOptionsWindow
{
    Q_OBJECT
public:
    // lngActGrpId: the group the caller fixes; 0 lets the user pick.
    explicit RptSchedule(qint64 lngActGrpId = 0, const QString& caption = {}, QWidget* parent = nullptr);
    ~RptSchedule() override;

    // The chosen group (0 none).
    qint64 chosenGroup() const;

protected:
    bool readyToBuild() override;
    qint64 scheduleGroup() const override { return chosenGroup(); }
    QString scheduleName() const override;
    QString screenHeading() const override;
    bool withPhones() const override;

private:
    void fillGroups();
    void codeLeft();
    void nameLeft();
    void nameChosen(int index);
    void choose(qint64 actGrpId);

    QLineEdit* txtActCode = nullptr;
    QComboBox* cmbActName = nullptr;
    QLabel* lblActGrp = nullptr;
    QCheckBox* ChkPhone = nullptr;
};
