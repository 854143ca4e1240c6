// A page's items as kept compactly: each read back exactly as it was added, the looks a document
// repeats kept once and shared by its pages, the texts of a page in one buffer.
#include "ReportLayout.h"
#include "ReportTemplate.h"
#include "TestMain.h"

#include <QTest>

#include <bit>

using namespace Printing;

Q_DECLARE_METATYPE(Printing::DrawItem)

namespace {

DrawItem pageItemsText(const QRectF& rect, const QString& text)
{
    DrawItem i;
    i.rect = rect;
    i.text = text;
    return i;
}

// Every number of `got` is the same bit for bit as `want`'s, and every other field is equal.
void comparePageItem(const DrawItem& got, const DrawItem& want)
{
    QCOMPARE(std::bit_cast<quint64>(got.rect.x()), std::bit_cast<quint64>(want.rect.x()));
    QCOMPARE(std::bit_cast<quint64>(got.rect.y()), std::bit_cast<quint64>(want.rect.y()));
    QCOMPARE(std::bit_cast<quint64>(got.rect.width()), std::bit_cast<quint64>(want.rect.width()));
    QCOMPARE(std::bit_cast<quint64>(got.rect.height()), std::bit_cast<quint64>(want.rect.height()));
    QCOMPARE(std::bit_cast<quint64>(got.size), std::bit_cast<quint64>(want.size));
    QCOMPARE(got.text, want.text);
    QCOMPARE(got.align, want.align);
    QCOMPARE(got.kind, want.kind);
    QCOMPARE(got.bold, want.bold);
    QCOMPARE(got.italic, want.italic);
    QCOMPARE(got.underline, want.underline);
}

} // namespace

class TstPageItems : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readBackAsAdded_data();
    void readBackAsAdded();
    void pagesShareTheirLooks();
    void repeatedTextsShareTheirCharacters();
    void aLayoutKeepsEachLookOnce();
    void underlineKeptApart_data();
    void underlineKeptApart();
};

void TstPageItems::readBackAsAdded_data()
{
    QTest::addColumn<DrawItem>("item");
    // Millimetres from a template's twips and a band's running top: fractions no float holds.
    QTest::newRow("fractions") << pageItemsText(QRectF(12.0 + 1.0 / 3.0, 0.1 + 0.2, 25.4 / 7.0, 1.0 / 56.7),
                                                QStringLiteral("1,23,456.78"));
    DrawItem styled =
        pageItemsText(QRectF(10, 20.000000000001, 30, 4.23), QStringLiteral("Sal\u00e9 \u20b9"));
    styled.size = 8.123456789;
    styled.align = Qt::AlignRight | Qt::AlignBottom;
    styled.bold = true;
    styled.italic = true;
    styled.underline = true;
    QTest::newRow("styled") << styled;
    QTest::newRow("minus zero") << pageItemsText(QRectF(-0.0, -0.0, 5, 5), QStringLiteral("0.00"));
    QTest::newRow("empty text") << pageItemsText(QRectF(1, 2, 3, 4), QString());
    QTest::newRow("line break") << pageItemsText(QRectF(1, 2, 3, 4), QStringLiteral("Ship to:\nPune"));
    QTest::newRow("long text") << pageItemsText(QRectF(1, 2, 3, 4), QString(70000, u'x'));
    DrawItem line;
    line.kind = DrawItem::Kind::Line;
    line.rect = QRectF(10, 297.0 - 1e-9, 190, 0);
    QTest::newRow("line") << line;
    DrawItem picture = pageItemsText(QRectF(12, 12, 40, 20), QStringLiteral("/data/logo.png"));
    picture.kind = DrawItem::Kind::Image;
    QTest::newRow("picture") << picture;
}

// Among items that differ from it by one number only, each comes back as it went in.
void TstPageItems::readBackAsAdded()
{
    QFETCH(DrawItem, item);
    QList<DrawItem> added{item};
    DrawItem lower = item; // the same look on the next row
    lower.rect.moveTop(item.rect.top() + 4.23);
    added << lower;
    DrawItem wider = item; // the same top, another look
    wider.rect.setWidth(item.rect.width() + 1e-12);
    added << wider;
    DrawItem plusZero = item; // 0 and -0 are two tops and two looks
    plusZero.rect =
        QRectF(item.rect.left() == 0 ? 0.0 : item.rect.left(), item.rect.top() == 0 ? 0.0 : item.rect.top(),
               item.rect.width(), item.rect.height());
    added << plusZero << item;

    ReportPage page;
    for (const DrawItem& i : std::as_const(added))
        page.add(i);
    QCOMPARE(page.size(), added.size());
    for (qsizetype n = 0; n < added.size(); ++n) {
        comparePageItem(page.at(n), added.at(n));
        QCOMPARE(page.kind(n), added.at(n).kind);
        QCOMPARE(page.text(n), QStringView(added.at(n).text));
        QCOMPARE(page.rect(n), added.at(n).rect);
    }
    qsizetype n = 0;
    for (const DrawItem& i : page)
        comparePageItem(i, added.at(n++));
    QCOMPARE(n, added.size());
}

// Two texts of one place, size and font, one of them underlined: each keeps its own underline,
// whichever of them comes first, on a page and on the next page of the document.
void TstPageItems::underlineKeptApart_data()
{
    QTest::addColumn<bool>("underlinedFirst");
    QTest::newRow("the underlined text first") << true;
    QTest::newRow("the plain text first") << false;
}

void TstPageItems::underlineKeptApart()
{
    QFETCH(bool, underlinedFirst);
    DrawItem plain = pageItemsText(QRectF(10, 20, 60, 6), QStringLiteral("Velmora Traders"));
    plain.size = 14;
    plain.bold = true;
    DrawItem underlined = plain;
    underlined.text = QStringLiteral("Tax Invoice");
    underlined.underline = true;
    const QList<DrawItem> added =
        underlinedFirst ? QList<DrawItem>{underlined, plain} : QList<DrawItem>{plain, underlined};
    const auto looks = std::make_shared<ItemLooks>();
    ReportPage first(looks), second(looks);
    for (const DrawItem& i : added) {
        first.add(i);
        second.add(i);
    }
    for (const ReportPage* page : {&first, &second}) {
        QCOMPARE(page->size(), 2);
        comparePageItem(page->at(0), added.at(0));
        comparePageItem(page->at(1), added.at(1));
    }
}

// The pages of a document keep their looks in one table; a look added by a later page leaves the
// earlier pages reading what they held, and a copy of a page reads as the page.
void TstPageItems::pagesShareTheirLooks()
{
    const auto looks = std::make_shared<ItemLooks>();
    ReportPage first(looks);
    first.add(pageItemsText(QRectF(10, 20, 30, 4), QStringLiteral("Opening Balance")));
    first.add(pageItemsText(QRectF(10, 24, 30, 4), QStringLiteral("5000.00")));
    ReportPage second(looks);
    second.add(pageItemsText(QRectF(10, 20, 30, 4), QStringLiteral("Closing Balance")));
    QCOMPARE(looks->size(), 1);
    DrawItem bold = pageItemsText(QRectF(10, 28, 30, 4), QStringLiteral("Total"));
    bold.bold = true;
    second.add(bold);
    QCOMPARE(looks->size(), 2);
    QCOMPARE(first.texts(), QStringList({"Opening Balance", "5000.00"}));
    QVERIFY(!first.at(1).bold);
    QCOMPARE(first.rect(1), QRectF(10, 24, 30, 4));
    const ReportPage copy = second;
    QCOMPARE(copy.texts(), QStringList({"Closing Balance", "Total"}));
    QVERIFY(copy.at(1).bold);
    QCOMPARE(copy.characters(), qsizetype(QStringLiteral("Closing BalanceTotal").size()));
}

// An item showing the text the last item of its look showed keeps no characters of its own; where
// the place that item's text was kept holds other characters (another page's, another look's),
// the text is kept anew.
void TstPageItems::repeatedTextsShareTheirCharacters()
{
    const auto looks = std::make_shared<ItemLooks>();
    ReportPage first(looks);
    first.add(pageItemsText(QRectF(150, 20, 20, 4), QStringLiteral("0.00")));
    ReportPage second(looks);
    second.add(pageItemsText(QRectF(10, 20, 20, 4), QStringLiteral("Rate")));
    second.add(pageItemsText(QRectF(150, 20, 20, 4), QStringLiteral("5.00")));
    second.add(pageItemsText(QRectF(150, 24, 20, 4), QStringLiteral("5.00")));
    second.add(pageItemsText(QRectF(150, 28, 20, 4), QStringLiteral("5.25")));
    second.add(pageItemsText(QRectF(150, 32, 20, 4), QStringLiteral("5.25")));
    second.add(pageItemsText(QRectF(150, 36, 20, 4), QString()));
    QCOMPARE(second.texts(), QStringList({"Rate", "5.00", "5.00", "5.25", "5.25"}));
    QCOMPARE(second.characters(), 12);
    QCOMPARE(second.text(5), QStringView());
    QCOMPARE(first.texts(), QStringList({"0.00"}));
    first.add(pageItemsText(QRectF(150, 24, 20, 4), QStringLiteral("5.25")));
    QCOMPARE(first.texts(), QStringList({"0.00", "5.25"}));
    QCOMPARE(first.characters(), 8);
}

// A register prints the same few fields on every row: its items take a handful of looks, and a
// page's tops one for each printed row and heading.
void TstPageItems::aLayoutKeepsEachLookOnce()
{
    const ReportTemplate tpl = ReportTemplate::parse("table T\n"
                                                     "band page-header 10\n"
                                                     "  text 0 0 60 5 bold : 'Sales Register'\n"
                                                     "  line 0 9 190\n"
                                                     "band detail 5\n"
                                                     "  text 0 0 30 5 : {T.Party}\n"
                                                     "  text 30 0 20 5 right decimals=2 : {T.Amount}\n"
                                                     "  vline 50 0 5\n",
                                                     "inline.rpt");
    ReportData data;
    data.rows.addColumn("T", "Party");
    data.rows.addColumn("T", "Amount");
    for (int n = 1; n <= 300; ++n)
        data.rows.read().appendRow(
            {Value::fromText(QStringLiteral("Party %1").arg(n % 7)), Value::number(n)});
    const ReportDocument doc = layoutReport(tpl, data, nullptr);
    QVERIFY(doc.pages.size() > 2);
    const ItemLooks* looks = doc.pages.first().looks();
    qsizetype items = 0;
    for (const ReportPage& page : doc.pages) {
        QCOMPARE(page.looks(), looks);
        items += page.size();
    }
    QCOMPARE(items, 300 * 3 + 2 * doc.pages.size());
    QCOMPARE(looks->size(), 5);
    // Each row's three items share their row's top, below the one before.
    for (const ReportPage& page : doc.pages) {
        QCOMPARE(page.text(0), QStringView(u"Sales Register"));
        for (qsizetype i = 2; i < page.size(); i += 3) {
            QCOMPARE(page.rect(i + 1).top(), page.rect(i).top());
            QCOMPARE(page.rect(i + 2).top(), page.rect(i).top());
            QCOMPARE(page.kind(i + 2), DrawItem::Kind::Line);
            QVERIFY(page.rect(i).top() > page.rect(i - 1).top());
        }
    }
}

ZENTAVO_TEST_MAIN(TstPageItems)
#include "tst_pageitems.moc"
