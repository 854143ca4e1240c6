// The text a stock report's fixed "File" output holds: texts placed on a character grid by where
// they stand on the page (left, right or centred in their box), rows of texts as lines, blank
// lines for the room the page leaves, pages split by a form feed; the word-processor document
// holds the same lines as rich text.
#include "StockReportFile.h"
#include "TestMain.h"

#include <QTest>

namespace {

Printing::DrawItem stockFileText(double left, double top, double width, const QString& text,
                                 Qt::Alignment align = Qt::AlignLeft)
{
    Printing::DrawItem i;
    i.rect = QRectF(left, top, width, 4);
    i.text = text;
    i.align = align;
    return i;
}

// One page: a centred title, a blank row's room, then a row with a left text and a right-aligned
// figure, a line (not text) and an overlapping text.
Printing::ReportDocument stockFileDocument(int pages)
{
    Printing::ReportDocument doc;
    for (int p = 0; p < pages; ++p) {
        Printing::ReportPage page;
        page.add(stockFileText(10, 10, 40, QStringLiteral("Stock Ledger"), Qt::AlignHCenter));
        page.add(stockFileText(30, 18.5, 20, QStringLiteral("27.00"), Qt::AlignRight));
        page.add(stockFileText(4, 18, 20, QStringLiteral("Steel {Rod}")));
        Printing::DrawItem line;
        line.kind = Printing::DrawItem::Kind::Line;
        line.rect = QRectF(0, 23, 100, 0);
        page.add(line);
        page.add(stockFileText(4, 22.4, 10, QStringLiteral("DC-77")));
        page.add(stockFileText(6, 22.4, 10, QStringLiteral("Sal\u00e9")));
        doc.pages << page;
    }
    return doc;
}

} // namespace

class TstStockReportFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void plainText_data();
    void plainText();
    void richText();
};

void TstStockReportFile::plainText_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray page = "         Stock Ledger\r\n"
                            "\r\n"
                            "  Steel {Rod}       27.00\r\n"
                            "  DC-77 Sal\xc3\xa9\r\n";
    QTest::newRow("one page") << 1 << page;
    QTest::newRow("two pages") << 2 << page + "\f" + page;
    QTest::newRow("no pages") << 0 << QByteArray();
}

void TstStockReportFile::plainText()
{
    QFETCH(int, pages);
    QFETCH(QByteArray, expected);
    QCOMPARE(StockReportFile::plainText(stockFileDocument(pages)), expected);
}

void TstStockReportFile::richText()
{
    const QByteArray page = "         Stock Ledger\\par\r\n"
                            "\\par\r\n"
                            "  Steel \\{Rod\\}       27.00\\par\r\n"
                            "  DC-77 Sal\\u233?\\par\r\n";
    QCOMPARE(StockReportFile::richText(stockFileDocument(2)),
             QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\r\n\\f0\\fs16\r\n") +
                 page + "\\page\r\n" + page + "}\r\n");
}

ZENTAVO_TEST_MAIN(TstStockReportFile)
#include "tst_stockreportfile.moc"
