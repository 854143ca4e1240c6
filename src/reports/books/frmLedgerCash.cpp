/*
 * Describes the cash book's columns (headings, count, widths, alignment and the widest text) and
 * hands them to the base ledger window together with the rows, which are first turned into one
 * shared, read-only set of lines for the given period.
 */
#include "frmLedgerCash.h"

namespace {

LedgerScreenWindow::Columns cashScreenColumns()
{
    LedgerScreenWindow::Columns c;
    c.headers = CashBookScreen::headers();
    c.count = CashBookScreen::CashColumnCount;
    c.widthTwips = &CashBookScreen::widthTwips;
    c.rightAligned = &CashBookScreen::rightAligned;
    // The bold "Period Total" a column may have to hold.
    c.widest = QStringLiteral("Period Total    ");
    c.widestBold = true;
    return c;
}

} // namespace

frmLedgerCash::frmLedgerCash(const LedgerBuild::Rows& rows, CashBook::Period period, const QString& heading,
                             QWidget* parent)
    : LedgerScreenWindow(heading, cashScreenColumns(),
                         std::make_shared<const CashBookScreen::Lines>(rows, period), true, parent)
{
    setObjectName(QStringLiteral("frmLedgerCash"));
    setWindowTitle(QStringLiteral("Cash Ledger"));
}
