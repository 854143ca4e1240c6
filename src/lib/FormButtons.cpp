#include "FormButtons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace FormButtons {

namespace {

const char* const kLeavingMark = "zentavoLeaves";

} // namespace

QPushButton* make(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    const QString plain = QString(caption).remove(u'&').trimmed();
    if (plain.compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0 ||
        plain.compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0)
        markLeaving(button);
    return button;
}

void markLeaving(QWidget* button)
{
    button->setProperty(kLeavingMark, true);
}

bool focusGoesToLeaving()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->property(kLeavingMark).toBool();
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
