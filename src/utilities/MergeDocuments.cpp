#include "MergeDocuments.h"

#include "AccountsPosting.h"
#include "BillFigures.h"
#include "BillParts.h"
#include "BillWise.h"
#include "ChallanStock.h"
#include "DocumentPosting.h"
#include "DocumentWriter.h"
#include "FormRecalc.h"
#include "InclusiveTax.h"
#include "MergeKeys.h"
#include "MergeLineRows.h"
#include "ReturnJournals.h"
#include "YearMasterSteps.h"
#include "db/Query.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>

namespace MergeDocuments {

namespace {

constexpr int kMergeDocumentsModule = 2;
constexpr int kMergeDocumentsQuotation = 77;
constexpr int kMergeDocumentsReturnJournal = 69;

// The fixed sales and purchase accounts and their groups: a bill that names no account of its own
// posts its other side there.
constexpr qint64 kMergeDocumentsSales = 2, kMergeDocumentsSalesGroup = 6;
constexpr qint64 kMergeDocumentsPurchase = 3, kMergeDocumentsPurchaseGroup = 7;

enum class MergeDocumentsWhat { Bill, Stock, Quotation };

QString mergeDocumentsPrefixKey(const QVariant& prefix)
{
    return prefix.toString().trimmed().toUpper();
}

// The open year's document of the kind, prefix and number; 0 when none.
qint64 mergeDocumentsPresent(const MergeYear::Place& p, const QVariant& docId, const QVariant& prefix,
                             const QVariant& docNo)
{
    return db::scalar(p.cn.cnYear,
                      QStringLiteral("SELECT SPId FROM SP WHERE NewId = ? AND OldId = ? AND DocId = ? AND "
                                     "DocNo = ? AND upper(trim(coalesce(DocPref, ''))) = ? ORDER BY SPId "
                                     "LIMIT 1"),
                      {p.ctx.companyId, p.ctx.yearId, docId, docNo, mergeDocumentsPrefixKey(prefix)})
        .toLongLong();
}

// The merged counterpart of a source document (its kind, prefix and number in the open year); 0
// when it has none.
qint64 mergeDocumentsCounterpart(const MergeYear::Place& p, qint64 sourceSpId)
{
    if (sourceSpId <= 0)
        return 0;
    QSqlQuery q = db::exec(
        p.sourceYear, QStringLiteral("SELECT DocId, DocPref, DocNo FROM SP WHERE SPId = ?"), {sourceSpId});
    return q.next() ? mergeDocumentsPresent(p, q.value(0), q.value(1), q.value(2)) : 0;
}

// Whether the open year's document is the merged copy of the source document: merged by this run,
// or by an earlier one (the same date, a party of the same name and as many lines), so that a link
// is never pointed into a document of the open year's own that only shares the number.
bool mergeDocumentsIsCopy(const MergeYear::Place& p, qint64 sourceSpId, qint64 openSpId)
{
    if (p.merged.contains(openSpId))
        return true;
    const auto read = [](const QSqlDatabase& year, const QSqlDatabase& masters, qint64 spId) {
        QSqlQuery q = db::exec(year,
                               QStringLiteral("SELECT substr(DocDate, 1, 10), Act1Id, (SELECT count(*) FROM "
                                              "SPDet WHERE SpId = SP.SPId) FROM SP WHERE SPId = ?"),
                               {spId});
        if (!q.next())
            return QString();
        const QString party =
            db::scalar(masters, QStringLiteral("SELECT upper(trim(ActName)) FROM ActMst WHERE ActId = ?"),
                       {q.value(1)})
                .toString();
        return QStringLiteral("%1|%2|%3").arg(q.value(0).toString(), party, q.value(2).toString());
    };
    const QString source = read(p.sourceYear, p.masters.source, sourceSpId);
    return !source.isEmpty() && source == read(p.cn.cnYear, p.cn.cnMaster, openSpId);
}

// What a merged row is written for: the step, the masters translated so far, the source header and
// the line's new number.
struct MergeDocumentsTarget
{
    const MergeYear::Place& p;
    MergeYear::Mapper& map;
    const QSqlRecord& header;
    bool quotation = false;
    int srNo = 0;
};

// The merged value of a column the key table names; none where the column is left to the writer
// or the file (the row's own key, the line's header, the stale-edit mark).
std::optional<QVariant> mergeDocumentsMapped(const MergeDocumentsTarget& t, const MergeKeys::Column& c,
                                             const QVariant& stored)
{
    using MergeKeys::Names;
    const qint64 id = stored.toLongLong();
    switch (c.names) {
    case Names::OwnKey:
    case Names::Header:
    case Names::Mark:
        return std::nullopt;
    // Kinds of the other tables' columns, which their own writers write.
    case Names::Line:
    case Names::Location:
    case Names::ProductGroup:
    case Names::Term:
    case Names::Field:
    case Names::Entry:
    case Names::VoucherLine:
    case Names::StockJournal:
    case Names::StockLine:
    case Names::Posting:
    case Names::MergingUser:
    case Names::Unwritten:
    case Names::Constant:
        return std::nullopt;
    case Names::Carried:
        return stored;
    case Names::Serial:
        return QVariant(t.srNo);
    case Names::Company:
        return QVariant(t.p.ctx.companyId);
    case Names::Year:
        return QVariant(t.p.ctx.yearId);
    case Names::Status:
        return stored.toString().trimmed().isEmpty() ? stored : QVariant(t.p.ctx.sttsId);
    case Names::Kind:
        return stored;
    case Names::Account:
        return QVariant(t.map.account(id));
    case Names::Consignee:
        return QVariant(t.quotation ? 0 : t.map.account(id));
    case Names::AccountGroup:
        return QVariant(t.map.group(t.map.account(t.header.value(QLatin1String(c.of)).toLongLong())));
    case Names::Product:
        return QVariant(t.map.product(id));
    case Names::Unit:
        return QVariant(t.map.unit(id));
    case Names::PackingMethod:
        return QVariant(id > 0 ? MergeMatch::findIdByName(t.p.masters, MergeMatch::Master::PackingMethod, id)
                               : qint64(0));
    case Names::Document: {
        const qint64 other = mergeDocumentsCounterpart(t.p, id);
        return QVariant(other > 0 && mergeDocumentsIsCopy(t.p, id, other) ? other : qint64(0));
    }
    case Names::Order:
    case Names::Voucher:
    case Names::User:
        return QVariant(0);
    }
    return std::nullopt;
}

// A source row of the table as the merged row: each column the key table names mapped, every other
// carried as stored (a NULL stays NULL).
DocumentWriter::Row mergeDocumentsRow(const MergeDocumentsTarget& t, const QString& table,
                                      const QSqlRecord& r)
{
    DocumentWriter::Row row;
    for (int i = 0; i < r.count(); ++i) {
        const QString name = r.fieldName(i);
        const QVariant stored = r.isNull(i) ? QVariant() : r.value(i);
        if (const MergeKeys::Column* c = MergeKeys::find(table, name)) {
            if (const std::optional<QVariant> v = mergeDocumentsMapped(t, *c, stored))
                row << qMakePair(name, *v);
        } else {
            row << qMakePair(name, stored);
        }
    }
    return row;
}

// The source year's documents that name another by LinkId or DCGRN, and the lines that name one
// by LnkTrnId (the challan a line came from), by the document they name: read once a step, so
// that finding who points to a document just merged costs no pass over the year.
class MergeDocumentsReferrers
{
public:
    // A source line naming a document: its bill and its place among the bill's lines (from 0), the
    // merged lines being numbered in the same order.
    struct Line
    {
        qint64 spId = 0;
        int index = 0;
    };

    explicit MergeDocumentsReferrers(const MergeYear::Place& p)
    {
        QSqlQuery q =
            db::exec(p.sourceYear,
                     QStringLiteral("SELECT SPId, LinkId, DCGRN FROM SP WHERE NewId = ? AND OldId = ? "
                                    "AND (coalesce(LinkId, 0) <> 0 OR coalesce(DCGRN, 0) <> 0) "
                                    "ORDER BY SPId"),
                     {p.masters.sourceCompanyId, p.sourceYearId});
        while (q.next()) {
            const qint64 spId = q.value(0).toLongLong();
            for (int column = 0; column < 2; ++column) {
                if (const qint64 named = q.value(1 + column).toLongLong(); named != 0)
                    m_byNamed[column][named] << spId;
            }
        }
        QSqlQuery l = db::exec(
            p.sourceYear,
            QStringLiteral("SELECT d.SpId, d.LnkTrnId, (SELECT count(*) FROM SPDet e WHERE e.SpId = d.SpId "
                           "AND e.SpDetId < d.SpDetId) FROM SPDet d JOIN SP s ON s.SPId = d.SpId WHERE "
                           "s.NewId = ? AND s.OldId = ? AND coalesce(d.LnkTrnId, 0) <> 0 ORDER BY d.SpDetId"),
            {p.masters.sourceCompanyId, p.sourceYearId});
        while (l.next())
            m_lines[l.value(1).toLongLong()] << Line{l.value(0).toLongLong(), l.value(2).toInt()};
    }
    static const char* column(int c) { return c == 0 ? "LinkId" : "DCGRN"; }
    QList<qint64> naming(int c, qint64 sourceSpId) const { return m_byNamed[c].value(sourceSpId); }
    QList<Line> linesNaming(qint64 sourceSpId) const { return m_lines.value(sourceSpId); }

private:
    QHash<qint64, QList<qint64>> m_byNamed[2]; // LinkId, DCGRN
    QHash<qint64, QList<Line>> m_lines;        // LnkTrnId
};

// Documents merged before the one just merged, by this run or an earlier one, that point to it (a
// challan naming its bill, a return naming its bill, or the other way round; a bill's line naming
// the challan it came from) are pointed to its new key, where they name none yet.
void mergeDocumentsPointBack(const MergeYear::Place& p, const MergeDocumentsReferrers& referrers,
                             qint64 sourceSpId, qint64 newSpId)
{
    for (int c = 0; c < 2; ++c) {
        for (const qint64 source : referrers.naming(c, sourceSpId)) {
            const qint64 other = mergeDocumentsCounterpart(p, source);
            if (other > 0 && other != newSpId && mergeDocumentsIsCopy(p, source, other))
                db::exec(p.cn.cnYear,
                         QStringLiteral("UPDATE SP SET %1 = ? WHERE SPId = ? AND coalesce(%1, 0) = 0")
                             .arg(QLatin1String(MergeDocumentsReferrers::column(c))),
                         {newSpId, other});
        }
    }
    for (const MergeDocumentsReferrers::Line& line : referrers.linesNaming(sourceSpId)) {
        const qint64 other = mergeDocumentsCounterpart(p, line.spId);
        if (other <= 0 || other == newSpId || !mergeDocumentsIsCopy(p, line.spId, other))
            continue;
        const QVariant lineId = db::scalar(
            p.cn.cnYear,
            QStringLiteral("SELECT SpDetId FROM SPDet WHERE SpId = ? ORDER BY SrNo, SpDetId LIMIT 1 "
                           "OFFSET ?"),
            {other, line.index});
        if (lineId.isValid())
            db::exec(p.cn.cnYear,
                     QStringLiteral(
                         "UPDATE SPDet SET LnkTrnId = ? WHERE SpDetId = ? AND coalesce(LnkTrnId, 0) = 0"),
                     {newSpId, lineId});
    }
}

Entry::Side mergeDocumentsSide(Class cls)
{
    switch (cls) {
    case Class::Sale:
        return Entry::Side::Sale;
    case Class::SaleReturn:
        return Entry::Side::SalesReturn;
    case Class::Purchase:
        return Entry::Side::Purchase;
    case Class::PurchaseReturn:
        return Entry::Side::PurchaseReturn;
    }
    return Entry::Side::Sale;
}

// A source document's net as its merge reads it: by its record of its rates, settled from its own
// figures where the source left the record open.
double mergeDocumentsSourceNet(const MergeYear::Place& p, const QSqlRecord& src)
{
    const qint64 spId = src.value(QStringLiteral("SPId")).toLongLong();
    const BillFigures::Amounts a = BillFigures::read(p.sourceYear, spId);
    const bool inside = InclusiveTax::settled(a.taxIncl)
                            ? InclusiveTax::holds(a.taxIncl)
                            : InclusiveTax::holds(qint64(
                                  YearMasterSteps::taxIncludedOf(p.sourceYear, spId, p.sourceTaxPickUp)));
    return BillWise::paisa(BillFigures::net(a, inside));
}

struct MergeDocumentsLine
{
    DocumentWriter::Row row;
    VoucherWriter::StockLine stock;
    MergeLineRows::Line keys;
};

// Whether the source document's charges were moved off its sales account by journal vouchers of
// its own (the full two-in-one form's return).
bool mergeDocumentsJournalled(const QSqlDatabase& sourceYear, qint64 sourceSpId)
{
    return db::exists(
        sourceYear,
        QStringLiteral("SELECT 1 FROM MdlsDefM m JOIN File1 f ON f.File1Id = m.EngnFrTrnId WHERE "
                       "m.MdlId = 2 AND m.EngnId = 1 AND m.MdlFrTrnId = ? AND trim(f.DocId) = ?"),
        {sourceSpId, QString::number(kMergeDocumentsReturnJournal)});
}

// The merged bill just written (spId), its party and second account translated.
struct MergeDocumentsBill
{
    qint64 spId = 0;
    qint64 party = 0;
    qint64 account2 = 0;
    Entry::Identity doc;
};

// A merged bill's accounts voucher, its link and its party's bill-wise item; a netted return's
// net (the source's) taken off the bill's. The journals of a return whose source moved its charges
// by journals are given back, to be written after its stock link, as its form writes them.
std::optional<Entry::ReturnJournals> mergeDocumentsPost(const MergeYear::Place& p, const QSqlRecord& src,
                                                        Class cls, MergeYear::Mapper& map,
                                                        const MergeDocumentsBill& bill,
                                                        const std::optional<QSqlRecord>& nettedReturn,
                                                        Entry::Voucher& v)
{
    const qint64 sourceSpId = src.value(QStringLiteral("SPId")).toLongLong();
    const int docId = src.value(QStringLiteral("DocId")).toInt();
    const QString prefix = src.value(QStringLiteral("DocPref")).toString();
    const qint64 docNo = src.value(QStringLiteral("DocNo")).toLongLong();
    const QDate date = bill.doc.date;
    const Entry::Identity& doc = bill.doc;
    const qint64 spId = bill.spId, party = bill.party, account2 = bill.account2;
    // A two-in-one pair's return is not settled bill-wise: merged, it gains no item, so that it is
    // read as its pair's form's return still; its voucher credits the party with its whole net on
    // the sales account, as the pair's forms post it.
    const bool pairReturn = cls == Class::SaleReturn && Recalc::pairReturn(p.sourceYear, src);
    const Entry::Side side = mergeDocumentsSide(cls);
    const bool sales = cls == Class::Sale || cls == Class::SaleReturn;
    Entry::Account main{account2, map.group(account2)};
    if (main.id <= 0)
        main = sales ? Entry::Account{kMergeDocumentsSales, kMergeDocumentsSalesGroup}
                     : Entry::Account{kMergeDocumentsPurchase, kMergeDocumentsPurchaseGroup};
    v.accounts = true;
    v.party = {party, map.group(party)};
    Entry::Charges& c = v.charges;
    c.net = postingAmount(p.cn.cnYear, spId);
    if (nettedReturn) {
        c.net = BillWise::paisa(c.net - mergeDocumentsSourceNet(p, *nettedReturn));
        // A return whose tax, of the bill's kind and rate, the bill's own tax reversed came off the
        // bill's gross before that tax, as the source's voucher tells.
        const double reversed = BillFigures::returnTaxAtBillRate(
            p.sourceYear, sourceSpId, nettedReturn->value(QStringLiteral("SPId")).toLongLong());
        const qint64 voucher = Recalc::storedVoucher(p.sourceYear, kMergeDocumentsModule, sourceSpId);
        if (reversed != 0 && voucher > 0 &&
            BillWise::paisa(db::scalar(p.sourceYear,
                                       QStringLiteral("SELECT DocAmt FROM File1 WHERE File1Id = ?"),
                                       {voucher})
                                .toDouble()) == BillWise::paisa(c.net + reversed))
            c.net = BillWise::paisa(c.net + reversed);
    }
    c.footerDiscount = src.value(QStringLiteral("DiscVal")).toDouble();
    c.footerTax = src.value(QStringLiteral("STaxVal")).toDouble();
    c.surcharge = src.value(QStringLiteral("SurVal")).toDouble();
    c.tot = src.value(QStringLiteral("TOTVal")).toDouble();
    c.addOther = src.value(QStringLiteral("AddOthVal")).toDouble();
    c.lessOther = src.value(QStringLiteral("LessOthVal")).toDouble();
    c.round = src.value(QStringLiteral("RoundUp")).toDouble();
    // Charges the source posted with the sales, though its definition gave them accounts of
    // their own, stay with the sales; so does a pair's return, which its journals (the full form's)
    // move them off.
    if (!pairReturn && !(p.sourceSettings.isValid() && cls == Class::Sale &&
                         Entry::storedParts(p.sourceYear, p.masters.source, p.sourceSettings, sourceSpId)
                             .contains(BillFigures::Part::ChargesInSales)))
        v.accts = Entry::findAccounts(p.cn.cnSet, p.cn.cnMaster, p.ctx.companyId, p.ctx.yearId, docId, date,
                                      src.value(QStringLiteral("STaxType")).toString().trimmed(), c);
    Entry::postAccounts(p.cn, p.ctx, v, kMergeDocumentsModule, spId, docId, doc, main,
                        src.value(QStringLiteral("DocRmk")).toString(), side);
    std::optional<Entry::ReturnJournals> journals;
    if (pairReturn && mergeDocumentsJournalled(p.sourceYear, sourceSpId)) {
        journals = Entry::returnJournalAccounts(
            p.cn, p.ctx, docId, date, src.value(QStringLiteral("STaxType")).toString().trimmed(), c);
        journals->sales = main;
        journals->id = spId;
        journals->identity = doc;
    }
    // The header names its voucher where the source's named one; the saves leave it none.
    if (src.value(QStringLiteral("File1Id")).toLongLong() > 0)
        db::exec(p.cn.cnYear, QStringLiteral("UPDATE SP SET File1Id = ? WHERE SPId = ?"), {v.file1Id, spId});
    if (!pairReturn && BillWise::isParty(p.cn.cnMaster, party) && BillWise::paisa(c.net) > 0) {
        const BillWise::Document item{p.ctx.companyId,
                                      p.ctx.yearId,
                                      p.ctx.locId,
                                      docId,
                                      prefix,
                                      docNo,
                                      date,
                                      doc.dueDate,
                                      v.file1Id,
                                      party,
                                      Entry::partyEffect(side)};
        BillWise::applyOnAccount(p.cn.cnYear, item, v.party.grpId, c.net);
    }
    return journals;
}

// One source document added to the open year with the rows beside its lines; false when it was
// passed over.
bool mergeDocumentsOne(const MergeYear::Place& p, const QSqlRecord& src, MergeDocumentsWhat what, Class cls,
                       const MergeDocumentsReferrers& referrers, MergeLineRows::Copier& lineRows,
                       QStringList& notes, bool nettedWithItsBill = false)
{
    const qint64 sourceSpId = src.value(QStringLiteral("SPId")).toLongLong();
    const int docId = src.value(QStringLiteral("DocId")).toInt();
    const QString prefix = src.value(QStringLiteral("DocPref")).toString();
    const qint64 docNo = src.value(QStringLiteral("DocNo")).toLongLong();
    const QDate sourceDate =
        QDate::fromString(src.value(QStringLiteral("DocDate")).toString().left(10), Qt::ISODate);
    if (const qint64 present = mergeDocumentsPresent(p, docId, prefix, docNo); present > 0) {
        // A netted pair's return came with its bill, in the bill's step.
        if (p.mergedWithBill.contains(present))
            return true;
        p.passed.present << MergeYear::numberName(prefix, docNo);
        return false;
    }
    const bool quotation = what == MergeDocumentsWhat::Quotation;
    const QDate date = quotation && p.importQuotations ? p.ctx.yearFrom : sourceDate;

    MergeYear::Mapper map{p, {}, {}};
    const qint64 party = map.account(src.value(QStringLiteral("Act1Id")).toLongLong());
    const qint64 account2 = map.account(src.value(QStringLiteral("Act2Id")).toLongLong());
    DocumentWriter::Row header = mergeDocumentsRow({p, map, src, quotation}, QStringLiteral("SP"), src);
    for (auto& cell : header) {
        if (cell.first.compare(QLatin1String("DocDate"), Qt::CaseInsensitive) == 0)
            cell.second = date.toString(Qt::ISODate);
        // A document of a source upgraded but not opened since, or merged into it earlier, has
        // its reading settled here from its own figures in the source, as the source's next
        // opening would settle it.
        if (cell.first.compare(InclusiveTax::kColumn, Qt::CaseInsensitive) == 0 &&
            !InclusiveTax::settled(cell.second))
            cell.second = YearMasterSteps::taxIncludedOf(p.sourceYear, sourceSpId, p.sourceTaxPickUp);
    }
    QList<MergeDocumentsLine> lines;
    QSqlQuery l = db::exec(
        p.sourceYear, QStringLiteral("SELECT * FROM SPDet WHERE SpId = ? ORDER BY SpDetId"), {sourceSpId});
    while (l.next()) {
        const QSqlRecord r = l.record();
        MergeDocumentsLine line;
        line.stock.srNo = int(lines.size()) + 1;
        line.stock.prdId = map.product(r.value(QStringLiteral("PrdId")).toLongLong());
        line.stock.unitId = map.unit(r.value(QStringLiteral("UnitId")).toLongLong());
        line.stock.qty = r.value(QStringLiteral("Qty")).toDouble();
        line.stock.rate = r.value(QStringLiteral("Rate")).toDouble();
        line.keys.sourceId = r.value(QStringLiteral("SpDetId")).toLongLong();
        line.keys.sourceSrNo = r.value(QStringLiteral("SrNo")).toInt();
        line.keys.sourcePrdId = r.value(QStringLiteral("PrdId")).toLongLong();
        line.keys.sourceUnitId = r.value(QStringLiteral("UnitId")).toLongLong();
        line.keys.srNo = line.stock.srNo;
        line.keys.prdId = line.stock.prdId;
        line.keys.unitId = line.stock.unitId;
        line.row = mergeDocumentsRow({p, map, src, quotation, line.stock.srNo}, QStringLiteral("SPDet"), r);
        lines << line;
    }
    if (!map.missing.isEmpty()) {
        notes << MergeYear::rowName(docId, prefix, docNo, sourceDate) +
                     QStringLiteral(" not merged: the source has no %1").arg(map.missing);
        p.passed.lacking << MergeYear::numberName(prefix, docNo);
        return false;
    }

    const qint64 spId = DocumentWriter::insertRow(
        p.cn.cnYear, QStringLiteral("SP"), QStringLiteral("SPId"),
        DocumentWriter::nextId(p.cn.cnYear, QStringLiteral("SP"), QStringLiteral("SPId")), header);
    QList<VoucherWriter::StockLine> stock;
    MergeLineRows::Document beside{.sourceSpId = sourceSpId,
                                   .spId = spId,
                                   .docId = docId,
                                   .prefix = prefix,
                                   .docNo = docNo,
                                   .date = date,
                                   .name = MergeYear::rowName(docId, prefix, docNo, sourceDate)};
    for (MergeDocumentsLine& line : lines) {
        line.row << qMakePair(QStringLiteral("SpId"), QVariant(spId));
        line.keys.id = DocumentWriter::insertRow(
            p.cn.cnYear, QStringLiteral("SPDet"), QStringLiteral("SpDetId"),
            DocumentWriter::nextId(p.cn.cnYear, QStringLiteral("SPDet"), QStringLiteral("SpDetId")),
            line.row);
        stock << line.stock;
        beside.lines << line.keys;
    }
    p.merged.insert(spId);
    mergeDocumentsPointBack(p, referrers, sourceSpId, spId);

    if (quotation) {
        QSqlQuery t =
            db::exec(p.sourceYear,
                     QStringLiteral("SELECT TermId, TermVal FROM SPTerm WHERE SPId = ? ORDER BY SPTermId"),
                     {sourceSpId});
        while (t.next()) {
            DocumentWriter::insertRow(
                p.cn.cnYear, QStringLiteral("SPTerm"), QStringLiteral("SPTermId"),
                DocumentWriter::nextId(p.cn.cnYear, QStringLiteral("SPTerm"), QStringLiteral("SPTermId")),
                {{QStringLiteral("SPId"), spId},
                 {QStringLiteral("TermId"), map.term(t.value(0).toLongLong())},
                 {QStringLiteral("TermVal"), t.value(1)}});
        }
        lineRows.copy(beside, notes);
        return true;
    }

    // A two-in-one pair whose return the bill's voucher nets, posting none of its own, is merged as
    // that pair: the bill's voucher and item of the bill less its return, the return right after
    // it with none.
    std::optional<QSqlRecord> nettedReturn;
    if (what == MergeDocumentsWhat::Bill && cls == Class::Sale &&
        Entry::carriedReturn(p.sourceYear, sourceSpId) == BillFigures::Part::ReturnNetted) {
        QSqlQuery r = db::exec(p.sourceYear, QStringLiteral("SELECT * FROM SP WHERE SPId = ?"),
                               {src.value(QStringLiteral("LinkId"))});
        if (r.next() &&
            mergeDocumentsPresent(p, r.value(QStringLiteral("DocId")), r.value(QStringLiteral("DocPref")),
                                  r.value(QStringLiteral("DocNo"))) <= 0)
            nettedReturn = r.record();
    }
    const Entry::Identity doc{
        prefix, docNo, date,
        date.addDays(qint64(src.value(QStringLiteral("DueDays")).toString().toDouble()))};
    Entry::Voucher v;
    std::optional<Entry::ReturnJournals> journals;
    if (what == MergeDocumentsWhat::Bill && !nettedWithItsBill)
        journals = mergeDocumentsPost(p, src, cls, map, {spId, party, account2, doc}, nettedReturn, v);
    // A bill the source kept out of stock gets no stock journal; a challan or note always does.
    const bool noStock = what == MergeDocumentsWhat::Bill &&
                         src.value(QStringLiteral("UpStk")).toString().trimmed() == QLatin1String("2");
    // The bill's lines read as the source saved them: its challans' lines move nothing.
    const QList<qint64> sf2Ids =
        Entry::postStock(p.cn, p.ctx, v, kMergeDocumentsModule, spId, docId, doc, party, noStock, stock,
                         what == MergeDocumentsWhat::Bill ? Entry::savedLineChallans(p.sourceYear, sourceSpId)
                                                          : QList<qint64>());
    Entry::linkStock(p.cn, p.ctx, v, kMergeDocumentsModule, spId, doc);
    if (journals)
        Entry::writeReturnJournals(p.cn.cnYear, p.ctx, *journals);
    beside.sf1Id = v.sf1Id;
    for (qsizetype i = 0; i < beside.lines.size() && i < sf2Ids.size(); ++i)
        beside.lines[i].sf2Id = sf2Ids[i];
    lineRows.copy(beside, notes);
    if (nettedReturn &&
        mergeDocumentsOne(p, *nettedReturn, what, Class::SaleReturn, referrers, lineRows, notes, true)) {
        const QSqlRecord& r = *nettedReturn;
        p.mergedWithBill.insert(mergeDocumentsPresent(p, r.value(QStringLiteral("DocId")),
                                                      r.value(QStringLiteral("DocPref")),
                                                      r.value(QStringLiteral("DocNo"))));
    }
    return true;
}

MergeMasters::StepResult mergeDocumentsRun(const MergeYear::Place& p, const QString& title,
                                           const QString& tag, const QList<int>& kinds,
                                           MergeDocumentsWhat what, Class cls)
{
    return MergeYear::runStep(p, title, tag, [&](QStringList& notes) {
        const bool withinYear = !(what == MergeDocumentsWhat::Quotation && p.importQuotations);
        MergeLineRows::Copier lineRows(p);
        const MergeDocumentsReferrers referrers(p);
        return MergeYear::eachRowOfKinds(
            p, QStringLiteral("SP"), QStringLiteral("SPId"), kinds, withinYear, [&](const QSqlRecord& r) {
                return mergeDocumentsOne(p, r, what, cls, referrers, lineRows, notes);
            });
    });
}

} // namespace

double postingAmount(const QSqlDatabase& cnYear, qint64 spId)
{
    return BillWise::paisa(BillFigures::recordedNet(cnYear, spId));
}

MergeMasters::StepResult documents(const MergeYear::Place& p, const QString& title, const QList<int>& kinds,
                                   Class cls)
{
    return mergeDocumentsRun(p, title, title, kinds, MergeDocumentsWhat::Bill, cls);
}

MergeMasters::StepResult stockDocuments(const MergeYear::Place& p, const QString& title,
                                        const QList<int>& kinds)
{
    return mergeDocumentsRun(p, title, title, kinds, MergeDocumentsWhat::Stock, Class::Sale);
}

MergeMasters::StepResult quotations(const MergeYear::Place& p)
{
    return mergeDocumentsRun(p, QStringLiteral("Quotation entries"), QStringLiteral("Quotation"),
                             {kMergeDocumentsQuotation}, MergeDocumentsWhat::Quotation, Class::Sale);
}

} // namespace MergeDocuments
