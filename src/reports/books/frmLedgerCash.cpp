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

QList<LedgerScreenWindow::Line> cashScreenLines(const QList<CashBookScreen::Item>& items)
{
    QList<LedgerScreenWindow::Line> lines;
    for (const CashBookScreen::Item& it : items)
        lines << LedgerScreenWindow::Line{it.texts, it.trnId, it.docId, it.bold, it.red};
    return lines;
}

} // namespace

frmLedgerCash::frmLedgerCash(const QList<CashBookScreen::Item>& items, const QString& heading,
                             QWidget* parent)
    : LedgerScreenWindow(heading, cashScreenColumns(), cashScreenLines(items), true, parent)
{
    setObjectName(QStringLiteral("frmLedgerCash"));
    setWindowTitle(QStringLiteral("Cash Ledger"));
}
