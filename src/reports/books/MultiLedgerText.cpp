/*
 * Turns one built ledger into the bytes of its text pages. The writer does no page breaking: it
 * picks the rows by the page number the build gave them and writes heading, rows and foot for each
 * page. Page sums are kept in whole units and added to running sums, which the last page prints.
 * Since the final filler relies on the build's line count, the lines written here have to agree
 * with the lines counted there.
 */
#include "MultiLedgerText.h"

#include "Globals.h"
#include "LedgerText.h"
#include "LibFun01Format.h"
#include "mdlTextPrint.h"

#include <cmath>

namespace MultiLedgerText {

namespace {

using LedgerText::kCondensedOff;
using LedgerText::kCondensedOn;
using LedgerText::kDoubleWidth;
using mdlTextPrint::AlignText;

QString multiTextL(int width, const QString& text)
{
    return AlignText(width, text, 0);
}

QString multiTextR(int width, const QString& text)
{
    return AlignText(width, text, 1);
}

// Totals in ten-thousandths of a rupee, so that long ledgers add up without drift.
qint64 multiTextUnits(double v)
{
    // Rounding to whole units makes the sums exact: 0.1 and 0.2 become 1000 and 2000, together
    // 3000, which is 0.3 again.
    return qint64(std::llround(v * 10000));
}

// Turns units back into an amount for printing: 1234567800 units are 123456.78.
QString multiTextTotal(qint64 units)
{
    return LedgerText::totalText(double(units) / 10000);
}

// Holds references to the ledger and the options, so both must outlive it; write() creates and
// uses it within one expression. The sums start at zero and are never reset, so an object is good
// for one run().
class MultiTextWriter
{
public:
    MultiTextWriter(const MultiLedger::Ledger& l, const Options& o) : m_l(l), m_o(o) {}

    QByteArray run()
    {
        // The highest page number on a row. It stays 0 for a ledger without rows, the loop then
        // does not run and the result is empty.
        int last = 0;
        for (const LedgerBuild::Row& r : m_l.rows)
            last = qMax(last, r.pageNo);
        // A start page below 1 counts as 1; one beyond the last page gives no output.
        for (int page = qMax(1, m_o.startPage); page <= last; ++page) {
            QList<const LedgerBuild::Row*> rows;
            for (const LedgerBuild::Row& r : m_l.rows)
                if (r.pageNo == page)
                    rows << &r;
            // A page number that no row carries is passed over without heading or foot.
            if (rows.isEmpty())
                continue;
            page == 1 ? firstHeading(last) : laterHeading(page, last);
            qint64 drWithout = 0, crWithout = 0, drWith = 0, crWith = 0;
            for (const LedgerBuild::Row* r : rows) {
                rowLines(*r);
                drWith += multiTextUnits(r->drAmt);
                crWith += multiTextUnits(r->crAmt);
                // The opening row counts in the sums "with" only: an opening debit of 500 and an
                // entry of 200 give 200 without and 700 with it.
                if (!r->isOpening()) {
                    drWithout += multiTextUnits(r->drAmt);
                    crWithout += multiTextUnits(r->crAmt);
                }
            }
            const bool lastPage = page >= last;
            // A row line ends in condensed print because of its balance column, so normal print is
            // switched on again before the 80 dashes.
            line(kCondensedOff + rule());
            // Both page totals in 13 characters: a debit of 123456.78 prints in full.
            m_p.lines(LedgerText::pageTotalLines({drWithout, crWithout, drWith, crWith}, 45, 13));
            // Added before the last page's totals are printed, so that they include this page.
            m_periodDr += drWithout;
            m_periodCr += crWithout;
            m_grandDr += drWith;
            m_grandCr += crWith;
            line(rule());
            // The filler below brings the sheet to its full length: with 70 lines per page and 50
            // counted, 70 - 50 - 2 leaves 18 blank lines.
            if (lastPage) {
                line(QString(kCondensedOn) + kDoubleWidth + multiTextR(36, QStringLiteral("Period Total:")) +
                     multiTextR(15, multiTextTotal(m_periodDr)) + u' ' +
                     multiTextR(13, multiTextTotal(m_periodCr)));
                line(QString(kCondensedOn) + kDoubleWidth + multiTextR(36, QStringLiteral("Grand Total:")) +
                     multiTextR(15, multiTextTotal(m_grandDr)) + u' ' +
                     multiTextR(13, multiTextTotal(m_grandCr)));
                // The counted lines already hold both margins; the two total lines are not among
                // them. The filler takes both into account, so the next account starts at the top
                // of a sheet.
                m_p.blank(m_o.linesPerPage - m_l.pageLines - 2);
            }
            m_p.blank(m_o.bottomLines);
        }
        return m_p.bytes();
    }

private:
    // The build numbered the pages and counted their lines; the page model only writes them.
    void line(const QString& text) { m_p.line(text); }
    static QString rule() { return QString(80, u'-'); }

    // The print switches here are separate from those in rowLines(), so a change to a column's
    // width or pitch has to be made in both to keep titles above their amounts.
    QString columnTitles() const
    {
        return kCondensedOn + QStringLiteral(" ") + multiTextL(8, QStringLiteral("Date")) +
               multiTextL(6, QStringLiteral("DocNo ")) + multiTextL(8, QStringLiteral("DocType ")) +
               kCondensedOff + multiTextL(25, QStringLiteral("Particulars")) +
               multiTextR(7, QStringLiteral("InnerCol")) + multiTextR(13, QStringLiteral("Dr Amt ")) +
               multiTextR(12, QStringLiteral("Cr Amt")) + multiTextR(8, QStringLiteral("Bal Amt"));
    }

    void topMargin() { m_p.blank(m_o.topLines); }

    // Writes eight lines besides the top margin and the company's address. Adding or dropping one
    // shifts the page against the build's line count.
    void firstHeading(int last)
    {
        const Globals& c = g();
        topMargin();
        line(QString(kCondensedOff));
        // A double-width letter takes two columns, hence the size times two: a name of 20 letters
        // gets (110 - 40) / 2 = 35 blanks.
        line(LibFun01::Blanks((110 - 2 * int(c.strCompName.size())) / 2) + kDoubleWidth + c.strCompName);
        m_p.lines(LedgerText::companyAddress(80));
        line(QString());
        line(QStringLiteral("  Ledger of ") + m_l.name);
        line(QStringLiteral("  From:") + m_o.from.toString(QStringLiteral("dd-MM-yyyy")) +
             QStringLiteral("  To:") + m_o.to.toString(QStringLiteral("dd-MM-yyyy")) +
             QStringLiteral("   Page 1 Of ") + QString::number(last));
        line(rule());
        line(columnTitles());
        line(rule());
    }

    // Also eight lines besides the top margin, but without the address; the name is centred on 80
    // columns, so 20 letters get 20 blanks.
    void laterHeading(int page, int last)
    {
        topMargin();
        line(QString());
        line(LibFun01::Blanks((80 - 2 * int(g().strCompName.size())) / 2) + kDoubleWidth + g().strCompName);
        line(QString());
        line(QStringLiteral("  Ledger of ") + m_l.name);
        line(QStringLiteral("  From:") + m_o.from.toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral("  To:") + m_o.to.toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral("   Page ") + QString::number(page) + QStringLiteral(" Of ") +
             QString::number(last));
        line(rule());
        line(columnTitles());
        line(rule());
    }

    // Date, number and type, the inner amount and the balance are condensed, the particulars and
    // the two amounts normal. A row without a valid date keeps its eight blank columns, so the
    // rest stays in line. The notes follow as lines of their own.
    void rowLines(const LedgerBuild::Row& r)
    {
        line(kCondensedOn + QStringLiteral(" ") +
             multiTextL(8, r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd-MM-yy")) : QString()) +
             multiTextL(9, u' ' + m_l.rows.docNo(r)) + multiTextL(5, m_l.rows.docType(r)) + kCondensedOff +
             multiTextL(25, m_l.rows.particulars(r)) + kCondensedOn +
             multiTextR(13, LedgerText::innerText(r.innerCol) + u' ') + kCondensedOff +
             multiTextR(12, LedgerText::amountText(r.drAmt)) + u' ' +
             multiTextR(12, LedgerText::amountText(r.crAmt)) + kCondensedOn +
             multiTextR(15, u' ' + LedgerText::balanceText(r.balAmt)));
        m_p.lines(LedgerText::noteLines(m_l.rows, r));
    }

    const MultiLedger::Ledger& m_l;
    const Options& m_o;
    TextPage::Pages m_p;
    qint64 m_periodDr = 0, m_periodCr = 0, m_grandDr = 0, m_grandCr = 0;
};

} // namespace

QByteArray write(const MultiLedger::Ledger& ledger, const Options& options)
{
    return MultiTextWriter(ledger, options).run();
}

} // namespace MultiLedgerText
