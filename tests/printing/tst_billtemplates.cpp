// The bill templates the print dialogs and the company defaults name: every one is installed, each
// prints its heading, its lines and its totals from a saved document, and the shared parts they
// are made of are read as the template format describes.
#include "BillPrintFixture.h"
#include "CompanySettings.h"
#include "DocBillPrint.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "ReportData.h"
#include "ReportError.h"
#include "ReportTemplate.h"
#include "SalesBillPrint.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TestSeams.h"
#include "db/Query.h"
#include "mdlTextPrint.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <tuple>

namespace {

// Templates named in the program that are not installed: the older cash book's template, never
// shipped (its window tells that it is missing).
const QSet<QString>& billTemplatesNotInstalled()
{
    // Names are kept in capitals, because everyNamedTemplateIsInstalled() looks them up with
    // toUpper(). A name added here in mixed case would not be matched there.
    static const QSet<QString> names{QStringLiteral("CASHBOOK.RPT")};
    return names;
}

// The bills made for particular customers, which print more of the document than the standard bill.
const QSet<QString>& billTemplatesOfCustomers()
{
    // Kept in capitals too: billPrintsItsStoredText() asks with name.toUpper(), so its row
    // "rptsalqtyBrkPP.rpt" finds RPTSALQTYBRKPP.RPT here and gets the extra consignee, dispatch
    // and return data.
    static const QSet<QString> names{
        QStringLiteral("RPTLR.RPT"),         QStringLiteral("RPTPI.RPT"),
        QStringLiteral("RPTSALBOMNEW.RPT"),  QStringLiteral("RPTSALESBILL01.RPT"),
        QStringLiteral("RPTSALQTYBRK1.RPT"), QStringLiteral("RPTSALQTYBRKPP.RPT"),
        QStringLiteral("RPTSALSTDVATD1.RPT")};
    return names;
}

// Every template file name written in the program's sources and in the schema's rows.
QStringList billTemplatesNamed()
{
    // Either quote is accepted, as C++ writes names in double quotes and SQL in single ones. The
    // name must fill the whole literal and hold just letters, digits and underscores: "RptPO.Rpt"
    // is taken, a literal with a folder before the name is not.
    static const QRegularExpression name(QStringLiteral("[\"']([A-Za-z0-9_]+\\.rpt)[\"']"),
                                         QRegularExpression::CaseInsensitiveOption);
    // The set compares names in capitals while the list keeps the first spelling met, so RptPO.Rpt
    // and RPTPO.RPT give one entry.
    QSet<QString> seen;
    QStringList out;
    for (const QString& root : {QStringLiteral("src"), QStringLiteral("schema")}) {
        QDirIterator it(TestPaths::source(root),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.sql")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            // A source that can't be opened is passed over without a message. The minimum count in
            // everyNamedTemplateIsInstalled() is what notices a scan that read next to nothing.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = name.globalMatch(text); m.hasNext();) {
                const QString n = m.next().captured(1);
                if (!seen.contains(n.toUpper())) {
                    seen.insert(n.toUpper());
                    out << n;
                }
            }
        }
    }
    return out;
}

DocBillPrint::Output billTemplatesToFile(const QString& path)
{
    // Sends the print to a file, so that a test can read the pages back with pdfPages() and needs
    // no printer.
    DocBillPrint::Output o;
    o.destination = Printing::Destination::File;
    o.fileName = path;
    return o;
}

// A company for the templates: a party with an address, two products with name parts, a product
// group with its chapter heading, the company's excise registration, terms.
struct BillTemplatesCompany
{
    // C++ destroys members in the reverse of their declared order, so f goes first and the system
    // database's folder is still there while it does. Swapping the two declarations would turn
    // that round.
    TestDb sys; // before the fixture, which lets go of the globals' connections first
    BillPrintFixture f;
    // The keys of the records that the constructor saves. Tests bind them in their own statements,
    // so they don't depend on the numbers the fixture gives out.
    qint64 party = 0;
    qint64 soap = 0;
    qint64 oil = 0;
    qint64 nos = 0;
    qint64 ltr = 0;

    // The fixture member is built before this body runs, and the body relies on that: it writes
    // through cnMaster without opening it. The system database is the one connection opened here.
    BillTemplatesCompany()
    {
        Globals& gl = g();
        gl.strCompName = QStringLiteral("Sharma Traders");
        gl.strCompCity = QStringLiteral("Pune");
        gl.cnSys = sys.make(QStringLiteral("S.sdb"), db::FileKind::System);
        gl.strSysDb = sys.path(QStringLiteral("S.sdb"));
        // The excise invoice's row looks for these two numbers, REG-42 and ECC-7, in its heading.
        // The name is the same as strCompName above.
        db::exec(gl.cnSys,
                 QStringLiteral("INSERT INTO NewMst (NewId, NewName, ExRegNo, ECCNo) VALUES (1, 'Sharma "
                                "Traders', 'REG-42', 'ECC-7')"));
        party = f.account(QStringLiteral("Mehta Stores"), QStringLiteral("D"));
        // The two parts are expected on one printed line, "Station Road Nashik", by the rows that
        // check the party's or the consignee's address.
        db::exec(
            gl.cnMaster,
            QStringLiteral("INSERT INTO ActDet (ActId, MAdd1, MCity) VALUES (?, 'Station Road', 'Nashik')"),
            {party});
        soap = f.product(QStringLiteral("Soap"));
        oil = f.product(QStringLiteral("Oil"));
        nos = f.unit(QStringLiteral("Nos"));
        ltr = f.unit(QStringLiteral("Ltr"));
        // Soap alone is put in this group further down. Oil stays without one, so the bill by
        // groups has both a named group and a "(no group)" to total.
        db::exec(gl.cnMaster,
                 QStringLiteral("INSERT INTO PrdGrpMst (PrdGrpId, NewId, PrdGrpName, PrdGrpRmk, ChapHeadNo) "
                                "VALUES (1, 1, 'Toiletries', 'Toilet soap', '3401.11')"));
        // Fills the five name part tables, one row each. arg(i) replaces every %1 in the
        // statement, so i = 2 writes PrdName2 in PrdMst2, with the text at index 1, "75 g".
        for (int i = 1; i <= 5; ++i)
            db::exec(
                gl.cnMaster,
                QStringLiteral("INSERT INTO PrdMst%1 (PrdId%1, NewId, PrdName%1) VALUES (1, 1, ?)").arg(i),
                {QStringList{QStringLiteral("Lux"), QStringLiteral("75 g"), QStringLiteral("Pink"),
                             QStringLiteral("Box"), QStringLiteral("A1")}
                     .at(i - 1)});
        // Soap gets all five name parts and oil gets none, so one document shows both how a bill
        // in parts prints a split name and how it prints a product that has just its whole name.
        db::exec(
            gl.cnMaster,
            QStringLiteral("UPDATE PrdMst SET PrdGrpId = 1, PrdId1 = 1, PrdId2 = 1, PrdId3 = 1, PrdId4 = 1, "
                           "PrdId5 = 1 "
                           "WHERE PrdId = ?"),
            {soap});
        db::exec(gl.cnMaster, QStringLiteral("INSERT INTO TermMst (TermId, TermName) VALUES (1, 'Prices are "
                                             "ex-godown.')"));
    }

    // A saved document of the kind: soap 2 x 12.50 and oil 3 x 40, less a discount of 5.
    qint64 document(int docKind, int lines = 2)
    {
        // DocDate is left to the fixture; the rows that check it expect 15/04/2026. BillDate is
        // the supplier's date and differs on purpose, so a bill that prints one for the other
        // fails.
        const qint64 spId = f.document(docKind, {{QStringLiteral("DocPref"), QStringLiteral("D")},
                                                 {QStringLiteral("DocNo"), 3},
                                                 {QStringLiteral("Act1Id"), party},
                                                 {QStringLiteral("CNTId"), 0},
                                                 {QStringLiteral("SttsId"), QStringLiteral("1")},
                                                 {QStringLiteral("BillNo"), QStringLiteral("SB-77")},
                                                 {QStringLiteral("BillDate"), QStringLiteral("2026-04-05")},
                                                 {QStringLiteral("DiscVal"), 5}});
        // Two lines is the special case with different products: 25.00 + 120.00 = 145.00, less 5
        // gives the 140.00 most rows expect. Any other count gives that many equal oil lines of
        // 10.00, so 70 lines come to 700.00, less 5 is 695.00.
        if (lines == 2) {
            f.line(spId, soap, 2, nos, 12.5, {{QStringLiteral("SrNo"), 1}});
            f.line(spId, oil, 3, ltr, 40, {{QStringLiteral("SrNo"), 2}});
        } else {
            for (int i = 1; i <= lines; ++i)
                f.line(spId, oil, 1, ltr, 10, {{QStringLiteral("SrNo"), i}});
        }
        // Ties the company's one term to the document. The quotation prints it numbered, as "1.
        // Prices are ex-godown."
        db::exec(g().cnYear, QStringLiteral("INSERT INTO SPTerm (SPId, TermId) VALUES (?, 1)"), {spId});
        return spId;
    }

    // Sales return R 4 of the party, without lines: the return a bill carries.
    qint64 returnR4()
    {
        // Without lines the return is worth nothing, so a bill linked to it keeps its own net. A
        // test that wants an amount taken off adds the line itself, as the netted return tests do.
        return f.document(11, {{QStringLiteral("DocPref"), QStringLiteral("R")},
                               {QStringLiteral("DocNo"), 4},
                               {QStringLiteral("DocDate"), QStringLiteral("2026-04-14")},
                               {QStringLiteral("Act1Id"), party}});
    }

    // An order with the same lines, its party in ActId as the order forms save it.
    qint64 order(int docKind, int lines = 2)
    {
        // The key comes from the kind, 903 for a sales order and 904 for a purchase order, so one
        // order of each kind fits in a company. A second call for the same kind would use the same
        // key again.
        const qint64 id = 900 + docKind;
        db::exec(g().cnYear,
                 QStringLiteral("INSERT INTO SPOrd (SPOrdId, NewId, OldId, DocId, DocPref, DocNo, DocDate, "
                                "ActId, DiscVal) VALUES (?, 1, 1, ?, 'O', 8, '2026-04-15', ?, 5)"),
                 {id, docKind, party});
        // Writes quantity and rate but no amount, so the 25.00 and 120.00 a printed order shows
        // have to be worked out from these two.
        const auto orderLine = [&](int srNo, qint64 prd, double qty, qint64 unit, double rate) {
            db::exec(g().cnYear,
                     QStringLiteral("INSERT INTO SPOrdDet (SpOrdId, SrNo, PrdId, UnitId, Qty, Rate) VALUES "
                                    "(?, ?, ?, ?, ?, ?)"),
                     {id, srNo, prd, unit, qty, rate});
        };
        if (lines == 2) {
            orderLine(1, soap, 2, nos, 12.5);
            orderLine(2, oil, 3, ltr, 40);
        } else {
            for (int i = 1; i <= lines; ++i)
                orderLine(i, oil, 1, ltr, 10);
        }
        return id;
    }
};

// SalesOrder: an order saved by the sales window (its party in Act1Id), printed by the sales print.
enum class BillTemplatesVia { Document, Quotation, Order, Pur150, Sales, SalesOrder };

// The bill and the return it carries printed on the bill's layout (name) to a file, without a
// message: each pattern wanted is on its page.
void billTemplatesPairPrinted(BillTemplatesCompany& c, qint64 bill, qint64 ret, const QString& name,
                              const QStringList& wanted)
{
    // Names the layout to print for kind 7 before the print runs, since the print call itself is
    // not given a template name.
    c.f.format(7, 1, name);
    // Has to exist before the print starts, so that a message raised during it is counted and its
    // text can be shown.
    MsgRecorder boxes;
    const QString pdf = c.f.path(QStringLiteral("netted.pdf"));
    // A failing QCOMPARE or QVERIFY2 returns from this helper and not from the test that called
    // it. Both callers therefore make it their last statement; code put after the call would still
    // run on a failure.
    QCOMPARE(DocBillPrint::printSalesOrReturn(bill, ret, false, billTemplatesToFile(pdf)),
             DocBillPrint::Result::Printed);
    QCOMPARE(boxes.count(), 0);
    // The pages become one text and the patterns are searched anywhere in it. They are built
    // without the multiline option, so ^ or $ in one would mean the ends of the whole text, not of
    // a line.
    const QString page = pdfPages(pdf).join(u'\n');
    for (const QString& w : wanted)
        QVERIFY2(QRegularExpression(w).match(page).hasMatch(),
                 qPrintable(w + QStringLiteral("\n---\n") + page));
}

} // namespace

// Lets a test data column hold the enum, for addColumn and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(BillTemplatesVia)

class TstBillTemplates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest finds these slots by name: initTestCase() runs once before the tests, cleanup() after
    // every test function and data row, and a slot ending in _data fills the table for the test it
    // is named after.
    void initTestCase();
    void cleanup();
    void sharedPartsAreRead();
    void sharedPartFaults_data();
    void sharedPartFaults();
    void everyNamedTemplateIsInstalled();
    void everyTemplateReads();
    void printsHeadingLinesAndTotals_data();
    void printsHeadingLinesAndTotals();
    void printedNetIsTheSavedNet();
    void salesAndReturnBillNamesItsReturn_data();
    void salesAndReturnBillNamesItsReturn();
    void nettedReturnShowsInTheTotals_data();
    void nettedReturnShowsInTheTotals();
    void nettedReturnTaxReversedShowsInTheTotals();
    void standardBillRowsAddUpToTheNet_data();
    void standardBillRowsAddUpToTheNet();
    void longBillRepeatsHeadingAndCaptions_data();
    void longBillRepeatsHeadingAndCaptions();
    void billPrintsItsStoredText_data();
    void billPrintsItsStoredText();
};

void TstBillTemplates::initTestCase()
{
    // Makes the source tree's own templates the ones that are found. The tests below rely on it,
    // since they give bare file names to findTemplate() and to the fixture's format().
    Printing::setTemplateFolders({TestPaths::source(QStringLiteral("templates"))});
}

void TstBillTemplates::cleanup()
{
    // QTest runs this after a failed row too, so a seam one row has set does not reach the next.
    TestSeams::reset();
}

void TstBillTemplates::sharedPartsAreRead()
{
    QTemporaryDir dir;
    // The name on disk differs in case from the SHARED.INC the template asks for, so even on a
    // case sensitive file system the part has to be looked up by comparing names.
    QFile part(dir.filePath(QStringLiteral("Shared.inc")));
    QVERIFY(part.open(QIODevice::WriteOnly));
    // The part ends while its band is still open. That is what lets the indented text line after
    // the include in the main template join this band.
    part.write("formula Heading = \"Shared\"\nband page-header 10\n  text 0 0 50 5 : {@Heading}\n");
    // Closing writes out what QFile still holds in its buffer. Without it the parser could read an
    // empty or cut off part.
    part.close();
    // The part is found without regard to case, its band goes on taking the including file's
    // elements, and a formula named again after it replaces its default.
    const Printing::ReportTemplate t = Printing::ReportTemplate::parse(
        QStringLiteral(
            "table T\ninclude \"SHARED.INC\"\n  text 0 5 50 5 : \"own\"\nformula Heading = \"Own\"\n"),
        dir.filePath(QStringLiteral("Bill.rpt")));
    // One band with two elements: the part's {@Heading} text and the "own" text that follows the
    // include. A parser that closed the band at the end of the part would leave the second element
    // without one.
    QCOMPARE(t.bands.size(), 1);
    QCOMPARE(t.bands.first().elements.size(), 2);
    // Both definitions stay in the list in the order read, the part's first and the bill's last,
    // so whoever uses the list must let the later one win. The value is the expression as written,
    // quotes included.
    QCOMPARE(t.formulas.size(), 2);
    QCOMPARE(t.formulas.last(), qMakePair(QStringLiteral("Heading"), QStringLiteral("\"Own\"")));
}

void TstBillTemplates::sharedPartFaults_data()
{
    // The first column is what Part.inc holds, the second the template that may include it, the
    // third the whole message expected.
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("fault in the part names the part's line")
        << "# a shared part\nbogus line\n"
        << "table T\ninclude \"Part.inc\"\n"
        << "The report template Part.inc is not valid (line 2): \"bogus\" is not a template statement.";
    QTest::newRow("missing part")
        << ""
        << "table T\n\ninclude \"Gone.inc\"\n"
        << "The report template Bill.rpt is not valid (line 3): the shared part Gone.inc is not found.";
    // Such a part would include itself without end, so the parser stops at a depth. The message
    // names Part.inc, where the include that went too deep stands, and not the bill that started
    // it.
    QTest::newRow("part including itself")
        << "include \"Part.inc\"\n"
        << "table T\ninclude \"Part.inc\"\n"
        << "The report template Part.inc is not valid (line 1): includes nest more than 8 deep.";
    QTest::newRow("include without a name") << ""
                                            << "table T\ninclude\n"
                                            << "The report template Bill.rpt is not valid (line 2): include "
                                               "takes the file name of a shared part.";
}

void TstBillTemplates::sharedPartFaults()
{
    QFETCH(QString, part);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Part.inc is written for every row, empty where the row has no use for it, so the rows can
    // share one body.
    QFile f(dir.filePath(QStringLiteral("Part.inc")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(part.toUtf8());
    f.close();
    // QFAIL returns from the test when parse() accepts the text. The message is compared whole, so
    // a change to its wording, file name or line fails the row, and the error number must be the
    // one kept for templates.
    try {
        Printing::ReportTemplate::parse(text, dir.filePath(QStringLiteral("Bill.rpt")));
        QFAIL("the template was accepted");
    } catch (const Printing::ReportError& e) {
        QCOMPARE(e.description(), message);
        QCOMPARE(e.number(), Printing::ReportError::kTemplate);
    }
}

void TstBillTemplates::everyNamedTemplateIsInstalled()
{
    const QStringList named = billTemplatesNamed();
    // A floor against an empty pass: if the scan read the wrong folder, the loop below would have
    // nothing to check and would report success.
    QVERIFY(named.size() > 50);
    // The missing names are collected first and reported together, so one run shows them all.
    QStringList missing;
    for (const QString& n : named)
        if (!billTemplatesNotInstalled().contains(n.toUpper()) && Printing::findTemplate(n).isEmpty())
            missing << n;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
    // The list of exceptions holds only names still used.
    QSet<QString> upper;
    // The other direction: an exception nobody names any more must leave the list. The scan covers
    // src and schema and not the tests, so the literal in this file does not count as a use.
    for (const QString& n : named)
        upper.insert(n.toUpper());
    for (const QString& n : billTemplatesNotInstalled())
        QVERIFY2(upper.contains(n), qPrintable(n));
}

void TstBillTemplates::everyTemplateReads()
{
    // Every installed template and part reads, the parts through the templates that include them.
    const QDir dir(TestPaths::source(QStringLiteral("templates")));
    // Lists the files straight in the folder, not those of its subfolders.
    for (const QString& name : dir.entryList(QDir::Files)) {
        // A shared part is not a template by itself, so it is not loaded alone. The comparison
        // ignores case because the installed names are written both as .rpt and as .RPT.
        if (!name.endsWith(u".rpt", Qt::CaseInsensitive))
            continue;
        // load() reports a fault by throwing. The test stops at the first bad template, and the
        // description gives the file and the line at fault, which may be in a shared part.
        try {
            Printing::ReportTemplate::load(dir.filePath(name));
        } catch (const Printing::ReportError& e) {
            QFAIL(qPrintable(e.description()));
        }
    }
}

void TstBillTemplates::printsHeadingLinesAndTotals_data()
{
    // The kind is both the document's kind and the kind the layout is set for. The via column
    // chooses the print function, since the same template can be reached through different ones.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<BillTemplatesVia>("via");
    QTest::addColumn<QStringList>("wanted"); // regular expressions, each matching one printed line

    // Soap as one whole printed line: number, name, quantity, unit, rate, and 2 x 12.50 = 25.00.
    // The anchors make an extra column, such as a VAT amount, fail the match.
    const QString soap = QStringLiteral(R"(^\s*1\s+Soap\s+2\.00\s+Nos\s+12\.50\s+25\.00\s*$)");
    // The lines before the discount, 25.00 for soap and 120.00 for oil.
    const QString amounts = QStringLiteral(R"(Total\s+145\.00)");
    const QString disc = QStringLiteral(R"(Less Discount\s+5\.00)");
    // 145.00 less the discount of 5.00.
    const QString net = QStringLiteral(R"(Net Amount\s+140\.00)");
    // spelt by the program's own words for amounts, as the sales printing hands them
    const QString words =
        QStringLiteral("Amount in words: ") + mdlTextPrint::AmountInWords(140, 0) + QStringLiteral(" Only");
    // Asks for something printed after the party's name as well, so a page that ended with the
    // name would not do.
    const QString party = QStringLiteral(R"(To: Mehta Stores\s+\S)");
    const QString address = QStringLiteral("Station Road Nashik");
    // The soap line with its first three name parts where the whole name would stand. "Soap"
    // itself must not appear between the number and the quantity.
    const QString parts = QStringLiteral(R"(^\s*1\s+Lux\s+75 g\s+Pink\s+2\.00\s+Nos\s+12\.50\s+25\.00\s*$)");
    const QString partCaptions = QStringLiteral(R"(Sr\.\s+Brand\s+Size\s+Colour\s+Qty)");
    using V = BillTemplatesVia;

    // A challan shows quantities and no money: its soap line must end after the unit, and its
    // total is 2 + 3 = 5.00 pieces and litres together.
    QTest::newRow("delivery challan")
        << "RptDCBill.rpt" << 10 << V::Document << QStringList{"Delivery Challan",
                                                               R"(Challan No: D 3)",
                                                               party,
                                                               address,
                                                               R"(^\s*1\s+Soap\s+2\.00\s+Nos\s*$)",
                                                               R"(Total Qty\s+5\.00)",
                                                               "Receiver's Signature"};
    QTest::newRow("sales return") << "RptSlsRetBill.rpt" << 11 << V::Document
                                  << QStringList{
                                         "Sales Return", "Return No: D 3", party, soap, amounts, disc, net,
                                         words};
    // The reference comes from BillNo and BillDate, the latter saved as 2026-04-05 and printed day
    // first.
    QTest::newRow("purchase return") << "RptPurBill.rpt" << 12 << V::Document
                                     << QStringList{"Purchase Return", "Supplier Bill: SB-77 dt. 05/04/2026",
                                                    soap, amounts, net};
    QTest::newRow("quotation") << "RptQuatationSR.rpt" << 77 << V::Quotation
                               << QStringList{"Quotation",
                                              "Quotation No: D 3",
                                              soap,
                                              amounts,
                                              net,
                                              "Terms and Conditions",
                                              R"(1\.\s+Prices are ex-godown\.)"};
    // All five parts and their captions, so the row also fixes their order: Lux, 75 g, Pink, Box,
    // A1.
    QTest::newRow("quotation in five parts")
        << "RPTQTN3PART.RPT" << 77 << V::Quotation
        << QStringList{"Quotation",
                       R"(Sr\.\s+Brand\s+Size\s+Colour\s+Pack\s+Grade\s+Qty)",
                       R"(^\s*1\s+Lux\s+75 g\s+Pink\s+Box\s+A1\s+2\.00\s+Nos\s+12\.50\s+25\.00\s*$)",
                       amounts,
                       net,
                       "Terms and Conditions"};
    // The same template as the quotation row but with kind 8. The heading and the number's label
    // must follow the kind instead of being fixed words in the template.
    QTest::newRow("purchase on the quotation's template")
        << "RptQuatationSR.rpt" << 8 << V::Document
        << QStringList{"Purchase Voucher", "Purchase Voucher No: D 3", soap, net};
    // Here the supplier's number and date head the voucher, and the program's own number and date,
    // D 3 of 15/04/2026, move to the reference. The two dates differ, so mixing them up shows.
    QTest::newRow("purchase by supplier's bill") << "RptPur150.rpt" << 150 << V::Pur150
                                                 << QStringList{"Purchase Voucher",
                                                                "Supplier Bill No: SB-77",
                                                                "Date: 05/04/2026",
                                                                "Our Ref: D 3 dt. 15/04/2026",
                                                                soap,
                                                                amounts,
                                                                net};
    // Orders are read from their own tables, so the number expected is O 8, the one order() saves,
    // not the D 3 of the documents.
    QTest::newRow("sales order") << "RptPO.Rpt" << 3 << V::Order
                                 << QStringList{"Sales Order", "Order No: O 8", party, address,
                                                soap,          amounts,         net,   words};
    // One template serves both kinds of order; the heading alone tells them apart.
    QTest::newRow("purchase order") << "RptPO.Rpt" << 4 << V::Order
                                    << QStringList{"Purchase Order", "Order No: O 8", soap, net};
    // Besides the split soap line this checks oil, which has no name parts: its whole name must be
    // printed in their place and not a blank.
    QTest::newRow("challan in three parts")
        << "RPTDC3PART.RPT" << 10 << V::Document
        << QStringList{"Delivery Challan", partCaptions, parts, R"(^\s*2\s+Oil\s+3\.00\s+Ltr)", net};
    QTest::newRow("sales return in three parts")
        << "RPTSALRET3PART.RPT" << 11 << V::Document << QStringList{"Sales Return", partCaptions, parts, net};
    QTest::newRow("purchase in three parts")
        << "RPTPUR3PART.RPT" << 8 << V::Document
        << QStringList{"Purchase Voucher", "Supplier Bill: SB-77", partCaptions, parts, net};
    QTest::newRow("purchase return in three parts")
        << "RPTPURRET3PART.RPT" << 12 << V::Document
        << QStringList{"Purchase Return", partCaptions, parts, net};
    // Four parts are printed, the pack among them. The grade is not, so A1 must not stand between
    // Box and the quantity.
    QTest::newRow("cash memo in four parts")
        << "RPTCM3PART.RPT" << 7 << V::Sales
        << QStringList{"Cash Memo", R"(Sr\.\s+Brand\s+Size\s+Colour\s+Pack\s+Qty)",
                       R"(^\s*1\s+Lux\s+75 g\s+Pink\s+Box\s+2\.00\s+Nos\s+12\.50\s+25\.00\s*$)", amounts,
                       net};
    // Duty of 10% on 25.00 is 2.50, shown on the soap line and again in the totals. It is added to
    // the usual net: 140.00 + 2.50 = 142.50.
    QTest::newRow("excise invoice")
        << "RPTSALES165.RPT" << 7 << V::Sales
        << QStringList{"Excise Invoice",
                       "Orignal for buyer",
                       "Excise Regn No: REG-42",
                       "ECC No: ECC-7",
                       "Chapter Heading: 3401.11",
                       "Excisable Goods: Toilet soap",
                       "Consignee: Mehta Stores",
                       R"(^\s*1\s+Soap\s+3401\.11\s+2\.00\s+Nos\s+12\.50\s+25\.00\s+2\.50\s*$)",
                       R"(Excise Duty\s+2\.50)",
                       R"(Net Amount\s+142\.50)"};
    // No discount or tax per cent is saved on the line, and the pattern has nothing between the
    // rate 12.50 and the amount 25.00, so a zero per cent has to print as a blank and not as 0.00.
    QTest::newRow("distributor's bill")
        << "RPTDISTBILL3.RPT" << 7 << V::Sales
        << QStringList{"Tax Invoice", R"(Product\s+Pack\s+MRP\s+Qty\s+Rate\s+Disc%\s+Tax%\s+Amount)",
                       R"(^\s*1\s+Soap\s+Nos\s+15\.00\s+2\.00\s+12\.50\s+25\.00\s*$)", amounts, net};
    // Soap's group comes to 25.00 and the products without a group to 120.00, and together they
    // give the bill's 145.00.
    QTest::newRow("distributor's bill by groups")
        << "RPTDISTBILL4.RPT" << 7 << V::Sales
        << QStringList{"Toiletries", "(no group)", R"(Group total\s+25\.00)", R"(Group total\s+120\.00)",
                       amounts,      net};
    QTest::newRow("distributor's bill to a consignee")
        << "RPTDISTBILL6.RPT" << 7 << V::Sales
        << QStringList{"Deliver to: Mehta Stores", "Station Road Nashik", amounts, net};
    // VAT of 5% on 25.00 is 1.25, so the net is 145.00 - 5.00 + 1.25 = 141.25. The wanted text
    // breaks off at "Round O" because the PDF writes the "ff" after it as one glyph.
    QTest::newRow("cash memo on 8 x 6 inch stationery")
        << "RptSLStdVatPrd8X6.rpt" << 5 << V::Sales
        << QStringList{"Cash Memo",
                       "Memo No: D 3   Date: 15/04/2026",
                       "To: Mehta Stores",
                       R"(Sr\.\s+Particulars\s+Qty\s+Unit\s+Rate\s+VAT %\s+VAT\s+Amount)",
                       R"(^\s*1\s+Soap\s+2\.00\s+Nos\s+12\.50\s+5\.00\s+1\.25\s+25\.00\s*$)",
                       R"(Total\s+145\.00)",
                       "Discount 5.00   Tax 1.25   Others 0.00   Round O",
                       R"(Net Amount\s+141\.25)"};
}

void TstBillTemplates::printsHeadingLinesAndTotals()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(BillTemplatesVia, via);
    QFETCH(QStringList, wanted);
    // A new company for each row, so the updates below touch nothing another row prints.
    BillTemplatesCompany c;
    // The captions above the name part columns. The company does not save them itself, so in the
    // other tests the parts have none.
    db::exec(
        g().cnMaster,
        QStringLiteral("INSERT INTO PrdCaption (PrdCapId, NewId, Cap1, Cap2, Cap3, Cap4, Cap5) VALUES (1, "
                       "1, 'Brand', 'Size', 'Colour', 'Pack', 'Grade')"));
    // Orders go to SPOrd and everything else to SP, and the key returned is good for that table's
    // print function only.
    const qint64 id = via == BillTemplatesVia::Order ? c.order(kind) : c.document(kind);
    // The names are compared exactly, so a row has to spell its template as these conditions do.
    // With other capitals it would print without its extra figures and fail on them.
    if (name == u"RPTSALES165.RPT") {
        // excise on the soap: 10% duty, 2% education cess on it, carried in the line
        db::exec(g().cnYear, QStringLiteral("UPDATE SPDet SET ExRate = 10, ExVal = 2.5 WHERE PrdId = ?"),
                 {c.soap});
    }
    // document() saves CNTId as 0. These two bills print a consignee, so the party is put there
    // too.
    if (name == u"RPTDISTBILL6.RPT" || name == u"RPTSALES165.RPT")
        db::exec(g().cnYear, QStringLiteral("UPDATE SP SET CNTId = ? WHERE SPId = ?"), {c.party, id});
    if (name == u"RptSLStdVatPrd8X6.rpt") // VAT of 5% on the soap, in the line
        db::exec(g().cnYear,
                 QStringLiteral("UPDATE SPDet SET Disc2Rate = 5, Disc2Val = 1.25 WHERE PrdId = ?"), {c.soap});
    // Covers all three of the distributor's rows, though only the first of them checks the printed
    // 15.00.
    if (name.startsWith(u"RPTDISTBILL"))
        db::exec(g().cnYear, QStringLiteral("UPDATE SPDet SET MrpRate = 15 WHERE PrdId = ?"), {c.soap});
    c.f.format(kind, 1, name);
    MsgRecorder boxes;
    const QString pdf = c.f.path(QStringLiteral("bill.pdf"));
    bool printed = false;
    // There is no default, so a compiler that checks enum switches can warn when a new value has
    // no print call here.
    switch (via) {
    case BillTemplatesVia::Document:
        printed = DocBillPrint::printDocumentBill(kind, id, billTemplatesToFile(pdf)) ==
                  DocBillPrint::Result::Printed;
        break;
    case BillTemplatesVia::Quotation:
        printed = DocBillPrint::printQuotation(id, billTemplatesToFile(pdf),
                                               DocBillPrint::QuotationText::Standard) ==
                  DocBillPrint::Result::Printed;
        break;
    case BillTemplatesVia::Order:
        printed =
            DocBillPrint::printOrder(kind, id, billTemplatesToFile(pdf)) == DocBillPrint::Result::Printed;
        break;
    case BillTemplatesVia::Pur150:
        printed =
            DocBillPrint::printPur150(kind, id, billTemplatesToFile(pdf)) == DocBillPrint::Result::Printed;
        break;
    case BillTemplatesVia::Sales:
    case BillTemplatesVia::SalesOrder: {
        // No bill amount and no words are handed over, so the net on these bills has to come from
        // the saved document.
        SalesBillPrint::Document doc;
        doc.docKind = kind;
        doc.spId = id;
        SalesBillPrint::Choice choice;
        choice.destination = Printing::Destination::File;
        choice.fileName = pdf;
        printed = SalesBillPrint::print(doc, choice).result == SalesBillPrint::Result::Printed;
        break;
    }
    }
    // When the print is refused, the recorded message usually says why, so it becomes the failure
    // text.
    QVERIFY2(printed, qPrintable(boxes.count() ? boxes.last().text : QStringLiteral("not printed")));
    // A bill that prints but also raises a message fails as well.
    QCOMPARE(boxes.count(), 0);
    const QStringList pages = pdfPages(pdf);
    // A two line bill must fit on one page. The checks below look at the first page alone and
    // count on this.
    QCOMPARE(pages.size(), 1);
    for (const QString& w : wanted) {
        // Multiline makes ^ and $ match at each printed line, which the patterns for whole lines
        // depend on.
        const QRegularExpression re(w, QRegularExpression::MultilineOption);
        // A wanted text holding a backslash, a ^ or an opening bracket is a regular expression,
        // and anything else is plain text. "Order No: O 8" is plain, R"(Total\s+145\.00)" is a
        // pattern. A new plain text with one of these characters would be read as a pattern.
        const bool plain = !w.contains(u'\\') && !w.contains(u'^') && !w.contains(u'(');
        // plain texts compared with their blanks run together, as the PDF's text reads them
        QVERIFY2(plain ? pages.first().simplified().contains(w.simplified())
                       : re.match(pages.first()).hasMatch(),
                 qPrintable(w + QStringLiteral("\n---\n") + pages.first()));
    }
}

void TstBillTemplates::printedNetIsTheSavedNet()
{
    // A return saved at rates that include the tax: the line's VAT of 1.25 and its admin charge of
    // 0.75 are part of its 25.00, so the return's net stays 140.00; the bill prints the net saved
    // with it, not its rows added up again. The document's record is read, not the company's
    // setting, which says 1 now.
    BillTemplatesCompany c;
    g().intTaxPickUp = 1;
    const qint64 spId = c.document(11);
    // The figures tell the two ways of reckoning apart. With both charges put on top of the rows
    // the net would be 145.00 - 5.00 + 1.25 + 0.75 = 142.00, and the test asks for 140.00.
    db::exec(g().cnYear,
             QStringLiteral("UPDATE SPDet SET Disc2Rate = 5, Disc2Val = 1.25, InsVal = 0.75 WHERE PrdId = ?"),
             {c.soap});
    // Marks this one document as saved with the tax in its rates.
    db::exec(g().cnYear, QStringLiteral("UPDATE SP SET TaxIncl = 1 WHERE SPId = ?"), {spId});
    c.f.format(11, 1, QStringLiteral("RptSlsRetBill.rpt"));
    MsgRecorder boxes;
    const QString pdf = c.f.path(QStringLiteral("net.pdf"));
    QCOMPARE(DocBillPrint::printDocumentBill(11, spId, billTemplatesToFile(pdf)),
             DocBillPrint::Result::Printed);
    const QString page = pdfPages(pdf).join(u'\n');
    QVERIFY2(QRegularExpression(QStringLiteral(R"(Net Amount\s+140\.00)")).match(page).hasMatch(),
             qPrintable(page));
    // Blanks are run together on both sides, so the words still match where the PDF spreads them
    // or breaks the line. They come from AmountInWords() itself, so this tests which amount is
    // spelt and not how.
    QVERIFY(page.simplified().contains(QString(QStringLiteral("Amount in words: ") +
                                               mdlTextPrint::AmountInWords(140, 0) + QStringLiteral(" Only"))
                                           .simplified()));
}

void TstBillTemplates::salesAndReturnBillNamesItsReturn_data()
{
    QTest::addColumn<int>("dialog"); // 0 the sales print, 1 the sales-and-return print, 2 its card form's
    QTest::newRow("sales print") << 0;
    QTest::newRow("sales-and-return print") << 1;
    QTest::newRow("card form's sales-and-return print") << 2;
}

// The sales-and-return forms' bill reads the return it carries from the year file, whichever
// dialog prints it.
void TstBillTemplates::salesAndReturnBillNamesItsReturn()
{
    QFETCH(int, dialog);
    BillTemplatesCompany c;
    const qint64 bill = c.document(7);
    const qint64 ret = c.returnR4();
    // The link is the return's own key in the bill's LinkId. The sales print below is given just
    // the bill, so this column is its one way to the return.
    db::exec(g().cnYear, QStringLiteral("UPDATE SP SET LinkId = ? WHERE SPId = ?"), {ret, bill});
    c.f.format(7, 1, QStringLiteral("RPTSALESBILL01.RPT"));
    MsgRecorder boxes;
    const QString pdf = c.f.path(QStringLiteral("pair.pdf"));
    // The sales print finds the return by itself, while the sales-and-return print is handed both
    // keys. Both must end with the same page.
    if (dialog == 0) {
        SalesBillPrint::Document doc;
        doc.spId = bill;
        SalesBillPrint::Choice choice;
        choice.destination = Printing::Destination::File;
        choice.fileName = pdf;
        QCOMPARE(SalesBillPrint::print(doc, choice).result, SalesBillPrint::Result::Printed);
    } else {
        QCOMPARE(DocBillPrint::printSalesOrReturn(bill, ret, false, billTemplatesToFile(pdf)),
                 DocBillPrint::Result::Printed);
    }
    QCOMPARE(boxes.count(), 0);
    const QString page = pdfPages(pdf).join(u'\n');
    // Number and date are those returnR4() saves, its date being a day before the bill's, so the
    // bill's own date can't pass for it.
    QVERIFY2(page.contains(QStringLiteral("Sales Return No: R 4 dt. 14/04/2026")), qPrintable(page));
    // The return has no lines, so naming it must leave the net at 140.00.
    QVERIFY2(QRegularExpression(QStringLiteral(R"(Net Amount\s+140\.00)")).match(page).hasMatch(),
             qPrintable(page));
}

// A bill that took its return off its gross (145.00 of lines, the return's 40.00, saved net 105.00
// less its own discount) prints the return on its discount line when it has no discount of its
// own, else takes it off its Total: the rows give the net printed under them.
void TstBillTemplates::nettedReturnShowsInTheTotals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("discount");
    QTest::addColumn<QStringList>("wanted");
    // Both templates must show the same rows. Without a discount: 145.00 less the return's 40.00
    // is 105.00. With one: the Total already has the return off, 105.00, and less 5.00 it is
    // 100.00.
    for (const char* name : {"RPTSALESBILL01.RPT", "RptSalesBilltemp.rpt"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, no discount").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << 0.0
            << QStringList{R"(Total\s+145\.00)", R"(Less Return\s+40\.00)", R"(Net Amount\s+105\.00)"};
        QTest::newRow(qPrintable(QStringLiteral("%1, discount").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << 5.0
            << QStringList{R"(Total\s+105\.00)", R"(Less Discount\s+5\.00)", R"(Net Amount\s+100\.00)"};
    }
    // This layout writes label and figure together in its footer line, so the pattern has a single
    // blank between "Less Return" and the amount.
    QTest::newRow("8x6 VAT bill, no discount")
        << "RptSLStdVatPrd8X6.rpt" << 0.0
        << QStringList{R"(Total\s+145\.00)", R"(Less Return 40\.00)", R"(Net Amount\s+105\.00)"};
    QTest::newRow("8x6 VAT bill, discount")
        << "RptSLStdVatPrd8X6.rpt" << 5.0
        << QStringList{R"(Total\s+105\.00)", R"(Discount 5\.00)", R"(Net Amount\s+100\.00)"};
}

void TstBillTemplates::nettedReturnShowsInTheTotals()
{
    QFETCH(QString, name);
    QFETCH(double, discount);
    QFETCH(QStringList, wanted);
    BillTemplatesCompany c;
    const qint64 bill = c.document(7);
    const qint64 ret = c.returnR4();
    // One oil line of 1 x 40 gives the return the 40.00 that the bill takes off.
    c.f.line(ret, c.oil, 1, c.ltr, 40, {{QStringLiteral("SrNo"), 1}});
    // Links the return and replaces the discount of 5 that document() saved, so a row with 0
    // really has none.
    db::exec(g().cnYear, QStringLiteral("UPDATE SP SET LinkId = ?, DiscVal = ? WHERE SPId = ?"),
             {ret, discount, bill});
    // The bill's voucher posted what its lines leave once the return is off: the netted pair's net.
    db::exec(g().cnYear, QStringLiteral("INSERT INTO File1 (File1Id, DocId, DocAmt) VALUES (1, 7, ?)"),
             {145 - 40 - discount});
    // Joins the two records: MdlFrTrnId is the bill's key and EngnFrTrnId the File1Id of 1
    // inserted just above. Without this row the amount would not belong to any bill.
    db::exec(g().cnYear,
             QStringLiteral("INSERT INTO MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) "
                            "VALUES (1, 2, ?, 1, 1)"),
             {bill});
    billTemplatesPairPrinted(c, bill, ret, name, wanted);
}

// A bill that took its return off its gross before the return's tax (145.00 of lines, the return's
// 40.00 with 4 % VAT, 1.60), its own 4 % VAT reversing that tax (4.20 on 105.00, saved net 109.20),
// prints the return before its tax: the rows give the net printed under them.
void TstBillTemplates::nettedReturnTaxReversedShowsInTheTotals()
{
    BillTemplatesCompany c;
    const qint64 bill = c.document(7);
    const qint64 ret = c.returnR4();
    c.f.line(ret, c.oil, 1, c.ltr, 40, {{QStringLiteral("SrNo"), 1}});
    // The return's tax is 4% of 40.00 = 1.60. Were the return printed with it, as 41.60, the rows
    // would give 145.00 - 41.60 + 4.20 = 107.60 and not the net of 109.20.
    db::exec(g().cnYear,
             QStringLiteral("UPDATE SP SET STaxType = '1', STaxRate = 4, STaxVal = 1.6 WHERE SPId = ?"),
             {ret});
    // The discount is set to 0 so that the return gets the discount's line. The tax is 4% of
    // 145.00 - 40.00 = 105.00, which is 4.20.
    db::exec(
        g().cnYear,
        QStringLiteral("UPDATE SP SET LinkId = ?, DiscVal = 0, STaxType = '1', STaxRate = 4, STaxVal = 4.2 "
                       "WHERE SPId = ?"),
        {ret, bill});
    // The net posted for the pair: 105.00 + 4.20.
    db::exec(g().cnYear, QStringLiteral("INSERT INTO File1 (File1Id, DocId, DocAmt) VALUES (1, 7, 109.2)"));
    db::exec(g().cnYear,
             QStringLiteral("INSERT INTO MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) "
                            "VALUES (1, 2, ?, 1, 1)"),
             {bill});
    // The rows wanted leave out the tax; with its 4.20 they add up: 145.00 - 40.00 + 4.20 =
    // 109.20.
    billTemplatesPairPrinted(c, bill, ret, QStringLiteral("RPTSALESBILL01.RPT"),
                             {R"(Total\s+145\.00)", R"(Less Return\s+40\.00)", R"(Net Amount\s+109\.20)"});
}

// The standard bills print rows that add up to the net under them: the soap line's discount of
// 2.00, VAT of 1.15 and duty of 3.00 beside the footer's discount, add others and rounding. The
// net is the rows added up by the template (no saved net handed in): 144.00.
void TstBillTemplates::standardBillRowsAddUpToTheNet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("absent");
    // Every figure has its own row here: 145.00 - 2.00 + 1.15 + 3.00 - 5.00 + 1.50 + 0.35 =
    // 144.00.
    QTest::newRow("quantity times rate")
        << QStringLiteral("RptSalStdVAT.rpt")
        << QStringList{R"(Total\s+145\.00)",
                       R"(Less Line Discount\s+2\.00)",
                       R"(VAT\s+1\.15)",
                       R"(Duty\s+3\.00)",
                       R"(Less Discount\s+5\.00)",
                       R"(Add Others\s+1\.50)",
                       R"(Round O\S+\s+0\.35)" /* the PDF writes "ff" as one glyph */,
                       R"(Net Amount\s+144\.00)"}
        << QString();
    // This bill's line amounts already hold the line's discount, VAT and duty: 145.00 - 2.00 +
    // 1.15 + 3.00 = 147.15. A row for the line discount would count it twice, so it must be
    // absent. Less 5.00, plus 1.50 and 0.35, the net is again 144.00.
    QTest::newRow("lines with their tax")
        << QStringLiteral("RptSALStdVatPrd.rpt")
        << QStringList{R"(Total\s+147\.15)", R"(Less Discount\s+5\.00)", R"(Net Amount\s+144\.00)"}
        << QStringLiteral("Less Line Discount");
}

void TstBillTemplates::standardBillRowsAddUpToTheNet()
{
    QFETCH(QString, name);
    QFETCH(QStringList, wanted);
    QFETCH(QString, absent);
    BillTemplatesCompany c;
    const qint64 spId = c.document(7);
    // The VAT is 5% of what the line's discount leaves: 25.00 - 2.00 = 23.00, which gives 1.15.
    // The oil line stays plain.
    db::exec(g().cnYear,
             QStringLiteral("UPDATE SPDet SET Disc1Val = 2, Disc2Rate = 5, Disc2Val = 1.15, ExRate = 12, "
                            "ExVal = 3 WHERE PrdId = ?"),
             {c.soap});
    db::exec(g().cnYear, QStringLiteral("UPDATE SP SET AddOthVal = 1.5, RoundUp = 0.35 WHERE SPId = ?"),
             {spId});
    c.f.format(7, 1, name);
    MsgRecorder boxes;
    const QString pdf = c.f.path(QStringLiteral("std.pdf"));
    // billAmt is left unset on purpose, so the net under test is the one the template adds up.
    SalesBillPrint::Document doc;
    doc.docKind = 7;
    doc.spId = spId;
    SalesBillPrint::Choice choice;
    choice.destination = Printing::Destination::File;
    choice.fileName = pdf;
    QCOMPARE(SalesBillPrint::print(doc, choice).result, SalesBillPrint::Result::Printed);
    QCOMPARE(boxes.count(), 0);
    const QString page = pdfPages(pdf).join(u'\n');
    for (const QString& w : wanted)
        QVERIFY2(QRegularExpression(w).match(page).hasMatch(),
                 qPrintable(w + QStringLiteral("\n---\n") + page));
    // The row without an absent text skips this, since contains() finds an empty text in any page.
    if (!absent.isEmpty())
        QVERIFY2(!page.contains(absent), qPrintable(page));
}

void TstBillTemplates::longBillRepeatsHeadingAndCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("caption");
    // The caption is a word from the column headings of that layout, and it is looked for on each
    // page that has lines.
    QTest::newRow("order") << "RptPO.Rpt" << 4 << "Purchase Order"
                           << "Particulars";
    QTest::newRow("challan") << "RptDCBill.rpt" << 10 << "Delivery Challan"
                             << "Particulars";
    QTest::newRow("excise invoice") << "RPTSALES165.RPT" << 7 << "Excise Invoice"
                                    << "Assessable";
}

void TstBillTemplates::longBillRepeatsHeadingAndCaptions()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, heading);
    QFETCH(QString, caption);
    BillTemplatesCompany c;
    c.f.format(kind, 1, name);
    MsgRecorder boxes;
    const QString pdf = c.f.path(QStringLiteral("long.pdf"));
    // Each kind goes through its own print function with 70 lines, and kind 4 needs an order in
    // SPOrd where the other two need a document in SP.
    if (kind == 4) {
        QCOMPARE(DocBillPrint::printOrder(kind, c.order(kind, 70), billTemplatesToFile(pdf)),
                 DocBillPrint::Result::Printed);
    } else if (kind == 10) {
        QCOMPARE(DocBillPrint::printDocumentBill(kind, c.document(kind, 70), billTemplatesToFile(pdf)),
                 DocBillPrint::Result::Printed);
    } else {
        SalesBillPrint::Document doc;
        doc.spId = c.document(kind, 70);
        SalesBillPrint::Choice choice;
        choice.destination = Printing::Destination::File;
        choice.fileName = pdf;
        QCOMPARE(SalesBillPrint::print(doc, choice).result, SalesBillPrint::Result::Printed);
    }
    const QStringList pages = pdfPages(pdf);
    // With a single page nothing would be repeated and the loop below would prove little.
    QVERIFY2(pages.size() >= 2, qPrintable(pages.join(u'\n')));
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY2(pages.at(i).contains(heading), qPrintable(pages.at(i)));
        // the captions above the lines of every page; a last page of totals alone has none
        QVERIFY(pages.at(i).contains(caption) || !pages.at(i).contains(QStringLiteral("Oil")));
        // The page count is part of the text, so it must be known when the first page is drawn: of
        // two pages the first says "Page 1 of 2".
        QVERIFY(pages.at(i).contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())));
        // Just the pages after the first are marked as continued.
        if (i > 0)
            QVERIFY(pages.at(i).contains(QStringLiteral("Page %1 (continued)").arg(i + 1)));
    }
    // The check in the loop lets a page without lines go without captions. The first page has to
    // have them in any case.
    QVERIFY(pages.first().contains(caption));
    // 70 lines at 10 each, less the discount of 5 where amounts are printed
    if (caption != u"Particulars" || kind != 10)
        QVERIFY2(QRegularExpression(QStringLiteral(R"(Net Amount\s+695\.00)")).match(pages.last()).hasMatch(),
                 qPrintable(pages.last()));
    else
        QVERIFY(QRegularExpression(QStringLiteral(R"(Total Qty\s+70\.00)")).match(pages.last()).hasMatch());
}

void TstBillTemplates::billPrintsItsStoredText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<BillTemplatesVia>("via");
    QTest::addColumn<int>("lines");        // 2: the two lines with every figure; more: a bill of pages
    QTest::addColumn<QString>("textName"); // the stored text's name, without the line count
    using V = BillTemplatesVia;
    // The last name is the stem of the stored file. It is mostly the template's name, but
    // RptPO.Rpt is stored as RptPO-SalesWindow, after the way it is printed here. Stems must
    // differ, or two bills would share one stored text.
    const QList<std::tuple<const char*, int, V, const char*>> bills{
        {"RptSalStdVAT.rpt", 7, V::Sales, "RptSalStdVAT"},
        {"RptSalStdVATSub.rpt", 7, V::Sales, "RptSalStdVATSub"},
        {"RptSalStdVATAX.rpt", 7, V::Sales, "RptSalStdVATAX"},
        {"RptSalBil125.rpt", 7, V::Sales, "RptSalBil125"},
        {"rptsalqtyBrk.rpt", 7, V::Sales, "rptsalqtyBrk"},
        {"rptsalqtyBrkPP.rpt", 7, V::Sales, "rptsalqtyBrkPP"},
        {"RPTSALQTYBRK1.RPT", 7, V::Sales, "RPTSALQTYBRK1"},
        {"RPTSALSTDVATD1.RPT", 7, V::Sales, "RPTSALSTDVATD1"},
        {"RPTLR.RPT", 7, V::Sales, "RPTLR"},
        {"RPTPI.RPT", 7, V::Sales, "RPTPI"},
        {"RPTSALBOMNEW.RPT", 7, V::Sales, "RPTSALBOMNEW"},
        {"RPTSALESBILL01.RPT", 7, V::Sales, "RPTSALESBILL01"},
        {"RptSALStdVatPrd.rpt", 7, V::Sales, "RptSALStdVatPrd"},
        {"RptQtnNew.rpt", 77, V::Quotation, "RptQtnNew"},
        {"RptSalExc.rpt", 2, V::Document, "RptSalExc"}, // as the excise form prints it
        // bills of the newer parts, which share the letterhead
        {"RptSlsRetBill.rpt", 11, V::Document, "RptSlsRetBill"},
        {"RPTCM3PART.RPT", 7, V::Sales, "CashMemoNameParts"},
        {"RptPO.Rpt", 2, V::SalesOrder, "RptPO-SalesWindow"}};
    // Each bill gives two rows: RPTLR.RPT is compared with RPTLR-2.txt and with RPTLR-60.txt.
    for (const auto& [name, kind, via, text] : bills)
        for (const int lines : {2, 60})
            QTest::addRow("%s, %d lines", name, lines)
                << QString::fromLatin1(name) << kind << via << lines << QString::fromLatin1(text);
}

// Each bill prints, from a document with every figure a bill shows, exactly the text stored for it
// (pdftotext -layout of its pages): the templates share their parts, and a change to a part shows
// here in every bill that prints it. ZENTAVO_BILL_TEXTS_OUT names a folder to write the texts and
// PDFs to instead, to store them again after a change meant to alter what they print.
void TstBillTemplates::billPrintsItsStoredText()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(BillTemplatesVia, via);
    QFETCH(int, lines);
    BillTemplatesCompany c;
    Globals& gl = g();
    // The full letterhead. The company sets just its name and city, so the other tests print a
    // shorter one.
    gl.strCompAdd1 = QStringLiteral("12 Market Yard");
    gl.strCompAdd2 = QStringLiteral("Gultekdi");
    gl.strCompPin = QStringLiteral("411037");
    gl.strCompState = QStringLiteral("Maharashtra");
    gl.strCompPhone = QStringLiteral("020-2426");
    gl.strCompSSTNo = QStringLiteral("27110000001V");
    gl.strCompCSTNo = QStringLiteral("27110000001C");
    // Fills every figure of the footer with a different value, so two of them printed in each
    // other's place change the text.
    const qint64 spId = c.f.document(kind, {{QStringLiteral("DocPref"), QStringLiteral("D")},
                                            {QStringLiteral("DocNo"), 3},
                                            {QStringLiteral("Act1Id"), c.party},
                                            {QStringLiteral("CNTId"), 0},
                                            {QStringLiteral("SttsId"), QStringLiteral("1")},
                                            {QStringLiteral("DiscVal"), 5},
                                            {QStringLiteral("STaxVal"), 6.4},
                                            {QStringLiteral("SurVal"), 0.6},
                                            {QStringLiteral("AddOthVal"), 3},
                                            {QStringLiteral("LessOthVal"), 2},
                                            {QStringLiteral("RoundUp"), 0.25}});
    // Line keys are given here instead of being left to the fixture, because breakUp() needs the
    // soap line's key. With spId 5 the lines are 5001, 5002 and so on, which leaves room for 999
    // lines to a document.
    const qint64 firstLine = spId * 1000;
    if (lines == 2) {
        // The VAT is 5% of 25.00 - 1.50 = 23.50, which is 1.175, saved rounded as 1.18.
        c.f.line(spId, c.soap, 2, c.nos, 12.5,
                 {{QStringLiteral("SpDetId"), firstLine + 1},
                  {QStringLiteral("SrNo"), 1},
                  {QStringLiteral("Disc1Val"), 1.5},
                  {QStringLiteral("Disc2Rate"), 5},
                  {QStringLiteral("Disc2Val"), 1.18},
                  {QStringLiteral("ExPUnit"), 4.5}});
        c.f.line(spId, c.oil, 3, c.ltr, 40,
                 {{QStringLiteral("SpDetId"), firstLine + 2},
                  {QStringLiteral("SrNo"), 2},
                  {QStringLiteral("ExVal"), 12},
                  {QStringLiteral("Col1Val"), 1}});
        // Hangs on the soap line through its key, so it must use the same firstLine + 1 as that
        // line.
        c.f.breakUp(firstLine + 1, 1, 2);
    } else {
        // The rate grows with the line, from 11 to 70, so a line lost, doubled or out of order at
        // a page break changes the text. With equal lines just the serial number would tell.
        for (int i = 1; i <= lines; ++i)
            c.f.line(spId, c.oil, 1, c.ltr, 10 + i,
                     {{QStringLiteral("SpDetId"), firstLine + i}, {QStringLiteral("SrNo"), i}});
    }
    db::exec(gl.cnYear, QStringLiteral("INSERT INTO SPTerm (SPId, TermId) VALUES (?, 1)"), {spId});
    // The row's name is put in capitals to match the set, since the rows spell the templates in
    // mixed case.
    if (billTemplatesOfCustomers().contains(name.toUpper())) {
        // What the customers' bills print besides the standard bill's: the consignee, the lorry
        // receipt and dispatch, the return the bill carries, the product's code.
        const qint64 ret = c.f.document(11, {{QStringLiteral("DocPref"), QStringLiteral("R")},
                                             {QStringLiteral("DocNo"), 4},
                                             {QStringLiteral("DocDate"), QStringLiteral("2026-04-14")},
                                             {QStringLiteral("Act1Id"), c.party}});
        db::exec(
            gl.cnYear,
            QStringLiteral("UPDATE SP SET CNTId = ?, LinkId = ?, LRNo = 'LR-5521', LRDate = '2026-04-16', "
                           "TPTName = 'Shree Roadlines', DispThrough = 'MH12 AB 4321', Destination = "
                           "'Nashik' WHERE SPId = ?"),
            {c.party, ret, spId});
        // The code is given to soap, so it shows in the two line bill; the long one has oil lines
        // alone.
        db::exec(gl.cnMaster, QStringLiteral("UPDATE PrdMst SET PrdCode = 'S-01' WHERE PrdId = ?"), {c.soap});
    }
    if (via == BillTemplatesVia::SalesOrder) {
        // The same document as an order under the same key, and the bill renumbered: what prints
        // is read from the order's tables.
        db::exec(gl.cnYear,
                 QStringLiteral(
                     "INSERT INTO SPOrd (SPOrdId, NewId, OldId, DocId, DocPref, DocNo, DocDate, Act1Id, "
                     "ActId, DiscVal, STaxVal, SurVal, AddOthVal, LessOthVal, RoundUp) SELECT SPId, "
                     "NewId, OldId, 2, DocPref, DocNo, DocDate, Act1Id, 0, DiscVal, STaxVal, SurVal, "
                     "AddOthVal, LessOthVal, RoundUp FROM SP WHERE SPId = ?"),
                 {spId});
        // Copies the lines under the same key, so it has to come after they are saved in SPDet.
        db::exec(gl.cnYear,
                 QStringLiteral(
                     "INSERT INTO SPOrdDet (SpOrdId, SrNo, PrdId, UnitId, Qty, Rate, Disc1Val, Disc2Rate, "
                     "Disc2Val) SELECT SPId, SrNo, PrdId, UnitId, Qty, Rate, Disc1Val, Disc2Rate, "
                     "Disc2Val FROM SPDet WHERE SPId = ?"),
                 {spId});
        // If the print read the document and not the order, the page would say 99 where the stored
        // text has 3.
        db::exec(gl.cnYear, QStringLiteral("UPDATE SP SET DocNo = 99 WHERE SPId = ?"), {spId});
    }
    c.f.format(kind, 1, name);
    MsgRecorder boxes;
    const QString pdf = c.f.path(QStringLiteral("bill.pdf"));
    // The sales print has a Result type of its own, so its success is translated into this one.
    // Anything else leaves Failed standing.
    DocBillPrint::Result result = DocBillPrint::Result::Failed;
    if (via == BillTemplatesVia::Sales || via == BillTemplatesVia::SalesOrder) {
        SalesBillPrint::Document doc;
        doc.docKind = kind;
        doc.spId = spId;
        // The short bill is handed its net and the words for it, the long one 0 and no words, so
        // the stored texts cover both ways of calling the print.
        doc.billAmt = lines == 2 ? 151.25 : 0;
        doc.amountInWords = lines == 2 ? mdlTextPrint::AmountInWords(151.25, 0) : QString();
        SalesBillPrint::Choice choice;
        choice.destination = Printing::Destination::File;
        choice.fileName = pdf;
        choice.marking = SalesBillPrint::Marking::Duplicate;
        // The choice is set for this one template; the other bills print without it.
        choice.subDealer = name == u"RptSalStdVATSub.rpt";
        if (SalesBillPrint::print(doc, choice).result == SalesBillPrint::Result::Printed)
            result = DocBillPrint::Result::Printed;
    } else if (via == BillTemplatesVia::Quotation) {
        result = DocBillPrint::printQuotation(spId, billTemplatesToFile(pdf),
                                              DocBillPrint::QuotationText::Standard);
    } else if (name != u"RptSalExc.rpt") {
        result = DocBillPrint::printDocumentBill(kind, spId, billTemplatesToFile(pdf));
    } else {
        // The excise bill also refers to a purchase. It is a document of kind 1 with the same two
        // products, each with its own ExPUnit, and its key goes into purchaseSpId below.
        const qint64 purchase = c.f.document(1, {{QStringLiteral("BillNo"), QStringLiteral("P-77")},
                                                 {QStringLiteral("DocDate"), QStringLiteral("2026-04-02")}});
        c.f.line(purchase, c.soap, 10, c.nos, 10, {{QStringLiteral("ExPUnit"), 4.5}});
        c.f.line(purchase, c.oil, 10, c.ltr, 30, {{QStringLiteral("ExPUnit"), 3}});
        DocBillPrint::ExciseBill b;
        b.docKind = kind;
        b.spId = spId;
        b.purchaseSpId = purchase;
        b.dutyAmount = 12;
        // The long bill's net follows from its figures: the rates 11 to 70 add up to 2430.00, less
        // 5 discount, plus 6.40, 0.60 and 3, less 2, plus 0.25, is 2433.25.
        b.netAmount = lines == 2 ? 151.25 : 2433.25;
        result = DocBillPrint::printExciseBill(b, billTemplatesToFile(pdf));
    }
    QVERIFY2(result == DocBillPrint::Result::Printed,
             qPrintable(boxes.count() ? boxes.last().text : QStringLiteral("not printed")));
    QCOMPARE(boxes.count(), 0);
    // Pages are joined with a form feed and not a newline as in the other tests, so the place of
    // each page break is part of the text compared.
    const QString text = pdfPages(pdf).join(u'\f');
    QFETCH(QString, textName);
    const QString stem = textName + QStringLiteral("-%1.txt").arg(lines);
    // With the variable set nothing is compared: the row writes its files and returns as passed. A
    // run that is meant to test must not have it set.
    if (const QString out = qEnvironmentVariable("ZENTAVO_BILL_TEXTS_OUT"); !out.isEmpty()) {
        QFile t(QDir(out).filePath(stem));
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(text.toUtf8());
        t.close();
        // QFile::copy() does not overwrite, so a PDF from an earlier run has to go first or the
        // copy would fail.
        QFile::remove(QDir(out).filePath(stem + QStringLiteral(".pdf")));
        QVERIFY(QFile::copy(pdf, QDir(out).filePath(stem + QStringLiteral(".pdf"))));
        return;
    }
    // The text is read from the source tree, and a new row fails with the path shown until its
    // text has been stored. The file is opened without text mode, so its lines must end in a bare
    // newline to match.
    QFile stored(TestPaths::source(QStringLiteral("tests/printing/fixtures/billtexts/") + stem));
    QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(stored.fileName()));
    const QStringList want = QString::fromUtf8(stored.readAll()).split(u'\n');
    const QStringList got = text.split(u'\n');
    // Runs to the longer of the two texts. value() gives an empty string past the end, so a
    // missing line of text is reported but extra blank lines at the end are not. The row stops at
    // the first line that differs.
    for (int i = 0; i < std::max(want.size(), got.size()); ++i)
        QVERIFY2(want.value(i) == got.value(i),
                 qPrintable(QStringLiteral("line %1:\n  stored: %2\n  now:    %3")
                                .arg(i + 1)
                                .arg(want.value(i), got.value(i))));
}

// The Q_OBJECT class is declared in this .cpp and not in a header, so its moc code has to be
// included after it, or the test would not link.
ZENTAVO_TEST_MAIN(TstBillTemplates)
#include "tst_billtemplates.moc"
