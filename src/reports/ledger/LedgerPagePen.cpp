/*
 * Draws the parts of a printed ledger page, working downwards. The place m_y is the top of the
 * current line: at() draws without moving it, so several cells share a line, and newLine() moves
 * it by the height of the font set at that moment. The order of setFont, at and newLine therefore
 * decides the spacing as well as the look.
 */
#include "LedgerPagePen.h"

#include "Globals.h"
#include "LedgerText.h"
#include "mdlTextPrint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

using mdlTextPrint::AlignText;

// A twip is 1/1440 of an inch, so dots per inch over 1440 gives pixels per twip: at 600 dpi, 1440
// twips come to 600 pixels.
LedgerPagePen::LedgerPagePen(QPainter& p, QPagedPaintDevice& d, bool verticalDpi)
    : m_p(p), m_device(d), m_twip((verticalDpi ? d.logicalDpiY() : d.logicalDpiX()) / 1440.0)
{
}

void LedgerPagePen::setFont(int points, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(points);
    f.setBold(bold);
    m_p.setFont(f);
}

void LedgerPagePen::at(int twips, const QString& text)
{
    const QFontMetricsF fm(m_p.font(), &m_device);
    // drawText takes the baseline, so the ascent is added to keep m_y the top of the line.
    m_p.drawText(QPointF(twips * m_twip, m_y + fm.ascent()), text);
}

void LedgerPagePen::newLine()
{
    m_y += lineHeight();
}

void LedgerPagePen::line(const QString& text, int twips)
{
    at(twips, text);
    newLine();
}

double LedgerPagePen::lineHeight() const
{
    return QFontMetricsF(m_p.font(), &m_device).height();
}

void LedgerPagePen::companyHead(int nameWidth)
{
    setFont(12, true);
    line(AlignText(nameWidth, g().strCompName, 2));
    setFont(10, false);
    for (const QString& l : LedgerText::companyAddress(140))
        line(l);
    line(QString());
}

void LedgerPagePen::ledgerColumnTitles()
{
    line(QString(150, u'-'));
    setFont(10, true);
    line(QStringLiteral("    ") + AlignText(6, QStringLiteral("Date"), 0) +
         AlignText(6, QStringLiteral("DocNo "), 0) + AlignText(8, QStringLiteral("DocType "), 0) +
         AlignText(35, QStringLiteral("Particulars"), 0) + AlignText(18, QStringLiteral("InnerCol"), 1) +
         AlignText(18, QStringLiteral("Dr Amt"), 1) + AlignText(18, QStringLiteral("Cr Amt"), 1) +
         AlignText(18, QStringLiteral("Bal Amt"), 1));
    setFont(10, false);
    line(QString(150, u'-'));
}

void LedgerPagePen::ledgerRow(const LedgerBuild::Rows& rows, const LedgerBuild::Row& r, bool blankFirst)
{
    const auto spaced = [blankFirst](const QString& text) -> QString {
        return blankFirst ? QString(u' ' + text) : QString(text + u' ');
    };
    setFont(8, false);
    at(100,
       AlignText(8, r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd/MM/yy")) : QString(), 0));
    at(800, AlignText(10, spaced(rows.docNo(r)), 0));
    at(1700, AlignText(6, spaced(rows.docType(r)), 0));
    // Still set when newLine runs, so the row takes the height of a 10 point line although its
    // first cells are in 8.
    setFont(10, false);
    at(2500, AlignText(35, rows.particulars(r), 0));
    at(4500, AlignText(20, LedgerText::innerText(r.innerCol), 1));
    at(6000, AlignText(20, LedgerText::amountText(r.drAmt), 1));
    at(7500, AlignText(20, LedgerText::amountText(r.crAmt), 1));
    at(9000, AlignText(20, LedgerText::balanceText(r.balAmt), 1));
    newLine();
}

void LedgerPagePen::notes(const LedgerBuild::Rows& rows, const LedgerBuild::Row& r, int twips, int piece,
                          const std::function<void()>& next)
{
    setFont(8, false);
    if (!rows.narration(r).isEmpty()) {
        const QString text = LedgerText::narrationText(rows, r);
        if (piece <= 0) {
            at(twips, text);
            newLine();
            next();
        }
        // In pieces of 42, a text of 100 characters gives lines of 42, 42 and 16. Testing piece
        // here keeps a step of 0 from looping without end. The font is set once above, so next
        // must leave it as it is for the lines that follow.
        for (qsizetype i = 0; piece > 0 && i < text.size(); i += piece) {
            at(twips, text.mid(i, piece));
            newLine();
            next();
        }
    }
    if (!rows.chNo(r).isEmpty()) {
        at(twips, LedgerText::chequeText(rows, r));
        newLine();
        next();
    }
    setFont(10, false);
}
