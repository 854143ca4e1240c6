#include "VariantChallan.h"

#include "DocumentSearch.h"
#include "LineCalc.h"
#include "ReferenceCheck.h"
#include "SourceUse.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace Entry {

namespace {

constexpr qint64 kVariantChallanCashGroup = 2;

QString variantChallanFigure(double value)
{
    return QString::number(Documents::LineCalc::money(value), 'f', 2);
}

} // namespace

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
    QStringList columns{QStringLiteral("DocId"),   QStringLiteral("Act1Id"),  QStringLiteral("Grp1Id"),
                        QStringLiteral("DocDate"), QStringLiteral("DocPref"), QStringLiteral("DocNo")};
    for (const ProfileHeaderBox& b : profile.headerBoxes) {
        if (b.name != profile.challan.box && b.name != profile.challan.dateBox)
            columns << b.stored;
    }
    // The columns are the profile's own names, never typed text; the key is bound.
    QSqlQuery q = db::exec(
        cnYear, QStringLiteral("select %1 from SP where SPId = ?").arg(columns.join(QStringLiteral(", "))),
        {out.id});
    if (!q.next()) {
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
    out.lines = SourceLines::pickedLines(cnYear, {out.id}, companyId, yearId);
    out.state = out.lines.isEmpty() ? TypedChallan::State::NoLines : TypedChallan::State::Found;
    return out;
}

QList<QStringList> sourceRows(const QSqlDatabase& cnMaster, const Profile& profile,
                              const QList<SourceLines::PickedLine>& lines,
                              const std::function<double(qint64 prdId)>& saleRate, bool discounts)
{
    QList<QStringList> rows;
    for (const SourceLines::PickedLine& l : lines) {
        const SourceLines::Product p = SourceLines::product(cnMaster, l.prdId, l.unitId);
        double rate = l.rate;
        if (rate == 0 && saleRate)
            rate = saleRate(l.prdId);
        if (rate == 0)
            rate = 1;
        QStringList cells(profile.columns.size());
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
        if (discounts) {
            put(kDiscRateKey, variantChallanFigure(l.disc1Rate));
            put(QLatin1StringView("discValue"), variantChallanFigure(l.disc1Value));
        }
        put(kTotalKey, variantChallanFigure(rate * l.qty - (discounts ? l.disc1Value : 0)));
        // A form of a document's and a received quantity: the challan's quantity is what was
        // received, against a document quantity of nothing.
        put(kDocQtyKey, variantChallanFigure(0));
        put(kShortKey, variantChallanFigure(-l.qty));
        rows << cells;
    }
    return rows;
}

QList<QStringList> linkedToChallan(QList<QStringList> rows, int columns, qint64 challan)
{
    for (QStringList& cells : rows) {
        cells.resize(columns);
        cells << QString::number(challan);
    }
    return rows;
}

qint64 challanOfLines(const QList<QStringList>& lines, int columns)
{
    for (const QStringList& cells : lines)
        if (const qint64 challan = cells.value(columns).toLongLong(); challan > 0)
            return challan;
    return 0;
}

QVariant challanPaper(const Profile& profile, const TypedChallan& challan, int box)
{
    const ProfileHeaderBox& b = profile.headerBoxes.at(box);
    if (b.name == profile.challan.dateBox)
        return challan.papers.value(QStringLiteral("DocDate"));
    return challan.papers.value(b.stored);
}

void linkChallan(const Profile& profile, const Connections& cn, const ProfileDocument& doc,
                 SaveRequest& request)
{
    const QList<int> kinds = profile.challan.kinds;
    if (profile.challan.box.isEmpty() || kinds.isEmpty())
        return;
    const QSqlDatabase cnYear = cn.cnYear;
    const qint64 challan = doc.challanId;
    const qint64 billId = doc.id;
    if (challan > 0) {
        // A challan another PC deleted after the bill read it in is refused by name: the bill
        // would name nothing. One another bill took meanwhile is refused as billed.
        request.checkInside = [cnYear, challan, billId, kinds, number = doc.challanNumber,
                               named = profile.challan.named, billed = profile.challan.billed,
                               before = request.checkInside] {
            if (before)
                if (Documents::Refusal r = before())
                    return r;
            if (SourceUse::firstGone(cnYear, {challan}, kinds, billId) > 0)
                return ReferenceCheck::deleted(named, number);
            return SourceUse::takenBy(cnYear, challan, kinds.first(), billId).found()
                       ? Documents::Refusal::info(billed, QStringLiteral("Validation Message"))
                       : Documents::Refusal::none();
        };
    }
    request.afterHeader = [cnYear, challan, kinds, before = request.afterHeader](const Written& w) {
        if (before)
            before(w);
        db::Params params{w.id, challan};
        for (const int kind : kinds)
            params << kind;
        db::exec(cnYear,
                 QStringLiteral("update SP set LinkId = 0 where LinkId = ? and SPId <> ? and DocId in (%1)")
                     .arg(db::marks(kinds.size())),
                 params);
        linkSources(cnYear, {challan}, w.id, kinds);
    };
}

} // namespace Entry
