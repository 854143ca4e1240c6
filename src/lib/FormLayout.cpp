#include "FormLayout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace FormLayout {

QLineEdit* addLineEdit(QWidget* parent, QGridLayout* grid, int row, const QString& name,
                       const QString& caption, int maxLength, int column)
{
    auto* label = new QLabel(caption, parent);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    label->setBuddy(edit);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    return edit;
}

QLineEdit* addNumberEdit(QWidget* parent, QGridLayout* grid, int row, const QString& name,
                         const QString& caption, const NumberInput::Range& range, int column)
{
    QLineEdit* edit = addLineEdit(parent, grid, row, name, caption, 0, column);
    NumberInput::apply(edit, range);
    return edit;
}

QDateEdit* makeDateEdit(QWidget* parent, const QString& name, const QDate& date, const QString& format)
{
    auto* d = new QDateEdit(date, parent);
    d->setObjectName(name);
    d->setDisplayFormat(format);
    d->setCalendarPopup(true);
    return d;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

void focusOnChoice(QAbstractButton* option, QWidget* box)
{
    QObject::connect(option, &QAbstractButton::clicked, box, [box](bool chosen) {
        if (chosen && box->isVisible() && box->isEnabled())
            box->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace FormLayout
