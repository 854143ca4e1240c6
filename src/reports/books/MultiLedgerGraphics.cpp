/*
 * Draws a list of ledgers with one painter, which keeps them in one print job. For each account
 * the writer draws the head, then row by row the entries, and checks after a row whether the foot
 * still fits on the sheet. Amounts gather in page sums, which the foot moves into the period sums,
 * so a foot has to come before the page sums are cleared. Positions are given in twips and turned
 * into device units by the pen's factor.
 */
#include "MultiLedgerGraphics.h"

#include "Globals.h"
#include "LedgerPagePen.h"
#include "LedgerText.h"
#include "mdlTextPrint.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace MultiLedgerGraphics {

namespace {

using mdlTextPrint::AlignText;

class MultiGraphicsWriter
{
public:
    MultiGraphicsWriter(QPainter& p, QPagedPaintDevice& d, const Options& o)
        : m_pen(p, d, true), m_o(o), m_twip(m_pen.twip())
    {
    }

    // Page number and sums are reset here because one writer serves all accounts. An empty ledger
    // returns before a sheet is begun, so it leaves no blank page.
    void account(const MultiLedger::Ledger& l)
    {
        if (l.rows.isEmpty())
            return;
        m_l = &l;
        // The highest page number among the rows, at least 1; pageEnd() compares the drawn page
        // with it to choose the room for the foot.
        m_lastTextPage = 1;
        for (const LedgerBuild::Row& r : l.rows)
            m_lastTextPage = qMax(m_lastTextPage, r.pageNo);
        m_page = 1;
        m_pageDr = m_pageCr = m_pageDrWith = m_pageCrWith = 0;
        m_periodDr = m_periodCr = m_grandDr = m_grandCr = 0;
        setFont(10, false);
        firstHead();
        m_pen.ledgerColumnTitles();
        for (const LedgerBuild::Row& r : l.rows)
            row(r);
        foot(true);
    }

    bool any = false;

private:
    void row(const LedgerBuild::Row& r)
    {
        m_pen.ledgerRow(m_l->rows, r, true);
        // The notes get pageEnd() as a callback, so that a long note can go on to a new sheet.
        m_pen.notes(m_l->rows, r, 2800, 42, [this] { pageEnd(); });
        // Whole ten-thousandths add up exactly: 1234.5 becomes 12345000. The opening row goes into
        // the "With" sums alone, which keeps it out of the printed period total.
        const qint64 dr = qint64(std::llround(r.drAmt * 10000));
        const qint64 cr = qint64(std::llround(r.crAmt * 10000));
        m_pageDrWith += dr;
        m_pageCrWith += cr;
        if (!r.isOpening()) {
            m_pageDr += dr;
            m_pageCr += cr;
        }
        // This check also follows the last row, so the closing foot can still move to a new sheet.
        pageEnd();
    }

    // A full sheet ends with its foot; the next starts with the head and the column titles. The
    // sheet of the last text page keeps room for the closing foot.
    void pageEnd()
    {
        // Seven lines are kept for the closing foot with its total and balance, five for a foot
        // that ends in "P.T.O.". The margin goes from inches to twips to device units: 0.25 inch
        // is 360 twips.
        const double reserve = m_pen.lineHeight() * (m_page == m_lastTextPage ? 7 : 5);
        if (m_pen.y() + reserve + m_o.bottomInch * 1440 * m_twip < m_pen.device().height())
            return;
        // The foot carries the page sums into the period sums, so it must run before they are set
        // to zero below.
        foot(false);
        m_pen.device().newPage();
        m_pageDr = m_pageCr = m_pageDrWith = m_pageCrWith = 0;
        ++m_page;
        m_pen.setY(m_o.topInch * 1440 * m_twip);
        setFont(12, true);
        line(AlignText(120, g().strCompName, 2));
        setFont(10, false);
        line(QString());
        headLines();
        m_pen.ledgerColumnTitles();
    }

    void foot(bool end)
    {
        const auto total = [](qint64 v) {
            return AlignText(15, LedgerText::totalText(double(v) / 10000), 1);
        };
        line(QString(150, u'-'));
        newLine();
        if (!end)
            at(9000, AlignText(15, QStringLiteral("P.T.O."), 1));
        newLine();
        // Done for both kinds of foot, and before the totals are printed, so that the last sheet's
        // amounts are included.
        m_periodDr += m_pageDr;
        m_periodCr += m_pageCr;
        m_grandDr += m_pageDrWith;
        m_grandCr += m_pageCrWith;
        line(QString(150, u'-'));
        setFont(10, true);
        if (end) {
            at(2800, AlignText(40, QStringLiteral("Total :"), 1));
            at(6000, total(m_periodDr));
            at(7500, total(m_periodCr));
            newLine();
            at(2800,
               AlignText(40,
                         QStringLiteral("Balance as on ") + m_o.to.toString(QStringLiteral("dd-MM-yyyy")) +
                             QStringLiteral(" is ") + closingText(m_l->closing),
                         1));
            newLine();
        }
        setFont(10, false);
    }

    // The side is told by the suffix, so the amount is printed without its sign: -250 ends in
    // "Cr", and 250 or 0 in "Dr".
    static QString closingText(double balance)
    {
        return LedgerText::totalText(std::fabs(balance)) +
               (balance < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"));
    }

    // The painter starts on a ready first sheet, so only later accounts ask for a new one. The
    // flag stays set from account to account.
    void firstHead()
    {
        if (any)
            m_pen.device().newPage();
        any = true;
        m_pen.setY(m_o.topInch * 1440 * m_twip);
        m_pen.companyHead(80);
        headLines();
    }

    void headLines()
    {
        line(QStringLiteral("       Ledger of ") + m_l->name);
        line(QStringLiteral("       From:") + m_o.from.toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral("  To:") + m_o.to.toString(QStringLiteral("dd/MM/yyyy")) + QString(80, u' ') +
             QStringLiteral("Page ") + QString::number(m_page));
    }

    void setFont(int points, bool bold) { m_pen.setFont(points, bold); }
    void at(int twips, const QString& text) { m_pen.at(twips, text); }
    void newLine() { m_pen.newLine(); }
    void line(const QString& text) { m_pen.line(text); }

    // Must stay declared before m_twip, which the constructor reads from the pen; members are
    // initialised in the order of declaration.
    LedgerPagePen m_pen;
    const Options& m_o;
    double m_twip;
    const MultiLedger::Ledger* m_l = nullptr;
    int m_lastTextPage = 1;
    int m_page = 1;
    qint64 m_pageDr = 0, m_pageCr = 0, m_pageDrWith = 0, m_pageCrWith = 0;
    qint64 m_periodDr = 0, m_periodCr = 0, m_grandDr = 0, m_grandCr = 0;
};

} // namespace

// Returns false too when the painter cannot finish the job at the end.
bool print(const QList<MultiLedger::Ledger>& ledgers, const Options& options, QPagedPaintDevice& device)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    MultiGraphicsWriter w(p, device, options);
    for (const MultiLedger::Ledger& l : ledgers)
        w.account(l);
    return p.end();
}

} // namespace MultiLedgerGraphics
