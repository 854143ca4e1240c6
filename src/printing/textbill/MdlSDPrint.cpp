/*
 * Prints an excise sales invoice together with the purchase its goods came from. The layout's
 * ready step runs findPurchase, which follows the batch of the invoice's first line back to the
 * receiving document and stores the result in a Purchase that the heading and footer callbacks
 * share by pointer. They read it only while the page is written, so ready has to succeed first.
 * Item lines look up product and pack in the master database, and the footer works out the
 * invoice's own amount and duty. Missing buyer or supplier details leave blanks without changing
 * the number of heading lines.
 */
#include "MdlSDPrint.h"

#include "Globals.h"
#include "Msg.h"
#include "Rounding.h"
#include "TextBillText.h"
#include "db/Query.h"
#include "mdlTextPrint.h"

#include <QSqlQuery>
#include <QTime>

#include <limits>

namespace MdlSDPrint {

namespace {

using namespace TextBill;

constexpr int kExciseSaleKind = 2;
constexpr int kSdItemLines = 12;
// sdItem prints this many characters of the description and sdContinued starts right after them;
// with two different widths, text would be repeated or dropped between the two.
constexpr int kSdDescriptionWidth = 40;
// The kinds that receive a batch: a purchase, an excise purchase, an opening document.
constexpr const char* kSdReceivingKinds = "1, 3, 174";

// Only the first ten characters are parsed, so a stored "2020-03-05T00:00:00" prints as
// 05-03-2020. Text that is not an ISO date gives an empty string.
QString sdDate(const QVariant& stored)
{
    const QDate d = QDate::fromString(stored.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString sdTime(const QVariant& stored)
{
    const QString t = stored.toString().trimmed();
    // The formats are tried in turn and the seconds dropped: "14:30:59" prints as 14:30 and "9:05"
    // as 09:05. Text that fits none of them is printed as stored.
    for (const char* f : {"HH:mm", "HH:mm:ss", "H:mm"}) {
        const QTime time = QTime::fromString(t, QLatin1String(f));
        if (time.isValid())
            return time.toString(QStringLiteral("hh:mm"));
    }
    return t;
}

QString sdField(const QSqlRecord& r, const char* column)
{
    // A column the record does not have gives an invalid QVariant and so an empty string, which
    // lets callers read from the empty record sdRow returns.
    return r.value(QLatin1StringView(column)).toString();
}

QSqlRecord sdRow(const QSqlDatabase& cn, const QString& sql, const QVariant& key)
{
    QSqlQuery q = db::exec(cn, sql, {key});
    // Without a row the result is an explicitly empty record, because q.record() would still list
    // the columns and the callers' isEmpty() tests would not notice the missing row.
    return q.next() ? q.record() : QSqlRecord();
}

QSqlRecord sdProduct(const QVariant& prdId)
{
    return sdRow(g().cnMaster, QStringLiteral("SELECT * FROM PrdMst WHERE PrdId = ?"), prdId);
}

// The amount in words, of the amount to the paisa.
QString sdWords(double amount)
{
    return mdlTextPrint::AmountInWords(Rounding::halfAwayFromZero(amount, 2), 0);
}

// The line of the purchase that holds the product; the first line when none does.
int sdPurchaseRow(const Purchase& p, const QVariant& prdId)
{
    // The ids are compared as 64-bit integers, so it does not matter which type the database
    // returned. When the product stands on several lines the first one wins.
    for (qsizetype i = 0; i < p.doc.lines.size(); ++i)
        if (p.doc.lines.at(i).row.value(QStringLiteral("PrdId")).toLongLong() == prdId.toLongLong())
            return int(i);
    // The caller cannot tell this from a match on the first line. The index is valid only for a
    // purchase that has lines, which findPurchase checks beforehand.
    return 0;
}

// A document's value: its lines (quantity x rate less both discounts, plus the duty per unit when
// asked) and then its charges.
double sdDocAmount(const Doc& d, bool withDuty)
{
    // Example: 10 units at 100 with a first discount of 50 count 950; with a duty of 5 per unit
    // they count 1000. findPurchase asks for the duty, sdFooter does not.
    double sum = 0;
    for (const DocLine& l : d.lines)
        sum += l.qty() * l.rate() - l.disc1Val() - l.number("Disc2Val") +
               (withDuty ? l.qty() * l.number("ExPUnit") : 0);
    // The bill discount and the LessOthVal charge are taken off; the other five values are added
    // as stored, so a negative RoundUp lowers the amount.
    return sum - d.number("DiscVal") + d.number("STaxVal") + d.number("AddOthVal") - d.number("LessOthVal") +
           d.number("RoundUp") + d.number("TOTVal") + d.number("SurVal");
}

QStringList sdBuyer(const Doc& d)
{
    const QSqlRecord& det = d.partyDetails;
    // Nine lines here too, as many as with the details, so that the purchase block below starts on
    // the same line of the form.
    if (det.isEmpty())
        return QStringList{QString(kNormal)} + QStringList(8, QString());
    // The indent is written at normal pitch before the switch to condensed; 52 condensed blanks
    // would be narrower and the text would start too far left.
    const auto at52 = [](const QString& text) -> QString { return kNormal + blanks(52) + kCondensed + text; };
    return {at52(left(30, sdField(det, "MAdd1"))),
            at52(left(30, sdField(det, "MAdd2"))),
            at52(left(30, sdField(det, "MCity") + u'-' + sdField(det, "MPin"))),
            at52(sdField(det, "ExRegNo") + QStringLiteral(" / ") + sdField(det, "ECCNo")),
            at52(sdField(det, "ExRng")),
            kNormal + blanks(30) + kCondensed + left(37, QStringLiteral("H.Q.(C.S.T. & R.D.)")) +
                sdField(det, "ExDiv"),
            at52(sdField(det, "ExCom")),
            QString(),
            kNormal + blanks(50) + kCondensed + sdField(det, "BSTNo")};
}

QStringList sdPurchaseBlock(const Purchase& p)
{
    // findPurchase has set headingRow to an existing line, so at() needs no check here.
    const DocLine& row = p.doc.lines.at(p.headingRow);
    const QSqlRecord product = sdProduct(row.row.value(QStringLiteral("PrdId")));
    // The rate is a percentage of the whole purchase value: 8 on 5000 gives a duty of 400.
    const double duty = row.number("ExRate") * p.amount / 100;
    const QString words = sdWords(p.amount);
    // A figure beside its part of the purchase's value in words, 35 characters a part.
    const auto figure = [&words](const QString& value, int part) -> QString {
        // Part 0 holds characters 0 to 34 of the words, part 1 starts at 35, part 2 at 70 and part
        // 3 at 105. The amount, rate, duty per unit and duty lines take the parts in that order,
        // so the words read downwards over four lines; short words leave the later parts blank.
        return figureRight(12, value) + QStringLiteral(" : ") + left(35, words.mid(35 * part, 35));
    };
    // Formatted with up to 15 significant digits instead of through num(), so a duty such as 2.375
    // per unit keeps its decimals.
    const QString perUnit = figure(QString::number(row.number("ExPUnit"), 'g', 15), 2);
    QStringList l{
        QString(),
        kNormal + blanks(25) + p.doc.text("BillNo") + sdDate(p.doc.header.value(QStringLiteral("BillDate"))),
        QString(),
        kNormal + blanks(25) + sdField(row.row, "RgEntNo"),
        QString(),
        kCondensed + blanks(35) + left(40, p.supplierName) + blanks(20) + left(20, p.doc.text("BillNo"))};
    const QSqlRecord& s = p.supplier;
    const QString chapter = sdField(product, "PrdChaptHead");
    const QString dutyWords = sdWords(duty);
    // Both branches add seven lines. The supplier's text takes 25 + 40 columns, and the 30 or 35
    // blanks after it bring the figures to columns 95 and 100, which the other branch reaches with
    // blanks alone.
    if (!s.isEmpty()) {
        const auto supplier = [](const QString& text) -> QString {
            return kCondensed + blanks(25) + left(40, text);
        };
        l << supplier(sdField(s, "MAdd1") + sdField(s, "MAdd2")) + blanks(30) + chapter
          << supplier(sdField(s, "MCity") + u'-' + sdField(s, "MPin")) + blanks(30) + num(row.qty())
          << supplier(sdField(s, "ExRegNo")) + blanks(35) + figure(num(p.amount), 0)
          << supplier(sdField(s, "ExRng")) + blanks(35) + figure(num(row.number("ExRate")), 1)
          << kCondensed + blanks(100) + perUnit
          << supplier(sdField(s, "ExDiv")) + blanks(35) + figure(num(duty), 3)
          << kCondensed + blanks(40) + left(35, sdField(s, "ExCom")) + blanks(10) + dutyWords;
    } else {
        // Without the supplier's details every figure and word keeps its column.
        l << kCondensed + blanks(95) + chapter << kCondensed + blanks(95) + num(row.qty())
          << kCondensed + blanks(100) + figure(num(p.amount), 0)
          << kCondensed + blanks(100) + figure(num(row.number("ExRate")), 1)
          << kCondensed + blanks(100) + perUnit << kCondensed + blanks(100) + figure(num(duty), 3)
          << kCondensed + blanks(85) + dutyWords;
    }
    return l;
}

QStringList sdHeading(const Sheet& s, const Purchase& p)
{
    const Doc& d = s.doc;
    const Globals& c = g();
    QStringList l{blanks(2) + centre(85, QStringLiteral("PH : (O) ") + c.strCompPhone +
                                             QStringLiteral(" / ") + c.strCompPhone2),
                  blanks(15) + QStringLiteral("INVOICE (EXCISE INVOICE) ") + kCondensed +
                      QStringLiteral("(ISSUE OF INVOICE UNDER RULE 53G OF 571)") + kNormal,
                  blanks(47) + left(18, d.docNumberText()) + blanks(8) +
                      sdDate(d.header.value(QStringLiteral("IssDate"))),
                  blanks(15) + left(20, d.text("DispThrough")) + blanks(12) + left(18, d.text("VehNo")) +
                      blanks(8) + sdTime(d.header.value(QStringLiteral("IssTime"))),
                  blanks(79) + kCondensed + sdDate(d.header.value(QStringLiteral("RemvDate"))) + u' ' +
                      sdTime(d.header.value(QStringLiteral("RemvTime"))),
                  QString(kNormal),
                  QString(),
                  blanks(25) + QStringLiteral("(FIRST STAGE DEALER)"),
                  QString(),
                  blanks(52) + kCondensed + left(30, d.partyName)};
    // The ten lines above, nine for the buyer, thirteen for the purchase and three for the column
    // titles make a heading of 35 lines, whichever details are missing.
    l << sdBuyer(d) << sdPurchaseBlock(p);
    l << kNormal + blanks(2) + rule(85)
      << kCondensed + blanks(5) + left(10, QStringLiteral("Prod. Code")) + u' ' +
             left(40, QStringLiteral("Product Name & Discription")) + u' ' +
             right(7, QStringLiteral("Pack No")) + u' ' + left(9, QStringLiteral("Pack Type")) + u' ' +
             right(10, QStringLiteral("Qty")) + u' ' + left(7, QStringLiteral("Unit")) + u' ' +
             left(10, QStringLiteral("Tariff")) + u' ' + right(10, QStringLiteral("Unit Rate")) + u' ' +
             right(12, QStringLiteral("Total"))
      << kNormal + blanks(2) + rule(85);
    return l;
}

// The product's name and its detail text (PrdSpec), as the item lines print it.
QString sdDescription(const QSqlRecord& product)
{
    return sdField(product, "PrdName") + QStringLiteral("  ") + sdField(product, "PrdSpec");
}

QString sdItem(const DocLine& l)
{
    const QSqlRecord product = sdProduct(l.row.value(QStringLiteral("PrdId")));
    const QString pack =
        db::scalar(g().cnMaster, QStringLiteral("SELECT PackType FROM PackMst WHERE TypeId = ?"),
                   {l.row.value(QStringLiteral("PackId"))})
            .toString();
    // The last figure uses the same line value as sdDocAmount without duty: quantity times rate
    // less both discounts, before the charges of the document.
    return kCondensed + blanks(5) + left(10, sdField(product, "PrdCode")) + u' ' +
           left(kSdDescriptionWidth, sdDescription(product)) + u' ' + right(7, sdField(l.row, "ArtNo")) +
           u' ' + left(9, pack) + u' ' + figureRight(10, num(l.qty())) + u' ' + left(7, l.unit) + u' ' +
           left(10, sdField(product, "PrdTerifCls")) + figureRight(10, num(l.rate())) + u' ' +
           figureRight(12, num(l.qty() * l.rate() - l.disc1Val() - l.number("Disc2Val")));
}

// The rest of the description, 40 characters a line under its start.
QStringList sdContinued(const DocLine& l)
{
    QString rest = sdDescription(sdProduct(l.row.value(QStringLiteral("PrdId")))).mid(kSdDescriptionWidth);
    QStringList lines;
    // A description of 95 characters has 40 on the item line and leaves 55, printed here as 40 and
    // 15. With 40 or fewer the loop does not run and no extra line is added.
    while (!rest.isEmpty()) {
        // 16 blanks are the margin of 5, the product code of 10 and one space, so the text
        // continues below its own start.
        lines << kCondensed + blanks(16) + left(kSdDescriptionWidth, rest);
        rest = rest.mid(kSdDescriptionWidth);
    }
    return lines;
}

QStringList sdFooter(const Sheet& s, const Purchase& p)
{
    const Doc& d = s.doc;
    // Worked out from the lines and charges, not taken from the document's stored net; the Total
    // line, the words and the duty below all use this value.
    const double invoiceAmount = sdDocAmount(d, false);
    // The assessable value and duty as the customer's stationery states them.
    const double assessable = p.amount * p.doc.lines.at(p.lastRow).qty() / 100;
    // The first line's rate is applied to the whole invoice. first() needs at least one line,
    // which findPurchase has made sure of.
    const double exRate = d.lines.first().number("ExRate");
    const double duty = exRate * invoiceAmount / 100;
    const auto charge = [](const QString& caption, const QString& rate, double value) -> QString {
        // The rate must be 10 columns wide for the amounts to line up, so charges without a rate
        // pass blanks(10).
        return kNormal + blanks(45) + left(15, caption) + rate + figureRight(15, num(value));
    };
    const qint64 order = d.header.value(QStringLiteral("LinkId")).toLongLong();
    QString poNo;
    QString poDate;
    // The order is looked up only when the invoice links to one, and its date is kept only with a
    // number that is not blank. Otherwise both captions print with nothing after them.
    if (order > 0) {
        const QSqlRecord o =
            sdRow(g().cnYear, QStringLiteral("SELECT PONo, PODate FROM SPOrd WHERE SPOrdId = ?"), order);
        poNo = sdField(o, "PONo");
        if (!poNo.trimmed().isEmpty())
            poDate = sdDate(o.value(QStringLiteral("PODate")));
    }
    return {
        kNormal + blanks(2) + rule(85),
        charge(QStringLiteral("Discount : "), figureRight(10, num(d.number("DiscRate"))),
               d.number("DiscVal")),
        charge(QStringLiteral("R.S.T. : "), figureRight(10, num(d.number("STaxRate"))), d.number("STaxVal")),
        charge(QStringLiteral("Freight : "), blanks(10), d.number("AddOthVal")),
        charge(QStringLiteral("Rounded Off : "), blanks(10), d.number("RoundUp")),
        charge(QStringLiteral("Total : "), blanks(10), invoiceAmount),
        QString(),
        kNormal + QStringLiteral("   Invoice Amount : ") + sdWords(invoiceAmount),
        kNormal + QStringLiteral("   Ass. Value     : ") + num(assessable) + u' ' + kCondensed +
            sdWords(assessable),
        kNormal + QStringLiteral("   Excise Duty    : ") + num(exRate) + QStringLiteral("  ") + num(duty) +
            u' ' + kCondensed + sdWords(duty),
        QString(kNormal),
        QString(),
        QStringLiteral("   P.O.No   : ") + poNo,
        QStringLiteral("   P.O.Date : ") + poDate};
}

Section sdSection(const std::shared_ptr<const Purchase>& p)
{
    Section s;
    // Half of the largest int leaves room for line counts to be added to it without overflow.
    s.pageLength = std::numeric_limits<int>::max() / 2; // one page however long: no breaks
    // The callbacks hold the shared pointer by value, so the purchase lives as long as the section
    // does and is read when the page is written, not when the section is built.
    s.heading = [p](const Sheet& sheet) { return sdHeading(sheet, *p); };
    s.item = [](const Sheet&, const DocLine& l) { return sdItem(l); };
    // The description is continued by the extra lines, not by the product's name.
    s.firstNameWidth = std::numeric_limits<int>::max() / 2;
    s.extra = [](const Sheet&, const DocLine& l) { return sdContinued(l); };
    s.fillTo = kSdItemLines;
    s.footer = [p](const Sheet& sheet) { return sdFooter(sheet, *p); };
    return s;
}

} // namespace

std::optional<Purchase> findPurchase(const Doc& invoice)
{
    const Globals& c = g();
    // An invoice without lines is no invoice to print, as one that is not there.
    if (invoice.lines.isEmpty()) {
        Msg::show(QString(kNoInvoice), Msg::Icon::None, QString());
        return std::nullopt;
    }
    qint64 purchaseId = 0;
    {
        // PrdEntDet is read twice: first for the batch that the invoice's first line was issued
        // from, then for the receiving row of that batch. The fixed order makes the choice
        // repeatable when several rows match.
        QSqlQuery b = db::exec(c.cnYear,
                               QStringLiteral("SELECT PrdEntId FROM PrdEntDet WHERE SpId = ? AND SpDetId = ? "
                                              "ORDER BY PrdEntDetId LIMIT 1"),
                               {invoice.id(), invoice.lines.first().row.value(QStringLiteral("SpDetId"))});
        // The kinds are put into the text with arg() because one placeholder cannot bind a list.
        // Of several receiving documents the one with the lowest SpId is taken.
        if (b.next())
            purchaseId =
                db::scalar(c.cnYear,
                           QStringLiteral("SELECT SpId FROM PrdEntDet WHERE PrdEntId = ? AND DocId IN (%1) "
                                          "ORDER BY SpId, SpDetId, PrdEntDetId LIMIT 1")
                               .arg(QLatin1String(kSdReceivingKinds)),
                           {b.value(0)})
                    .toLongLong();
    }
    // The id is still 0 both when the first line has no batch and when the batch has no receiving
    // document, so one message serves both.
    if (purchaseId <= 0) {
        Msg::show(QString(kNoBatch), Msg::Icon::Critical, QStringLiteral("Message"));
        return std::nullopt;
    }
    std::optional<Doc> doc = readDoc(purchaseId);
    // A purchase without lines is refused because the heading and the footer index into them.
    if (!doc || doc->lines.isEmpty()) {
        Msg::show(QString(kNoPurchase), Msg::Icon::None, QString());
        return std::nullopt;
    }
    Purchase p;
    // The document is moved into p first; the supplier, the amount and the row searches below all
    // read p.doc, and doc must not be used after this.
    p.doc = std::move(*doc);
    const QVariant supplier = p.doc.header.value(QStringLiteral("Act2Id"));
    p.supplierName =
        db::scalar(c.cnMaster, QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"), {supplier})
            .toString();
    p.supplier = sdRow(c.cnMaster, QStringLiteral("SELECT * FROM ActDet WHERE ActId = ?"), supplier);
    p.amount = sdDocAmount(p.doc, true);
    // Example: the invoice runs from product 5 to product 9 and the purchase lists 9, then 5;
    // headingRow becomes 1 and lastRow 0.
    p.headingRow = sdPurchaseRow(p, invoice.lines.first().row.value(QStringLiteral("PrdId")));
    p.lastRow = sdPurchaseRow(p, invoice.lines.last().row.value(QStringLiteral("PrdId")));
    return p;
}

Layout layout()
{
    // A new Purchase for each call, shared by the two lambdas below, so that two layouts never see
    // each other's data.
    auto purchase = std::make_shared<Purchase>();
    Layout l;
    l.fileName = QStringLiteral("SDBill.txt");
    l.missingDocText = QString(kNoInvoice);
    l.missingDocIcon = Msg::Icon::None;
    l.missingDocTitle = QString();
    // The invoice's lines by their serial numbers: the first of them names the purchase batch.
    l.lineOrder = LineOrder::SerialNumber;
    l.missingMarginText = QStringLiteral("Please define settings of bill printing.");
    // findPurchase has already told the user why when it returns nothing. The result is moved into
    // the existing object, not a new one, because the section's callbacks hold a pointer to it.
    l.ready = [purchase](const Doc& invoice) {
        std::optional<Purchase> found = findPurchase(invoice);
        if (!found)
            return false;
        *purchase = std::move(*found);
        return true;
    };
    l.section = [purchase](int docKind, int) -> std::optional<Section> {
        if (docKind != kExciseSaleKind)
            return std::nullopt;
        return sdSection(purchase);
    };
    return l;
}

Outcome PrintExciseBill(qint64 spId)
{
    // The temporary layout lives until printLayout returns, so its callbacks stay valid throughout
    // the print.
    return printLayout(layout(), kExciseSaleKind, spId);
}

} // namespace MdlSDPrint
