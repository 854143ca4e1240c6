// Pages of long reports: running totals per group, carried-forward and brought-forward lines,
// group headers again on a continuation page, wrapped fields, "Page x of y", suppression.
#include "MsgRecorder.h"
#include "PdfText.h"
#include "ReportEngine.h"
#include "ReportPreview.h"
#include "ReportRender.h"
#include "ReportTemplate.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "db/Query.h"
#include "mdlTextPrint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRegularExpression>
#include <QTest>

using namespace Printing;

namespace {

// 2,000 lines: 2 branches of 10 accounts of 2 months of 50 lines; 200-character narrations.
struct LedgerFixture
{
    // Each entry is in the column order of the Ledg table: LedgId, Branch, Account, Month,
    // Narration, Amount. The INSERT binds by position, so reordering these values means reordering
    // the CREATE TABLE columns too.
    QList<db::Params> rows;
    // By line number, the text after it was cut and trimmed, which is what the wrapped lines on
    // the page have to join back to.
    QHash<int, QString> narration;
    QHash<int, double> running; // the account's balance after each line
    // Closing balance by account code, such as B1-A01. These are the figures looked for in the
    // "Total" lines of the PDF.
    QHash<QString, double> totals;
};

LedgerFixture ledgerFixture()
{
    LedgerFixture f;
    int id = 0;
    for (int b = 1; b <= 2; ++b)
        for (int a = 1; a <= 10; ++a) {
            // The account number is padded to two digits (A01 to A10), so sorting the codes as
            // text gives the same order as counting. The later pattern "Account B\d-A\d\d" also
            // relies on the two digits.
            const QString account = QStringLiteral("B%1-A%2").arg(b).arg(a, 2, 10, QChar(u'0'));
            // Declared inside the account loop but outside the month loop: the balance runs on
            // from month 4 into month 5 and starts again at zero with the next account.
            double balance = 0;
            for (int m = 4; m <= 5; ++m)
                for (int i = 0; i < 50; ++i) {
                    // Ids run from 1 to 2000 with no gap, 100 to an account, so B2-A01 begins at
                    // 1001. They start at 1 because the layout test takes a text that converts to
                    // 0 as not being an id.
                    ++id;
                    QString text = QStringLiteral("Narration %1 of %2:").arg(id).arg(account);
                    while (text.size() < 200)
                        text += QStringLiteral(" goods received against bill %1").arg(id * 7 % 1000);
                    // The cut can fall just after a blank, and trimming then leaves slightly fewer
                    // than 200 characters. Without the trim the expected text would end in a blank
                    // that joining the printed lines cannot be relied on to give back.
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

// The expected figures are compared with the printed text, so they need the same fixed two
// decimals: 28.75 stays "28.75" and 19 becomes "19.00".
QString money(double d)
{
    return QString::number(d, 'f', 2);
}

} // namespace

// Qt Test runs the private slots as test functions: initTestCase once before the others, and a
// slot ending in _data before its namesake, to supply its rows. The class has no fields; each test
// builds its own data, and the template folders are the one setting they share.
class TstReportPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void ledgerRunningTotalsCarriedAndBroughtForward();
    void purchaseRateReportPrintsItsDatesAndRates();
    void suppressionAndWrappedLineBreaks();
    void longTitleShrinksToItsField();
    void invoiceWithLinesAndTermsOverTwoPages();
    void subreportSettingsForNoSubreportAreRefused();
    void previewSearchGoesFromPageToPage();
    void groupsOnNewPagesWithTheirOwnPageNumbers();
    void groupKeptTogether_data();
    void groupKeptTogether();
    void totalsOverGroupsWithResets_data();
    void totalsOverGroupsWithResets();
    void figuresRepeatedInFieldsOfTheirOwnDecimals();
    void logoFromAPathSetting();
    void detailBandThreeAcross();
    void detailColumnsWiderThanThePageAreRefused();
};

void TstReportPages::initTestCase()
{
    // Several tests name a report by its file name alone, so the folders have to be set before the
    // first of them runs.
    setTemplateFolders({TestPaths::source(QStringLiteral("tests/printing/fixtures")),
                        TestPaths::source(QStringLiteral("templates"))});
}

// The report is checked twice, since each check sees what the other cannot. The laid-out items
// have positions, which tie a balance and a narration to their line; the text read back from the
// PDF shows what a finished page says, including the carried-forward figures and page numbers.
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
    // A loose lower bound, as the exact number of pages depends on font metrics. It makes sure
    // that there are plenty of page breaks for the checks below.
    QVERIFY2(n > 40, qPrintable(QString::number(n)));

    // On the laid-out pages: each line's running balance is its account's, from the account's
    // first line; each narration is printed whole, over as many lines as it needs.
    int checked = 0, wrapped = 0;
    for (const ReportPage& page : doc.pages) {
        // The maps are keyed by the top of the item, so walking through them goes down the page.
        // Balances are looked up by exactly the same double as the id, which works because both
        // fields of a row are placed at the same top.
        QMap<double, int> idAt;
        QMap<double, QString> runningAt;
        QMultiMap<double, QString> narrationAt;
        for (const DrawItem& i : page) {
            // Positions are taken from the 12 mm left margin, so 8, 26 and 158 are the lefts of
            // the id, narration and balance fields. The small tolerance allows for floating-point
            // sums.
            const double x = i.rect.left() - 12;
            // A column heading or other text at the same left converts to 0 and is passed over.
            if (qAbs(x - 8) < 0.01 && i.text.toInt() > 0)
                idAt.insert(i.rect.top(), i.text.toInt());
            else if (qAbs(x - 158) < 0.01)
                runningAt.insert(i.rect.top(), i.text);
            else if (qAbs(x - 26) < 0.01)
                narrationAt.insert(i.rect.top(), i.text);
        }
        for (auto it = idAt.cbegin(); it != idAt.cend(); ++it) {
            // If no balance stands at this top, value() gives an empty string and the comparison
            // fails, so a missing balance is noticed as well as a wrong one.
            QCOMPARE(runningAt.value(it.key()), money(f.running.value(it.value())));
            // A narration owns the lines from its id's top down to the next id's top. The last row
            // of a page has no next one and takes the rest of that column, so other text below it
            // at this left would fail the comparison.
            const auto next = std::next(it);
            QStringList lines;
            for (auto l = narrationAt.lowerBound(it.key());
                 l != narrationAt.cend() && (next == idAt.cend() || l.key() < next.key()); ++l)
                lines << l.value();
            // The bool adds 1 for a narration of two lines or more, and 0 otherwise.
            wrapped += lines.size() > 1;
            // Wrapping breaks at blanks, so joining with one blank restores the text. As the lines
            // are gathered page by page, a narration split over two pages would fail here too.
            QCOMPARE(lines.join(u' '), f.narration.value(it.value()));
            ++checked;
        }
    }
    // Without these two counts the loop would also pass if it had found no rows, for example after
    // a field was moved in the template.
    QCOMPARE(checked, 2000);
    QCOMPARE(wrapped, 2000);

    // Read back from the PDF: B/F on each page is the C/F of the page before; an account that goes
    // on says so at the top of the page; the last page reads "Page n of n".
    const QString pdf = t.path("ledger.pdf");
    writePdf(doc, pdf, nullptr);
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), n);
    // The group captures the figure as printed, sign and decimals included, so the pages are
    // compared as text and not as rounded numbers.
    static const QRegularExpression cf(QStringLiteral("C/F (-?\\d+\\.\\d\\d)"));
    static const QRegularExpression bf(QStringLiteral("B/F (-?\\d+\\.\\d\\d)"));
    int continued = 0;
    for (int p = 0; p < n; ++p) {
        const QString& text = pages.at(p);
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(n)), qPrintable(text));
        // The first page has nothing brought forward and the last carries nothing forward; the
        // pages between need both lines. This also guarantees that the captures below find a
        // figure on each page they read.
        QCOMPARE(text.contains(bf), p > 0);
        QCOMPARE(text.contains(cf), p + 1 < n);
        if (p == 0)
            continue;
        const QString broughtForward = bf.match(text).captured(1);
        QCOMPARE(broughtForward, cf.match(pages.at(p - 1)).captured(1));
        // A non-zero figure means that an account is in progress, because the fixture's balances
        // are above zero from their first line. At zero the page begins with a new account, and no
        // "(continued)" headers are asked for.
        if (broughtForward.toDouble() != 0) {
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Branch B\\d \\(continued\\)"))),
                     qPrintable(text.left(300)));
            QVERIFY2(
                text.contains(QRegularExpression(QStringLiteral("Account B\\d-A\\d\\d \\(continued\\)"))),
                qPrintable(text.left(300)));
            ++continued;
        }
    }
    // Guards the branch above: if the figure were printed as 0.00 throughout, the checks for
    // continued headers would be skipped without a sign.
    QVERIFY(continued > 20);
    // One arg() call replaces both places marked %1, so the page number and the page count have to
    // be the same number.
    QVERIFY(pages.last().contains(QStringLiteral("Page %1 of %1").arg(n)));
    // A total can fall on any page, so the pages are searched as one text. The account code in the
    // pattern ties the amount to its own account.
    for (auto it = f.totals.cbegin(); it != f.totals.cend(); ++it)
        QVERIFY2(pages.join(u'\n').contains(QStringLiteral("Total %1 %2").arg(it.key(), money(it.value()))),
                 qPrintable(it.key()));
}

void TstReportPages::purchaseRateReportPrintsItsDatesAndRates()
{
    ReportRequest rq;
    rq.setReportFileName("RptPrdPurRate.rpt");
    rq.setFormula("CompName", "Velmora Traders");
    // The rows are handed to the report directly, in place of a database table, under the table
    // name that the template uses. Dates go in as ISO text and are expected back as
    // day-month-year.
    rq.setTableRows("TmpPurRate", TableRows::fromVariants(
                                      {"TmpPurRateId", "DocDate", "DocNo", "Product", "PurRate", "FinalRate"},
                                      {{1, "2023-06-01", "PB 12", "Cement 50 kg", 320.5, 331.125},
                                       {2, "2023-06-15", "PB 19", "Steel rod", 58.0, 60.0}}));
    const QStringList texts = buildReport(rq).pages.first().texts();
    // "Effective Rate" is the last text before the detail rows, so the ten texts after it are two
    // rows of five fields; TmpPurRateId is not printed. If the heading were missing, indexOf would
    // give -1 and the comparison would start at the top of the page and fail.
    const QStringList detail = texts.mid(texts.indexOf("Effective Rate") + 1, 10);
    // 331.125 lies exactly halfway between two cents and is expected to round up, to 331.13.
    QCOMPARE(detail, QStringList({"01-06-2023", "PB 12", "Cement 50 kg", "320.50", "331.13", "15-06-2023",
                                  "PB 19", "Steel rod", "58.00", "60.00"}));
}

void TstReportPages::suppressionAndWrappedLineBreaks()
{
    // A suppress line belongs to the field above it, and suppress-band to the whole band. The
    // first row therefore loses its zero amount but keeps its note, and the footer is dropped when
    // there are no rows.
    const ReportTemplate tpl = ReportTemplate::parse("table T\n"
                                                     "band detail 5\n"
                                                     "  text 0 0 40 5 wrap : {T.Note}\n"
                                                     "  text 50 0 20 5 right decimals=2 : {T.Amount}\n"
                                                     "  suppress {T.Amount} = 0\n"
                                                     "band report-footer 5\n"
                                                     "  text 0 0 40 5 : 'Lines ' & ToText(Count(), 0)\n"
                                                     "  suppress-band Count() = 0\n",
                                                     "inline.rpt");
    ReportData data;
    for (const char* c : {"Note", "Amount"})
        data.rows.addColumn("T", c);
    data.rows.read().appendRow({Value::fromText("Ship to:\nGodown 4\nPune"), Value::number(0)});
    data.rows.read().appendRow({Value::fromText("Paid"), Value::number(12.5)});
    const ReportDocument doc = layoutReport(tpl, data, nullptr);
    QCOMPARE(doc.pages.first().texts(),
             QStringList({"Ship to:", "Godown 4", "Pune", "Paid", "12.50", "Lines 2"}));
    // The three-line note grows its row: the next row starts below its last line.
    const ReportPage& items = doc.pages.first();
    // Items 2 and 3 are "Pune", the last line of the first note, and "Paid", the start of the next
    // row. The band is declared 5 mm high, so without growth "Paid" would be printed over the
    // second line of the note.
    QVERIFY(items.rect(3).top() >= items.rect(2).bottom() - 0.01);

    ReportData none;
    for (const char* c : {"Note", "Amount"})
        none.rows.addColumn("T", c);
    // A report without rows still has one page, with nothing on it: no detail is printed and
    // Count() = 0 suppresses the footer.
    QVERIFY(layoutReport(tpl, none, nullptr).pages.first().texts().isEmpty());
}

// A heading wider than its field prints smaller, whole; one that fits keeps its size.
void TstReportPages::longTitleShrinksToItsField()
{
    const ReportTemplate tpl =
        ReportTemplate::parse("table T\n"
                              "band detail 6\n"
                              "  text 0 0 120 6 center bold size=10 shrink : {T.Title}\n",
                              "inline.rpt");
    ReportData data;
    data.rows.addColumn("T", "Title");
    const QString longTitle = "VAT Tax Register Sales return of Sales VAT 4% for the period from 01-Apr-2008";
    data.rows.read().appendRow({Value::fromText("Sales register")});
    data.rows.read().appendRow({Value::fromText(longTitle)});
    const ReportDocument doc = layoutReport(tpl, data, nullptr);
    const ReportPage& items = doc.pages.first();
    QCOMPARE(doc.pages.first().texts(), QStringList({"Sales register", longTitle}));
    QCOMPARE(items.at(0).size, 10.0);
    // The lower limit keeps the heading readable: shrinking has to stop near the size that fits
    // and not go far below it.
    QVERIFY2(items.at(1).size < 10.0 && items.at(1).size > 6.0,
             qPrintable(QString::number(items.at(1).size)));
    // Measures the heading independently of the layout. The font must be bold as in the template,
    // since bold text is usually wider and a plain font could let an overflow pass.
    QFont font(tpl.fontFamily);
    font.setPointSizeF(items.at(1).size);
    font.setBold(true);
    QFontMetricsF metrics(font);
    // The advance is in pixels of the font's device; dividing by its dots per inch and multiplying
    // by 25.4 gives millimetres, the unit of the field's width.
    const double widthMm = metrics.horizontalAdvance(longTitle) / metrics.fontDpi() * 25.4;
    QVERIFY2(widthMm <= 120.0, qPrintable(QString::number(widthMm)));
}

namespace {

// Invoice 1 with 60 lines and 2 terms, invoice 2 with 3 lines and 1 term, in one year file.
ReportRequest invoiceRequest(TestDb& t, double* total)
{
    QSqlDatabase cn =
        t.plain("Y1.sdb", {"CREATE TABLE Inv (InvId INTEGER, InvNo TEXT, Party TEXT)",
                           "CREATE TABLE InvLine (InvId INTEGER, SrNo INTEGER, Product TEXT, Amount REAL)",
                           "CREATE TABLE InvTerm (InvId INTEGER, TermNo INTEGER, Term TEXT)"});
    db::execBatch(cn, "INSERT INTO Inv VALUES (?, ?, ?)",
                  {{1, "INV-001", "Asha Stores"}, {2, "INV-002", "Bharat & Co"}});
    QList<db::Params> lines;
    *total = 0;
    for (int i = 1; i <= 60; ++i) {
        lines << db::Params{1, i, QStringLiteral("Product %1").arg(i), i * 10.25};
        *total += i * 10.25;
    }
    for (int i = 1; i <= 3; ++i)
        lines << db::Params{2, i, QStringLiteral("Other %1").arg(i), 1.0};
    db::execBatch(cn, "INSERT INTO InvLine VALUES (?, ?, ?, ?)", lines);
    // Invoice 1's second term goes in before its first, so printing in table order would give the
    // wrong sequence and the test for the order of terms would fail.
    db::execBatch(cn, "INSERT INTO InvTerm VALUES (?, ?, ?)",
                  {{1, 2, "Interest at 18% after 30 days."},
                   {1, 1, "Goods once sold are not taken back."},
                   {2, 1, "Cash only."}});
    ReportRequest rq;
    rq.setReportFileName("RptInvoice.rpt");
    rq.setDataFile(0, t.path("Y1.sdb"));
    // A subreport has data file settings of its own, so the same file is set for each of them
    // besides the main report.
    rq.subreport("Lines").dataFiles.insert(0, t.path("Y1.sdb"));
    rq.subreport("Terms").dataFiles.insert(0, t.path("Y1.sdb"));
    rq.setSelectionFormula("{Inv.InvId} = ?", {1});
    return rq;
}

} // namespace

void TstReportPages::invoiceWithLinesAndTermsOverTwoPages()
{
    TestDb t;
    double total = 0;
    ReportRequest rq = invoiceRequest(t, &total);
    rq.setDestination(Destination::File);
    rq.setPrintFileName(t.path("invoice.pdf"));
    // Goes through the whole run to a PDF file, so that paging, both subreports and the selection
    // are tested together.
    runReport(rq);
    const QStringList pages = pdfPages(t.path("invoice.pdf"));
    QCOMPARE(pages.size(), 2);
    QString all;
    for (int p = 0; p < pages.size(); ++p) {
        QVERIFY2(pages.at(p).contains("Tax Invoice INV-001"), qPrintable(pages.at(p)));
        QVERIFY(pages.at(p).contains("To Asha Stores"));
        QVERIFY(pages.at(p).contains("Product\n") || pages.at(p).contains("Product "));
        QVERIFY(pages.at(p).contains(QStringLiteral("Page %1 of 2").arg(p + 1)));
        all += pages.at(p);
    }
    // The lookahead refuses a following digit; otherwise "Product 6" would be found inside
    // "Product 60" and a missing line could go unnoticed.
    for (int i = 1; i <= 60; ++i)
        QVERIFY2(all.contains(QRegularExpression(QStringLiteral("Product %1(?!\\d)").arg(i))),
                 qPrintable(QString::number(i)));
    QVERIFY(!all.contains("Other 1") && !all.contains("INV-002") && !all.contains("Cash only."));
    QVERIFY(all.contains(QString::number(total, 'f', 2)));
    // The amount in words can wrap onto another line of the PDF. Reducing runs of white space to
    // single blanks on both sides makes the comparison independent of where it breaks.
    QVERIFY(all.contains(mdlTextPrint::AmountInWords(total, 0).simplified()) ||
            all.simplified().contains(mdlTextPrint::AmountInWords(total, 0).simplified()));
    // The terms follow the lines, in their order.
    const QString last = pages.last().simplified();
    QVERIFY(last.indexOf("Terms") > last.indexOf("Total"));
    QVERIFY(last.indexOf("1. Goods once sold") < last.indexOf("2. Interest at 18%"));
}

void TstReportPages::subreportSettingsForNoSubreportAreRefused()
{
    TestDb t;
    double total = 0;
    ReportRequest rq = invoiceRequest(t, &total);
    // The invoice template has subreports named Lines and Terms but none named Charges. The error
    // is expected to name the unknown one in capitals.
    rq.subreport("Charges").selection = "{InvCharge.Amount} > 0";
    try {
        buildReport(rq);
        // Reached only if buildReport returns normally, which would mean that a mistyped subreport
        // name silently loses its settings.
        QFAIL("settings for a subreport the template does not have were ignored");
    } catch (const ReportError& e) {
        QCOMPARE(e.number(), ReportError::kTemplate);
        QVERIFY2(e.description().contains("has no subreport CHARGES"), qPrintable(e.description()));
    }
}

void TstReportPages::previewSearchGoesFromPageToPage()
{
    // 120 rows of RptTmpList (48 a page): "Party X" only on rows 10 and 100, pages 1 and 3.
    QList<QVariantList> rows;
    for (int i = 1; i <= 120; ++i)
        rows << QVariantList{i, 7, "2009-04-01", i == 10 || i == 100 ? "Party X" : "Other", 1.0};
    ReportRequest rq;
    rq.setReportFileName("RptTmpList.rpt");
    rq.setTableRows("TmpRpt",
                    TableRows::fromVariants({"TmpRptId", "RunId", "DocDate", "Party", "Amount"}, rows));
    rq.windowOptions().searchButton = true;
    auto doc = std::make_shared<ReportDocument>(buildReport(rq));
    QCOMPARE(doc->pages.size(), 3);
    ReportPreview preview(doc, rq);
    QVERIFY(preview.find("party x"));
    // Pages count from 0 here, so the match in row 100, on the third page (rows 97 to 120), is
    // currentPage() 2. The first search is in small letters, to show that case does not matter.
    QCOMPARE(preview.currentPage(), 0);
    QVERIFY(preview.find("Party X"));
    QCOMPARE(preview.currentPage(), 2);
    QVERIFY(preview.find("Party X")); // round to the first page again
    QCOMPARE(preview.currentPage(), 0);
    // The recorder has to exist before the search that fails, as that search puts up a message.
    // Afterwards the preview must still be on the page where it was.
    MsgRecorder boxes;
    QVERIFY(!preview.find("Nobody"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("\"Nobody\" is not in the report."));
    QCOMPARE(preview.currentPage(), 0);
}

namespace {

// Rows come in the order of the list, and N starts again at 1 in each group: {"A", 2}, {"B", 1}
// gives A 1, A 2, B 1. N therefore tells on which row of its group a page begins.
ReportData groupRows(const QList<QPair<QString, int>>& groups)
{
    ReportData data;
    data.rows.addColumn("T", "G");
    data.rows.addColumn("T", "N");
    for (const auto& [g, count] : groups)
        for (int i = 1; i <= count; ++i)
            data.rows.read().appendRow({Value::fromText(g), Value::number(i)});
    return data;
}

} // namespace

// The header takes 5 mm and 35 lines take 175, 180 in all; one more line would need 185 of the 184
// mm. Group A's 70 rows thus fill two pages, the second starting at 36 with no header, as nothing
// asks for a repeat. The new-page option does not put an empty page before the first group.
void TstReportPages::groupsOnNewPagesWithTheirOwnPageNumbers()
{
    // A5 with 10 mm margins: 190 mm, 184 above the footer: a group header and 35 lines a page.
    const ReportTemplate tpl =
        ReportTemplate::parse("page A5 portrait\n"
                              "margins 10 10 10 10\n"
                              "table T\n"
                              "group {T.G}\n"
                              "band group-header 1 5 new-page reset-page-number\n"
                              "  text 0 0 100 5 : 'Group ' & {T.G}\n"
                              "band detail 5\n"
                              "  text 0 0 100 5 : ToText({T.N}, 0)\n"
                              "band page-footer 6\n"
                              "  text 0 0 100 5 : {T.G} & ' page ' & ToText(PageNumber, 0) & "
                              "' of ' & ToText(TotalPages, 0)\n",
                              "inline.rpt");
    ReportData data = groupRows({{"A", 70}, {"B", 3}, {"C", 3}});
    const ReportDocument doc = layoutReport(tpl, data, nullptr);
    QStringList firsts, footers;
    for (const ReportPage& p : doc.pages) {
        firsts << p.texts().first();
        footers << p.texts().last();
    }
    QCOMPARE(firsts, QStringList({"Group A", "36", "Group B", "Group C"}));
    // TotalPages follows the reset too: it counts the pages of the group, 2 for A and 1 for B, not
    // the 4 of the report. The footer of A's second page still names A although the next row
    // belongs to B.
    QCOMPARE(footers, QStringList({"A page 1 of 2", "A page 2 of 2", "B page 1 of 1", "C page 1 of 1"}));
}

void TstReportPages::groupKeptTogether_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("secondPageStarts");
    QTest::newRow("kept together") << "keep-together"
                                   << "Group G2";
    // With no option the header of G2 takes 155 to 160 mm and six rows fill the page to 190, so
    // the seventh row starts the second page. Kept together, the 55 mm would reach 210, and the
    // group moves over whole.
    QTest::newRow("split where the page ends") << ""
                                               << "7";
}

void TstReportPages::groupKeptTogether()
{
    QFETCH(QString, option);
    QFETCH(QString, secondPageStarts);
    // 190 mm a page: group 1 takes 155 mm, group 2 (55 mm) does not fit below it.
    const ReportTemplate tpl = ReportTemplate::parse(QStringLiteral("page A5 portrait\n"
                                                                    "margins 10 10 10 10\n"
                                                                    "table T\n"
                                                                    "group {T.G}\n"
                                                                    "band group-header 1 5 %1\n"
                                                                    "  text 0 0 100 5 : 'Group ' & {T.G}\n"
                                                                    "band detail 5\n"
                                                                    "  text 0 0 100 5 : ToText({T.N}, 0)\n")
                                                         .arg(option),
                                                     "inline.rpt");
    // G1 has 30 rows so that enough room is left for part of G2 but not for the whole of it; only
    // then do the two options give different pages.
    ReportData data = groupRows({{"G1", 30}, {"G2", 10}});
    const ReportDocument doc = layoutReport(tpl, data, nullptr);
    QCOMPARE(doc.pages.size(), 2);
    QCOMPARE(doc.pages.at(1).texts().first(), secondPageStarts);
}

void TstReportPages::totalsOverGroupsWithResets_data()
{
    // Five lines, grouped by the first two letters of their code and then by branch:
    //   code  branch  line (amount x 2)  quantity as totalled
    //   K1-a  north    20.50             2
    //   K1-b  North    11.00             (none)
    //   K2-a  north    -6.25             many
    //   K2-a  south    14.00             1
    //   K2-c  south     0.01             many
    // The codes of a group's lines differ and "North" is "north" (as keys compare): K1 is one
    // branch's, K2 two branches'. Printed: the total in each branch's footer (B), each code's (K)
    // and the report's (R).
    QTest::addColumn<QString>("total");
    // Six texts in the order the footers print: the branch of K1, K1 itself, the north and south
    // branches of K2, K2 itself, then the report. The test picks them by index, so a new row needs
    // all six.
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("sum") << "Sum({@Line})"
                         << QStringList{"B 31.50", "K 31.50", "B -6.25", "B 14.01", "K 7.76", "R 39.26"};
    // Words and blanks add nothing to a sum. The north branch of K2 holds just "many" and so gives
    // 0.00 and not a blank.
    QTest::newRow("sum of figures, words and blanks")
        << "Sum({@Quantity})" << QStringList{"B 2.00", "K 2.00", "B 0.00", "B 1.00", "K 1.00", "R 3.00"};
    // A word counts, a blank does not: K1 has one quantity of two lines, K2 has three of three.
    QTest::newRow("count of what is not blank")
        << "Count({@Quantity})" << QStringList{"B 1.00", "K 1.00", "B 1.00", "B 2.00", "K 3.00", "R 4.00"};
    QTest::newRow("count of lines") << "Count()" << QStringList{"B 2.00", "K 2.00", "B 1.00",
                                                                "B 2.00", "K 3.00", "R 5.00"};
    // The average is taken over the lines and not over the branch averages: K2 gives 7.76 / 3 =
    // 2.59, where the mean of -6.25 and 7.01 would be 0.38.
    QTest::newRow("average") << "Avg({@Line})"
                             << QStringList{"B 15.75", "K 15.75", "B -6.25", "B 7.01", "K 2.59", "R 7.85"};
    QTest::newRow("least") << "Min({@Line})"
                           << QStringList{"B 11.00", "K 11.00", "B -6.25", "B 0.01", "K -6.25", "R -6.25"};
    // A word ranks above any figure, so one "many" decides the result for its branch, its code and
    // the report. ToText has to pass the word through although it is asked for two decimals.
    QTest::newRow("greatest of figures and words")
        << "Max({@Quantity})" << QStringList{"B 2.00", "K 2.00", "B many", "B many", "K many", "R many"};
    // The second argument names the group that restarts the sum. K2 begins again at -6.25 and
    // reaches 7.76, and the report footer shows that same last value instead of the 39.26 of the
    // whole report.
    QTest::newRow("running from the code's first line")
        << "RunningSum({@Line}, 1)"
        << QStringList{"B 31.50", "K 31.50", "B -6.25", "B 7.76", "K 7.76", "R 7.76"};
    QTest::newRow("running from the first line")
        << "RunningSum({@Line})"
        << QStringList{"B 31.50", "K 31.50", "B 25.25", "B 39.26", "K 39.26", "R 39.26"};
    // A blank or a word counts as zero in the subtraction. K1 gives (20.50 - 2) + (11.00 - 0) =
    // 29.50, and the report gives 39.26 - 3 = 36.26, the difference of the two separate sums.
    QTest::newRow("a sum of two totalled formulas")
        << "Sum({@Line} - {@Quantity})"
        << QStringList{"B 29.50", "K 29.50", "B -6.25", "B 13.01", "K 6.76", "R 36.26"};
}

void TstReportPages::totalsOverGroupsWithResets()
{
    QFETCH(QString, total);
    QFETCH(QStringList, printed);
    // One arg() call puts the total into the three footers at once, so the same expression is
    // worked out at branch, code and report level. The template text must hold no other % followed
    // by a digit.
    const ReportTemplate tpl =
        ReportTemplate::parse(QStringLiteral("page A4 portrait\n"
                                             "margins 10 10 10 10\n"
                                             "table T\n"
                                             "formula Key = Left({T.Code}, 2)\n"
                                             "formula Line = {T.Amount} * 2\n"
                                             "formula Quantity = IIf({T.Qty} > 2, 'many', {T.Qty})\n"
                                             "group {@Key}\n"
                                             "group {T.Branch}\n"
                                             "band group-header 1 5\n"
                                             "  text 0 0 100 5 : 'Key ' & {@Key}\n"
                                             "band detail 5\n"
                                             "  text 0 0 100 5 decimals=2 : {@Line}\n"
                                             "band group-footer 2 5\n"
                                             "  text 0 0 100 5 : 'B ' & ToText(%1, 2)\n"
                                             "band group-footer 1 5\n"
                                             "  text 0 0 100 5 : 'K ' & ToText(%1, 2)\n"
                                             "band report-footer 5\n"
                                             "  text 0 0 100 5 : 'R ' & ToText(%1, 2)\n")
                                  .arg(total),
                              "inline.rpt");
    ReportData data;
    for (const char* c : {"Code", "Branch", "Amount", "Qty"})
        data.rows.addColumn("T", c);
    data.rows.read().appendRow(
        {Value::fromText("K1-a"), Value::fromText("north"), Value::number(10.25), Value::number(2)});
    data.rows.read().appendRow(
        {Value::fromText("K1-b"), Value::fromText("North"), Value::number(5.5), Value()});
    data.rows.read().appendRow(
        {Value::fromText("K2-a"), Value::fromText("north"), Value::number(-3.125), Value::number(4)});
    data.rows.read().appendRow(
        {Value::fromText("K2-a"), Value::fromText("south"), Value::number(7), Value::number(1)});
    data.rows.read().appendRow(
        {Value::fromText("K2-c"), Value::fromText("south"), Value::number(0.005), Value::number(3)});
    // This test calls layoutReport without buildReport, so it sets up the template's formulas
    // itself. They are all entered before the first is bound, so that binding can find a formula
    // by name whatever their order.
    for (const auto& [name, text] : tpl.formulas)
        data.formulas.setExpression(name, Expr::parse(text, name));
    // The binder points into data, which therefore has to stay alive and in place while the
    // expressions are used.
    const Binder binder{&data.rows, &data.formulas, 0};
    for (const auto& f : tpl.formulas)
        data.formulas.expression(f.first)->bind(binder);
    const ReportDocument doc = layoutReport(tpl, data, nullptr);
    QCOMPARE(doc.pages.size(), 1);
    // The detail lines carry {@Line}, twice the amount: 10.25 prints as 20.50 and 0.005 as 0.01.
    // "Key K2" appears once although its branch changes, as only the outer group has a header. The
    // inner footer comes before the outer one.
    QCOMPARE(doc.pages.first().texts(),
             QStringList({"Key K1", "20.50", "11.00", printed.at(0), printed.at(1), "Key K2", "-6.25",
                          printed.at(2), "14.00", "0.01", printed.at(3), printed.at(4), printed.at(5)}));
}

// The same figure on line after line, in fields of two, no, as many as needed and one blank-zero
// decimal: each field prints it with its own decimals, a zero of either sign alike.
void TstReportPages::figuresRepeatedInFieldsOfTheirOwnDecimals()
{
    const ReportTemplate tpl =
        ReportTemplate::parse("page A4 portrait\n"
                              "margins 10 10 10 10\n"
                              "table T\n"
                              "band detail 5\n"
                              "  text 0 0 30 5 right decimals=2 : {T.Amount}\n"
                              "  text 30 0 30 5 right decimals=0 : {T.Amount}\n"
                              "  text 60 0 30 5 right : {T.Amount}\n"
                              "  text 90 0 30 5 right decimals=1 blank-zero : {T.Amount}\n",
                              "inline.rpt");
    ReportData data;
    data.rows.addColumn("T", "Amount");
    // Equal figures follow each other, change, and come back at the end, so a text kept from
    // another field or an earlier row would show up. The tiny figure is not zero but rounds to
    // zero in the fields with fixed decimals.
    for (const double amount : {2.5, 2.5, -2.5, 0.0, -0.0, 2.505, 0.00000001, 2.5})
        data.rows.read().appendRow({Value::number(amount)});
    const ReportDocument doc = layoutReport(tpl, data, nullptr);
    // Eight rows of four fields would be 32 texts; three are missing because blank-zero leaves out
    // 0.0, -0.0 and also 0.00000001, which is zero at one decimal. Halves round away from zero:
    // 2.5 gives 3 and -2.5 gives -3. The field without a decimals setting prints 2.505 in full and
    // the tiny figure as 1e-08.
    QCOMPARE(doc.pages.first().texts(),
             QStringList({"2.50",  "3",    "2.5",  "2.5", "2.50",  "3",    "2.5", "2.5", "-2.50", "-3",
                          "-2.5",  "-2.5", "0.00", "0",   "0",     "0.00", "0",   "0",   "2.51",  "3",
                          "2.505", "2.5",  "0.00", "0",   "1e-08", "2.50", "3",   "2.5", "2.5"}));
}

void TstReportPages::logoFromAPathSetting()
{
    TestDb t;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(t.path("logo.png")));
    const ReportTemplate tpl = ReportTemplate::parse("table T\n"
                                                     "formula LogoPath = ''\n"
                                                     "band report-header 20\n"
                                                     "  image 0 0 40 20 : {@LogoPath}\n"
                                                     "  text 50 0 60 6 bold underline size=14 : 'Velmora'\n",
                                                     "inline.rpt");
    // The value set here takes the place of the template's own formula, which is an empty text.
    // Each call uses fresh data, so one path does not carry over into the next layout.
    const auto layoutWith = [&tpl](const QString& path) {
        ReportData data;
        data.rows.addColumn("T", "N");
        data.formulas.setValue("LogoPath", Value::fromText(path));
        return layoutReport(tpl, data, nullptr);
    };
    const ReportDocument doc = layoutWith(t.path("logo.png"));
    const DrawItem image = doc.pages.first().at(0);
    QCOMPARE(image.kind, DrawItem::Kind::Image);
    QVERIFY(doc.pages.first().at(1).underline && doc.pages.first().at(1).size == 14);
    // The 2:1 picture fills its 40 x 20 mm frame: red at its middle, white beside it.
    const QImage page = renderPageImage(doc, 0, 1.0);
    // At a scale of 1.0 the page image has 96 pixels to the inch, about 3.78 to the millimetre.
    // The template sets no margins, so 12 mm are added to each position in the band.
    const double px = 96 / 25.4;
    QCOMPARE(QColor(page.pixel(qRound((12 + 20) * px), qRound((12 + 10) * px))), QColor(Qt::red));
    // At 45 mm across the point lies between the picture, which ends at 40, and the text, which
    // starts at 50; at 15 mm down it is also below the text line.
    QCOMPARE(QColor(page.pixel(qRound((12 + 45) * px), qRound((12 + 15) * px))), QColor(Qt::white));

    QCOMPARE(layoutWith(QString()).pages.first().size(), 1); // no logo set: none printed
    // An empty path means that no logo is wanted, but a path to a file that is not there must stop
    // the report with a data error that names the file.
    try {
        layoutWith(t.path("gone.png"));
        QFAIL("a missing logo was left out unnoticed");
    } catch (const ReportError& e) {
        QCOMPARE(e.number(), ReportError::kData);
        QVERIFY2(e.description().contains("gone.png"), qPrintable(e.description()));
    }
}

namespace {

// With a count of 0 the column exists but there are no rows.
ReportData numberedRows(int count)
{
    ReportData data;
    data.rows.addColumn("T", "N");
    for (int n = 1; n <= count; ++n)
        data.rows.read().appendRow({Value::number(n)});
    return data;
}

// The left and top (mm on the paper) of every text of a page, by its text.
QHash<QString, QPointF> textPositions(const ReportPage& page)
{
    QHash<QString, QPointF> at;
    for (const DrawItem& i : page)
        if (i.kind == DrawItem::Kind::Text)
            at.insert(i.text, i.rect.topLeft());
    return at;
}

} // namespace

void TstReportPages::detailBandThreeAcross()
{
    // A4 inside margins of 10 mm: 190 x 277 mm; three columns 60 mm apart, lines 20 mm high.
    const ReportTemplate tpl = ReportTemplate::parse("page A4 portrait\n"
                                                     "margins 10 10 10 10\n"
                                                     "table T\n"
                                                     "detail-across 3 60\n"
                                                     "band report-header 5\n"
                                                     "  text 0 0 50 5 : 'Sheet'\n"
                                                     "band detail 20\n"
                                                     "  text 2 1 50 5 : 'Label ' & ToText({T.N}, 0)\n"
                                                     "  box 0 0 58 19\n"
                                                     "band report-footer 5\n"
                                                     "  text 0 0 50 5 : 'Labels ' & ToText(Count(), 0)\n",
                                                     "inline.rpt");
    QCOMPARE(tpl.detailAcross, 3);
    QCOMPARE(tpl.detailColumn, 60.0);
    ReportData seven = numberedRows(7);
    const ReportDocument doc = layoutReport(tpl, seven, nullptr);
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(doc.pages.first().texts(), QStringList({"Sheet", "Label 1", "Label 2", "Label 3", "Label 4",
                                                     "Label 5", "Label 6", "Label 7", "Labels 7"}));
    const QHash<QString, QPointF> at = textPositions(doc.pages.first());
    QCOMPARE(at.value("Sheet"), QPointF(10, 10));
    QCOMPARE(at.value("Label 1"), QPointF(12, 16));
    QCOMPARE(at.value("Label 2"), QPointF(72, 16));
    QCOMPARE(at.value("Label 3"), QPointF(132, 16));
    QCOMPARE(at.value("Label 4"), QPointF(12, 36));
    QCOMPARE(at.value("Label 6"), QPointF(132, 36));
    QCOMPARE(at.value("Label 7"), QPointF(12, 56));
    // The last line holds a single label but still takes its full 20 mm, so the footer starts at
    // 15 + 3 * 20 = 75. It goes back to the left margin and does not continue in the second
    // column.
    QCOMPARE(at.value("Labels 7"), QPointF(10, 75)); // below the last line, at the left
    // The frames go with their labels: the third of the first line, the one of the last.
    QList<QRectF> boxes;
    for (const DrawItem& i : doc.pages.first())
        if (i.kind == DrawItem::Kind::Box)
            boxes << i.rect;
    QCOMPARE(boxes.size(), 7);
    QCOMPARE(boxes.at(2), QRectF(130, 15, 58, 19));
    QCOMPARE(boxes.at(6), QRectF(10, 55, 58, 19));

    // 40 labels: 13 lines of 20 mm fit below the heading (5 + 260 of 277 mm), 39 labels; the
    // 40th starts the second page at the left, and the footer follows it.
    ReportData forty = numberedRows(40);
    const ReportDocument two = layoutReport(tpl, forty, nullptr);
    QCOMPARE(two.pages.size(), 2);
    const QHash<QString, QPointF> first = textPositions(two.pages.at(0));
    // Label 39 is the third of the thirteenth line: 15 + 12 * 20 + 1 = 256. That line ends at 275
    // mm on the paper, and another would pass the lower margin at 287.
    QCOMPARE(first.value("Label 39"), QPointF(132, 256));
    QVERIFY(!first.contains("Label 40"));
    QCOMPARE(two.pages.at(1).texts(), QStringList({"Label 40", "Labels 40"}));
    const QHash<QString, QPointF> second = textPositions(two.pages.at(1));
    // The report header is not repeated, so the second page's details start right at the 10 mm
    // margin and the footer follows at 10 + 20 = 30.
    QCOMPARE(second.value("Label 40"), QPointF(12, 11));
    QCOMPARE(second.value("Labels 40"), QPointF(10, 30));
}

void TstReportPages::detailColumnsWiderThanThePageAreRefused()
{
    // Four columns of 60 mm need 240 mm; A4 inside margins of 10 mm has 190.
    QString why;
    // The refusal comes from parsing alone, before there are any rows to lay out. If nothing is
    // thrown, why stays empty and the comparison below fails, so no separate QFAIL is needed.
    try {
        ReportTemplate::parse("page A4 portrait\n"
                              "margins 10 10 10 10\n"
                              "table T\n"
                              "detail-across 4 60\n"
                              "band detail 20\n"
                              "  text 0 0 50 5 : {T.N}\n",
                              "wide.rpt");
    } catch (const ReportError& e) {
        why = e.description();
    }
    QCOMPARE(why, QStringLiteral("The report template wide.rpt is not valid (line 0): 4 columns of 60 mm are "
                                 "wider than the room across the page."));
}

// The test class is declared in this source file, so the code that moc generates for Q_OBJECT has
// to be included here, after the class.
ZENTAVO_TEST_MAIN(TstReportPages)
#include "tst_reportpages.moc"
