// The page model every text print is written on: counted lines, the page break with the foot of
// the page that ends and the heading of the next, the pages laid out before the first chosen one,
// the printer's bytes, and the delivery of a print to its file.
#include "MsgRecorder.h"
#include "TestMain.h"
#include "TextPage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A small print: a heading of two lines, `rows` counted rows "r1".."rN", on pages of `length`
// counted lines, each page ending in "foot N" and the next starting with "head N" (counted as 1).
QStringList textPagePrint(int rows, int length, int firstPage)
{
    TextPage::Pages p(length, firstPage);
    p.foot = [](TextPage::Pages& pg) { pg.line(QStringLiteral("foot %1").arg(pg.page())); };
    p.heading = [](TextPage::Pages& pg) {
        pg.line(QStringLiteral("head %1").arg(pg.page()));
        pg.setCount(1);
    };
    p.line(QStringLiteral("title"));
    p.line(QStringLiteral("head 1"));
    p.setCount(1);
    for (int i = 1; i <= rows; ++i)
        p.counted(QStringLiteral("r%1").arg(i));
    p.blank(length - p.count());
    p.line(QStringLiteral("end %1").arg(p.page()));
    return p.written();
}

} // namespace

class TstTextPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pagesBreakWhenFull_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("firstPage");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one short page, filled")
            << 2 << 4 << 1 << QStringList{"title", "head 1", "r1", "r2", "", "end 1"};
        // The last row fills the page: it breaks, and the print ends on an empty new page.
        QTest::newRow("rows fill the page")
            << 3 << 4 << 1
            << QStringList{"title", "head 1", "r1", "r2", "r3", "foot 1", "head 2", "", "", "", "end 2"};
        QTest::newRow("two pages") << 4 << 3 << 1
                                   << QStringList{"title", "head 1", "r1",     "r2", "foot 1", "head 2", "r3",
                                                  "r4",    "foot 2", "head 3", "",   "",       "end 3"};
        // Selected pages: the print starts at the heading of the chosen page.
        QTest::newRow("from page 2") << 4 << 3 << 2 << QStringList{"head 2", "r3", "r4", "foot 2",
                                                                   "head 3", "",   "",   "end 3"};
        QTest::newRow("from a page beyond the last") << 2 << 3 << 4 << QStringList{};
        QTest::newRow("no page length: one page")
            << 3 << 0 << 1 << QStringList{"title", "head 1", "r1", "r2", "r3", "end 1"};
    }

    void pagesBreakWhenFull()
    {
        QFETCH(int, rows);
        QFETCH(int, length);
        QFETCH(int, firstPage);
        QFETCH(QStringList, lines);
        QCOMPARE(textPagePrint(rows, length, firstPage), lines);
    }

    // Latin-1 with CR LF after every line, the control characters as they are.
    void printerBytes()
    {
        TextPage::Pages p;
        p.line(TextPage::kCondensed + QStringLiteral("Rs. 1,250.00 \u00e9"));
        p.blank(1);
        p.line(QString(TextPage::kDoubleWidth) + TextPage::kNormal + QStringLiteral("End"));
        QCOMPARE(p.bytes(), QByteArray("\x0fRs. 1,250.00 \xe9\r\n\r\n\x0e\x12"
                                       "End\r\n"));
        QCOMPARE(TextPage::bytes({}), QByteArray());
    }

    void deliverToFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("empty");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QByteArray>("fileAfter"); // "-": the earlier file stays
        QTest::addColumn<QString>("told");
        const QString nothing = QStringLiteral("There is nothing to print on the chosen pages.");
        QTest::newRow("a print") << QByteArray("line\r\n") << int(TextPage::EmptyPrint::NotWritten) << true
                                 << QByteArray("line\r\n") << QString();
        QTest::newRow("empty, not written") << QByteArray() << int(TextPage::EmptyPrint::NotWritten) << false
                                            << QByteArray("old\r\n") << nothing;
        QTest::newRow("empty, written")
            << QByteArray() << int(TextPage::EmptyPrint::Written) << false << QByteArray() << nothing;
    }

    void deliverToFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, empty);
        QFETCH(bool, delivered);
        QFETCH(QByteArray, fileAfter);
        QFETCH(QString, told);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Print.txt"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old\r\n");
        }
        MsgRecorder boxes;
        QCOMPARE(TextPage::deliver(text, path, false, TextPage::EmptyPrint(empty)), delivered);
        QCOMPARE(boxes.count(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QCOMPARE(boxes.last().text, told);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), fileAfter);
    }

    // A file that cannot be written is told and nothing is sent.
    void unwritableFile()
    {
        MsgRecorder boxes;
        QVERIFY(!TextPage::deliver("line\r\n", QStringLiteral("/nonexistent-folder/Print.txt"), true));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Informative message"));
    }
};

ZENTAVO_TEST_MAIN(TstTextPage)
#include "tst_textpage.moc"
