// "Sales and Return Report": the sales-and-return list of one layout, period and user, opened
// anew by every Ok of its options window (RptSalesNReturn), printed through the list printing
// with the title and the period line as its headings.
#pragma once

#include "RegisterListWindow.h"

class RptLVSales : public RegisterListWindow
{
    Q_OBJECT
public:
    explicit RptLVSales(QWidget* parent = nullptr);

    // Shows the layout's columns and rows under its title (lblHed) and period line (lblHead2).
    void fill(int layout, const QString& title, const QString& period,
              const QList<mdlVMWLvwPrnt::ListRow>& rows);
};
