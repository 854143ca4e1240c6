/*
 * Reads a challan typed on a bill, turns its lines into grid rows and ties the two documents
 * together when the bill is saved. typedChallan() finds the challan and decides whether it may be
 * billed, and sourceRows() lays its lines out in the profile's columns. The challan's id then
 * travels with each row in one extra cell behind those columns, written by linkedToChallans() and
 * read back by lineChallans(). On saving, linkChallan() hangs its checks and link updates on the
 * save request, where they run later.
 */
#include "VariantChallan.h"

#include "ChallanStock.h"
#include "DocumentSearch.h"
#include "InclusiveTax.h"
#include "ItemColumns.h"
#include "LineCalc.h"
#include "ReferenceCheck.h"
#include "SourceTax.h"
#include "SourceUse.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace Entry {

namespace {

// The value of Grp1Id by which a challan is read as a cash one.
constexpr qint64 kVariantChallanCashGroup = 2;

// Fixed notation with two decimals, so 2.5 is written as 2.50 and a large figure never gets an
// exponent.
QString variantChallanFigure(double value)
{
    return QString::number(Documents::LineCalc::money(value), 'f', 2);
}

} // namespace

// Each early return keeps what was learned so far: a challan already billed still comes with its
// number, party and papers, but without lines. Blank text returns the default state, which differs
// from a number that was not found.
TypedChallan typedChallan(const QSqlDatabase& cnYear, const Profile& profile, qint64 billId,
                          const QString& typed, int companyId, int yearId)
{
    TypedChallan out;
    if (typed.trimmed().isEmpty())
        return out;
    out.state = TypedChallan::State::NotFound;
    out.id = DocumentSearch::findByPrefixAndNumber(cnYear, profile.challan.kinds, companyId, yearId, typed);
    if (out.id <= 0)
        return out;
    // The mark is read before the row and the lines. If another PC saves in between, the mark is
    // older than the data, and the comparison in linkChallan() can still notice the change.
    out.mark = StaleEdit::read(cnYear, StaleEdit::kSalesTables, out.id);
    // The first seven columns are read by position further down, so new ones may only be added
    // behind them.
    QStringList columns{QStringLiteral("DocId"),       QStringLiteral("Act1Id"),  QStringLiteral("Grp1Id"),
                        QStringLiteral("DocDate"),     QStringLiteral("DocPref"), QStringLiteral("DocNo"),
                        QString(InclusiveTax::kColumn)};
    for (const ProfileHeaderBox& b : profile.headerBoxes) {
        // These two boxes describe the challan itself, so their columns are not fetched;
        // challanPaper() gives the date box the challan's DocDate instead.
        if (b.name != profile.challan.box && b.name != profile.challan.dateBox)
            columns << b.stored;
    }
    // The columns are the profile's own names, never typed text; the key is bound.
    QSqlQuery q = db::exec(
        cnYear, QStringLiteral("select %1 from SP where SPId = ?").arg(columns.join(QStringLiteral(", "))),
        {out.id});
    if (!q.next()) {
        // The row vanished between the search and this read. The id goes back to 0 and the state
        // is still NotFound.
        out.id = 0;
        return out;
    }
    for (int i = 0; i < columns.size(); ++i)
        out.papers.insert(columns[i], q.value(i));
    out.partyId = q.value(1).toLongLong();
    out.cash = q.value(2).toLongLong() == kVariantChallanCashGroup;
    out.number = q.value(4).toString().trimmed() + q.value(5).toString();
    if (SourceUse::takenBy(cnYear, out.id, q.value(0).toInt(), billId).found()) {
        out.state = TypedChallan::State::Billed;
        return out;
    }
    // Its lines were worked out with the tax inside their amounts; this bill would add it again.
    if (InclusiveTax::holds(q.value(6))) {
        out.state = TypedChallan::State::HoldsTax;
        return out;
    }
    out.lines = SourceLines::pickedLines(cnYear, {out.id}, companyId, yearId);
    out.state = out.lines.isEmpty() ? TypedChallan::State::NoLines : TypedChallan::State::Found;
    return out;
}

// Makes one row per line. A line of quantity 3 at rate 100 with discount 20 and line tax 14 gives
// an amount of 300.00 and a total of 294.00.
QList<QStringList> sourceRows(const QSqlDatabase& cnMaster, const Profile& profile,
                              const QList<SourceLines::PickedLine>& lines,
                              const std::function<double(qint64 prdId)>& saleRate, bool zeroDiscounts)
{
    const bool lineTax = profile.column(kTaxKindKey) >= 0;
    QList<QStringList> rows;
    for (const SourceLines::PickedLine& l : lines) {
        const SourceLines::Product p = SourceLines::product(cnMaster, l.prdId, l.unitId);
        // The stored rate comes first, then the caller's sale rate if there is a function for it,
        // and 1 when both give 0, so no row is left with a zero rate.
        double rate = l.rate;
        if (rate == 0 && saleRate)
            rate = saleRate(l.prdId);
        if (rate == 0)
            rate = 1;
        QStringList cells(profile.columns.size());
        // A key the profile has no column for is dropped silently, which lets the same code fill
        // every form.
        auto put = [&](QLatin1StringView key, const QString& text) {
            const int col = profile.column(key);
            if (col >= 0)
                cells[col] = text;
        };
        put(kCodeKey, p.code);
        put(kNameKey, p.name);
        put(kProductKey, QString::number(l.prdId));
        put(kUnitKey, QString::number(p.unitId));
        put(kUnitNameKey, p.unitName);
        put(kQtyKey, variantChallanFigure(l.qty));
        put(kRateKey, variantChallanFigure(rate));
        put(QLatin1StringView("amount"), variantChallanFigure(rate * l.qty));
        if (zeroDiscounts || l.disc1Rate != 0 || l.disc1Value != 0) {
            put(kDiscRateKey, variantChallanFigure(l.disc1Rate));
            put(QLatin1StringView("discValue"), variantChallanFigure(l.disc1Value));
        }
        double tax = 0;
        // The line's second discount value holds the tax amount here. A form without a tax kind
        // column leaves tax at 0, so the total excludes it and the caller has to carry it
        // elsewhere, as copyBoxLeft() does in the footer.
        if (const LineTaxRate r = lineTaxRate(l); lineTax && r.taxed()) {
            tax = l.disc2Value;
            for (const ProfileChoice& k : profile.lineTaxKinds)
                if (k.value == r.kind)
                    put(kTaxKindKey, k.text);
            put(kTaxCodeKey, QString::number(r.kind));
            put(QLatin1StringView("taxRate"), variantChallanFigure(r.rate));
            put(QLatin1StringView("taxValue"), variantChallanFigure(tax));
        }
        put(kTotalKey, variantChallanFigure(rate * l.qty - l.disc1Value + tax));
        // A form of a document's and a received quantity: the challan's quantity is what was
        // received, against a document quantity of nothing.
        put(kDocQtyKey, variantChallanFigure(0));
        // Document quantity less received quantity: 0 - 3 gives -3.00.
        put(kShortKey, variantChallanFigure(-l.qty));
        rows << cells;
    }
    return rows;
}

QList<QStringList> linkedToChallan(QList<QStringList> rows, int columns, qint64 challan)
{
    QList<qint64> challans;
    challans.fill(challan, rows.size());
    return linkedToChallans(std::move(rows), columns, challans);
}

QList<QStringList> linkedToChallans(QList<QStringList> rows, int columns, const QList<qint64>& challans)
{
    for (int i = 0; i < rows.size(); ++i) {
        // Cutting or padding to exactly the given width puts the id at index columns, where
        // lineChallans() looks for it. With 12 columns it sits at index 12, and a row linked
        // before gets its old id replaced, not a second one behind it.
        rows[i].resize(columns);
        const qint64 challan = challans.value(i);
        rows[i] << (challan > 0 ? QString::number(challan) : QString());
    }
    return rows;
}

QList<qint64> lineChallans(const QList<QStringList>& lines, int columns)
{
    QList<qint64> out;
    for (const QStringList& cells : lines)
        out << qMax<qint64>(0, cells.value(columns).toLongLong());
    return out;
}

// Keeps the order of first appearance and drops zeros and repeats: 5, 0, 7, 5 becomes 5, 7.
QList<qint64> challansOf(const QList<qint64>& lineChallans)
{
    QList<qint64> out;
    for (const qint64 challan : lineChallans)
        if (challan > 0 && !out.contains(challan))
            out << challan;
    return out;
}

ShownChallans shownChallans(const QSqlDatabase& cnYear, const Profile& profile, const QList<qint64>& links,
                            qint64 named, const QString& namedText)
{
    ShownChallans out;
    QList<qint64> asked = challansOf(links);
    if (named > 0 && !asked.contains(named))
        asked << named;
    // Only a challan of the profile's kinds counts: a link to anything else names no challan.
    if (!asked.isEmpty() && !profile.challan.kinds.isEmpty()) {
        // Ids first, then kinds, in the order of the placeholder groups in the query.
        db::Params params;
        for (const qint64 id : std::as_const(asked))
            params << id;
        for (const int kind : profile.challan.kinds)
            params << kind;
        QSqlQuery q = db::exec(cnYear,
                               QStringLiteral("select SPId, DocPref, DocNo from SP where SPId in (%1) and "
                                              "DocId in (%2)")
                                   .arg(db::marks(asked.size()), db::marks(profile.challan.kinds.size())),
                               params);
        while (q.next())
            out.numbers.insert(q.value(0).toLongLong(),
                               q.value(1).toString().trimmed() + QString::number(q.value(2).toLongLong()));
    }
    // Collected before the header's challan is added to numbers below, so one that no longer
    // exists is still named but does not count as found.
    QSet<qint64> found;
    for (auto it = out.numbers.cbegin(); it != out.numbers.cend(); ++it)
        found.insert(it.key());
    out.lines = challanOfLines(links, named, found);
    // A challan the header names but no longer found is named as the box shows it.
    if (named > 0 && !out.numbers.contains(named))
        out.numbers.insert(named, namedText.trimmed());
    for (const qint64 challan : challansOf(out.lines))
        if (challan != named)
            out.unnamed << challan;
    return out;
}

// Gives the first challan that is not among the unnamed ones, or 0 if there is none: from 7, 5
// with 7 unnamed it gives 5.
qint64 namedChallan(const QList<qint64>& challans, const QList<qint64>& unnamed)
{
    for (const qint64 challan : challans)
        if (challan > 0 && !unnamed.contains(challan))
            return challan;
    return 0;
}

// box is an index into the profile's header boxes and must be valid, as at() does not check for a
// fallback.
QVariant challanPaper(const Profile& profile, const TypedChallan& challan, int box)
{
    const ProfileHeaderBox& b = profile.headerBoxes.at(box);
    if (b.name == profile.challan.dateBox)
        return challan.papers.value(QStringLiteral("DocDate"));
    return challan.papers.value(b.stored);
}

// Must run after request.lines is filled, because the line hook copies that list. checkInside and
// afterHeader call any hook set earlier first, while lineRows is replaced outright.
void linkChallan(const Profile& profile, const DocumentKind& kind, const Connections& cn,
                 const ProfileDocument& doc, SaveRequest& request)
{
    const QList<int> kinds = profile.challan.kinds;
    if (profile.challan.box.isEmpty() || kinds.isEmpty())
        return;
    const QSqlDatabase cnYear = cn.cnYear;
    // The challan the header names is the bill's too, whether or not a line says so.
    const QList<qint64> challans = challansOf(QList<qint64>{doc.challanId} << doc.lineChallans);
    const qint64 billId = doc.id;
    if (!challans.isEmpty()) {
        // A challan another PC deleted after the bill read it in is refused by name: the bill
        // would name nothing. One another bill took meanwhile is refused as billed, one another
        // PC saved again since with the collision message (the bill would charge what it no
        // longer says).
        request.checkInside = [cnYear, challans, billId, kinds, numbers = doc.challanNumbers,
                               marks = doc.challanMarks, named = profile.challan.named,
                               billed = profile.challan.billed, before = request.checkInside] {
            if (before)
                if (Documents::Refusal r = before())
                    return r;
            if (const qint64 gone = SourceUse::firstGone(cnYear, challans, kinds, billId); gone > 0)
                return ReferenceCheck::deleted(named, numbers.value(gone));
            for (const qint64 challan : challans)
                if (SourceUse::takenBy(cnYear, challan, kinds.first(), billId).found())
                    return Documents::Refusal::info(billed, QStringLiteral("Validation Message"));
            return StaleEdit::sourceRefusal(cnYear, StaleEdit::kSalesTables, challans, marks, named, numbers);
        };
    }
    // Each line names the challan it came from, as the main window's lines do: shown again, only
    // those lines are the challan's.
    request.readColumns << QStringLiteral("LnkTrnId");
    request.lineRows = [kind, lines = request.lines, links = doc.lineChallans](qint64 id) {
        QList<DocumentWriter::Row> rows;
        // Lines are numbered from 1, and a line that came from no challan stores 0 in LnkTrnId.
        for (int i = 0; i < lines.size(); ++i)
            rows << (storedLine(kind, lines[i], id, i + 1)
                     << qMakePair(QStringLiteral("LnkTrnId"), QVariant(qMax<qint64>(0, links.value(i)))));
        return rows;
    };
    request.afterHeader = [cnYear, challans, kinds, before = request.afterHeader](const Written& w) {
        if (before)
            before(w);
        // The bill's id comes from the written header, as a new bill has none until then. The
        // order is id, kinds, challans, matching the marks in the statement.
        db::Params params{w.id};
        for (const int kind : kinds)
            params << kind;
        for (const qint64 challan : challans)
            params << challan;
        // Challans this bill held before but no longer uses are released first. If it held 5 and 8
        // and now names 8 and 9, then 5 is freed, and 8 and 9 go to linkSources(). With no
        // challans left the "not in" part is omitted and all of them are released.
        db::exec(cnYear,
                 QStringLiteral("update SP set LinkId = 0 where LinkId = ? and DocId in (%1)%2")
                     .arg(db::marks(kinds.size()),
                          challans.isEmpty()
                              ? QString()
                              : QStringLiteral(" and SPId not in (%1)").arg(db::marks(challans.size()))),
                 params);
        linkSources(cnYear, challans, w.id, kinds);
    };
}

} // namespace Entry
