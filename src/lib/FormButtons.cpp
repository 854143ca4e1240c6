#include "FormButtons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>

namespace FormButtons {

namespace {

const char* const kLeavingMark = "zentavoLeaves";
const char* const kKeepTypingMark = "zentavoKeepsTypingFromEscape";

bool formButtonsCaptionIs(const QAbstractButton* button, QLatin1String caption)
{
    return QString(button->text()).remove(u'&').trimmed().compare(caption, Qt::CaseInsensitive) == 0;
}

} // namespace

QPushButton* make(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    if (formButtonsCaptionIs(button, QLatin1String("Close")) ||
        formButtonsCaptionIs(button, QLatin1String("Cancel")))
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

QAbstractButton* escapeButton(const QWidget* window)
{
    if (window->property(kKeepTypingMark).toBool())
        return nullptr;
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (QLatin1String caption : {QLatin1String("Close"), QLatin1String("Cancel")}) {
        for (QPushButton* b : buttons) {
            if (b->isVisibleTo(window) && formButtonsCaptionIs(b, caption))
                return b;
        }
    }
    return nullptr;
}

void keepTypingFromEscape(QWidget* window, bool keep)
{
    window->setProperty(kKeepTypingMark, keep);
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
