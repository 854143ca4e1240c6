#include "DocumentSave.h"

#include "DocumentDelete.h"
#include "DocumentNumbers.h"
#include "FormErrors.h"
#include "InclusiveTax.h"
#include "ItemColumns.h"
#include "JZUtil01.h"
#include "KeptAsStored.h"
#include "LeadingNumber.h"
#include "db/DbError.h"
#include "db/KeptStatements.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlRecord>

#include <optional>

namespace Entry {

namespace {

QVariant saveDate(const QDate& date)
{
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant(); // no date: NULL
}

// Every figure the save writes: the lines' figure and stock columns, the charges, the family's own.
QList<AmountRange::Figure> savedFigures(const DocumentKind& kind, const SaveRequest& r)
{
    QList<int> columns;
    for (const ItemColumn& c : kind.columns)
        if (c.figure)
            columns << c.grid.number;
    // A kind that is its own stock journal (the stock vouchers) names its stock columns without posting.
    if (kind.posting.stock || kind.stockColumns.qty > 0)
        columns << kind.stockColumns.qty << kind.stockColumns.rate;
    QList<AmountRange::Figure> figures = AmountRange::lineFigures(r.lines, columns);
    const Charges& c = r.charges;
    for (const double v : {c.net, c.round, c.footerDiscount, c.lineDiscount, c.footerTax, c.lineTax,
                           c.addOther, c.lessOther, c.excise, c.eduCess, c.heCess, c.surcharge, c.tot})
        figures << AmountRange::Figure{QStringLiteral("the footer"), v};
    return figures << r.figures;
}

// The accounts the posting definition gives the charges: the voucher writes to each.
QList<ReferenceCheck::Reference> postingReferences(const Accounts& a)
{
    const auto account = [](const char* what, const Account& acc) {
        return ReferenceCheck::account(QString::fromLatin1(what), QString(), acc.id);
    };
    QList<ReferenceCheck::Reference> refs{account("discount account", a.discount),
                                          account("tax account", a.tax),
                                          account("add-other account", a.addOther),
                                          account("less-other account", a.lessOther),
                                          account("excise account", a.excise),
                                          account("education cess account", a.eduCess),
                                          account("higher education cess account", a.heCess),
                                          account("surcharge account", a.surcharge),
                                          account("turnover tax account", a.tot)};
    for (const Account& c : a.classTax)
        refs << account("tax account", c);
    return refs;
}

} // namespace

Stored storedOf(const QSqlRecord& record, const Store& store)
{
    Stored s;
    if (record.isEmpty())
        return s;
    // A header without a party, link or date column of these names (HotBill1) reads 0 and no date.
    auto value = [&](const QString& column) {
        const int i = record.indexOf(column);
        return i < 0 ? QVariant() : record.value(i);
    };
    s.found = true;
    s.identity.prefix = value(store.prefix).toString();
    s.identity.docNo = value(store.number).toLongLong();
    s.party = value(store.party).toLongLong();
    s.linkId = value(QStringLiteral("LinkId")).toLongLong();
    s.docId = value(store.kind).toInt();
    s.identity.date = QDate::fromString(value(QStringLiteral("DocDate")).toString().left(10), Qt::ISODate);
    return s;
}

QSqlRecord readHeaderRow(const QSqlDatabase& cn, const Store& store, qint64 id)
{
    if (id <= 0)
        return {};
    db::KeptStatement s(cn, QStringLiteral("select * from ") + store.header + QStringLiteral(" where ") +
                                store.headerKey + QStringLiteral(" = ?"));
    QSqlQuery& q = s.run({id});
    return q.next() ? q.record() : QSqlRecord();
}

Stored readStored(const QSqlDatabase& cn, const Store& store, qint64 id)
{
    return storedOf(readHeaderRow(cn, store, id), store);
}

Documents::Refusal deletedByOther()
{
    return StaleEdit::refusalFor(StaleEdit::State::Deleted);
}

Documents::Refusal collision(qint64 id)
{
    return Documents::Refusal::info(QString(db::kCollisionMessage) + QStringLiteral(" Id:\r\n") +
                                        QString::number(id),
                                    QString(kCollisionTitle));
}

Documents::Refusal saveFailure(const QString& description, int number, const QString& source)
{
    // Another PC's lock met before the transaction (a check's read) is told as one met inside it.
    if (db::isBusyCode(number))
        return Documents::Refusal::info(QString(db::kCollisionMessage), QString(kCollisionTitle));
    return Documents::Refusal::with(
        Documents::Refusal::Icon::Warning,
        FormErrors::saveFailureText(QStringLiteral("(Saving): "), description, number, source),
        QStringLiteral("Informative message"));
}

Documents::Refusal saveFailure(const std::exception& error)
{
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&error); dbError && db::isCollision(*dbError))
        return Documents::Refusal::info(QString(db::kCollisionMessage), QString(kCollisionTitle));
    return Documents::Refusal::with(Documents::Refusal::Icon::Warning,
                                    FormErrors::saveFailureText(QStringLiteral("(Saving): "), error),
                                    QStringLiteral("Informative message"));
}

DocumentWriter::Row headerRow(const DocumentKind& kind, const Context& ctx, const SaveRequest& r,
                              const Identity& identity, bool newDocument)
{
    DocumentWriter::Row row;
    if (newDocument)
        row << DocumentWriter::Row{{QStringLiteral("DocPref"), identity.prefix},
                                   {QStringLiteral("DocNo"), identity.docNo}};
    row << DocumentWriter::Row{
        {QStringLiteral("NewId"), ctx.companyId},        {QStringLiteral("OldId"), ctx.yearId},
        {QStringLiteral("DocId"), kind.docId},           {QStringLiteral("DocDate"), saveDate(identity.date)},
        {QStringLiteral("Grp1Id"), r.party.grpId},       {QStringLiteral("Act1Id"), r.party.actId},
        {QStringLiteral("Grp2Id"), r.mainAccount.grpId}, {QStringLiteral("Act2Id"), r.mainAccount.id},
        {QStringLiteral("DocRmk"), r.narration}};
    if (kind.store.header == QLatin1String("SP") || kind.store.header == QLatin1String("SPOrd"))
        row << qMakePair(QString(InclusiveTax::kColumn), QVariant(r.taxIncluded ? 1 : 0));
    return row;
}

void linkLineSources(const QSqlDatabase& cnYear, const QList<QStringList>& lines, int column, qint64 id,
                     const QList<int>& sourceKinds)
{
    QList<qint64> sources;
    for (const QStringList& l : lines)
        sources << qint64(NumberText::leadingNumber(l.value(column)));
    linkSources(cnYear, sources, id, sourceKinds);
}

void linkSources(const QSqlDatabase& cnYear, const QList<qint64>& sources, qint64 id,
                 const QList<int>& sourceKinds)
{
    if (sourceKinds.isEmpty())
        return;
    const QString sql = QStringLiteral("update SP set LinkId = ? where SPId = ? and DocId in (%1)")
                            .arg(db::marks(sourceKinds.size()));
    for (const qint64 source : sources) {
        if (source <= 0)
            continue;
        db::Params params{id, source};
        for (const int kind : sourceKinds)
            params << kind;
        db::write(cnYear, sql, params);
    }
}

QList<VoucherWriter::StockLine> stockLines(const DocumentKind& kind, const QList<QStringList>& lines)
{
    const StockColumns& c = kind.stockColumns;
    auto number = [](const QStringList& l, int col) { return NumberText::leadingNumber(l.value(col)); };
    QList<VoucherWriter::StockLine> out;
    for (const QStringList& l : lines) {
        out << VoucherWriter::StockLine{int(number(l, c.serial)), qint64(number(l, c.product)),
                                        number(l, c.qty), qint64(number(l, c.unit)), number(l, c.rate)};
    }
    return out;
}

namespace {

// One document's save in its two halves: what is read and decided before the transaction (the
// stored header, the stale-edit marks, the accounts, the settlement), and what is checked and
// written inside it. A pair of documents shares one transaction.
struct SaveRun
{
    const DocumentKind& kind;
    const SaveRequest& r;
    SaveResult& result;
    Stored stored;
    StaleEdit::Loaded loaded;
    Voucher voucher;

    // Before the transaction; false when the save stops (result tells why).
    bool before(const Connections& cn, const Context& ctx, const Settle& settle);
    // Inside the transaction; false when refused (the caller rolls back).
    bool inside(const Connections& cn, const Context& ctx);
};

bool SaveRun::before(const Connections& cn, const Context& ctx, const Settle& settle)
{
    Written& w = result.written;
    const Store& store = kind.store;
    w.newDocument = r.id <= 0;
    w.id = r.id;
    w.identity = r.identity;
    // A figure past the program's range (or not finite) is refused before anything is read or written.
    if ((result.refusal = AmountRange::refusal(savedFigures(kind, r))))
        return false;
    // A prefix longer than its box takes is refused for every kind, as the windows refuse it.
    if ((result.refusal = prefixRefusal(r.identity.prefix)))
        return false;
    // Before the transaction: what is stored, the accounts and the settlement the user chooses.
    stored = readStored(cn.cnYear, store, r.id);
    const StaleEdit::Tables tables = store.staleTables();
    loaded = w.newDocument || r.loaded.id == r.id ? r.loaded : StaleEdit::read(cn.cnYear, tables, r.id);
    // The row must be one of the kind's documents, whether its mark was read when it was shown
    // or only now: a bill since kept as deleted, or a key another kind took, is not rewritten.
    if (!w.newDocument && loaded.isSet() && !kind.holds(loaded.kind)) {
        result.refusal = deletedByOther();
        return false;
    }
    if (!w.newDocument && (result.refusal = StaleEdit::refusal(cn.cnYear, tables, loaded)))
        return false;
    if (!w.newDocument) {
        // An edit keeps the stored prefix and number.
        w.identity.prefix = stored.identity.prefix;
        w.identity.docNo = stored.identity.docNo;
    }
    // A kind that posts nothing never looks at links: its keys may be another table's.
    const bool posts = kind.posting.stock || kind.posting.accounts;
    voucher.party = r.party;
    voucher.accounts = kind.posting.accounts && r.accounts;
    voucher.billWise = kind.posting.billWise;
    voucher.charges = r.charges;
    voucher.lines = r.postingLines;
    voucher.ownLineKinds = r.ownLineKinds;
    if (voucher.accounts)
        voucher.accts = findAccounts(cn.cnSet, cn.cnMaster, ctx.companyId, ctx.yearId,
                                     kind.posting.definitionKind, w.identity.date, r.taxKind, r.charges);
    if (posts && !prepare(cn, ctx, voucher, store.mdlId, r.id, kind.docId, w.identity, kind.posting.side,
                          stored.party, settle)) {
        result.outcome = Outcome::Cancelled;
        return false;
    }
    if (r.prepare && !r.prepare(stored)) {
        result.outcome = Outcome::Cancelled;
        return false;
    }
    return true;
}

bool SaveRun::inside(const Connections& cn, const Context& ctx)
{
    Written& w = result.written;
    const Store& store = kind.store;
    const StaleEdit::Tables tables = store.staleTables();
    if (!w.newDocument && (result.refusal = StaleEdit::refusal(cn.cnYear, tables, loaded)))
        return false;
    // The masters named, and the accounts the posting definition gives the charges, stay
    // until the commit: another PC's delete of one waits for it.
    const ReferenceCheck::Guard masters(
        cn.cnMaster, cn.cnYear,
        r.references + postingReferences(voucher.accts) +
            QList<ReferenceCheck::Reference>{
                ReferenceCheck::account(QStringLiteral("party"), QString(), r.party.actId),
                ReferenceCheck::account(QStringLiteral("account"), QString(), r.mainAccount.id)});
    // A posting definition naming an account that is gone is told as the recalculation tells it:
    // the operator did not choose that account, the definition did.
    if (voucher.accounts) {
        if (const QString missing = missingAccount(cn.cnSet, cn.cnMaster, voucher.accts);
            !missing.isEmpty()) {
            result.refusal = missingAccountRefusal(missing);
            return false;
        }
    }
    if ((result.refusal = masters.refusal()))
        return false;
    if (r.checkInside && (result.refusal = r.checkInside()))
        return false;
    const bool posts = kind.posting.stock || kind.posting.accounts;
    // The lines as stored, read before an edit removes them, for those the operator left as shown.
    QList<QSqlRecord> storedLines;
    if (r.writeDocument) {
        if (w.newDocument)
            w.identity.docNo = DocumentWriter::freeNumber(
                cn.cnYear, series(kind, ctx.companyId, ctx.yearId, w.identity.prefix), w.identity.docNo);
        w.id = r.writeDocument(w);
    } else if (w.newDocument) {
        w.id = DocumentWriter::nextId(cn.cnYear, store.header, store.headerKey);
        w.identity.docNo = DocumentWriter::freeNumber(
            cn.cnYear, series(kind, ctx.companyId, ctx.yearId, w.identity.prefix), w.identity.docNo);
        DocumentWriter::insertRow(cn.cnYear, store.header, store.headerKey, w.id,
                                  r.headerRow ? r.headerRow(w.identity, true)
                                              : headerRow(kind, ctx, r, w.identity, true));
    } else {
        DocumentWriter::Row row =
            r.headerRow ? r.headerRow(w.identity, false) : headerRow(kind, ctx, r, w.identity, false);
        if (r.asShown) {
            const SaveRequest& shown = *r.asShown;
            row = keptAsStored(row,
                               shown.headerRow ? shown.headerRow(w.identity, false)
                                               : headerRow(kind, ctx, shown, w.identity, false),
                               readHeaderRow(cn.cnYear, store, w.id), r.readColumns);
            storedLines = storedLineRows(cn.cnYear, store.lines, store.lineHeaderKey, store.lineOrder,
                                         store.lineKey, w.id);
        }
        if (!DocumentWriter::updateRow(cn.cnYear, store.header, store.headerKey, w.id, row)) {
            result.refusal = deletedByOther();
            return false;
        }
        if (r.renumber &&
            (r.identity.prefix.trimmed().toUpper() != stored.identity.prefix.trimmed().toUpper() ||
             r.identity.docNo != stored.identity.docNo)) {
            w.identity.prefix = r.identity.prefix;
            w.identity.docNo = DocumentWriter::freeNumber(
                cn.cnYear, series(kind, ctx.companyId, ctx.yearId, w.identity.prefix), r.identity.docNo);
            DocumentWriter::updateRow(cn.cnYear, store.header, store.headerKey, w.id,
                                      {{store.prefix, w.identity.prefix}, {store.number, w.identity.docNo}});
            // The party's bill-wise rows follow before the settlement is applied under the new
            // number; a kind without accounts has none (and another kind may share its DocId).
            if (kind.posting.accounts)
                JZUtil01::RenumberBillWiseRows(cn.cnYear, stored.identity.prefix, stored.identity.docNo,
                                               w.identity.prefix, w.identity.docNo, kind.docId, ctx.companyId,
                                               ctx.yearId);
        }
        if (r.removeLines)
            r.removeLines(w.id);
        else
            DocumentWriter::deleteWhere(cn.cnYear, store.lines, store.lineHeaderKey, w.id);
    }
    if (r.afterHeader)
        r.afterHeader(w);
    const auto lineRows = [this, &w](const SaveRequest& request) {
        if (request.lineRows)
            return request.lineRows(w.id);
        QList<DocumentWriter::Row> rows;
        for (int i = 0; i < request.lines.size(); ++i)
            rows << storedLine(kind, request.lines[i], w.id, i + 1);
        return rows;
    };
    QList<DocumentWriter::Row> rows = lineRows(r);
    if (r.asShown && !w.newDocument)
        rows =
            linesKeptAsStored(rows, lineRows(*r.asShown), storedLines, {store.lineKey, store.lineHeaderKey},
                              r.readColumns, {store.lineKey, r.lineKeys, r.asShown->lineKeys});
    w.lineIds = insertMixedRows(cn.cnYear, store.lines, store.lineKey,
                                DocumentWriter::nextId(cn.cnYear, store.lines, store.lineKey), rows);
    if (kind.posting.stock) {
        w.sf2Ids =
            postStock(cn, ctx, voucher, store.mdlId, w.id, kind.docId, w.identity, r.partyId, r.noStockUpdate,
                      r.stockLines ? r.stockLines() : stockLines(kind, r.lines), r.lineChallans);
        w.sf1Id = voucher.sf1Id;
    }
    if (r.afterStock)
        r.afterStock(w);
    if (posts)
        postAccounts(cn, ctx, voucher, store.mdlId, w.id, kind.docId, w.identity, r.mainAccount, r.narration,
                     kind.posting.side);
    if (kind.posting.stock)
        linkStock(cn, ctx, voucher, store.mdlId, w.id, w.identity);
    if (r.afterAccounts)
        r.afterAccounts(w);
    return true;
}

Documents::Refusal documentSaveFailure(const db::DbError& e, qint64 id)
{
    return db::isCollision(e) ? collision(id) : saveFailure(e.description(), e.number(), e.source());
}

} // namespace

SaveResult save(const Connections& cn, const Context& ctx, const DocumentKind& kind, const SaveRequest& r,
                const Settle& settle)
{
    SaveResult result;
    SaveRun run{kind, r, result, {}, {}, {}};
    try {
        if (!run.before(cn, ctx, settle))
            return result;
        db::Transaction tx(cn.cnYear);
        if (!run.inside(cn, ctx))
            return result;
        tx.commit();
        result.outcome = Outcome::Saved;
    } catch (const db::DbError& e) {
        result.refusal = documentSaveFailure(e, result.written.id);
    } catch (const std::exception& e) {
        result.refusal = saveFailure(e);
    }
    return result;
}

PairResult savePair(const Connections& cn, const Context& ctx, const DocumentKind& kind, const SaveRequest& r,
                    const DocumentKind& attachedKind, const SaveRequest& attached, const Settle& settle)
{
    PairResult pair;
    SaveRun first{kind, r, pair.first, {}, {}, {}};
    SaveRun second{attachedKind, attached, pair.attached, {}, {}, {}};
    const auto refused = [&pair](const SaveResult& which) {
        pair.outcome = which.outcome;
        pair.refusal = which.refusal;
        return pair;
    };
    // A carried document emptied of its lines goes, in the same transaction; a new one without
    // lines is not written.
    const bool drop = attached.id > 0 && attached.lines.isEmpty();
    const bool none = attached.id <= 0 && attached.lines.isEmpty();
    const StaleEdit::Tables dropTables = attachedKind.store.staleTables();
    try {
        if (!first.before(cn, ctx, settle))
            return refused(pair.first);
        Stored dropped;
        if (drop)
            dropped = readStored(cn.cnYear, attachedKind.store, attached.id);
        else if (!none && !second.before(cn, ctx, settle))
            return refused(pair.attached);
        db::Transaction tx(cn.cnYear);
        if (!first.inside(cn, ctx))
            return refused(pair.first);
        if (!drop && !none && !second.inside(cn, ctx))
            return refused(pair.attached);
        if (drop && dropped.found) {
            if ((pair.attached.refusal = StaleEdit::refusal(cn.cnYear, dropTables, attached.loaded)))
                return refused(pair.attached);
            removeDocument(cn, ctx, attachedKind, dropped, attached.id);
        }
        // The first document names the one it carries (0 when it carries none any more).
        DocumentWriter::updateRow(
            cn.cnYear, kind.store.header, kind.store.headerKey, pair.first.written.id,
            {{QStringLiteral("LinkId"), drop || none ? qint64(0) : pair.attached.written.id}});
        tx.commit();
        pair.outcome = pair.first.outcome = pair.attached.outcome = Outcome::Saved;
    } catch (const db::DbError& e) {
        pair.outcome = Outcome::Refused;
        pair.refusal = documentSaveFailure(e, pair.first.written.id);
    } catch (const std::exception& e) {
        pair.outcome = Outcome::Refused;
        pair.refusal = saveFailure(e);
    }
    return pair;
}

} // namespace Entry
