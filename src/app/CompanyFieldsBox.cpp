/*
 * Makes one line edit for each entry of CompanyStore::companyFields() and moves texts between
 * these boxes and a CompanyValues map, both keyed by column name. build has to run first: before
 * it there are no boxes, values() is empty and nameBox() is null.
 */
#include "CompanyFieldsBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

void CompanyFieldsBox::build(QWidget* form, QGridLayout* grid, bool limitLengths)
{
    // Two columns of boxes, so the form fits a small screen: the company's own particulars on
    // the left, the registered office and registration numbers on the right.
    int row = 0;
    int column = 0;
    for (const CompanyStore::CompanyField& f : CompanyStore::companyFields()) {
        // The registered office starts again at row 0, with captions in grid column 2 and boxes in
        // column 3.
        if (column == 0 && QLatin1String(f.column) == QLatin1String("NewROAdd1")) {
            column = 2;
            row = 0;
        }
        auto* box = new QLineEdit(form);
        box->setObjectName(QString::fromLatin1(f.control));
        if (limitLengths)
            box->setMaxLength(f.length);
        const QString caption = QString::fromLatin1(f.caption);
        if (!caption.isEmpty())
            grid->addWidget(new QLabel(caption, form), row, column);
        grid->addWidget(box, row, column + 1);
        m_boxes.insert(QString::fromLatin1(f.column), box);
        ++row;
    }
}

CompanyStore::CompanyValues CompanyFieldsBox::values() const
{
    CompanyStore::CompanyValues v;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        v.insert(it.key(), it.value()->text());
    return v;
}

void CompanyFieldsBox::setValues(const CompanyStore::CompanyValues& values)
{
    // A column missing from values empties its box, so nothing of a company shown before remains.
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setText(values.value(it.key()));
}

QLineEdit* CompanyFieldsBox::nameBox() const
{
    return m_boxes.value(QStringLiteral("NewName"));
}
