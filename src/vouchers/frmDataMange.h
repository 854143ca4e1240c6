// "Data Management": the data utilities in one place. Each numbered button opens a utility window
// of this or another library, through the window host, so the rights of the menu item that opened
// this window are asked again on the way in. A button shows only when its window is part of this
// build. Last year's adjustments are removed in the bill-wise references window, which also
// rebuilds the year's references; the rate date job and the cheque details copy have small windows
// of their own. Buttons 1 to 13 are the window's own of old; 14 and 15 are this program's: 14 runs
// the copy of each receipt's and payment's cheque details to its voucher lines, which otherwise
// runs only as the last step of the database upgrade, so that it can be run again alone; 15 opens
// the renumbering of purchases with the party's bill numbers, which no other menu or window opens.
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
