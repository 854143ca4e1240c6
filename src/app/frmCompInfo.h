// "Company Information" for a new company: the particulars of NewMst and the period of its first
// year.
#pragma once

#include "CompanyFieldsBox.h"

#include <QWidget>

class QDateEdit;
class QPushButton;

class frmCompInfo : public QWidget
{
    Q_OBJECT
public:
    explicit frmCompInfo(QWidget* parent = nullptr);

    // Creates the company; true when it was made (the form then closes).
    bool save();
    // The check made when the focus leaves the To date; true when the period is accepted.
    bool checkPeriod();

private:
    CompanyFieldsBox m_fields;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QPushButton* m_save = nullptr;
};
