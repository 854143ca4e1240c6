// The text boxes of a company's particulars (NewMst), laid out in two columns, as the company
// creation and editing windows show them.
#pragma once

#include "CompanyStore.h"

#include <QHash>

class QGridLayout;
class QLineEdit;
class QWidget;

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
