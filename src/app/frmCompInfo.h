// Company creation (frmCompInfo) and editing (frmCompEditCor1): the particulars of NewMst, and
// for a new company the period of its first year.
#pragma once

#include "CompanyStore.h"

#include <QHash>
#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QGridLayout;

// The text boxes of the company's particulars, by NewMst column.
class CompanyFieldsBox
{
public:
    void build(QWidget* form, QGridLayout* grid, bool limitLengths);
    CompanyStore::CompanyValues values() const;
    void setValues(const CompanyStore::CompanyValues& values);
    QLineEdit* nameBox() const;

private:
    QHash<QString, QLineEdit*> m_boxes;
};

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
