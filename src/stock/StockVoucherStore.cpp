/*
 * Checks a stock voucher and carries it between the window's cells and the year file. save runs
 * the checks, then packs the voucher into a request for the entry engine, with callbacks for the
 * header row and for the work after the stock lines; load and remove hand over to the engine,
 * while searchList queries the headers itself. No state is kept between calls: connections,
 * context and kind come in as arguments, and the callbacks hold references to them that last just
 * until save returns.
 */
#include "StockVoucherStore.h"

#include "DocumentNumbers.h"
#include "LeadingNumber.h"
#include "ReferenceCheck.h"
#include "StockGroupCopies.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace StockVoucherStore {

using StockVoucher::Col;

// Stops at the first refusal, going down the lines and testing quantity before rate. The refusal
// carries the row and column, so the caller can point at the cell.
Documents::Refusal check(const QList<QStringList>& lines)
{
    if (lines.isEmpty())
        return Documents::Refusal::info(QStringLiteral("Please select at least one product."),
                                        QStringLiteral("Validation message"), QStringLiteral("Fg"));
    for (int i = 0; i < lines.size(); ++i) {
        // value() gives an empty text for a row that is too short, so a missing quantity is
        // refused like a typed 0.
        if (NumberText::leadingNumber(lines[i].value(Col::Qty)) <= 0)
            return Documents::Refusal::info(QStringLiteral("Quantity can not be zero."),
                                            QStringLiteral("Validation Message"), QStringLiteral("Fg"), i,
                                            Col::Qty);
        // A rate is optional (empty is 0), but a text that is no number would be stored as 0 unseen,
        // and a negative rate values the stock moved at less than nothing.
        const QString rate = lines[i].value(Col::Rate).trimmed();
        if (!rate.isEmpty() && !NumberText::hasLeadingNumber(rate))
            return Documents::Refusal::info(QStringLiteral("Rate is not a number."),
                                            QStringLiteral("Validation Message"), QStringLiteral("Fg"), i,
                                            Col::Rate);
        if (NumberText::leadingNumber(rate) < 0)
            return Documents::Refusal::info(QStringLiteral("Rate can not be negative."),
                                            QStringLiteral("Validation Message"), QStringLiteral("Fg"), i,
                                            Col::Rate);
    }
    return Documents::Refusal::none();
}

Entry::SaveResult save(const Entry::Connections& cn, const Entry::Context& ctx,
                       const Entry::DocumentKind& kind, const Voucher& voucher)
{
    // What the window checks before it saves is checked here too: no caller stores what it refuses.
    Documents::Refusal refused = Entry::prefixRefusal(voucher.identity.prefix);
    // The lines are looked at once the prefix has passed, so a bad prefix is reported ahead of a
    // bad line.
    if (!refused)
        refused = check(voucher.lines);
    if (refused) {
        // Returned before Entry::save is reached, so a refused voucher writes nothing.
        Entry::SaveResult refusedResult;
        refusedResult.refusal = refused;
        return refusedResult;
    }
    Entry::SaveRequest r;
    r.id = voucher.id;
    r.loaded = voucher.loaded;
    r.identity = voucher.identity;
    r.accounts = false;
    r.lines = voucher.lines;
    // Takes prefix and number from the identity passed in, not from the voucher, because the
    // number finally used can differ from the typed one. An edit leaves both out and so keeps what
    // the header holds.
    r.headerRow = [&ctx, &kind](const Entry::Identity& identity, bool newDocument) {
        DocumentWriter::Row row;
        if (newDocument)
            row << DocumentWriter::Row{{QStringLiteral("DocPrefix"), identity.prefix},
                                       {QStringLiteral("DocNo"), identity.docNo}};
        // NewId takes the company and OldId the year. searchList filters on these two and DocId,
        // so a header with other values would not be listed.
        row << DocumentWriter::Row{{QStringLiteral("NewId"), ctx.companyId},
                                   {QStringLiteral("OldId"), ctx.yearId},
                                   {QStringLiteral("DocId"), kind.docId},
                                   {QStringLiteral("DocDate"), identity.date.toString(Qt::ISODate)},
                                   {QStringLiteral("PartyId"), 0}};
        return row;
    };
    for (int i = 0; i < voucher.lines.size(); ++i) {
        const QStringList& l = voucher.lines[i];
        r.references << ReferenceCheck::product(QStringLiteral("product on line %1").arg(i + 1),
                                                l.value(Col::Name), l.value(Col::PrdId).toLongLong());
    }
    // Selects the lines by the id that was written, since voucher.id is still 0 for a new voucher.
    r.afterStock = [&cn](const Entry::Written& w) {
        StockGroupCopies::stamp(cn.cnYear, cn.cnMaster, QStringLiteral("SF2"), QStringLiteral("SF1Id = ?"),
                                {w.id});
    };
    return Entry::save(cn, ctx, kind, r, {});
}

Entry::Loaded load(const Entry::Connections& cn, const Entry::DocumentKind& kind, qint64 id)
{
    Entry::LineSource source;
    source.year = cn.cnYear;
    source.master = cn.cnMaster;
    source.headerId = id;
    return Entry::load(cn.cnYear, kind, id, source);
}

Entry::DeleteResult remove(const Entry::Connections& cn, const Entry::Context& ctx,
                           const Entry::DocumentKind& kind, qint64 id, const StaleEdit::Loaded& loaded)
{
    return Entry::remove(cn, ctx, kind, id, loaded);
}

QList<Listed> searchList(const QSqlDatabase& cnYear, int docId, int companyId, int yearId)
{
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SF1Id, DocPrefix, DocNo, DocDate from SF1 where DocId = ? and "
                                "NewId = ? and OldId = ? order by SF1Id"),
                 {docId, companyId, yearId});
    QList<Listed> out;
    while (q.next()) {
        // Keeps the yyyy-MM-dd part, so a date stored with a time still parses: "2024-04-01
        // 00:00:00" becomes "01/Apr/2024". The C locale keeps the month names English on every PC,
        // and a date that does not parse gives an empty text.
        const QDate date = QDate::fromString(q.value(3).toString().left(10), Qt::ISODate);
        out << Listed{q.value(0).toLongLong(),
                      q.value(1).toString() + QStringLiteral("  ") + q.value(2).toString(),
                      QLocale::c().toString(date, QStringLiteral("dd/MMM/yyyy"))};
    }
    return out;
}

} // namespace StockVoucherStore
