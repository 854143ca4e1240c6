// A text print written to a named file is what the name says: the printer's bytes for a text
// file, the pages drawn without control codes for a PDF file.
#include "PdfText.h"
#include "PrintFile.h"
#include "ReportError.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two pages of a text print: condensed print on, a bold heading, the lines, a form feed.
const QByteArray kPrintFileText = QByteArray("\x1b@\x0f\x1b"
                                             "EStatement of Account\x1b"
                                             "F\r\n"
                                             "  1 Opening balance          100.00\r\n"
                                             "\x1bW1Wide\x1bW0 text\r\n\f"
                                             "  2 Sales                    250.00\r\n"
                                             "\x12\f");

} // namespace

// Both tests of the written output print the same two-page sample; textPrintPages is also checked
// alone, since its lines show exactly which control codes are dropped.
class TstPrintFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // An escape sequence goes with its parameter: "\x1bW1Wide\x1bW0 text" becomes "Wide text",
    // without the 1 and the 0, while the blanks that lead a line stay because they hold the
    // columns.
    void pagesWithoutControlCodes()
    {
        const QList<QStringList> pages = Printing::textPrintPages(kPrintFileText);
        // The sample holds two form feeds, the second at its very end: a form feed closes a page,
        // and nothing after the last one means no third, empty page.
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0), (QStringList{QStringLiteral("Statement of Account"),
                                           QStringLiteral("  1 Opening balance          100.00"),
                                           QStringLiteral("Wide text")}));
        QCOMPARE(pages.at(1), QStringList{QStringLiteral("  2 Sales                    250.00")});
    }

    // The extension decides the format whatever its letter case; a name without one counts as
    // text.
    void fileAsItsNameSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pdf");
        QTest::newRow("text file") << QStringLiteral("ledger.txt") << false;
        QTest::newRow("no extension") << QStringLiteral("LEDGER") << false;
        QTest::newRow("pdf") << QStringLiteral("ledger.pdf") << true;
        QTest::newRow("PDF in capitals") << QStringLiteral("LEDGER.PDF") << true;
    }

    void fileAsItsNameSays()
    {
        QFETCH(QString, name);
        QFETCH(bool, pdf);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        Printing::writePrintFile(path, kPrintFileText, QStringLiteral("Ledger"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A text file must keep its escape codes and form feeds, so the whole content is compared
        // and the PDF checks below are passed over.
        if (!pdf) {
            QCOMPARE(bytes, kPrintFileText);
            return;
        }
        QVERIFY(bytes.startsWith("%PDF"));
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 2);
        // Only parts of each page are looked for, on the page they belong to; a failure prints the
        // text that was found.
        QVERIFY2(pages.at(0).contains(QStringLiteral("Statement of Account")), qPrintable(pages.at(0)));
        QVERIFY(pages.at(0).contains(QStringLiteral("100.00")));
        QVERIFY(pages.at(1).contains(QStringLiteral("Sales")));
        QVERIFY(!pages.join(u'\n').contains(QChar(0x1b)));
    }

    // The folder must not exist on the machine running the test; the failure has to arrive as a
    // ReportError, not as a silent return.
    void unwritableFolderThrows()
    {
        QVERIFY_THROWS_EXCEPTION(Printing::ReportError,
                                 Printing::writePrintFile(QStringLiteral("/nonexistent-folder/x.pdf"),
                                                          kPrintFileText, QStringLiteral("x")));
    }
};

ZENTAVO_TEST_MAIN(TstPrintFile)
#include "tst_printfile.moc"
