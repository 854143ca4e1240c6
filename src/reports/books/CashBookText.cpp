/*
 * Lays out one account's cash or bank ledger as text with printer control codes. Each write() call
 * makes a CashTextWriter and runs it once: heading, one pass over the book's lines, then the
 * footer. Both books share that pass; the cash book's lines come from CashBook::lines, the bank
 * book's from bankLines(). As rows are printed their amounts are added to the running totals,
 * which the footer reads, so the footer has to come after the last row.
 */
#include "CashBookText.h"

#include "Globals.h"
#include "LedgerText.h"
#include "LibFun01Format.h"
#include "mdlTextPrint.h"

#include <cmath>

namespace CashBookText {

namespace {

using LedgerText::kCondensedOff;
using LedgerText::kCondensedOn;
using LedgerText::kDoubleWidth;
using mdlTextPrint::AlignText;

QString cashTextL(int width, const QString& text)
{
    return AlignText(width, text, 0);
}

QString cashTextR(int width, const QString& text)
{
    return AlignText(width, text, 1);
}

// Running totals in ten-thousandths of a rupee, so that long books add up without drift.
struct CashTextTotals
{
    // The "Without" sums leave the opening row out, the "With" sums take it in. All four are in
    // ten-thousandths and go through text() before they are printed.
    qint64 drWithout = 0, crWithout = 0, drWith = 0, crWith = 0;
    // Each amount is rounded by itself before it is added: 12.34 becomes 123400, and the sums
    // after that are exact integer additions. Halves round away from zero.
    static qint64 units(double v) { return qint64(std::llround(v * 10000)); }
    static QString text(qint64 v) { return LedgerText::totalText(double(v) / 10000); }
};

class CashTextWriter
{
public:
    CashTextWriter(const LedgerBuild::Rows& rows, const Options& o) : m_rows(rows), m_o(o) {}

    // Good for one call per writer: the page buffer and the totals are never reset, so a second
    // run would append to the first and double the sums.
    QByteArray run()
    {
        // One page: a first page to print past it prints nothing.
        if (m_o.fromPage > 1)
            return {};
        heading();
        const bool cash = m_o.book == CashBook::Book::Cash;
        // A line of kind RowLine holds an index into m_rows, not a row, so these lines only make
        // sense beside the rows they were made from.
        const QList<CashBook::Line> lines = cash ? CashBook::lines(m_rows, m_o.period) : bankLines();
        for (const CashBook::Line& l : lines) {
            if (l.kind == CashBook::Line::RowLine)
                rowLines(m_rows[l.row]);
            else if (l.kind == CashBook::Line::Blank)
                line(QString());
            else
                balanceLine(l);
        }
        cash ? cashFooter() : bankFooter();
        return m_p.bytes();
    }

private:
    // Wraps each row in a line, in the order given, so that run() can treat both books alike. The
    // bank book gets no blank or balance lines this way; its rows carry their balance in a column
    // of their own.
    QList<CashBook::Line> bankLines() const
    {
        QList<CashBook::Line> out;
        for (int i = 0; i < m_rows.size(); ++i)
            out.append({CashBook::Line::RowLine, i, 0});
        return out;
    }

    // One page, as long as its rows: nothing is counted.
    void line(const QString& text) { m_p.line(text); }

    static QString rule() { return QString(80, u'-'); }

    // The period only matters for the cash book; a bank ledger has the same title whatever period
    // is set.
    QString title() const
    {
        if (m_o.book == CashBook::Book::Bank)
            return QStringLiteral("  Bank Ledger of ");
        return m_o.period == CashBook::Period::Daily ? QStringLiteral("  Daily Cash Ledger of ")
                                                     : QStringLiteral("  Monthly Cash Ledger of ");
    }

    void heading()
    {
        const Globals& c = g();
        line(QString());
        // Centres the name on 80 columns. At double width n letters take 2n columns, so 40 - n
        // blanks go before it: 10 letters get 30 blanks, fill 20 columns and leave 30. The blanks
        // stand before the double width code because they are counted at normal width.
        line(LibFun01::Blanks(40 - int(c.strCompName.size())) + kDoubleWidth + c.strCompName);
        m_p.lines(LedgerText::companyAddress(80));
        line(QString());
        line(title() + m_o.accountName);
        line(QStringLiteral("  From:") + m_o.from.toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral("  To:") + m_o.to.toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral("   Page 1 Of 1"));
        line(rule());
        // The condensed part is 23 characters here (1 + 8 + 6 + 8), in rowLines() (1 + 8 + 9 + 5)
        // and in the blanks of balanceLine(). Change one and the other two must follow, or the
        // particulars no longer line up.
        QString head = kCondensedOn + QStringLiteral(" ") + cashTextL(8, QStringLiteral("Date")) +
                       cashTextL(6, QStringLiteral("DocNo ")) + cashTextL(8, QStringLiteral("DocType ")) +
                       kCondensedOff + cashTextL(25, QStringLiteral("Particulars"));
        if (m_o.book == CashBook::Book::Cash)
            head += cashTextR(15, QStringLiteral("InnerCol ")) + cashTextR(13, QStringLiteral("Dr Amt ")) +
                    cashTextR(12, QStringLiteral("Cr Amt"));
        else
            head += cashTextR(7, QStringLiteral("InnerCol")) + cashTextR(13, QStringLiteral("Dr Amt ")) +
                    cashTextR(12, QStringLiteral("Cr Amt")) + cashTextR(8, QStringLiteral("Bal Amt"));
        line(head);
        line(rule());
    }

    // The closing line's sides carry " Dr" / " Cr" after the amount, the opening line's "Dr" / "Cr".
    void balanceLine(const CashBook::Line& l)
    {
        const bool closing = l.kind == CashBook::Line::Closing;
        const QString sep = closing ? QStringLiteral(" ") : QString();
        // A side of zero prints as an empty field, so a balance shows in its own column alone.
        const QString debit = l.debitSide() == 0
                                  ? QString()
                                  : LibFun01::FormatNumber(l.debitSide(), 2) + sep + QStringLiteral("Dr");
        const QString credit = l.creditSide() == 0
                                   ? QString()
                                   : LibFun01::FormatNumber(l.creditSide(), 2) + sep + QStringLiteral("Cr");
        // The amount part is 11 + 14 + 1 + 14 = 40 characters, as wide as a cash row's 15 + 12 + 1
        // + 12, so the credit column ends at the same place in both.
        line(kCondensedOn + QString(23, u' ') + kCondensedOff +
             cashTextL(25, closing ? QStringLiteral("Closing Balance C/F")
                                   : QStringLiteral("Opening Balance B/F")) +
             QString(11, u' ') + cashTextR(14, debit) + u' ' + cashTextR(14, credit));
    }

    void rowLines(const LedgerBuild::Row& r)
    {
        QString text =
            kCondensedOn + QStringLiteral(" ") +
            cashTextL(8, r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd/MM/yy")) : QString()) +
            cashTextL(9, u' ' + m_rows.docNo(r)) + cashTextL(5, m_rows.docType(r)) + kCondensedOff +
            cashTextL(25, m_rows.particulars(r));
        // The bank book has a balance column more than the cash book. To make room, the inner
        // amount and the balance are printed condensed, and only debit and credit at normal width.
        if (m_o.book == CashBook::Book::Cash)
            text += cashTextR(15, LedgerText::innerText(r.innerCol) + u' ') +
                    cashTextR(12, LedgerText::amountText(r.drAmt)) + u' ' +
                    cashTextR(12, LedgerText::amountText(r.crAmt));
        else
            text += kCondensedOn + cashTextR(13, LedgerText::innerText(r.innerCol) + u' ') + kCondensedOff +
                    cashTextR(12, LedgerText::amountText(r.drAmt)) + u' ' +
                    cashTextR(12, LedgerText::amountText(r.crAmt)) + kCondensedOn +
                    cashTextR(15, u' ' + LedgerText::balanceText(r.balAmt));
        line(text);
        m_p.lines(LedgerText::noteLines(m_rows, r));
        // With an opening row of 1000 Dr and one receipt of 250 Dr, drWithout comes to 250 and
        // drWith to 1250: the period total and the grand total of the footer.
        if (!r.isOpening()) {
            m_t.drWithout += CashTextTotals::units(r.drAmt);
            m_t.crWithout += CashTextTotals::units(r.crAmt);
        }
        m_t.drWith += CashTextTotals::units(r.drAmt);
        m_t.crWith += CashTextTotals::units(r.crAmt);
    }

    void totalsLines(int labelWidth, int lastWidth)
    {
        // The sums are handed over undivided, in ten-thousandths, unlike the two totals below. As
        // the book is one page, its page totals cover the same rows as those totals.
        m_p.lines(LedgerText::pageTotalLines({m_t.drWithout, m_t.crWithout, m_t.drWith, m_t.crWith},
                                             labelWidth, 13));
        line(rule());
        line(QString(kCondensedOn) + kDoubleWidth + cashTextR(lastWidth, QStringLiteral("Period Total:")) +
             cashTextR(13, CashTextTotals::text(m_t.drWithout)) + u' ' +
             cashTextR(13, CashTextTotals::text(m_t.crWithout)));
        line(QString(kCondensedOn) + kDoubleWidth + cashTextR(lastWidth, QStringLiteral("Grand Total:")) +
             cashTextR(13, CashTextTotals::text(m_t.drWith)) + u' ' +
             cashTextR(13, CashTextTotals::text(m_t.crWith)));
    }

    void cashFooter()
    {
        // The closing line after the last row is already among the lines.
        line(kCondensedOff + rule());
        totalsLines(55, 40);
    }

    void bankFooter()
    {
        // A bank row ends with condensed print still on; without the code here the rule of 80
        // dashes would come out condensed and too short.
        line(kCondensedOff + rule());
        totalsLines(45, 36);
    }

    // Both are references to the caller's objects, which must outlive the writer; write() uses it
    // up within one expression.
    const LedgerBuild::Rows& m_rows;
    const Options& m_o;
    TextPage::Pages m_p;
    CashTextTotals m_t;
};

} // namespace

QByteArray write(const LedgerBuild::Rows& rows, const Options& options)
{
    return CashTextWriter(rows, options).run();
}

QString printFileName(CashBook::Book book)
{
    return book == CashBook::Book::Cash ? QStringLiteral("CashLedger.txt") : QStringLiteral("BnkLedger.txt");
}

} // namespace CashBookText
