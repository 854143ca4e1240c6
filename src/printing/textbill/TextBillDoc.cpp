/*
 * Reads one saved document into a Doc and works out the figures that bills print from it. readDoc
 * takes the header and lines from the year database and the names and account details from the
 * masters, then adds the saved net and any netted return. After that the Doc stands on its own:
 * the tax, discount and total functions use only what it holds and run no queries. Missing numbers
 * read as 0 and missing details stay empty records, so layouts can print incomplete documents.
 */
#include "TextBillDoc.h"

#include "Globals.h"
#include "InclusiveTax.h"
#include "LibFun01.h"
#include "LibRG.h"
#include "Rounding.h"
#include "SavedNet.h"
#include "db/Query.h"

namespace TextBill {

namespace {

double textBillDocNumber(const QSqlRecord& r, const char* column)
{
    // A column that the row does not have reads 0 as well, so a misspelt name shows up as a zero
    // figure and not as an error.
    return r.value(QLatin1String(column)).toDouble(); // Null reads 0
}

QString textBillDocName(const QString& sql, const QVariant& id)
{
    return LibFun01::GetFieldValue(g().cnMaster, sql, {id}).toText();
}

// The lines of document spId in the order asked for, with their names.
QList<DocLine> textBillDocLines(qint64 spId, LineOrder order, bool ratesIncludeTax)
{
    // The line id settles equal serial numbers; without it their order could change from one print
    // to the next.
    QSqlQuery d = db::exec(g().cnYear,
                           order == LineOrder::SerialNumber
                               ? QStringLiteral("SELECT * FROM SPDet WHERE SpId = ? ORDER BY SrNo, SpDetId")
                               : QStringLiteral("SELECT * FROM SPDet WHERE SpId = ? ORDER BY SpDetId"),
                           {spId});
    QList<DocLine> lines;
    while (d.next()) {
        DocLine line;
        line.row = d.record();
        // Each line keeps its own copy of the flag because a return's lines can differ in this
        // from the bill's.
        line.taxInclusive = ratesIncludeTax;
        line.productName = textBillDocName(QStringLiteral("SELECT PrdName FROM PrdMst WHERE PrdId = ?"),
                                           line.row.value(QStringLiteral("PrdId")));
        line.unit = textBillDocName(QStringLiteral("SELECT UnitSName FROM UnitMst WHERE UnitId = ?"),
                                    line.row.value(QStringLiteral("UnitId")));
        lines << line;
    }
    return lines;
}

} // namespace

double DocLine::qty() const
{
    return number("Qty");
}

double DocLine::rate() const
{
    return number("Rate");
}

double DocLine::disc1Rate() const
{
    return number("Disc1Rate");
}

double DocLine::disc1Val() const
{
    return number("Disc1Val");
}

double DocLine::amount() const
{
    // Unrounded and without the line's tax: 3 at 100 with a discount of 15 gives 285.
    return qty() * rate() - disc1Val();
}

double DocLine::number(const char* column) const
{
    return textBillDocNumber(row, column);
}

double DocLine::taxAdded() const
{
    // taxAdded and taxHeld split one column: a Disc2Val of 18 is added 18 and held 0, or the
    // reverse when the rates include tax. Their sum is the line's tax either way.
    return taxInclusive ? 0 : number("Disc2Val");
}

double DocLine::taxHeld() const
{
    return taxInclusive ? number("Disc2Val") : 0;
}

qint64 Doc::id() const
{
    return header.value(QStringLiteral("SPId")).toLongLong();
}

QString Doc::text(const char* column) const
{
    return header.value(QLatin1String(column)).toString();
}

double Doc::number(const char* column) const
{
    return textBillDocNumber(header, column);
}

QString Doc::date(const char* column) const
{
    // An empty date gives an empty string; text that does not parse is returned trimmed, so the
    // bill still shows what was saved.
    const QString stored = text(column).trimmed();
    if (stored.isEmpty())
        return {};
    const QDate d = QDate::fromString(stored.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : stored;
}

QString Doc::docNumberText() const
{
    return text("DocPref") + text("DocNo");
}

double Doc::quantityTotal() const
{
    double sum = 0;
    for (const DocLine& l : lines)
        sum += l.qty();
    return sum;
}

double Doc::discountTotal() const
{
    double sum = number("DiscVal");
    for (const DocLine& l : lines)
        sum += l.disc1Val();
    return sum;
}

SalesTax salesTax(const Doc& d)
{
    // Tax may be saved on the header, on the lines, or on both, and the value is the sum of all of
    // it.
    const double footer = d.number("STaxVal");
    double lines = 0;
    std::optional<double> lineRate; // the rate of the first taxed line
    bool oneLineRate = true;
    std::optional<QString> lineKind; // the kind of the first taxed line
    bool oneLineKind = true;
    for (const DocLine& l : d.lines) {
        const double tax = l.number("Disc2Val");
        // Untaxed lines are skipped so that their rate and kind cannot make a bill with one tax
        // look mixed.
        if (tax == 0)
            continue;
        lines += tax;
        const double rate = l.number("Disc2Rate");
        if (!lineRate)
            lineRate = rate;
        else if (rate != *lineRate)
            oneLineRate = false;
        const QString kind = l.row.value(QStringLiteral("PrdExt5")).toString().trimmed().left(1);
        if (!lineKind)
            lineKind = kind;
        else if (kind != *lineKind)
            oneLineKind = false;
    }
    SalesTax t;
    t.value = Rounding::halfAwayFromZero(footer + lines, 2);
    // The header's rate applies when the header has tax or no line has. Otherwise the lines must
    // agree: taxes of 10 at 5 and 24 at 12 give a value of 34 and leave the rate unset.
    if (footer != 0 || !lineRate)
        t.rate = d.number("STaxRate");
    else if (oneLineRate)
        t.rate = lineRate;
    t.kind = d.text("STaxType").trimmed();
    // The header's kind wins; the lines decide only when it is blank, and lines that disagree set
    // mixedKinds and leave the kind empty.
    if (t.kind.isEmpty() && lineKind) {
        if (oneLineKind)
            t.kind = *lineKind;
        else
            t.mixedKinds = true;
    }
    // Tax on the header rules this out, even when the item rates hold tax.
    t.included = d.ratesIncludeTax && footer == 0;
    return t;
}

TotalLines totalLines(const Doc& d, double total, double discount)
{
    // In all three cases total less discount comes to the same sum, the bill after discount and
    // return; only the split over the two printed rows differs.
    if (d.nettedReturn == 0)
        return {total, discount, false};
    // The free discount row shows the return, and the true flag tells the layout to change its
    // caption.
    if (discount == 0)
        return {total, d.nettedReturn, true};
    return {total - d.nettedReturn, discount, false};
}

double totalLessReturn(const Doc& d, double total)
{
    return total - d.nettedReturn;
}

double discountWithReturn(const Doc& d, double discount)
{
    // For use with the full total; combined with totalLessReturn the return would be taken off
    // twice.
    return discount + d.nettedReturn;
}

QString fixedTaxCaption(const Doc& d, const QString& caption)
{
    return salesTax(d).included ? QStringLiteral("Incl. ") + caption : caption;
}

std::optional<Doc> readDoc(qint64 spId, LineOrder order)
{
    QSqlQuery h = db::exec(g().cnYear, QStringLiteral("SELECT * FROM SP WHERE SPId = ?"), {spId});
    // No header row means no document, and the caller gets nullopt before any other query runs.
    if (!h.next())
        return std::nullopt;
    Doc doc;
    doc.header = h.record();
    // Must be known before the lines are read, since each line receives it.
    doc.ratesIncludeTax = InclusiveTax::holds(doc.header.value(QString(InclusiveTax::kColumn)));
    doc.lines = textBillDocLines(spId, order, doc.ratesIncludeTax);
    const QVariant party = doc.header.value(QStringLiteral("Act1Id"));
    doc.partyName = textBillDocName(QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"), party);
    doc.counterName = textBillDocName(QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"),
                                      doc.header.value(QStringLiteral("CNTId")));
    // Trimmed and upper-cased so that layouts can compare with fixed words such as "CASH".
    doc.partyGroupType =
        textBillDocName(QStringLiteral("SELECT G.ActGrpType FROM ActMst AS A JOIN ActGrpMst AS G "
                                       "ON G.ActGrpId = A.ActGrpId WHERE A.ActId = ?"),
                        party)
            .trimmed()
            .toUpper();
    doc.grp1Type = textBillDocName(QStringLiteral("SELECT ActGrpType FROM ActGrpMst WHERE ActGrpId = ?"),
                                   doc.header.value(QStringLiteral("Grp1Id")))
                       .trimmed()
                       .toUpper();
    doc.salesmanName = textBillDocName(QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"),
                                       doc.header.value(QStringLiteral("SManId")));
    QSqlQuery details =
        db::exec(g().cnMaster, QStringLiteral("SELECT * FROM ActDet WHERE ActId = ?"), {party});
    // Without a row the record keeps no fields, which layouts can test with isEmpty().
    if (details.next())
        doc.partyDetails = details.record();
    QSqlQuery counter = db::exec(g().cnMaster, QStringLiteral("SELECT * FROM ActDet WHERE ActId = ?"),
                                 {doc.header.value(QStringLiteral("CNTId"))});
    if (counter.next())
        doc.counterDetails = counter.record();
    // The message lines of bills are an optional table of the masters file.
    if (db::exists(g().cnMaster,
                   QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                   {QStringLiteral("MsgMst")}))
        doc.message =
            LibFun01::GetFieldValue(g().cnMaster,
                                    QStringLiteral("SELECT Msg FROM MsgMst WHERE DocId = ? AND NewId = ?"),
                                    {doc.header.value(QStringLiteral("DocId")), g().intCompId})
                .toText();
    doc.net = Printing::SavedNet(spId, g().cnYear);
    doc.nettedReturn = Printing::NettedReturn(spId, g().cnYear);
    if (doc.nettedReturn != 0) {
        // The return's own record says whether its rates include the tax.
        const qint64 returnId = doc.header.value(QStringLiteral("LinkId")).toLongLong();
        QSqlQuery r = db::exec(g().cnYear, QStringLiteral("SELECT * FROM SP WHERE SPId = ?"), {returnId});
        // If the linked record is gone, the return's amount still counts in the totals but
        // returnLines stays empty.
        if (r.next())
            doc.returnLines = textBillDocLines(returnId, LineOrder::Saved,
                                               InclusiveTax::holds(r.value(QString(InclusiveTax::kColumn))));
    }
    return doc;
}

} // namespace TextBill
