/*
 * Feeds a ledger run into the general ledger screen window: the column rules come from
 * LedgerScreen, and the rows become shared, read-only lines with the totals worked in.
 */
#include "frmLedger.h"

#include "LedgerScreen.h"

namespace {

// Widths and alignment are passed as functions, not as values.
LedgerScreenWindow::Columns ledgerScreenColumns()
{
    LedgerScreenWindow::Columns c;
    c.headers = LedgerScreen::headers();
    c.count = LedgerScreen::LedgerColumnCount;
    c.widthTwips = &LedgerScreen::widthTwips;
    c.rightAligned = &LedgerScreen::rightAligned;
    // A date, a total caption or an amount in this font.
    c.widest = QStringLiteral("Period Total  ");
    return c;
}

} // namespace

frmLedger::frmLedger(const LedgerBuild::Rows& rows, const QString& heading, const QDate& to, bool interestOn,
                     QWidget* parent)
    : LedgerScreenWindow(heading, ledgerScreenColumns(),
                         std::make_shared<const LedgerScreen::Lines>(rows, to, interestOn), false, parent)
{
    setObjectName(QStringLiteral("frmLedger"));
    setWindowTitle(QStringLiteral("Ledger"));
}
