/*
 * Lays a statement out as printer text. write makes one StatementTextWriter per print, whose run
 * writes the first heading, the rows, the results and the last foot. The page object calls back
 * for the other feet and the later headings, so the line counts set here must be right for pages
 * to break in the proper place. Totals are summed in whole paise, and rows must come in section
 * order for the gross result to fall between the sections.
 */
#include "StatementText.h"

#include "Globals.h"
#include "LedgerText.h"
#include "LibFun01Format.h"
#include "LibFun03.h"
#include "TextPage.h"
#include "mdlTextPrint.h"

#include <cmath>

namespace StatementText {

namespace {

using mdlTextPrint::AlignText;

constexpr QChar kStatementDoubleWidth = TextPage::kDoubleWidth;
constexpr QChar kStatementCondensed = TextPage::kCondensed;
constexpr QChar kStatementNormal = TextPage::kNormal;

QString statementFigure(double v)
{
    return LibFun01::FormatNumber(v, 2);
}

// A side's amount text in its column; blank when the side has no text.
QString statementAmount(const StatementBuild::Side& s, bool drCrSide)
{
    // Fifteen blanks keep the column width, so the right half of the line stays in place. A zero
    // amount is printed, not blanked.
    if (s.text.trimmed().isEmpty() || !s.amount)
        return QString(15, u' ');
    const double v = *s.amount;
    // One side shows its normal balance as FormatDrCr does (debit "Dr"); the other turns it round.
    const QString text = drCrSide ? LibFun03::FormatDrCr(v)
                                  : (v > 0 ? statementFigure(v) + QStringLiteral(" Cr")
                                           : statementFigure(std::fabs(v)) + QStringLiteral(" Dr"));
    return AlignText(15, text, 1);
}

QString statementSideText(const StatementBuild::Side& s)
{
    return AlignText(50, s.actId > 0 ? QStringLiteral("   ") + s.text : s.text, 0);
}

class StatementTextWriter
{
public:
    // The options are held by reference and the heading callback captures this, so the options
    // must outlive the writer and the writer must not be copied or moved.
    explicit StatementTextWriter(const Options& o)
        : m_o(o), m_p(o.pageLength, o.selectedPages ? o.fromPage : 1)
    {
        m_p.foot = [](TextPage::Pages& p) { p.lines(LedgerText::pageFoot(p.page())); };
        m_p.heading = [this](TextPage::Pages& p) { laterHeading(p); };
    }

    QByteArray run(const QList<StatementBuild::Row>& rows)
    {
        if (rows.isEmpty())
            return {};
        firstHeading();
        const bool pnl = m_o.kind == Kind::ProfitAndLoss;
        qint64 left = 0, right = 0;
        int previous = 0;
        for (const StatementBuild::Row& r : rows) {
            if (pnl && previous != 0 && previous != r.sec) {
                // With 1,000.00 left and 700.00 right, d is -30000 paise: Gross Loss 300.00 goes
                // right, both totals read 1,000.00, and the next section's left side opens at
                // 300.00.
                const qint64 d = right - left;
                if (d >= 0) {
                    leftResult(QStringLiteral("Gross Profit"), d);
                    rule();
                    totals(right, right);
                    rule();
                    counted(QStringLiteral("  "));
                    rightResult(QStringLiteral("Gross Profit"), d);
                    left = 0;
                    right = d;
                } else {
                    rightResult(QStringLiteral("Gross Loss"), -d);
                    rule();
                    totals(left, left);
                    rule();
                    counted(QStringLiteral("  "));
                    leftResult(QStringLiteral("Gross Loss"), -d);
                    left = -d;
                    right = 0;
                }
            }
            if (r.left.counted())
                left += std::llround(r.left.value() * 100);
            if (r.right.counted())
                right += std::llround(r.right.value() * 100);
            previous = r.sec;
            // The condensed code is repeated with each row because a page heading can come in
            // between and ends in normal print. The printed part is 2 + 50 + 15 + 2 + 50 + 15 =
            // 134 characters, and rule, totals and the result helpers keep to the same columns.
            counted(kStatementCondensed + QStringLiteral("  ") + statementSideText(r.left) +
                    statementAmount(r.left, pnl) + QStringLiteral("  ") + statementSideText(r.right) +
                    statementAmount(r.right, !pnl));
        }
        if (pnl) {
            const qint64 d = right - left;
            if (d >= 0) {
                leftResult(QStringLiteral("Net Profit"), d);
                rule();
                totals(right, right);
            } else {
                rightResult(QStringLiteral("Net Loss"), -d);
                rule();
                totals(left, left);
            }
        } else {
            rule();
            totals(left, right);
        }
        rule();
        // The last page is filled to its length, then its foot.
        m_p.blank(m_o.pageLength - m_p.count());
        m_p.lines(LedgerText::pageFoot(m_p.page()));
        return m_p.bytes();
    }

private:
    static QString money(qint64 paise)
    {
        // The three trailing blanks take the place of a row's " Dr" or " Cr", so the digits line
        // up.
        return AlignText(15, statementFigure(double(paise) / 100) + "   ", 1);
    }

    void leftResult(const QString& label, qint64 paise)
    {
        counted(kStatementCondensed + QStringLiteral("  ") + AlignText(50, label, 0) + money(paise));
    }
    void rightResult(const QString& label, qint64 paise)
    {
        counted(kStatementCondensed + QStringLiteral("  ") + QString(65, u' ') + QStringLiteral("  ") +
                AlignText(50, label, 0) + money(paise));
    }
    void rule()
    {
        counted(kStatementCondensed + QStringLiteral("  ") + QString(50, u' ') + QString(15, u'-') +
                QString(52, u' ') + QString(15, u'-'));
    }
    void totals(qint64 a, qint64 b)
    {
        counted(kStatementCondensed + QStringLiteral("  ") + QString(50, u' ') + money(a) +
                QString(52, u' ') + money(b));
    }

    void counted(const QString& text) { m_p.counted(text); }

    QString nameLine() const
    {
        // The indent comes before the double-width code because nameIndent counts it in normal
        // columns.
        return kStatementNormal + QString(nameIndent(g().strCompName), u' ') + kStatementDoubleWidth +
               kStatementCondensed + g().strCompName + kStatementNormal;
    }

    QString titleLine() const
    {
        const QString format = QStringLiteral("dd/MM/yyyy");
        if (m_o.kind == Kind::ProfitAndLoss)
            return QString(kStatementDoubleWidth) + kStatementCondensed +
                   QStringLiteral("  Profit & Loss Amount   From ") + m_o.from.toString(format) +
                   QStringLiteral("  To ") + m_o.to.toString(format);
        return QString(kStatementDoubleWidth) + kStatementCondensed +
               QStringLiteral("  Balance Sheet As on Date :") + m_o.to.toString(format);
    }

    QString columnLine() const
    {
        const bool pnl = m_o.kind == Kind::ProfitAndLoss;
        return AlignText(27, pnl ? QStringLiteral("Particulars") : QStringLiteral("Liabilities"), 0) +
               QStringLiteral("  ") + AlignText(10, QStringLiteral("Amount"), 1) + QStringLiteral("  ") +
               AlignText(27, pnl ? QStringLiteral("Particulars") : QStringLiteral("Assets     "), 0) +
               AlignText(10, QStringLiteral("Amount"), 1);
    }

    void firstHeading()
    {
        m_p.line(QString());
        m_p.line(nameLine());
        m_p.lines(LedgerText::companyAddress(80));
        m_p.line(QString());
        m_p.line(titleLine());
        // The normal code ends the wide condensed print that titleLine leaves on, for this line
        // and the column line.
        m_p.line(kStatementNormal + QString(80, u'-'));
        m_p.line(columnLine());
        m_p.line(QString(80, u'-'));
        // Seven lines are written here besides the address, so 9 allows two for the address. A
        // line added to this heading must change the number too.
        m_p.setCount(9);
    }

    void laterHeading(TextPage::Pages& p)
    {
        p.line(QString(kStatementNormal));
        p.line(nameLine());
        p.line(QString());
        p.line(titleLine());
        p.line(kStatementNormal + QString(80, u'-'));
        p.line(columnLine());
        p.line(QString(80, u'-'));
        p.setCount(7);
    }

    const Options& m_o;
    TextPage::Pages m_p;
};

} // namespace

int nameIndent(const QString& companyName)
{
    // A character counts as 1.2 columns: 20 characters take 24, so the indent is (78 - 24) / 2 =
    // 27. A name of 70 takes 84 and gets no indent instead of a negative one.
    const int width = qRound(companyName.size() * 6.0 / 5.0);
    return qMax(0, (78 - width) / 2);
}

QByteArray write(const QList<StatementBuild::Row>& rows, const Options& options)
{
    return StatementTextWriter(options).run(rows);
}

} // namespace StatementText
