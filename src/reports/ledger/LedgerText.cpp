#include "LedgerText.h"

#include "AppPaths.h"
#include "Globals.h"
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
    qint64 a = 0, b = 0, c = 0, d = 0;
    static qint64 units(double v) { return qint64(std::llround(v * 10000)); }
    static QString text(qint64 v) { return totalText(double(v) / 10000); }
};

class LedgerTextWriter
{
public:
    explicit LedgerTextWriter(const Options& o) : m_o(o), m_printing(!(o.selectedPages && o.fromPage > 1)) {}

    QByteArray run(const QList<LedgerBuild::Row>& rows)
    {
        // Every row of this build is on stored page 1; the print is one stored page divided
        // into printed pages.
        const int lastStored = 1;
        firstHeading(1, lastStored);
        for (const LedgerBuild::Row& r : rows) {
            rowLines(r);
            if (!r.isOpening()) {
                m_t.a += LedgerTextTotals::units(r.drAmt);
                m_t.b += LedgerTextTotals::units(r.crAmt);
            }
            m_t.c += LedgerTextTotals::units(r.drAmt);
            m_t.d += LedgerTextTotals::units(r.crAmt);
        }
        line(kCondensedOff + QString(80, u'-'));
        line(ledgerTextR(45, QStringLiteral("Page Total without opening balance :")) +
             ledgerTextR(13, LedgerTextTotals::text(m_t.a)) + u' ' +
             ledgerTextR(13, LedgerTextTotals::text(m_t.b)));
        line(ledgerTextR(45, QStringLiteral("Page Total with opening balance :")) +
             ledgerTextR(13, LedgerTextTotals::text(m_t.c)) + u' ' +
             ledgerTextR(13, LedgerTextTotals::text(m_t.d)));
        line(QString(80, u'-'));
        line(QString(kCondensedOn) + kDoubleWidth + ledgerTextR(36, QStringLiteral("Period Total:")) +
             ledgerTextR(13, LedgerTextTotals::text(m_t.a)) + u' ' +
             ledgerTextR(13, LedgerTextTotals::text(m_t.b)));
        line(QString(kCondensedOn) + kDoubleWidth + ledgerTextR(36, QStringLiteral("Grand Total:")) +
             ledgerTextR(13, LedgerTextTotals::text(m_t.c)) + u' ' +
             ledgerTextR(13, LedgerTextTotals::text(m_t.d)));
        return m_out.toLatin1();
    }

private:
    void line(const QString& text)
    {
        if (m_printing)
            m_out += text + QStringLiteral("\r\n");
    }

    // A ledger line: counted, and the page breaks when the count reaches the page length.
    void counted(const QString& text)
    {
        line(text);
        if (++m_count >= m_o.pageLength)
            pageBreak();
    }

    QString nameLine() const
    {
        return QString(qMax(0, 40 - int(g().strCompName.size())), u' ') + kDoubleWidth + g().strCompName;
    }

    QString periodText() const
    {
        return QStringLiteral("  From:") + m_o.from.toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral("  To:") + m_o.to.toString(QStringLiteral("dd/MM/yyyy"));
    }

    void firstHeading(int stored, int lastStored)
    {
        m_page = 1;
        m_count = 10;
        line(QString());
        line(nameLine());
        for (const QString& l : companyAddress(80))
            line(l);
        line(QString());
        line(QStringLiteral("  Ledger of ") + m_o.accountName);
        line(periodText() + QStringLiteral("   Page ") + QString::number(stored) + QStringLiteral(" Of ") +
             QString::number(lastStored));
        line(QString(80, u'-'));
        line(kCondensedOn + QStringLiteral(" ") + ledgerTextL(8, QStringLiteral("Date")) +
             ledgerTextL(6, QStringLiteral("DocNo ")) + ledgerTextL(8, QStringLiteral("DocType ")) +
             kCondensedOff + ledgerTextL(25, QStringLiteral("Particulars")) +
             ledgerTextR(7, QStringLiteral("InnerCol")) + ledgerTextR(13, QStringLiteral("Dr Amt ")) +
             ledgerTextR(12, QStringLiteral("Cr Amt")) + ledgerTextR(8, QStringLiteral("Bal Amt")));
        line(QString(80, u'-'));
    }

    void laterHeading()
    {
        ++m_page;
        m_count = 8;
        // A selected print starts at the heading of its first printed page.
        if (m_o.selectedPages && m_page == m_o.fromPage)
            m_printing = true;
        line(QString());
        line(nameLine());
        line(QString());
        line(QStringLiteral("  Ledger of ") + m_o.accountName);
        line(periodText());
        line(QString(80, u'-'));
        line(kCondensedOn + QStringLiteral(" ") + ledgerTextL(8, QStringLiteral("Date")) + u' ' +
             ledgerTextL(12, QStringLiteral("DocNo ")) + u' ' + ledgerTextL(5, QStringLiteral("Type ")) +
             kCondensedOff + ledgerTextL(23, QStringLiteral("Particulars")) +
             ledgerTextR(7, QStringLiteral("InnerCol")) + ledgerTextR(13, QStringLiteral("Dr Amt ")) +
             ledgerTextR(12, QStringLiteral("Cr Amt")) + ledgerTextR(8, QStringLiteral("Bal Amt")));
        line(QString(80, u'-'));
    }

    void pageBreak()
    {
        line(kCondensedOff + QString(80, u'-'));
        line(ledgerTextR(47, QStringLiteral("Page Total without opening balance :")) +
             ledgerTextR(12, LedgerTextTotals::text(m_t.a)) + u' ' +
             ledgerTextR(12, LedgerTextTotals::text(m_t.b)));
        line(ledgerTextR(47, QStringLiteral("Page Total with opening balance :")) +
             ledgerTextR(12, LedgerTextTotals::text(m_t.c)) + u' ' +
             ledgerTextR(12, LedgerTextTotals::text(m_t.d)));
        for (const QString& l : pageFoot(m_page))
            line(l);
        laterHeading();
    }

    void rowLines(const LedgerBuild::Row& r)
    {
        counted(
            kCondensedOn + QStringLiteral(" ") +
            ledgerTextL(8, r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd/MM/yy")) : QString()) +
            ledgerTextL(9, u' ' + r.docNo) + ledgerTextL(5, r.docType) + kCondensedOff +
            ledgerTextL(25, r.particulars) + kCondensedOn + ledgerTextR(13, innerText(r.innerCol) + u' ') +
            kCondensedOff + ledgerTextR(12, amountText(r.drAmt)) + u' ' +
            ledgerTextR(12, amountText(r.crAmt)) + kCondensedOn +
            ledgerTextR(15, u' ' + balanceText(r.balAmt)));
        if (!r.narration.isEmpty()) {
            const QString text = mdlTextPrint::JoinLines(r.narration);
            for (qsizetype at = 0; at < text.size(); at += 42)
                counted(kCondensedOn + QString(23, u' ') + text.mid(at, 42));
        }
        if (!r.chNo.isEmpty())
            counted(kCondensedOn + QString(23, u' ') + r.chBank + QStringLiteral("  Ch.No ") + r.chNo);
    }

    const Options& m_o;
    bool m_printing;
    QString m_out;
    int m_page = 0;
    int m_count = 0;
    LedgerTextTotals m_t;
};

} // namespace

QStringList companyAddress(int width)
{
    const Globals& c = g();
    return {AlignText(width, c.strCompAdd1 + u' ' + c.strCompAdd2, 2),
            AlignText(width,
                      c.strCompCity + u'-' + c.strCompPin + QStringLiteral(", ") + c.strCompState +
                          QStringLiteral(", ") + c.strCompAddExt + QStringLiteral(". Phone: ") +
                          c.strCompPhone + QStringLiteral(", ") + c.strCompPhone2,
                      2)};
}

QStringList pageFoot(int page)
{
    return {kCondensedOff + QString(80, u'-'),
            QString(60, u' ') + AlignText(18, QStringLiteral("Page No : ") + QString::number(page), 1),
            QString()};
}

QString amountText(double value)
{
    return value == 0 ? QString() : LibFun01::FormatNumber(value, 2);
}

QString totalText(double value)
{
    return LibFun01::FormatNumber(value, 2);
}

QString balanceText(double balAmt)
{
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

QByteArray write(const QList<LedgerBuild::Row>& rows, const Options& options)
{
    return LedgerTextWriter(options).run(rows);
}

bool deliver(const QByteArray& text, Delivery delivery, const QString& fileName, const QString& printFile)
{
    if (text.isEmpty()) {
        Msg::show(QStringLiteral("There is nothing to print on the chosen pages."), Msg::Icon::Information,
                  QStringLiteral("Message"));
        return false;
    }
    QString path;
    if (delivery == Delivery::File) {
        path = AppPaths::join(AppPaths::programFolder(), fileName);
    } else {
        try {
            mdlRptFun::PreparePrintFolder(g().intCompId);
        } catch (const Printing::ReportError& e) {
            Msg::show(e.description(), Msg::Icon::Critical, QStringLiteral("Message"));
            return false;
        }
        const QString folder = g().strLocFldr.isEmpty() ? AppPaths::programFolder() : g().strLocFldr;
        path = AppPaths::join(folder, printFile);
    }
    QFile::remove(path);
    try {
        Printing::writePrintFile(path, text, QFileInfo(path).completeBaseName());
    } catch (const Printing::ReportError& e) {
        Msg::show(e.description(), Msg::Icon::Warning, QStringLiteral("Informative message"));
        return false;
    }
    if (delivery == Delivery::Printer)
        return Printing::CopyFileToPrinter(path, mdlRptFun::GetPrinterName(g().intCompId));
    return true;
}

} // namespace LedgerText
