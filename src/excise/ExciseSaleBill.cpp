/*
 * Builds one printed invoice as lines of text whose fields stand at fixed columns, so each blanks,
 * left and right width is a position on the page. layout() gives the engine a section for one
 * document kind, and that section supplies three callbacks: the heading, the line of an item and
 * the footer. The footer joins the totals with a supplier block, reached from the first line's
 * entry through PrdEntDet to the document that received it. Products and accounts are read from
 * the master database and entries from the year database, both through the globals, so both must
 * be open before printing.
 */
#include "ExciseSaleBill.h"

#include "ExcisePurchaseRows.h"
#include "Globals.h"
#include "LibFun01/LibFun01Format.h"
#include "Msg.h"
#include "Rounding.h"
#include "TextBillText.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>

namespace ExciseSaleBill {

namespace {

using namespace TextBill;

constexpr int kExciseSaleKind = 2;
// Sent right after the invoice number, so that the date following on the same line is back at
// normal width.
constexpr QChar kDoubleWidthOff = QChar(20);

// A figure as plain text, without a fixed number of decimals.
QString exBillPlain(double v)
{
    // Rounding to six places removes binary noise first, and the 'g' format then drops trailing
    // zeros: 12.50 prints as 12.5 and 3.00 as 3.
    return QString::number(Rounding::halfAwayFromZero(v, 6), 'g', 15);
}

QString exBillDate(const QVariant& v)
{
    // Only the first ten characters are parsed, so a stored time does not matter: "2024-04-05
    // 00:00:00" gives 05-04-2024. A null, empty or unreadable date gives empty text, which leaves
    // its field blank.
    const QString t = v.toString();
    const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString exBillField(const QSqlRecord& r, const char* column)
{
    return r.value(QLatin1StringView(column)).toString().trimmed();
}

QSqlRecord exBillRow(const QSqlDatabase& cn, const QString& sql, qint64 key)
{
    // A key without a row gives an empty record. Reading a column from that yields an invalid
    // variant, which exBillField turns into empty text, so a missing product or account prints
    // blanks instead of stopping the bill.
    QSqlQuery q = db::exec(cn, sql, {key});
    return q.next() ? q.record() : QSqlRecord();
}

QSqlRecord exBillProduct(qint64 prdId)
{
    return exBillRow(g().cnMaster, QStringLiteral("select * from PrdMst where PrdId = ?"), prdId);
}

QSqlRecord exBillAccountDetails(qint64 actId)
{
    return exBillRow(g().cnMaster, QStringLiteral("select * from ActDet where ActId = ?"), actId);
}

QString exBillUnit(qint64 unitId)
{
    return db::scalar(g().cnMaster, QStringLiteral("select UnitSName from UnitMst where UnitId = ?"),
                      {unitId})
        .toString();
}

// Left unrounded, because the totals round it to paise and the item lines print it plain. It
// serves the invoice's lines and the purchase's lines alike.
double exBillDuty(const DocLine& l)
{
    return l.qty() * l.number("ExPUnit");
}

QStringList exBillHeading(const Sheet& s)
{
    // The empty strings are printed lines too: eleven here, four from the loop and the one with
    // the condensed code make sixteen, and one more or fewer shifts everything below. The
    // condensed code comes last, so the widths above it count normal characters while those of the
    // items and the footer count condensed ones.
    const Doc& d = s.doc;
    const QSqlRecord& h = d.header;
    QStringList l{
        blanks(47) + kDoubleWidth + left(11, d.docNumberText()) + kDoubleWidthOff + u' ' +
            exBillDate(h.value(QStringLiteral("DocDate"))),
        blanks(47) + left(13, d.text("DcNo")) + blanks(9) + exBillDate(h.value(QStringLiteral("DcDate"))),
        blanks(47) + left(13, d.text("PONo")) + blanks(9) + exBillDate(h.value(QStringLiteral("PODate"))),
        QString(),
        blanks(8) + left(20, g().strCompECCNo),
        blanks(11) + left(20, g().strCompExRegNo),
        QString(),
        QString(),
        QString(),
        blanks(19) + exBillDate(h.value(QStringLiteral("IssDate"))) + u' ' + d.text("IssTime"),
        blanks(20) + exBillDate(h.value(QStringLiteral("RemvDate"))) + u' ' + d.text("RemvTime")};
    for (int i = 0; i < 4; ++i)
        l << QString();
    l << QString(kCondensed);
    return l;
}

QString exBillItem(const Sheet&, const DocLine& l)
{
    // The product is read again for each line, for its identification mark and tariff class. The
    // widths below add up to 135 columns, the right edge that the amounts in the totals block also
    // keep.
    const QSqlRecord p = exBillProduct(l.row.value(QStringLiteral("PrdId")).toLongLong());
    return u' ' + left(2, l.row.value(QStringLiteral("SrNo")).toString()) + blanks(2) +
           left(34, l.productName) + u' ' + left(13, exBillField(p, "PrdIdMark")) + u' ' +
           right(7, exBillPlain(l.qty())) + u' ' + left(4, l.unit) + u' ' + right(10, exBillPlain(l.rate())) +
           u' ' + left(11, exBillField(p, "PrdTerifCls")) + u' ' + right(4, exBillPlain(l.number("ExRate"))) +
           u' ' + right(9, exBillPlain(l.number("ExPUnit"))) + blanks(2) +
           right(10, exBillPlain(exBillDuty(l))) + u' ' + right(18, exBillPlain(l.rate() * l.qty()));
}

// A footer charge: its caption, rate and value at the right of the totals block.
QString exBillCharge(const QString& caption, double rate, const QString& value)
{
    return left(10, caption) + left(4, exBillPlain(rate)) + QStringLiteral("% ") + right(12, value);
}

// The net is worked out from the lines and the stored footer figures, with RoundUp carrying its
// own sign. A gross of 1000 less discount 50, plus VAT 47.50, freight 10, service 5 and a RoundUp
// of -0.50 gives 1012.00. The document must have at least one line, since the entry and page are
// taken from the first.
QStringList exBillTotals(const Doc& d)
{
    double gross = 0;
    double duty = 0;
    // Each line is rounded before it is added, so the totals agree with two-place line values:
    // three lines of 10.004 give 30.00, where rounding only the sum would give 30.01.
    for (const DocLine& l : d.lines) {
        gross += Rounding::halfAwayFromZero(l.rate() * l.qty(), 2);
        duty += Rounding::halfAwayFromZero(exBillDuty(l), 2);
    }
    const DocLine& first = d.lines.first();
    const QSqlRecord& party = d.partyDetails;
    // The invoice's net leaves the duty out: it is part of the lines' values already.
    const double netValue =
        Rounding::halfAwayFromZero(gross - d.number("DiscVal") + d.number("STaxVal") + d.number("AddOthVal") +
                                       d.number("SurVal") + d.number("RoundUp"),
                                   2);
    const QString net = num(netValue);
    // The gaps differ so that the right-hand figures all end at column 135. The gross starts after
    // 123 columns and takes 12, the net and the round-up start after 122 and take 13, and each
    // charge starts at 107 with 28 columns of its own. Widening a field on the left means
    // narrowing the gap after it by as much.
    return {QString(),
            blanks(30) + left(10, first.row.value(QStringLiteral("RgEntNo")).toString()) + blanks(25) +
                left(10, first.row.value(QStringLiteral("RgPgNo")).toString()) + blanks(48) +
                right(12, num(gross)),
            blanks(107) +
                exBillCharge(QStringLiteral("VAT"), d.number("STaxRate"), exBillPlain(d.number("STaxVal"))),
            blanks(38) + left(12, num(duty)) + blanks(57) +
                exBillCharge(QStringLiteral("Freight/ Transport"), d.number("AddOthRate"),
                             num(d.number("AddOthVal"))),
            blanks(17) + left(40, LibFun01::NumberInWords(Rounding::halfAwayFromZero(duty, 2))) + blanks(50) +
                exBillCharge(QStringLiteral("Service Charges"), d.number("SurRate"), num(d.number("SurVal"))),
            blanks(107) +
                exBillCharge(QStringLiteral("Discount"), d.number("DiscRate"), num(d.number("DiscVal"))),
            blanks(95) + left(12, taxTypeName(d.text("STaxType").toInt())) + blanks(15) +
                right(13, exBillPlain(d.number("RoundUp"))),
            blanks(40) + left(12, net) + blanks(70) + right(13, net),
            u' ' + left(65, LibFun01::NumberInWords(netValue)),
            QString(),
            blanks(13) + left(35, d.partyName) + blanks(60) + left(21, exBillField(party, "ExRegNo")),
            blanks(13) + left(35, exBillField(party, "MAdd1")) + blanks(51) +
                left(30, exBillField(party, "ExRng")),
            blanks(13) + left(35, exBillField(party, "MAdd2")) + blanks(51) +
                left(30, exBillField(party, "ExDiv")),
            blanks(13) + left(35, exBillField(party, "MCity")) + blanks(60) +
                left(22, exBillField(party, "ExCom")),
            blanks(99) + left(29, exBillField(party, "ECCNo"))};
}

// The purchase the first line's RG entry was received by: its supplier and the lines of the
// invoice's products; nothing (after saying so) when the entry or its receipt is gone.
QStringList exBillSupplier(const Doc& d)
{
    const DocLine& first = d.lines.first();
    const qint64 entry =
        ExcisePurchaseRows::findEntry(g().cnYear, first.row.value(QStringLiteral("PrdId")).toLongLong(),
                                      first.row.value(QStringLiteral("RgEntNo")).toString(),
                                      first.row.value(QStringLiteral("RgPgNo")).toString());
    // Without an entry the query is skipped and the purchase id stays 0. An entry can have several
    // receipt rows; the ordering makes the lowest SpId win, so a reprint finds the same document.
    const qint64 purchaseId =
        entry <= 0
            ? 0
            : db::scalar(g().cnYear,
                         QStringLiteral("select SpId from PrdEntDet where PrdEntId = ? and DocId in "
                                        "(1, 3, 174, 202) order by SpId, SpDetId, PrdEntDetId limit 1"),
                         {entry})
                  .toLongLong();
    const std::optional<Doc> purchase = purchaseId > 0 ? readDoc(purchaseId) : std::nullopt;
    // The empty list only drops this block: the heading, the items and the totals are printed all
    // the same.
    if (!purchase || purchase->lines.isEmpty()) {
        Msg::show(QStringLiteral("Purchase of this product not found, there is some problem in data."),
                  Msg::Icon::Information, QString());
        return {};
    }
    const qint64 supplierId = purchase->number("Act2Id");
    const QString supplier =
        db::scalar(g().cnMaster, QStringLiteral("select ActName from ActMst where ActId = ?"), {supplierId})
            .toString();
    const QSqlRecord det = exBillAccountDetails(supplierId);
    QStringList l{
        blanks(13) + left(35, supplier) + blanks(23),
        blanks(13) + left(35, exBillField(det, "MAdd1")) + blanks(40) + left(47, exBillField(det, "ExRng")),
        blanks(13) + left(35, exBillField(det, "MAdd2")) + blanks(50) + left(37, exBillField(det, "ExDiv")),
        blanks(13) + left(35, exBillField(det, "MCity")) + blanks(70) + left(17, exBillField(det, "ExCom")),
        blanks(118) + left(11, purchase->text("BillNo")),
        blanks(13) + left(20, exBillField(det, "ExRegNo")) + blanks(66) + left(37, exBillField(det, "ECCNo")),
        QString(),
        QString(),
        QString(),
        QString()};
    // The purchase may hold products this invoice does not sell. Lines are matched by product id
    // alone, so a product standing on two purchase lines prints both.
    QSet<qint64> sold;
    for (const DocLine& x : d.lines)
        sold.insert(x.row.value(QStringLiteral("PrdId")).toLongLong());
    int printed = 0;
    for (const DocLine& p : purchase->lines) {
        if (!sold.contains(p.row.value(QStringLiteral("PrdId")).toLongLong()))
            continue;
        const QSqlRecord prd = exBillProduct(p.row.value(QStringLiteral("PrdId")).toLongLong());
        // The purchase value is printed net of the line's two discounts, unlike the invoice's own
        // items, which print plain quantity times rate.
        l << left(2, p.row.value(QStringLiteral("SrNo")).toString()) + blanks(2) + left(34, p.productName) +
                 u' ' + left(13, exBillField(prd, "PrdIdMark")) + u' ' + right(7, exBillPlain(p.qty())) +
                 u' ' + left(4, exBillUnit(prd.value(QStringLiteral("PrdUnit1Id")).toLongLong())) +
                 blanks(5) +
                 right(12, exBillPlain(p.qty() * p.rate() - p.number("Disc1Val") - p.number("Disc2Val"))) +
                 blanks(8) + left(8, exBillField(prd, "PrdTerifCls")) + blanks(2) +
                 right(4, exBillPlain(p.number("ExRate"))) + u' ' +
                 right(12, exBillPlain(p.number("ExPUnit"))) + u' ' + right(14, exBillPlain(exBillDuty(p)));
        ++printed;
    }
    // Blank lines fill the block to seven, so what follows stays at its place: two matching lines
    // are followed by five blanks. More than seven are all printed and push the rest down.
    for (; printed < 7; ++printed)
        l << QString();
    l << QString() << QString() << blanks(5) + supplier << QString()
      << blanks(53) + exBillPlain(d.number("DueDays"));
    return l;
}

QStringList exBillFooter(const Sheet& s)
{
    return exBillTotals(s.doc) + exBillSupplier(s.doc);
}

Section exBillSection()
{
    Section s;
    // Half of the largest int leaves room to add to the limit without overflow.
    s.pageLength = std::numeric_limits<int>::max() / 2; // one page however long: no breaks
    s.heading = exBillHeading;
    s.item = exBillItem;
    // Names are cut to their field, never continued.
    s.firstNameWidth = std::numeric_limits<int>::max() / 2;
    s.fillTo = 7;
    s.footer = exBillFooter;
    return s;
}

} // namespace

const Layout& layout()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference.
    static const Layout l = [] {
        Layout x;
        x.fileName = QStringLiteral("Bill.txt");
        x.section = [](int docKind, int) -> std::optional<Section> {
            // Another document kind gets no section from this layout.
            if (docKind != kExciseSaleKind)
                return std::nullopt;
            return exBillSection();
        };
        x.missingDocText = QStringLiteral("Invoice has not been selected.");
        x.missingMarginText = QStringLiteral("Please define settings of bill printing.");
        return x;
    }();
    return l;
}

Outcome PrintBill(qint64 spId)
{
    return printLayout(layout(), kExciseSaleKind, spId);
}

QStringList taxTypeNames()
{
    // The position is the stored code less one. A new type may only go at the end: inserting or
    // reordering would change the name printed for invoices already saved.
    return {QStringLiteral("Taxable"),
            QStringLiteral("Stock Transfer"),
            QStringLiteral("Against Form1"),
            QStringLiteral("Against BC Form"),
            QStringLiteral("Form 31"),
            QStringLiteral("15 EC Form"),
            QStringLiteral("MS"),
            QStringLiteral("OMS"),
            QStringLiteral("RD"),
            QStringLiteral("URD")};
}

QString taxTypeName(int code)
{
    const QStringList names = taxTypeNames();
    // Code 1 gives "Taxable" and 10 gives "URD". A code outside the list, such as the 0 an empty
    // STaxType converts to, gives empty text.
    return code >= 1 && code <= names.size() ? names.at(code - 1) : QString();
}

} // namespace ExciseSaleBill
