#include "FormLayout.h"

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

} // namespace FormLayout
