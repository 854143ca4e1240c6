/*
 * Draws a built run on a paged device through LedgerPagePen, which keeps the vertical position and
 * places text in twips. print() opens the painter and lets one writer draw the heading, the lines
 * and the footer in that order. The cash book takes its lines from CashBook::lines(), while the
 * bank book makes one line for each row and prints the running balance beside it. Totals are
 * gathered as the rows are drawn, so the footer is right only after the last row.
 */
#include "CashBookGraphics.h"

#include "CashBookScreen.h"
#include "LedgerPagePen.h"
#include "LedgerText.h"
#include "mdlTextPrint.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace CashBookGraphics {

namespace {

using mdlTextPrint::AlignText;

// Amounts on the drawn page are plain numbers, as on the screen.
QString cashGraphicsAmount(double value)
{
    // A zero amount leaves its column empty instead of printing 0.
    return value == 0 ? QString() : CashBookScreen::plain(value);
}

// Draws one book and is then done: the totals start at 0 and are never reset, so a second run() on
// the same writer would add to the first.
class CashGraphicsWriter
{
public:
    CashGraphicsWriter(QPainter& p, QPagedPaintDevice& d, const CashBookText::Options& o)
        : m_pen(p, d), m_o(o), m_cash(o.book == CashBook::Book::Cash)
    {
        setFont(10, false);
    }

    void run(const LedgerBuild::Rows& rows)
    {
        heading();
        bodyHeading();
        QList<CashBook::Line> lines;
        if (m_cash) {
            lines = CashBook::lines(rows, m_o.period);
            // There is always a last line to take off, because CashBook::lines() ends with a
            // closing line even for an empty run.
            lines.removeLast(); // the footer prints the last closing line
        } else {
            for (int i = 0; i < rows.size(); ++i)
                lines.append({CashBook::Line::RowLine, i, 0});
        }
        // Follows the same rule as CashBook::lines(): the last dated row gives the balance, and
        // undated rows leave it as it was. Without any dated row it stays 0 and the closing line
        // shows its caption alone.
        double lastBalance = 0;
        for (const CashBook::Line& l : lines) {
            if (l.kind == CashBook::Line::Blank) {
                newLine();
            } else if (l.kind != CashBook::Line::RowLine) {
                balanceLine(l, 8000);
            } else {
                const LedgerBuild::Row& r = rows[l.row];
                row(rows, r);
                if (r.docDate.isValid())
                    lastBalance = r.balAmt;
            }
            // Checked after each line and not before, so the next line finds room or starts on a
            // fresh sheet under the column titles.
            roomCheck();
        }
        if (m_cash)
            balanceLine({CashBook::Line::Closing, -1, lastBalance}, 8100);
        footer();
    }

private:
    // Prints the row, then its notes, then adds its amounts to the totals. The cash book leaves
    // out the running balance, which its balance lines carry, and so has wider columns for the
    // document number and type.
    void row(const LedgerBuild::Rows& rows, const LedgerBuild::Row& r)
    {
        const QString date = r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd/MM/yy")) : QString();
        at(400, AlignText(10, date, 0));
        if (m_cash) {
            at(1300, AlignText(9, u' ' + rows.docNo(r), 0));
            at(2700, AlignText(6, u' ' + rows.docType(r), 0));
            at(3500, AlignText(40, rows.particulars(r), 0));
            at(6600, AlignText(15, innerText(r.innerCol), 1));
            at(8000, AlignText(15, cashGraphicsAmount(r.drAmt), 1));
            at(9400, AlignText(15, cashGraphicsAmount(r.crAmt), 1));
        } else {
            at(1300, AlignText(6, u' ' + rows.docNo(r), 0));
            at(1800, AlignText(6, u' ' + rows.docType(r), 0));
            at(2800, AlignText(40, rows.particulars(r), 0));
            // The bank book prints the inner amount with its sign, where the cash book writes a
            // side: -75 appears as -75 here and as 75 Cr there.
            at(5500, AlignText(15, r.innerCol == 0 ? QString() : CashBookScreen::plain(r.innerCol), 1));
            at(6800, AlignText(15, cashGraphicsAmount(r.drAmt), 1));
            at(8100, AlignText(15, cashGraphicsAmount(r.crAmt), 1));
            at(9400, AlignText(15, balanceText(r.balAmt), 1));
        }
        newLine();
        // Notes can take up several lines, so the pen gets the room check as a callback and a long
        // note can go on to a new sheet.
        m_pen.notes(rows, r, m_cash ? 3500 : 2800, 0, [this] { roomCheck(); });
        // Amounts are summed as whole ten-thousandths, so long runs gather no binary rounding
        // error: 12.5 is added as 125000 and the footer divides by 10000 again.
        const qint64 dr = qint64(std::llround(r.drAmt * 10000));
        const qint64 cr = qint64(std::llround(r.crAmt * 10000));
        // The opening row counts only in the totals with opening balance. An opening of 100 and a
        // voucher of 50, both debits, give 50 without and 150 with.
        if (!r.isOpening()) {
            m_drWithout += dr;
            m_crWithout += cr;
        }
        m_drWith += dr;
        m_crWith += cr;
    }

    static QString innerText(double innerCol)
    {
        if (innerCol == 0)
            return {};
        return CashBookScreen::plain(std::fabs(innerCol)) +
               (innerCol < 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
    }

    // The sign becomes a side: -1200.5 prints as 1200.5 Cr, 300 as 300 Dr, and zero leaves the
    // column empty.
    static QString balanceText(double balAmt)
    {
        if (balAmt == 0)
            return {};
        return CashBookScreen::plain(std::fabs(balAmt)) +
               (balAmt < 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
    }

    // Serves closing and opening lines alike; the line itself decides the side. At most one side
    // is non-zero, so a balance of 0 prints the caption alone.
    void balanceLine(const CashBook::Line& l, int debitAt)
    {
        const bool closing = l.kind == CashBook::Line::Closing;
        at(3500,
           AlignText(40,
                     closing ? QStringLiteral("Closing Balance C/F") : QStringLiteral("Opening Balance B/F"),
                     0));
        if (l.debitSide() != 0)
            at(debitAt, AlignText(15, CashBookScreen::plain(l.debitSide()) + QStringLiteral(" Dr"), 1));
        if (l.creditSide() != 0)
            at(9400, AlignText(15, CashBookScreen::plain(l.creditSide()) + QStringLiteral(" Cr"), 1));
        newLine();
    }

    // The whole book counts as one page, so the page totals and the periodic and grand totals
    // below them come from the same four sums.
    void footer()
    {
        const int debitAt = m_cash ? 8000 : 6800;
        const int creditAt = m_cash ? 9400 : 8100;
        const auto total = [](qint64 v) {
            return AlignText(15, CashBookScreen::plain(double(v) / 10000), 1);
        };
        line(QString(150, u'-'));
        at(2800, QStringLiteral("Page Total without opening balance :"));
        at(debitAt, total(m_drWithout));
        at(creditAt, total(m_crWithout));
        newLine();
        at(2800, QStringLiteral("PAge total with opening balance :"));
        at(debitAt, total(m_drWith));
        at(creditAt, total(m_crWith));
        newLine();
        line(QString(150, u'-'));
        setFont(10, true);
        at(2800, QStringLiteral("Periodic Total :"));
        at(debitAt, total(m_drWithout));
        at(creditAt, total(m_crWithout));
        newLine();
        at(2800, QStringLiteral("Grand Total :"));
        at(debitAt, total(m_drWith));
        at(creditAt, total(m_crWith));
        newLine();
        setFont(10, false);
    }

    // Breaks while three line heights or fewer are left: with a line height of 40 on a sheet 3000
    // high, the break comes once y reaches 2880. The pen keeps its own y, so it must go back to 0
    // after newPage() or drawing would go on below the new sheet's edge.
    void roomCheck()
    {
        if (m_pen.y() + 3 * m_pen.lineHeight() >= m_pen.device().height()) {
            m_pen.device().newPage();
            m_pen.setY(0);
            m_pen.ledgerColumnTitles();
        }
    }

    QString title() const
    {
        if (!m_cash)
            return QStringLiteral("       Bank Ledger of ");
        return m_o.period == CashBook::Period::Daily ? QStringLiteral("       Daily Cash Ledger of ")
                                                     : QStringLiteral("       Monthly Cash Ledger of ");
    }

    void heading()
    {
        line(QString());
        // The heading is drawn once, on the first sheet; later sheets get only the column titles
        // from roomCheck().
        m_pen.companyHead(120);
        line(title() + m_o.accountName);
        line(QStringLiteral("       From:") + m_o.from.toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral("  To:") + m_o.to.toString(QStringLiteral("dd/MM/yyyy")) + QString(80, u' ') +
             QStringLiteral("Page 1 Of 1"));
    }

    void bodyHeading()
    {
        line(QString(150, u'-'));
        setFont(10, true);
        // These widths only space out the title text in the current font; the amounts below stand
        // at the twips given in row(), so a moved column has to be changed in both places.
        if (m_cash)
            line(QString(7, u' ') + AlignText(10, QStringLiteral("Date"), 0) +
                 AlignText(12, QStringLiteral(" DocNo "), 0) + AlignText(11, QStringLiteral("DocType "), 1) +
                 AlignText(50, QStringLiteral("Particulars"), 0) +
                 AlignText(15, QStringLiteral("InnerCol"), 1) + AlignText(15, QStringLiteral("Dr Amt"), 1) +
                 AlignText(15, QStringLiteral("Cr Amt"), 1));
        else
            line(QString(7, u' ') + AlignText(10, QStringLiteral("Date"), 0) +
                 AlignText(6, QStringLiteral("DocNo "), 0) + AlignText(9, QStringLiteral("DocType "), 0) +
                 AlignText(40, QStringLiteral("Particulars"), 0) +
                 AlignText(15, QStringLiteral("InnerCol"), 1) + AlignText(15, QStringLiteral("Dr Amt"), 1) +
                 AlignText(15, QStringLiteral("Cr Amt"), 1) + AlignText(15, QStringLiteral("Bal Amt"), 1));
        setFont(10, false);
        line(QString(150, u'-'));
    }

    void setFont(int points, bool bold) { m_pen.setFont(points, bold); }
    void at(int twips, const QString& text) { m_pen.at(twips, text); }
    void newLine() { m_pen.newLine(); }
    void line(const QString& text) { m_pen.line(text); }

    LedgerPagePen m_pen;
    // Held by reference, so the options must outlive the writer; print() uses the writer within a
    // single statement.
    const CashBookText::Options& m_o;
    bool m_cash;
    qint64 m_drWithout = 0, m_crWithout = 0, m_drWith = 0, m_crWith = 0;
};

} // namespace

// The result is false when the painter cannot start on the device or cannot finish. A first page
// above 1 draws nothing but still ends the job in the normal way.
bool print(const LedgerBuild::Rows& rows, const CashBookText::Options& options, QPagedPaintDevice& device)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    // The book is one page: a later first page ends an empty job.
    if (options.fromPage <= 1)
        CashGraphicsWriter(p, device, options).run(rows);
    return p.end();
}

} // namespace CashBookGraphics
