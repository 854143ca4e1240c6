// The "Get Rate by" frame both year-end windows show: five options, the first chosen.
#pragma once

#include "CarryForward.h"

#include <QGroupBox>
#include <QList>

class QRadioButton;

class RateChoice : public QGroupBox
{
public:
    explicit RateChoice(QWidget* parent);
    CarryForward::RateBy chosen() const;
    QList<QRadioButton*> options; // OptVal0 .. OptVal4
};
