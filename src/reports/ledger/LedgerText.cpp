/*
 * Lays the ledger out as fixed-width lines with printer codes for condensed and double width, and
 * delivers the finished bytes. The writer's run() prints the first heading, then each row with its
 * notes, then the closing totals, while the page object calls back for the foot and heading of the
 * pages between. The foot reads the same running totals as the closing lines, so page totals
 * accumulate from the first row. The remaining functions format single amounts and notes and can
 * be used without the writer.
 */
#include "LedgerText.h"

#include "AppPaths.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "mdlTextPrint.h"

#include <cmath>

namespace LedgerText {

namespace {

using mdlTextPrint::AlignText;

QString ledgerTextL(int width, const QString& text)
{
    return AlignText(width, text, 0);
}

QString ledgerTextR(int width, const QString& text)
{
    return AlignText(width, text, 1);
}

// Running totals in ten-thousandths of a rupee, so that long ledgers add up without drift.
struct LedgerTextTotals
{
    // a and b are debit and credit without the opening row, c and d the same with it. As whole
    // units 0.10 and 0.20 are 1000 and 2000, and their sum 3000 prints as exactly 0.30.
    qint64 a = 0, b = 0, c = 0, d = 0;
    static qint64 units(double v) { return qint64(std::llround(v * 10000)); }
    static QString text(qint64 v) { return totalText(double(v) / 10000); }
};

class LedgerTextWriter
{
public:
    // fromPage counts only when selectedPages is set; otherwise the print starts at page 1
    // whatever it holds.
    explicit LedgerTextWriter(const Options& o) : m_o(o), m_p(o.pageLength, o.selectedPages ? o.fromPage : 1)
    {
        // Both callbacks capture this, so the writer must stay where it was built: a copy's pages
        // would still call the first object.
        m_p.foot = [this](TextPage::Pages& p) {
            // A row line ends in condensed print, so normal width is switched on before the 80
            // dashes.
            p.line(kCondensedOff + QString(80, u'-'));
            p.lines(pageTotalLines({m_t.a, m_t.b, m_t.c, m_t.d}, 47, 12));
            p.lines(pageFoot(p.page()));
        };
        // Serves the pages after the first; run() writes the first heading itself, because that
        // one also carries the address and page count.
        m_p.heading = [this](TextPage::Pages& p) { laterHeading(p); };
    }

    QByteArray run(const LedgerBuild::Rows& rows)
    {
        // Every row of this build is on stored page 1; the print is one stored page divided
        // into printed pages.
        const int lastStored = 1;
        firstHeading(1, lastStored);
        for (const LedgerBuild::Row& r : rows) {
            rowLines(rows, r);
            // An opening row is left out of a and b but always enters c and d. With an opening
            // debit of 500 and a posting of 200, the period total shows 200.00 and the grand total
            // 700.00.
            if (!r.isOpening()) {
                m_t.a += LedgerTextTotals::units(r.drAmt);
                m_t.b += LedgerTextTotals::units(r.crAmt);
            }
            m_t.c += LedgerTextTotals::units(r.drAmt);
            m_t.d += LedgerTextTotals::units(r.crAmt);
        }
        m_p.line(kCondensedOff + QString(80, u'-'));
        // 45 + 13 + 1 + 13 ends at column 72, as the foot's 47 + 12 + 1 + 12 does, with one more
        // place for each amount.
        m_p.lines(pageTotalLines({m_t.a, m_t.b, m_t.c, m_t.d}, 45, 13));
        m_p.line(QString(80, u'-'));
        m_p.line(QString(kCondensedOn) + kDoubleWidth + ledgerTextR(36, QStringLiteral("Period Total:")) +
                 ledgerTextR(13, LedgerTextTotals::text(m_t.a)) + u' ' +
                 ledgerTextR(13, LedgerTextTotals::text(m_t.b)));
        m_p.line(QString(kCondensedOn) + kDoubleWidth + ledgerTextR(36, QStringLiteral("Grand Total:")) +
                 ledgerTextR(13, LedgerTextTotals::text(m_t.c)) + u' ' +
                 ledgerTextR(13, LedgerTextTotals::text(m_t.d)));
        return m_p.bytes();
    }

private:
    QString nameLine() const
    {
        // A double-width character fills two columns, so centring in 80 columns takes 40 minus the
        // name's length in spaces. A name of 10 characters gets 30 spaces and covers 20 columns,
        // leaving 30. From 40 characters on there is no indent.
        return QString(qMax(0, 40 - int(g().strCompName.size())), u' ') + kDoubleWidth + g().strCompName;
    }

    QString periodText() const
    {
        return QStringLiteral("  From:") + m_o.from.toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral("  To:") + m_o.to.toString(QStringLiteral("dd/MM/yyyy"));
    }

    void firstHeading(int stored, int lastStored)
    {
        // The count stands for the ten lines written below, the address being two of them. Adding
        // or removing a heading line means changing it, or the page length no longer fits the
        // paper.
        m_p.setCount(10);
        m_p.line(QString());
        m_p.line(nameLine());
        m_p.lines(companyAddress(80));
        m_p.line(QString());
        m_p.line(QStringLiteral("  Ledger of ") + m_o.accountName);
        m_p.line(periodText() + QStringLiteral("   Page ") + QString::number(stored) +
                 QStringLiteral(" Of ") + QString::number(lastStored));
        m_p.line(QString(80, u'-'));
        m_p.line(kCondensedOn + QStringLiteral(" ") + ledgerTextL(8, QStringLiteral("Date")) +
                 ledgerTextL(6, QStringLiteral("DocNo ")) + ledgerTextL(8, QStringLiteral("DocType ")) +
                 kCondensedOff + ledgerTextL(25, QStringLiteral("Particulars")) +
                 ledgerTextR(7, QStringLiteral("InnerCol")) + ledgerTextR(13, QStringLiteral("Dr Amt ")) +
                 ledgerTextR(12, QStringLiteral("Cr Amt")) + ledgerTextR(8, QStringLiteral("Bal Amt")));
        m_p.line(QString(80, u'-'));
    }

    void laterHeading(TextPage::Pages& p)
    {
        // Eight lines here, as the address is left out and a blank line stands in its place.
        p.setCount(8);
        p.line(QString());
        p.line(nameLine());
        p.line(QString());
        p.line(QStringLiteral("  Ledger of ") + m_o.accountName);
        p.line(periodText());
        p.line(QString(80, u'-'));
        p.line(kCondensedOn + QStringLiteral(" ") + ledgerTextL(8, QStringLiteral("Date")) + u' ' +
               ledgerTextL(12, QStringLiteral("DocNo ")) + u' ' + ledgerTextL(5, QStringLiteral("Type ")) +
               kCondensedOff + ledgerTextL(23, QStringLiteral("Particulars")) +
               ledgerTextR(7, QStringLiteral("InnerCol")) + ledgerTextR(13, QStringLiteral("Dr Amt ")) +
               ledgerTextR(12, QStringLiteral("Cr Amt")) + ledgerTextR(8, QStringLiteral("Bal Amt")));
        p.line(QString(80, u'-'));
    }

    // A ledger line: counted, so a full page breaks after it.
    void rowLines(const LedgerBuild::Rows& rows, const LedgerBuild::Row& r)
    {
        // The pieces add up to 101 characters, so 51 of them are set in condensed print to fit the
        // width of the page. The date fills its eight places completely, which is why the document
        // number brings its own leading space. A row without a date still gets eight blanks, so
        // the columns after it stay in line.
        m_p.counted(
            kCondensedOn + QStringLiteral(" ") +
            ledgerTextL(8, r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd/MM/yy")) : QString()) +
            ledgerTextL(9, u' ' + rows.docNo(r)) + ledgerTextL(5, rows.docType(r)) + kCondensedOff +
            ledgerTextL(25, rows.particulars(r)) + kCondensedOn +
            ledgerTextR(13, innerText(r.innerCol) + u' ') + kCondensedOff +
            ledgerTextR(12, amountText(r.drAmt)) + u' ' + ledgerTextR(12, amountText(r.crAmt)) +
            kCondensedOn + ledgerTextR(15, u' ' + balanceText(r.balAmt)));
        // Note lines are counted like rows, so a long narration uses up page length and can run on
        // to the next page.
        for (const QString& l : noteLines(rows, r))
            m_p.counted(l);
    }

    // Held by reference: the caller's options must outlive the writer.
    const Options& m_o;
    TextPage::Pages m_p;
    LedgerTextTotals m_t;
};

} // namespace

QStringList companyAddress(int width)
{
    const Globals& c = g();
    // Alignment 2 centres the text, where 0 sets it left and 1 right.
    return {AlignText(width, c.strCompAdd1 + u' ' + c.strCompAdd2, 2),
            AlignText(width,
                      c.strCompCity + u'-' + c.strCompPin + QStringLiteral(", ") + c.strCompState +
                          QStringLiteral(", ") + c.strCompAddExt + QStringLiteral(". Phone: ") +
                          c.strCompPhone + QStringLiteral(", ") + c.strCompPhone2,
                      2)};
}

QStringList pageFoot(int page)
{
    // 60 spaces and an 18-wide field end the page number at column 78.
    return {kCondensedOff + QString(80, u'-'),
            QString(60, u' ') + AlignText(18, QStringLiteral("Page No : ") + QString::number(page), 1),
            QString()};
}

QStringList pageTotalLines(const PageTotals& t, int labelWidth, int amountWidth)
{
    const auto amounts = [amountWidth](qint64 dr, qint64 cr) -> QString {
        return ledgerTextR(amountWidth, LedgerTextTotals::text(dr)) + u' ' +
               ledgerTextR(amountWidth, LedgerTextTotals::text(cr));
    };
    return {ledgerTextR(labelWidth, QStringLiteral("Page Total without opening balance :")) +
                amounts(t.drWithout, t.crWithout),
            ledgerTextR(labelWidth, QStringLiteral("Page Total with opening balance :")) +
                amounts(t.drWith, t.crWith)};
}

QString amountText(double value)
{
    // Only an exact zero becomes blank; a small value such as 0.004 is still formatted.
    return value == 0 ? QString() : LibFun01::FormatNumber(value, 2);
}

QString totalText(double value)
{
    return LibFun01::FormatNumber(value, 2);
}

QString balanceText(double balAmt)
{
    // Zero leaves here, so the sign test below decides between real balances only: -250.5 gives
    // "250.50Cr".
    if (balAmt == 0)
        return {};
    return LibFun01::FormatNumber(std::fabs(balAmt), 2) +
           (balAmt >= 0 ? QStringLiteral("Dr") : QStringLiteral("Cr"));
}

QString innerText(double innerCol)
{
    if (innerCol == 0)
        return {};
    return LibFun01::FormatNumber(std::fabs(innerCol), 2) +
           (innerCol < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"));
}

QByteArray write(const LedgerBuild::Rows& rows, const Options& options)
{
    // The writer lives for this one call, within the life of the options it refers to.
    return LedgerTextWriter(options).run(rows);
}

QString narrationText(const LedgerBuild::Rows& rows, const LedgerBuild::Row& row)
{
    // A narration may hold several lines; joining them first lets callers treat it as one text.
    return mdlTextPrint::JoinLines(rows.narration(row));
}

QString chequeText(const LedgerBuild::Rows& rows, const LedgerBuild::Row& row)
{
    return rows.chBank(row) + QStringLiteral("  Ch.No. ") + rows.chNo(row);
}

QStringList noteLines(const LedgerBuild::Rows& rows, const LedgerBuild::Row& row)
{
    QStringList out;
    if (!rows.narration(row).isEmpty()) {
        const QString text = narrationText(rows, row);
        // Cuts by character count, not at words: 100 characters give pieces of 42, 42 and 16.
        for (qsizetype at = 0; at < text.size(); at += 42)
            out << kCondensedOn + QString(23, u' ') + text.mid(at, 42);
    }
    // The cheque number alone decides; a bank without a number prints nothing. The wording here is
    // "Ch.No " while chequeText has "Ch.No. ", so swapping one for the other changes the print.
    if (!rows.chNo(row).isEmpty())
        out << kCondensedOn + QString(23, u' ') + rows.chBank(row) + QStringLiteral("  Ch.No ") +
                   rows.chNo(row);
    return out;
}

bool deliver(const QByteArray& text, Delivery delivery, const QString& fileName, const QString& printFile)
{
    // An empty print is told before the print folder is looked at.
    if (text.isEmpty())
        return TextPage::deliver(text, QString(), false);
    // Each delivery uses its own name: a file takes fileName in the program folder, the printer
    // takes printFile in the print folder.
    const QString path = delivery == Delivery::File ? AppPaths::join(AppPaths::programFolder(), fileName)
                                                    : TextPage::printFolderFile(printFile);
    // Without a path nothing is written or sent, and the caller gets false.
    if (path.isEmpty())
        return false;
    return TextPage::deliver(text, path, delivery == Delivery::Printer);
}

} // namespace LedgerText
