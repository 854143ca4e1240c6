/*
 * Lists the stock movements of one party, product by product, with the balance standing with that
 * party. checkPartyOptions tests the choices, partyByName and partyByCode turn typed text into an
 * account id, and partyLines builds the list from the opening that partyStock sums and the lines
 * that voucherLines reads. The list goes back to the caller and also to the session, together with
 * the function that can write it later; buildParty has it written straight away. The lines must be
 * complete and numbered before session.hold is called.
 */
#include "StockLedgerParty.h"

#include "FurModTemp.h"
#include "LookupSql.h"
#include "PartyTypes.h"
#include "WorkProgress.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace StockLedger {

namespace {

// Both sides are trimmed and upper-cased before they are compared; when several accounts of the
// company match, the lowest ActId is taken.
qint64 stockPartyWhere(const QSqlDatabase& masters, int companyId, const QString& column, const QString& text)
{
    // The column comes from the code; the typed text is bound.
    return db::scalar(masters,
                      QStringLiteral("SELECT ActId FROM ActMst WHERE NewId = ? AND upper(trim(%1)) = ? "
                                     "ORDER BY ActId LIMIT 1")
                          .arg(column),
                      {companyId, text.trimmed().toUpper()})
        .toLongLong();
}

// The values are bound by position: the five in params match the five marks before the IN list,
// and inList adds the kinds after them, so a new condition must keep that order. dateCondition
// becomes part of the SQL text and has to be an operator chosen by the code.
double stockPartySum(const Files& f, const PartyOptions& o, qint64 prdId, const QList<int>& kinds,
                     const QString& dateCondition, const QString& date)
{
    // No kinds means nothing to sum, and the query is never built with an empty IN list.
    if (kinds.isEmpty())
        return 0;
    db::Params params{o.period.companyId, o.period.yearId, o.partyId, prdId, date};
    const QString sql =
        QStringLiteral("SELECT SUM(SF2.Qty) FROM SF2 JOIN SF1 ON SF1.SF1Id = SF2.SF1Id WHERE "
                       "SF1.NewId = ? AND SF1.OldId = ? AND SF1.PartyId = ? AND SF2.PrdId = ? "
                       "AND SF1.DocDate ") +
        dateCondition + QStringLiteral(" ? AND SF1.DocId IN ") + LookupSql::inList(kinds, params);
    return db::scalar(f.year, sql, params).toDouble();
}

QString stockPartyUnit(const QSqlDatabase& masters, qint64 prdId)
{
    return db::scalar(masters,
                      QStringLiteral("SELECT UnitMst.UnitSName FROM PrdMst JOIN UnitMst ON UnitMst.UnitId = "
                                     "PrdMst.PrdUnit1Id WHERE PrdMst.PrdId = ?"),
                      {prdId})
        .toString();
}

} // namespace

Documents::Refusal checkPartyOptions(const PartyOptions& o, const QDate& yearFrom, const QDate& yearTo)
{
    if (o.partyId <= 0)
        return Documents::Refusal::info(QStringLiteral("Select the party."),
                                        QStringLiteral("Validation Message"), QStringLiteral("CmbParty"));
    if (!o.allProducts && o.period.prdId <= 0)
        return Documents::Refusal::info(QStringLiteral("Please select a product for Ledger"),
                                        QStringLiteral("Billing.."), QStringLiteral("cboProduct"));
    Options dates = o.period;
    dates.prdId = 1; // the product was checked above
    return checkOptions(dates, yearFrom, yearTo, YearCheck::CommonText);
}

qint64 partyByName(const QSqlDatabase& masters, int companyId, const QString& name)
{
    const qint64 id = stockPartyWhere(masters, companyId, QStringLiteral("ActName"), name);
    return id > 0 && isParty(masters, id) ? id : 0;
}

qint64 partyByCode(const QSqlDatabase& masters, int companyId, const QString& code)
{
    const qint64 id = stockPartyWhere(masters, companyId, QStringLiteral("ActUsrCode1"), code);
    return id > 0 && isParty(masters, id) ? id : 0;
}

// The account id is bound first because its mark stands before the IN list, whose values inList
// adds to the same params.
bool isParty(const QSqlDatabase& masters, qint64 actId)
{
    db::Params params{actId};
    const QString types = LookupSql::inList(PartyTypes::partiesOrCash(), params);
    return db::exists(
        masters,
        QStringLiteral("SELECT 1 FROM ActMst JOIN ActGrpMst ON ActMst.ActGrpId = ActGrpMst.ActGrpId "
                       "WHERE ActMst.ActId = ? AND upper(trim(ActGrpMst.ActGrpType)) IN ") +
            types,
        params);
}

// Opening and closing differ only in the date test: "Op" takes vouchers dated before the from
// date, so one dated on it is left out, while any other kind takes those up to and including the
// to date. With 10 received and 4 issued before the period the opening is 6; issues above receipts
// give a negative figure. Document kinds with another direction are in neither list.
double partyStock(const Files& f, const PartyOptions& o, qint64 prdId, const QString& kind)
{
    QList<int> in, outKinds;
    QSqlQuery q =
        db::exec(f.catalogue, QStringLiteral("SELECT DocId, upper(trim(DocStkType)) FROM DocIdDef WHERE "
                                             "upper(trim(DocStkType)) IN ('IN', 'OUT') ORDER BY DocId"));
    while (q.next())
        (q.value(1).toString() == QLatin1String("IN") ? in : outKinds).append(q.value(0).toInt());
    // Dates are ISO texts, so the comparison means the same on every computer.
    const bool opening = kind.trimmed().toUpper() == QLatin1String("OP");
    const QString cond = opening ? QStringLiteral("<") : QStringLiteral("<=");
    const QString date = (opening ? o.period.from : o.period.to).toString(Qt::ISODate);
    return stockPartySum(f, o, prdId, in, cond, date) - stockPartySum(f, o, prdId, outKinds, cond, date);
}

QList<Line> partyLines(Session& session, const PartyOptions& o, const Files& f, WorkProgress* progress)
{
    const qint64 runId = session.restart(f.work);
    const Options& p = o.period;
    QList<qint64> products;
    if (o.allProducts) {
        // The query does not test the dates, so a product whose vouchers all lie before the period
        // is found too and can still show its opening line.
        QSqlQuery q =
            db::exec(f.year,
                     QStringLiteral("SELECT DISTINCT SF2.PrdId FROM SF2 JOIN SF1 ON SF1.SF1Id = SF2.SF1Id "
                                    "WHERE SF1.NewId = ? AND SF1.OldId = ? AND SF1.PartyId = ? "
                                    "ORDER BY SF2.PrdId"),
                     {p.companyId, p.yearId, o.partyId});
        while (q.next())
            products << q.value(0).toLongLong();
    } else if (db::exists(f.masters, QStringLiteral("SELECT 1 FROM PrdMst WHERE NewId = ? AND PrdId = ?"),
                          {p.companyId, p.prdId})) {
        // Reached only for a product of this company; otherwise the list stays empty and the
        // ledger has no lines.
        products << p.prdId;
    }
    QHash<qint64, QList<VoucherLine>> lines;
    int total = 0;
    // The voucher lines are read before any ledger line is built, so that the progress total is
    // known from the first step.
    for (qint64 id : std::as_const(products)) {
        lines.insert(id, voucherLines(f.year, id, p, o.partyId));
        total += int(lines.value(id).size());
    }
    const QHash<int, int> directions = stockDirections(f.catalogue);

    QList<Line> out;
    out.reserve(total + products.size());
    int done = 0;
    for (qint64 id : std::as_const(products)) {
        if (id == 0)
            continue;
        const double opening = partyStock(f, o, id, QStringLiteral("Op"));
        Line base;
        base.prdId = id;
        base.prdName = productName(f.masters, id);
        base.partyName = o.partyName;
        base.opQty = opening;
        base.unit = stockPartyUnit(f.masters, id);
        if (opening != 0) {
            Line l = base;
            l.docDate = p.from;
            l.docType = QStringLiteral("OPST");
            l.rctQty = 0.0;
            l.isuQty = 0.0;
            l.clStk = opening;
            l.rate = db::scalar(
                         f.year,
                         QStringLiteral("SELECT Rate FROM OpStk WHERE NewId = ? AND OldId = ? AND PrdId = ? "
                                        "ORDER BY OpStkId LIMIT 1"),
                         {p.companyId, p.yearId, id})
                         .toDouble();
            // -1 sets the opening apart from the voucher lines, which carry their sf1Id here.
            l.trnId = -1;
            l.docId = db::scalar(f.year,
                                 QStringLiteral("SELECT DocId FROM OpStk WHERE NewId = ? AND PrdId = ? "
                                                "ORDER BY OpStkId LIMIT 1"),
                                 {p.companyId, id})
                          .toInt();
            out.append(std::move(l));
        }
        // The balance starts again from each product's own opening; the direction passed with it
        // is 0 when the document kind is not in the table.
        double balance = opening;
        for (const VoucherLine& v : lines.value(id)) {
            if (progress)
                progress->step(++done, qMax(total, 1));
            Line l = base;
            l.docDate = v.docDate;
            l.docNo = voucherNo(v);
            l.docType = FurModTemp::GetDocTypeCode(v.docId);
            l.rate = v.rate;
            l.trnId = v.sf1Id;
            l.docId = v.docId;
            applyDirection(l, directions.value(v.docId), v.qty, balance);
            out.append(std::move(l));
        }
    }
    // Numbered in their order as the table will number them from its next free key; the session
    // shares the list with the caller and the table gets it when an output asks.
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i].tempId = i + 1;
    // The list is captured by value because the function may run after this one has returned; Qt's
    // implicit sharing makes that copy cheap until one side changes. The database and the run id
    // arrive as arguments when it is called.
    session.hold(runId, [out](const QSqlDatabase& work, qint64 id) {
        Writer writer(work, id);
        for (const Line& l : out)
            writer.write(l);
        writer.finish();
    });
    if (progress)
        progress->finish();
    return out;
}

qint64 buildParty(Session& session, const PartyOptions& o, const Files& f, WorkProgress* progress)
{
    partyLines(session, o, f, progress);
    return session.writeHeldNow();
}

} // namespace StockLedger
