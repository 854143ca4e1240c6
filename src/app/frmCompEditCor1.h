// "Company Information" of the open company: its particulars of NewMst, and the command that puts
// its settings back to the defaults.
#pragma once

#include "CompanyFieldsBox.h"

#include <QWidget>

class QPushButton;

class frmCompEditCor1 : public QWidget
{
    Q_OBJECT
public:
    explicit frmCompEditCor1(QWidget* parent = nullptr);

    bool save();
    void setDefaults();

private:
    CompanyFieldsBox m_fields;
    QPushButton* m_save = nullptr;
};
