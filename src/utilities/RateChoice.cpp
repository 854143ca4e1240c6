/*
 * Builds the group of radio buttons and turns the checked one's position into a
 * CarryForward::RateBy.
 */
#include "RateChoice.h"

#include <QRadioButton>
#include <QVBoxLayout>

RateChoice::RateChoice(QWidget* parent) : QGroupBox(QStringLiteral("Get Rate by"), parent)
{
    auto* box = new QVBoxLayout(this);
    // The order is part of the meaning: chosen() casts the index to RateBy, so captions and
    // enumerators must be moved together.
    const char* captions[] = {"Last &Purchase Rate", "Last &Sales Rate", "As Per &Master Purchase Rate",
                              "As Per Master Sal&es Rate", "Last Re&vised Purchase Rate"};
    for (int i = 0; i < 5; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(captions[i]), this);
        o->setObjectName(QStringLiteral("OptVal%1").arg(i));
        box->addWidget(o);
        options << o;
    }
    options.first()->setChecked(true);
}

CarryForward::RateBy RateChoice::chosen() const
{
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return CarryForward::RateBy(i);
    // Reached only when no button is checked; it then answers as the default does.
    return CarryForward::RateBy::LastPurchase;
}
