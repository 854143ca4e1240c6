#include "frmLedger.h"

#include "LedgerScreen.h"

namespace {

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

QList<LedgerScreenWindow::Line> ledgerScreenLines(const LedgerBuild::Rows& rows, const QDate& to,
                                                  bool interestOn)
{
    QList<LedgerScreenWindow::Line> lines;
    for (const LedgerScreen::Item& it : LedgerScreen::items(rows, to, interestOn)) {
        LedgerScreenWindow::Line line{it.texts, it.trnId, it.docId, it.bold, {}};
        if (it.creditBalance)
            line.red << LedgerScreen::ColBalance;
        lines << line;
    }
    return lines;
}

} // namespace

frmLedger::frmLedger(const LedgerBuild::Rows& rows, const QString& heading, const QDate& to, bool interestOn,
                     QWidget* parent)
    : LedgerScreenWindow(heading, ledgerScreenColumns(), ledgerScreenLines(rows, to, interestOn), false,
                         parent)
{
    setObjectName(QStringLiteral("frmLedger"));
    setWindowTitle(QStringLiteral("Ledger"));
}
