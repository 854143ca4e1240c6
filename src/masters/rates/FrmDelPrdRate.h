// "Delete Rate": clears the purchase and/or sale rates of one product, the products of a sub group
// or main group, or all products, and removes the rate rows left without any value (RateChange).
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;

class FrmDelPrdRate : public QWidget
{
    Q_OBJECT
public:
    explicit FrmDelPrdRate(QWidget* parent = nullptr);

    // Looks the box's name up and keeps its id in the box's Tag (empty text: no choice). False
    // after the "not found" message.
    bool validateBox(QComboBox* box);
    // The Delete button; true when it ran.
    bool pressDelete();

    QComboBox *CboMnGr = nullptr, *CboSubGr = nullptr, *CboPrd = nullptr;
    QCheckBox *ChkPurRate = nullptr, *ChkSalRate = nullptr;
    QPushButton *CmdDelete = nullptr, *CmdCancel = nullptr;
};
