#include "LedgerGraphics.h"

#include "Globals.h"
#include "mdlTextPrint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace LedgerGraphics {

namespace {

using mdlTextPrint::AlignText;

QString ledgerGraphicsAddressLine()
{
    const Globals& c = g();
    return c.strCompCity + u'-' + c.strCompPin + QStringLiteral(", ") + c.strCompState +
           QStringLiteral(", ") + c.strCompAddExt + QStringLiteral(". Phone: ") + c.strCompPhone +
           QStringLiteral(", ") + c.strCompPhone2;
}

class LedgerGraphicsWriter
{
public:
    LedgerGraphicsWriter(QPainter& p, QPagedPaintDevice& d, const LedgerText::Options& o)
        : m_p(p), m_device(d), m_o(o), m_twip(d.logicalDpiX() / 1440.0)
    {
        setFont(10, false);
    }

    void run(const QList<LedgerBuild::Row>& rows)
    {
        heading();
        columnHeading();
        qint64 a = 0, b = 0, c = 0, d = 0;
        for (const LedgerBuild::Row& r : rows) {
            setFont(8, false);
            at(100,
               AlignText(8, r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd/MM/yy")) : QString(),
                         0));
            at(800, AlignText(10, r.docNo + u' ', 0));
            at(1700, AlignText(6, r.docType + u' ', 0));
            setFont(10, false);
            at(2500, AlignText(35, r.particulars, 0));
            at(4500, AlignText(20, LedgerText::innerText(r.innerCol), 1));
            at(6000, AlignText(20, LedgerText::amountText(r.drAmt), 1));
            at(7500, AlignText(20, LedgerText::amountText(r.crAmt), 1));
            at(9000, AlignText(20, LedgerText::balanceText(r.balAmt), 1));
            newLine();
            roomCheck();
            setFont(8, false);
            if (!r.narration.isEmpty()) {
                const QString text = mdlTextPrint::JoinLines(r.narration);
                for (qsizetype i = 0; i < text.size(); i += 42) {
                    at(2800, text.mid(i, 42));
                    newLine();
                    roomCheck();
                }
            }
            if (!r.chNo.isEmpty()) {
                at(2800, r.chBank + QStringLiteral("  Ch.No. ") + r.chNo);
                newLine();
                roomCheck();
            }
            setFont(10, false);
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
        line(QString(150, u'-'));
        at(2800, AlignText(30, QStringLiteral("Page Total without opening balance :"), 1));
        at(6000, total(a));
        at(7500, total(b));
        newLine();
        at(2800, AlignText(30, QStringLiteral("Page total with opening balance :"), 1));
        at(6000, total(c));
        at(7500, total(d));
        newLine();
        line(QString(150, u'-'));
        setFont(10, true);
        at(2800, AlignText(40, QStringLiteral("Periodic Total :"), 1));
        at(6000, total(a));
        at(7500, total(b));
        newLine();
        at(2800, AlignText(40, QStringLiteral("Grand Total :"), 1));
        at(6000, total(c));
        at(7500, total(d));
        newLine();
    }

private:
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

    void line(const QString& text, int twips = 0)
    {
        at(twips, text);
        newLine();
    }

    void roomCheck()
    {
        const double a = QFontMetricsF(m_p.font(), &m_device).height();
        if (m_y + 3 * a >= m_device.height()) {
            m_device.newPage();
            m_y = 0;
            columnHeading();
        }
    }

    void heading()
    {
        line(QString());
        setFont(12, true);
        line(AlignText(120, g().strCompName, 2));
        setFont(10, false);
        line(AlignText(140, g().strCompAdd1 + u' ' + g().strCompAdd2, 2));
        line(AlignText(140, ledgerGraphicsAddressLine(), 2));
        line(QString());
        line(QStringLiteral("       Ledger of ") + m_o.accountName);
        line(QStringLiteral("       From:") + m_o.from.toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral("  To:") + m_o.to.toString(QStringLiteral("dd/MM/yyyy")) + QString(80, u' ') +
             QStringLiteral("Page 1 Of 1"));
    }

    void columnHeading()
    {
        setFont(10, false);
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

    QPainter& m_p;
    QPagedPaintDevice& m_device;
    const LedgerText::Options& m_o;
    double m_twip;
    double m_y = 0;
};

} // namespace

bool print(const QList<LedgerBuild::Row>& rows, const LedgerText::Options& options, QPagedPaintDevice& device)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    LedgerGraphicsWriter(p, device, options).run(rows);
    return p.end();
}

} // namespace LedgerGraphics
