#include "MultiLedgerGraphics.h"

#include "Globals.h"
#include "LedgerText.h"
#include "mdlTextPrint.h"

#include <QFont>
#include <QFontMetricsF>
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
        : m_p(p), m_device(d), m_o(o), m_twip(d.logicalDpiY() / 1440.0)
    {
    }

    void account(const MultiLedger::Ledger& l)
    {
        if (l.rows.isEmpty())
            return;
        m_l = &l;
        m_lastTextPage = 1;
        for (const LedgerBuild::Row& r : l.rows)
            m_lastTextPage = qMax(m_lastTextPage, r.pageNo);
        m_page = 1;
        m_pageDr = m_pageCr = m_pageDrWith = m_pageCrWith = 0;
        m_periodDr = m_periodCr = m_grandDr = m_grandCr = 0;
        setFont(10, false);
        firstHead();
        columnTitles();
        for (const LedgerBuild::Row& r : l.rows)
            row(r);
        foot(true);
    }

    bool any = false;

private:
    void row(const LedgerBuild::Row& r)
    {
        setFont(8, false);
        at(100,
           AlignText(8, r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd/MM/yy")) : QString(), 0));
        at(800, AlignText(10, u' ' + r.docNo, 0));
        at(1700, AlignText(6, u' ' + r.docType, 0));
        setFont(10, false);
        at(2500, AlignText(35, r.particulars, 0));
        at(4500, AlignText(20, LedgerText::innerText(r.innerCol), 1));
        at(6000, AlignText(20, LedgerText::amountText(r.drAmt), 1));
        at(7500, AlignText(20, LedgerText::amountText(r.crAmt), 1));
        at(9000, AlignText(20, LedgerText::balanceText(r.balAmt), 1));
        newLine();
        setFont(8, false);
        if (!r.narration.isEmpty()) {
            const QString text = mdlTextPrint::JoinLines(r.narration);
            for (qsizetype i = 0; i < text.size(); i += 42) {
                at(2800, text.mid(i, 42));
                newLine();
                pageEnd();
            }
        }
        if (!r.chNo.isEmpty()) {
            at(2800, r.chBank + QStringLiteral("  Ch.No. ") + r.chNo);
            newLine();
            pageEnd();
        }
        setFont(10, false);
        const qint64 dr = qint64(std::llround(r.drAmt * 10000));
        const qint64 cr = qint64(std::llround(r.crAmt * 10000));
        m_pageDrWith += dr;
        m_pageCrWith += cr;
        if (!r.isOpening()) {
            m_pageDr += dr;
            m_pageCr += cr;
        }
        pageEnd();
    }

    // A full sheet ends with its foot; the next starts with the head and the column titles. The
    // sheet of the last text page keeps room for the closing foot.
    void pageEnd()
    {
        const double lineHeight = QFontMetricsF(m_p.font(), &m_device).height();
        const double reserve = lineHeight * (m_page == m_lastTextPage ? 7 : 5);
        if (m_y + reserve + m_o.bottomInch * 1440 * m_twip < m_device.height())
            return;
        foot(false);
        m_device.newPage();
        m_pageDr = m_pageCr = m_pageDrWith = m_pageCrWith = 0;
        ++m_page;
        m_y = m_o.topInch * 1440 * m_twip;
        setFont(12, true);
        line(AlignText(120, g().strCompName, 2));
        setFont(10, false);
        line(QString());
        headLines();
        columnTitles();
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

    static QString closingText(double balance)
    {
        return LedgerText::totalText(std::fabs(balance)) +
               (balance < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"));
    }

    void firstHead()
    {
        if (any)
            m_device.newPage();
        any = true;
        const Globals& c = g();
        m_y = m_o.topInch * 1440 * m_twip;
        setFont(12, true);
        line(AlignText(80, c.strCompName, 2));
        setFont(10, false);
        line(AlignText(140, c.strCompAdd1 + u' ' + c.strCompAdd2, 2));
        line(AlignText(140,
                       c.strCompCity + u'-' + c.strCompPin + QStringLiteral(", ") + c.strCompState +
                           QStringLiteral(", ") + c.strCompAddExt + QStringLiteral(". Phone: ") +
                           c.strCompPhone + QStringLiteral(", ") + c.strCompPhone2,
                       2));
        line(QString());
        headLines();
    }

    void headLines()
    {
        line(QStringLiteral("       Ledger of ") + m_l->name);
        line(QStringLiteral("       From:") + m_o.from.toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral("  To:") + m_o.to.toString(QStringLiteral("dd/MM/yyyy")) + QString(80, u' ') +
             QStringLiteral("Page ") + QString::number(m_page));
    }

    void columnTitles()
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

    void setFont(int points, bool bold)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSize(points);
        f.setBold(bold);
        m_p.setFont(f);
    }

    void at(int twips, const QString& text)
    {
        const QFontMetricsF fm(m_p.font(), &m_device);
        m_p.drawText(QPointF(twips * m_twip, m_y + fm.ascent()), text);
    }

    void newLine() { m_y += QFontMetricsF(m_p.font(), &m_device).height(); }

    void line(const QString& text)
    {
        at(0, text);
        newLine();
    }

    QPainter& m_p;
    QPagedPaintDevice& m_device;
    const Options& m_o;
    double m_twip;
    double m_y = 0;
    const MultiLedger::Ledger* m_l = nullptr;
    int m_lastTextPage = 1;
    int m_page = 1;
    qint64 m_pageDr = 0, m_pageCr = 0, m_pageDrWith = 0, m_pageCrWith = 0;
    qint64 m_periodDr = 0, m_periodCr = 0, m_grandDr = 0, m_grandCr = 0;
};

} // namespace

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
