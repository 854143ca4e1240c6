// "Data Management": the data utilities in one place. Each numbered button opens a utility window
// of this or another library, through the window host, so the rights of the menu item that opened
// this window are asked again on the way in. A button shows only when its window is part of this
// build. Last year's adjustments are removed in the bill-wise references window, which also
// rebuilds the year's references; the rate date job and the cheque details copy have small windows
// of their own.
#pragma once

#include "FormRequest.h"

#include <QList>
#include <QWidget>

class QPushButton;

class frmDataMange : public QWidget
{
    Q_OBJECT
public:
    explicit frmDataMange(const FormRequest& request = {}, QWidget* parent = nullptr);

    // The utility buttons shown, in their order.
    QList<QPushButton*> utilityButtons;
    QPushButton* cmdClose = nullptr;

private:
    void openUtility(const QString& formName);

    QString m_menuName; // the menu item this window was opened from; the utilities take its rights
};
