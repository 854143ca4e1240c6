/*
 * Lays out the rows of a run as printer text in one pass. A change of group id closes the running
 * block with its net and opens the next, while debit and credit gather in whole paise for the
 * closing lines. The page object calls back into the writer for page feet and later headings, so a
 * row can start a new page without the row loop knowing. Delivery to a file or printer is a
 * separate step on the finished bytes.
 */
#include "TrialText.h"

#include "Globals.h"
#include "LedgerText.h"
#include "LibFun01Format.h"
#include "TextPage.h"
#include "mdlTextPrint.h"

#include <cmath>

namespace TrialText {

namespace {

using mdlTextPrint::AlignText;

using TextPage::kCondensed;
using TextPage::kDoubleWidth;
using TextPage::kNormal;

// An amount in a column: two decimals, a single blank for 0.
QString trialAmount(double v)
{
    return v == 0 ? QStringLiteral(" ") : LibFun01::FormatNumber(v, 2);
}

// Sums in paise, so that long runs add up without drift.
qint64 trialPaise(double v)
{
    return std::llround(v * 100);
}

double trialRupees(qint64 paise)
{
    return double(paise) / 100;
}

// One object serves one run: the totals start at 0 and are not reset, and the options are held by
// reference, so they must outlive the writer.
class TrialTextWriter
{
public:
    // fromPage counts only with selectedPages set; otherwise writing starts at page 1.
    explicit TrialTextWriter(const Options& o) : m_o(o), m_p(o.pageLength, o.selectedPages ? o.fromPage : 1)
    {
        m_p.foot = [](TextPage::Pages& p) { p.lines(LedgerText::pageFoot(p.page())); };
        // The callback keeps this pointer, so a copied or moved writer would still call the old
        // object.
        m_p.heading = [this](TextPage::Pages& p) { laterHeading(p); };
    }

    QByteArray run(const QList<TrialBuild::Row>& rows)
    {
        if (rows.isEmpty())
            return {};
        firstHeading();
        bool first = true;
        qint64 currentGroup = 0;
        for (const TrialBuild::Row& r : rows) {
            // Group id 0 is also the start value of currentGroup, so without first a run that
            // begins with group 0 would get no group line. Rows of a group must stand together, or
            // the group is printed as several blocks.
            if (first || r.actGrpId != currentGroup) {
                if (!first)
                    netBlock();
                first = false;
                currentGroup = r.actGrpId;
                m_groupNet = 0;
                m_p.counted(u' ' + AlignText(77, r.grpName, 0));
            }
            // The sign picks the column: -1250.50 becomes -125050 paise, so debit is 0, credit is
            // 125050 and the group net falls by 125050.
            const qint64 amt = trialPaise(r.amt);
            const qint64 debit = amt >= 0 ? amt : 0;
            const qint64 credit = amt < 0 ? -amt : 0;
            m_debit += debit;
            m_credit += credit;
            m_groupNet += amt;
            // The widths 3 + 45 + 15 + 15 fill 78 columns; a longer account name is cut so that
            // the amounts stay in line.
            m_p.counted(QString(3, u' ') + AlignText(45, r.actName.left(45), 0) +
                        AlignText(15, trialAmount(trialRupees(debit)), 1) +
                        AlignText(15, trialAmount(trialRupees(credit)), 1));
        }
        netBlock();
        m_p.counted(kNormal + QString(80, u'-'));
        m_p.counted(QString(3, u' ') + AlignText(45, QStringLiteral("Total : "), 1) +
                    AlignText(15, LibFun01::FormatNumber(trialRupees(m_debit), 2), 1) +
                    AlignText(15, LibFun01::FormatNumber(trialRupees(m_credit), 2), 1));
        m_p.line(kNormal + QString(80, u'-'));
        // The rule is counted too, and the last page is filled with empty lines through its
        // length (one fewer on a schedule).
        m_p.setCount(m_p.count() + 1);
        const int last = m_o.scheduleOf.isEmpty() ? m_o.pageLength : m_o.pageLength - 1;
        // With a page length of 65 and a count of 40, this asks for 26 blank lines on a trial
        // balance and 25 on a schedule.
        m_p.blank(last - m_p.count() + 1);
        m_p.lines(LedgerText::pageFoot(m_p.page()));
        return m_p.bytes();
    }

private:
    void netBlock()
    {
        const qint64 netDebit = m_groupNet >= 0 ? m_groupNet : 0;
        const qint64 netCredit = m_groupNet < 0 ? -m_groupNet : 0;
        m_p.counted(QString(48, u' ') + QString(30, u'-'));
        // Width 63 is 3 + 45 + 15, which ends the net debit at the right edge of the debit column.
        // A group that nets to 0 shows blanks in both columns.
        m_p.counted(AlignText(63, trialAmount(trialRupees(netDebit)), 1) +
                    AlignText(15, trialAmount(trialRupees(netCredit)), 1));
        m_p.counted(QString(48, u' ') + QString(30, u'-'));
    }

    QString nameLine() const
    {
        // A double-width letter takes two of the 80 columns, so 40 less the name's length centres
        // it: 12 letters take 24 columns and get 28 blanks in front. Names over 40 letters get
        // none.
        return QString(qMax(0, 40 - int(g().strCompName.size())), u' ') + kDoubleWidth + g().strCompName;
    }

    QString dateText() const { return m_o.asOn.toString(QStringLiteral("dd/MM/yyyy")); }

    QString columnTitles() const
    {
        return QString(3, u' ') + AlignText(45, QStringLiteral("Particulars"), 0) +
               AlignText(15, QStringLiteral("Debit Balance"), 1) +
               AlignText(15, QStringLiteral("Credit Balance"), 1);
    }

    void firstHeading()
    {
        m_p.line(QString());
        m_p.line(nameLine());
        m_p.lines(LedgerText::companyAddress(80));
        m_p.line(QString());
        if (m_o.scheduleOf.isEmpty())
            m_p.line(QString(kDoubleWidth) + kCondensed + QStringLiteral("  Trial Balance As on Date :") +
                     dateText());
        else
            m_p.line(QString(kDoubleWidth) + kCondensed + QStringLiteral("  Schedule of ") + m_o.scheduleOf +
                     QStringLiteral(" As on Date :") + dateText());
        m_p.line(kNormal + QString(80, u'-'));
        m_p.line(columnTitles());
        m_p.line(QString(80, u'-'));
        // The count is set outright, not added up, so a change to the lines of this heading needs
        // a change to this number too.
        m_p.setCount(9);
    }

    void laterHeading(TextPage::Pages& p)
    {
        p.line(QString());
        p.line(nameLine());
        p.line(QString());
        if (m_o.scheduleOf.isEmpty())
            p.line(QStringLiteral("  Trial Balance As On Date :") + dateText());
        else
            p.line(QStringLiteral("  Schedule of ") + m_o.scheduleOf + QStringLiteral(" As On Date :") +
                   dateText());
        p.line(kNormal + QString(80, u'-'));
        p.line(columnTitles());
        p.line(QString(80, u'-'));
        p.setCount(7);
    }

    const Options& m_o;
    TextPage::Pages m_p;
    qint64 m_debit = 0;
    qint64 m_credit = 0;
    qint64 m_groupNet = 0;
};

} // namespace

QByteArray write(const QList<TrialBuild::Row>& rows, const Options& options)
{
    return TrialTextWriter(options).run(rows);
}

bool deliver(const QByteArray& text, const QString& path, bool toPrinter)
{
    return TextPage::deliver(text, path, toPrinter, TextPage::EmptyPrint::Written);
}

} // namespace TrialText
