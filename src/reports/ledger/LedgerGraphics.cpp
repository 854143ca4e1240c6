/*
 * Draws the rows of a run on a paged device with a painter that lives for one call of print(). The
 * writer puts out the heading, then each row with its notes, adding up the amounts as it goes; the
 * totals follow the last row. The pen keeps the vertical position, which the room check tests to
 * decide on a new sheet.
 */
#include "LedgerGraphics.h"

#include "LedgerPagePen.h"
#include "mdlTextPrint.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace LedgerGraphics {

namespace {

using mdlTextPrint::AlignText;

class LedgerGraphicsWriter
{
public:
    LedgerGraphicsWriter(QPainter& p, QPagedPaintDevice& d, const LedgerText::Options& o)
        : m_pen(p, d), m_o(o)
    {
        m_pen.setFont(10, false);
    }

    void run(const LedgerBuild::Rows& rows)
    {
        heading();
        columnHeading();
        // a and b sum debits and credits without the opening row, c and d with it.
        qint64 a = 0, b = 0, c = 0, d = 0;
        for (const LedgerBuild::Row& r : rows) {
            m_pen.ledgerRow(rows, r, false);
            roomCheck();
            // The check is handed over so that notes() can start a new sheet itself.
            m_pen.notes(rows, r, 2800, 42, [this] { roomCheck(); });
            // Summed as whole ten-thousandths, so that many additions gather no binary rounding
            // errors: 12.345 is added as 123450 and divided back when the total is shown.
            const qint64 dr = qint64(std::llround(r.drAmt * 10000));
            const qint64 cr = qint64(std::llround(r.crAmt * 10000));
            if (!r.isOpening()) {
                a += dr;
                b += cr;
            }
            c += dr;
            d += cr;
        }
        const auto total = [](qint64 v) {
            return AlignText(15, LedgerText::totalText(double(v) / 10000), 1);
        };
        m_pen.line(QString(150, u'-'));
        m_pen.at(2800, AlignText(30, QStringLiteral("Page Total without opening balance :"), 1));
        m_pen.at(6000, total(a));
        m_pen.at(7500, total(b));
        m_pen.newLine();
        m_pen.at(2800, AlignText(30, QStringLiteral("Page total with opening balance :"), 1));
        m_pen.at(6000, total(c));
        m_pen.at(7500, total(d));
        m_pen.newLine();
        m_pen.line(QString(150, u'-'));
        m_pen.setFont(10, true);
        m_pen.at(2800, AlignText(40, QStringLiteral("Periodic Total :"), 1));
        m_pen.at(6000, total(a));
        m_pen.at(7500, total(b));
        m_pen.newLine();
        m_pen.at(2800, AlignText(40, QStringLiteral("Grand Total :"), 1));
        m_pen.at(6000, total(c));
        m_pen.at(7500, total(d));
        m_pen.newLine();
    }

private:
    void roomCheck()
    {
        // Breaks while up to three lines are still free: with a height of 1000 and lines of 20,
        // from y = 940 on.
        if (m_pen.y() + 3 * m_pen.lineHeight() >= m_pen.device().height()) {
            m_pen.device().newPage();
            m_pen.setY(0);
            columnHeading();
        }
    }

    void heading()
    {
        m_pen.line(QString());
        m_pen.companyHead(120);
        m_pen.line(QStringLiteral("       Ledger of ") + m_o.accountName);
        m_pen.line(QStringLiteral("       From:") + m_o.from.toString(QStringLiteral("dd/MM/yyyy")) +
                   QStringLiteral("  To:") + m_o.to.toString(QStringLiteral("dd/MM/yyyy")) +
                   QString(80, u' ') + QStringLiteral("Page 1 Of 1"));
    }

    void columnHeading()
    {
        m_pen.setFont(10, false);
        m_pen.ledgerColumnTitles();
    }

    LedgerPagePen m_pen;
    // Held by reference: the options must outlive the writer, as they do in print(), where it is a
    // temporary.
    const LedgerText::Options& m_o;
};

} // namespace

bool print(const LedgerBuild::Rows& rows, const LedgerText::Options& options, QPagedPaintDevice& device)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    LedgerGraphicsWriter(p, device, options).run(rows);
    return p.end();
}

} // namespace LedgerGraphics
