// Pages of long reports: running totals per group, carried-forward and brought-forward lines,
// group headers again on a continuation page, wrapped fields, "Page x of y", suppression.
#include "PdfText.h"
#include "ReportEngine.h"
#include "ReportRender.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "db/Query.h"

#include <QRegularExpression>
#include <QTest>

using namespace Printing;

namespace {

// 2,000 lines: 2 branches of 10 accounts of 2 months of 50 lines; 200-character narrations.
struct LedgerFixture
{
    QList<db::Params> rows;
    QHash<int, QString> narration;
    QHash<int, double> running; // the account's balance after each line
    QHash<QString, double> totals;
};

LedgerFixture ledgerFixture()
{
    LedgerFixture f;
    int id = 0;
    for (int b = 1; b <= 2; ++b)
        for (int a = 1; a <= 10; ++a) {
            const QString account = QStringLiteral("B%1-A%2").arg(b).arg(a, 2, 10, QChar(u'0'));
            double balance = 0;
            for (int m = 4; m <= 5; ++m)
                for (int i = 0; i < 50; ++i) {
                    ++id;
                    QString text = QStringLiteral("Narration %1 of %2:").arg(id).arg(account);
                    while (text.size() < 200)
                        text += QStringLiteral(" goods received against bill %1").arg(id * 7 % 1000);
                    text = text.left(200).trimmed();
                    const double amount = ((id * 37) % 1000) * 0.25 + 0.5;
                    balance += amount;
                    f.narration.insert(id, text);
                    f.running.insert(id, balance);
                    f.rows << db::Params{id,      QStringLiteral("B%1").arg(b),
                                         account, QStringLiteral("2009-%1").arg(m, 2, 10, QChar(u'0')),
                                         text,    amount};
                }
            f.totals.insert(account, balance);
        }
    return f;
}

QString money(double d)
{
    return QString::number(d, 'f', 2);
}

} // namespace

class TstReportPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void ledgerRunningTotalsCarriedAndBroughtForward();
};

void TstReportPages::initTestCase()
{
    setTemplateFolders({TestPaths::source(QStringLiteral("tests/printing/fixtures"))});
}

void TstReportPages::ledgerRunningTotalsCarriedAndBroughtForward()
{
    const LedgerFixture f = ledgerFixture();
    TestDb t;
    QSqlDatabase cn =
        t.plain("DataWork.mdb", {"CREATE TABLE Ledg (LedgId INTEGER, Branch TEXT, Account TEXT, "
                                 "Month TEXT, Narration TEXT, Amount REAL)"});
    db::execBatch(cn, "INSERT INTO Ledg VALUES (?, ?, ?, ?, ?, ?)", f.rows);
    ReportRequest rq;
    rq.setReportFileName("RptLedger.rpt");
    rq.setDataFile(0, t.path("DataWork.mdb"));
    const ReportDocument doc = buildReport(rq);
    QCOMPARE(doc.rowCount, 2000);
    const int n = static_cast<int>(doc.pages.size());
    QVERIFY2(n > 40, qPrintable(QString::number(n)));

    // On the laid-out pages: each line's running balance is its account's, from the account's
    // first line; each narration is printed whole, over as many lines as it needs.
    int checked = 0, wrapped = 0;
    for (const ReportPage& page : doc.pages) {
        QMap<double, int> idAt;
        QMap<double, QString> runningAt;
        QMultiMap<double, QString> narrationAt;
        for (const DrawItem& i : page.items) {
            const double x = i.rect.left() - 12;
            if (qAbs(x - 8) < 0.01 && i.text.toInt() > 0)
                idAt.insert(i.rect.top(), i.text.toInt());
            else if (qAbs(x - 158) < 0.01)
                runningAt.insert(i.rect.top(), i.text);
            else if (qAbs(x - 26) < 0.01)
                narrationAt.insert(i.rect.top(), i.text);
        }
        for (auto it = idAt.cbegin(); it != idAt.cend(); ++it) {
            QCOMPARE(runningAt.value(it.key()), money(f.running.value(it.value())));
            const auto next = std::next(it);
            QStringList lines;
            for (auto l = narrationAt.lowerBound(it.key());
                 l != narrationAt.cend() && (next == idAt.cend() || l.key() < next.key()); ++l)
                lines << l.value();
            wrapped += lines.size() > 1;
            QCOMPARE(lines.join(u' '), f.narration.value(it.value()));
            ++checked;
        }
    }
    QCOMPARE(checked, 2000);
    QCOMPARE(wrapped, 2000);

    // Read back from the PDF: B/F on each page is the C/F of the page before; an account that goes
    // on says so at the top of the page; the last page reads "Page n of n".
    const QString pdf = t.path("ledger.pdf");
    writePdf(doc, pdf, nullptr);
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), n);
    static const QRegularExpression cf(QStringLiteral("C/F (-?\\d+\\.\\d\\d)"));
    static const QRegularExpression bf(QStringLiteral("B/F (-?\\d+\\.\\d\\d)"));
    int continued = 0;
    for (int p = 0; p < n; ++p) {
        const QString& text = pages.at(p);
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(n)), qPrintable(text));
        QCOMPARE(text.contains(bf), p > 0);
        QCOMPARE(text.contains(cf), p + 1 < n);
        if (p == 0)
            continue;
        const QString broughtForward = bf.match(text).captured(1);
        QCOMPARE(broughtForward, cf.match(pages.at(p - 1)).captured(1));
        if (broughtForward.toDouble() != 0) {
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Branch B\\d \\(continued\\)"))),
                     qPrintable(text.left(300)));
            QVERIFY2(
                text.contains(QRegularExpression(QStringLiteral("Account B\\d-A\\d\\d \\(continued\\)"))),
                qPrintable(text.left(300)));
            ++continued;
        }
    }
    QVERIFY(continued > 20);
    QVERIFY(pages.last().contains(QStringLiteral("Page %1 of %1").arg(n)));
    for (auto it = f.totals.cbegin(); it != f.totals.cend(); ++it)
        QVERIFY2(pages.join(u'\n').contains(QStringLiteral("Total %1 %2").arg(it.key(), money(it.value()))),
                 qPrintable(it.key()));
}

ZENTAVO_TEST_MAIN(TstReportPages)
#include "tst_reportpages.moc"
