#include "TrialText.h"

#include "Globals.h"
#include "LedgerText.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "PrintFile.h"
#include "PrintSpool.h"
#include "ReportError.h"
#include "mdlRptFunPrint.h"
#include "mdlTextPrint.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace TrialText {

namespace {

using mdlTextPrint::AlignText;

constexpr QChar kTrialDoubleWidth = QChar(14);
constexpr QChar kTrialCondensedOn = QChar(15);
constexpr QChar kTrialCondensedOff = QChar(18);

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

class TrialTextWriter
{
public:
    explicit TrialTextWriter(const Options& o) : m_o(o), m_printing(!(o.selectedPages && o.fromPage > 1)) {}

    QByteArray run(const QList<TrialBuild::Row>& rows)
    {
        if (rows.isEmpty())
            return {};
        firstHeading();
        bool first = true;
        qint64 currentGroup = 0;
        for (const TrialBuild::Row& r : rows) {
            if (first || r.actGrpId != currentGroup) {
                if (!first)
                    netBlock();
                first = false;
                currentGroup = r.actGrpId;
                m_groupNet = 0;
                counted(u' ' + AlignText(77, r.grpName, 0));
            }
            const qint64 amt = trialPaise(r.amt);
            const qint64 debit = amt >= 0 ? amt : 0;
            const qint64 credit = amt < 0 ? -amt : 0;
            m_debit += debit;
            m_credit += credit;
            m_groupNet += amt;
            counted(QString(3, u' ') + AlignText(45, r.actName.left(45), 0) +
                    AlignText(15, trialAmount(trialRupees(debit)), 1) +
                    AlignText(15, trialAmount(trialRupees(credit)), 1));
        }
        netBlock();
        counted(kTrialCondensedOff + QString(80, u'-'));
        counted(QString(3, u' ') + AlignText(45, QStringLiteral("Total : "), 1) +
                AlignText(15, LibFun01::FormatNumber(trialRupees(m_debit), 2), 1) +
                AlignText(15, LibFun01::FormatNumber(trialRupees(m_credit), 2), 1));
        line(kTrialCondensedOff + QString(80, u'-'));
        const int n = ++m_count;
        // The last page is filled with empty lines to its length (one fewer on a schedule).
        const int last = m_o.scheduleOf.isEmpty() ? m_o.pageLength : m_o.pageLength - 1;
        for (int i = n; i <= last; ++i)
            line(QString());
        pageFoot();
        return m_out.toLatin1();
    }

private:
    void line(const QString& text)
    {
        if (m_printing)
            m_out += text + QStringLiteral("\r\n");
    }

    void counted(const QString& text)
    {
        line(text);
        if (++m_count >= m_o.pageLength) {
            pageFoot();
            laterHeading();
        }
    }

    void netBlock()
    {
        const qint64 netDebit = m_groupNet >= 0 ? m_groupNet : 0;
        const qint64 netCredit = m_groupNet < 0 ? -m_groupNet : 0;
        counted(QString(48, u' ') + QString(30, u'-'));
        counted(AlignText(63, trialAmount(trialRupees(netDebit)), 1) +
                AlignText(15, trialAmount(trialRupees(netCredit)), 1));
        counted(QString(48, u' ') + QString(30, u'-'));
    }

    QString nameLine() const
    {
        return QString(qMax(0, 40 - int(g().strCompName.size())), u' ') + kTrialDoubleWidth + g().strCompName;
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
        line(QString());
        line(nameLine());
        for (const QString& l : LedgerText::companyAddress(80))
            line(l);
        line(QString());
        if (m_o.scheduleOf.isEmpty())
            line(QString(kTrialDoubleWidth) + kTrialCondensedOn +
                 QStringLiteral("  Trial Balance As on Date :") + dateText());
        else
            line(QString(kTrialDoubleWidth) + kTrialCondensedOn + QStringLiteral("  Schedule of ") +
                 m_o.scheduleOf + QStringLiteral(" As on Date :") + dateText());
        line(kTrialCondensedOff + QString(80, u'-'));
        line(columnTitles());
        line(QString(80, u'-'));
        m_count = 9;
    }

    void pageFoot()
    {
        for (const QString& l : LedgerText::pageFoot(m_page))
            line(l);
    }

    void laterHeading()
    {
        m_count = 0;
        ++m_page;
        // A selected print starts at the heading of its first page.
        if (m_page == m_o.fromPage)
            m_printing = true;
        line(QString());
        line(nameLine());
        line(QString());
        if (m_o.scheduleOf.isEmpty())
            line(QStringLiteral("  Trial Balance As On Date :") + dateText());
        else
            line(QStringLiteral("  Schedule of ") + m_o.scheduleOf + QStringLiteral(" As On Date :") +
                 dateText());
        line(kTrialCondensedOff + QString(80, u'-'));
        line(columnTitles());
        line(QString(80, u'-'));
        m_count = 7;
    }

    const Options& m_o;
    bool m_printing;
    QString m_out;
    int m_page = 1;
    int m_count = 0;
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
    // The old file goes whatever happens next, so no earlier print is ever sent again.
    QFile::remove(path);
    try {
        Printing::writePrintFile(path, text, QFileInfo(path).completeBaseName());
    } catch (const Printing::ReportError& e) {
        Msg::show(e.description(), Msg::Icon::Warning, QStringLiteral("Informative message"));
        return false;
    }
    if (text.isEmpty()) {
        Msg::show(QStringLiteral("There is nothing to print on the chosen pages."), Msg::Icon::Information,
                  QStringLiteral("Message"));
        return false;
    }
    if (toPrinter)
        return Printing::CopyFileToPrinter(path, mdlRptFun::GetPrinterName(g().intCompId));
    return true;
}

} // namespace TrialText
