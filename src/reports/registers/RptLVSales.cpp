/*
 * Sets the captions and control names of the sales-and-return list window and passes them to its
 * base class; fill looks the columns up by layout number, so the rows it gets must be built for
 * that same layout.
 */
#include "RptLVSales.h"

#include "SoldAndReturned.h"

namespace {

const RegisterListWindow::Declaration kRptLVSales{
    "RptLVSales",
    "Sales and Return Report",
    10800,
    7470,
    "lvwsales",
    "lblHed",
    "lblHead2",
    "Print Mode",
    {"OptText66", "Text Mode (Dot matrix printer)"},
    {"optWinMode", "Graphics  Mode (Lasor, Inkjet etc)"},
    {"cmdOk", "&Print"},
};

} // namespace

RptLVSales::RptLVSales(QWidget* parent) : RegisterListWindow(kRptLVSales, parent) {}

void RptLVSales::fill(int layout, const QString& title, const QString& period,
                      const QList<mdlVMWLvwPrnt::ListRow>& rows)
{
    RegisterListWindow::fill(title, period, SoldAndReturned::columns(layout), rows, {title, period});
}
