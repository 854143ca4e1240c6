#include "FormButtons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace FormButtons {

QPushButton* make(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QHBoxLayout* row(std::initializer_list<QWidget*> buttons)
{
    auto* layout = new QHBoxLayout;
    layout->addStretch();
    for (QWidget* b : buttons)
        layout->addWidget(b);
    return layout;
}

} // namespace FormButtons
