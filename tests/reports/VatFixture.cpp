/*
 * Writes a year file of purchases, sales and returns with known tax, and supplies the line and
 * document builders that other tax tests can share. Tax is carried in two ways: taxedLine stores
 * it on a line, footerDocument on the document's footer. Both store the tax they are handed
 * without working it out, so callers must pass an amount that fits the rate.
 */
#include "VatFixture.h"

#include "BooksFixture.h"
#include "Globals.h"

using TestData::Doc;
using TestData::Line;

// The lines come to 400, 270 + 25 + 3 + 2 = 300, and 310 - 20 - 5 - 5 + 12 + 8 = 300, together
// 1000.
QList<Line> VatFixture::saleFooterLines()
{
    return {Line(1, 2).rate(200).set("PrdExt5", "0"),
            Line(2, 3).rate(90).set("PrdExt5", "").set("ExVal", 25).set("EduVal", 3).set("HECessVal", 2),
            Line(3, 1)
                .rate(310)
                .set("PrdExt5", "0")
                .set("Disc1Val", 20)
                .set("Disc3Val", 5)
                .set("DiscVal3", 5)
                .set("InsVal", 12)
                .set("Col1Val", 8)};
}

// With discount 50 and addition 10 the taxable amount is 1000 - 50 + 10 = 960, so 4 % gives the
// 38.40 used below. Prefix and number stay S/1 whatever the kind.
Doc VatFixture::footerDocument(int docId, const QVariant& taxType, const QVariant& taxRate, double taxValue)
{
    Doc d(docId, "S/", 1);
    d.date("2023-05-05")
        .set("STaxType", taxType)
        .set("STaxRate", taxRate)
        .set("STaxVal", taxValue)
        .set("DiscVal", 50)
        .set("AddOthVal", 10);
    for (const Line& l : saleFooterLines())
        d.line(l);
    return d;
}

// The line's tax travels in the second discount's columns: Disc2Rate holds the rate, Disc2Val the
// amount.
Line VatFixture::taxedLine(qint64 prdId, double qty, double rate, const QString& code, double taxRate,
                           double tax)
{
    return Line(prdId, qty).rate(rate).set("PrdExt5", code).set("Disc2Rate", taxRate).set("Disc2Val", tax);
}

VatFixture::VatFixture(TestDb& t)
{
    year = t.make("T1_2.sdb", db::FileKind::Year);
    TestData::Year y(year);
    y.document(Doc(8, "P/", 1)
                   .date("2023-04-10")
                   .line(taxedLine(1, 20, 50, "1", 4, 40))
                   .line(taxedLine(2, 10, 80, "1", 12.5, 100))
                   .line(taxedLine(3, 5, 100, "2", 2, 10)));
    y.document(footerDocument(7, "1", 4, 38.40));
    // The return takes 4 off the purchase tax of 40, leaving 38.40 - 36 = 2.40 payable at 4 %.
    y.document(Doc(12, "PR/", 1).date("2023-05-20").line(taxedLine(1, 2, 50, "1", 4, 4)));
    y.document(Doc(11, "SR/", 1)
                   .date("2023-06-15")
                   .line(taxedLine(4, 1, 200, "1", 12.5, 25))
                   .line(taxedLine(5, 1, 100, "1", 5, 5)));
    y.document(Doc(7, "S/", 2)
                   .date("2023-06-30")
                   .line(taxedLine(6, 1, 2000, "1", 12.5, 250))
                   .line(taxedLine(7, 1, 500, "11", 4, 20)));
    for (const int kind : {207, 221})
        y.document(footerDocument(kind, "1", 4, 38.40).date("2023-05-06"));
    TestData::Year(year, 1, 3).document(footerDocument(7, "1", 4, 38.40));
}

VatFixture::~VatFixture()
{
    g().cnYear = QSqlDatabase();
    g().cnSet = QSqlDatabase();
}

void VatFixture::setCompany()
{
    // The books' company and year, under a name of 20 characters and without a further address.
    BooksFixture::setCompany();
    // Set after the books' company, so that these two values are the ones that stand.
    g().strCompName = "Velmora Traders Pune";
    g().strCompAddExt = "";
}

// Sets the year connection only; the company has to be set separately with setCompany.
void VatFixture::makeCurrent() const
{
    g().cnYear = year;
}
