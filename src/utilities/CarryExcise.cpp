/*
 * Carries excise figures over a year end: duty balances in one routine, and in the other the
 * register entries that still hold stock. For the latter, each product's issues are set against
 * the receipts of its entries in entry number order, and what is left on an entry becomes an
 * opening document, entry, line and movement in the next year's file. They are made in that order
 * because the line needs the document's key and the movement needs all three. Each is looked up
 * before it is added, so a repeat run reuses the rows it finds. Both routines commit once, after
 * their last write.
 */
#include "CarryExcise.h"

#include "ExciseDuty.h"
#include "LibRG.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace CarryExcise {
namespace {

// The header columns an opening document takes from its source.
const QString kHeaderCopied = QStringLiteral("DocDate, Grp1Id, Act1Id, Grp2Id, Act2Id, CNTId, DueDays, DcNo, "
                                             "DcDate, PONo, PODate, DispThrough, DispDocNo, "
                                             "DispDocDate, Destination, TermsDelevary, BillNo, BillDate, "
                                             "DiscRate, DiscVal, STaxType, STaxRate, STaxVal, "
                                             "SurRate, SurVal, TOTRate, TOTVal, AddOthRate, AddOthVal, "
                                             "LessOthRate, LessOthVal, RoundUp, AmtRct, IssDate, "
                                             "IssTime, RemvDate, RemvTime, DocRmk, File1Id, VehNo, LRNo, "
                                             "LRDate, FreightType, FreightVal, TPTName, LinkId, "
                                             "DCGRN, UpStk, SManId, TaxIncl");
// The line columns it takes from the source line.
const QString kLineCopied = QStringLiteral("UnitId, Rate, MrpRate, RetlCode, Disc1Rate, Disc1Val, Disc2Rate, "
                                           "Disc2Val, ExRate, ExPUnit, RgEntNo, RgPgNo, "
                                           "PrdExt3, PrdExt4, PrdExt5, Qty1, Qty2, Qty3, Qty4, ExumRate, "
                                           "SalRate, EduRate, EduVal, ExVal, PackId, ArtNo, "
                                           "InsRate, InsVal, Disc3Rate, Disc3Val");
// Spliced into IN lists by both receivedQty and the search for a product's first receipt, so the
// two agree on which kinds count as receipts.
const QString kReceiptKinds = QStringLiteral("1, 3, 174, 202");

// Gives 1 for an empty table. The key is not reserved: the row must be inserted before the next
// call for the same table, or both calls return the same number. Table and key names go into the
// SQL as they are, so they must be fixed identifiers.
qint64 nextKey(const QSqlDatabase& cn, const QString& table, const QString& key)
{
    return db::scalar(cn, QStringLiteral("SELECT coalesce(MAX(%1), 0) + 1 FROM %2").arg(key, table))
        .toLongLong();
}

} // namespace

// Sums what one register entry took in up to and including the date. The join leaves out movements
// whose document is not in SP, and only documents with UpStk '1' count. Dates are compared as
// ten-character ISO text, which sorts in calendar order; an entry without receipts gives 0.
double receivedQty(const QSqlDatabase& year, qint64 prdEntId, const QDate& date)
{
    return db::scalar(year,
                      QStringLiteral(
                          "SELECT coalesce(SUM(d.PrdQty), 0) FROM PrdEntDet d JOIN SP ON SP.SPId = d.SpId "
                          "WHERE d.PrdEntId = ? AND d.DocId IN (") +
                          kReceiptKinds +
                          QStringLiteral(
                              ") AND substr(d.DocDate, 1, 10) <= ? AND trim(coalesce(SP.UpStk, '')) = '1'"),
                      {prdEntId, date.toString(Qt::ISODate)})
        .toDouble();
}

YearEnd::StepReport carryDutyBalances(const YearEnd::OpenYear& open, const YearEnd::NextYear& next)
{
    YearEnd::StepReport report{QStringLiteral("Excise duty balances"), {}, false};
    // The balances are asked for as they stood before this day, so the day after the close is
    // passed to take in the year's last day.
    const QDate after = open.to.addDays(1);
    const ExciseDuty::Heads cenvat = ExciseDuty::cenvatBefore(open.year, open.companyId, open.yearId, after);
    const ExciseDuty::Heads pla = ExciseDuty::plaBefore(open.year, open.companyId, open.yearId, after);
    // Both balances are already computed at this point, so the transaction covers nothing but the
    // writing of the opening figures.
    db::Transaction tx(next.cn);
    ExciseDuty::writeOpening(next.cn, open.companyId, next.yearId, next.from, cenvat, pla);
    tx.commit();
    // Puts the three heads in a fixed order, excise, education cess, higher cess, so that both
    // report lines read alike.
    const auto heads = [](const ExciseDuty::Heads& h) {
        return QStringLiteral("%1 / %2 / %3")
            .arg(h.excise, 0, 'f', 2)
            .arg(h.educationCess, 0, 'f', 2)
            .arg(h.higherCess, 0, 'f', 2);
    };
    report.lines << QStringLiteral("CENVAT credit brought in: ") + heads(cenvat)
                 << QStringLiteral("PLA balance brought in: ") + heads(pla);
    return report;
}

YearEnd::StepReport carryPendingEntries(const YearEnd::OpenYear& open, const YearEnd::NextYear& next,
                                        WorkProgress* progress)
{
    YearEnd::StepReport report{QStringLiteral("Pending excise entries"), {}, false};
    QList<QPair<qint64, QString>> products;
    {
        QSqlQuery q = db::exec(
            open.masters, QStringLiteral("SELECT PrdId, PrdName FROM PrdMst WHERE NewId = ? ORDER BY PrdId"),
            {open.companyId});
        while (q.next())
            products << qMakePair(q.value(0).toLongLong(), q.value(1).toString());
    }
    // Leaves before the transaction is opened, so an empty master writes nothing.
    if (products.isEmpty()) {
        report.lines << QStringLiteral("There is no product in the master");
        return report;
    }
    const QSqlDatabase& cn = next.cn;
    db::Transaction tx(cn, {open.year});
    // These names let a statement run on the next year's connection read the open year's tables,
    // which is what makes the INSERT ... SELECT copies below possible. They come from the
    // transaction and are used only before its commit.
    const QString openSp = tx.table(open.year, QStringLiteral("SP"));
    const QString openLines = tx.table(open.year, QStringLiteral("SPDet"));
    const QString to = open.to.toString(Qt::ISODate);
    int carried = 0, done = 0;
    for (const auto& [prdId, prdName] : products) {
        if (progress)
            progress->step(++done, int(products.size()));
        QList<QPair<qint64, QString>> entries;
        {
            // The order decides which entries the issues use up first. Entry numbers are stored as
            // text, so they are cast to sort as numbers: 9 comes before 10, where text order would
            // reverse them. PrdEntId settles ties.
            QSqlQuery q =
                db::exec(open.year,
                         QStringLiteral("SELECT PrdEntId, trim(coalesce(RgEntNo, '')) FROM PrdEnt WHERE "
                                        "PrdId = ? AND NewId = ? ORDER BY CAST(trim(RgEntNo) AS INTEGER), "
                                        "PrdEntId"),
                         {prdId, open.companyId});
            while (q.next())
                entries << qMakePair(q.value(0).toLongLong(), q.value(1).toString());
        }
        if (entries.isEmpty())
            continue;
        // The first receipt may lie before the open year, and issues must be counted from there,
        // because receivedQty has no lower date limit either. Without a receipt, or with a date
        // that does not parse, the year's first day is used.
        const QVariant first = db::scalar(
            open.year,
            QStringLiteral(
                "SELECT min(substr(d.DocDate, 1, 10)) FROM PrdEnt e JOIN PrdEntDet d ON e.PrdEntId = "
                "d.PrdEntId WHERE e.PrdId = ? AND d.DocId IN (") +
                kReceiptKinds + u')',
            {prdId});
        const QDate start = first.isNull() ? open.from : QDate::fromString(first.toString(), Qt::ISODate);
        // This is one figure for the whole product, not split by entry; the loop below spreads it
        // over the entries.
        double issues =
            LibRG::GetProductMovementQty(start.isValid() ? start : open.from, open.to, prdId, open.year,
                                         QStringLiteral("Iss"), open.companyId, open.yearId);
        for (const auto& [entryId, entryNo] : entries) {
            // First in, first out. With receipts of 100, 50 and 80 and issues of 120, the first
            // entry is used up and 20 issues pass on, the second keeps 30, and the third keeps all
            // 80; together 110, which is 230 less 120. Both lines compare against the old value of
            // issues, so pending must be worked out before issues is reduced.
            const double received = receivedQty(open.year, entryId, open.to);
            const double pending = issues < received ? received - issues : 0;
            issues = issues >= received ? issues - received : 0;
            if (pending <= 0)
                continue;
            // The register entry number doubles as the opening document's number, while the text
            // form is kept for matching RgEntNo.
            const qint64 number = entryNo.toLongLong();
            // The purchase or earlier opening line of this product and entry.
            QSqlQuery src = db::exec(
                open.year,
                QStringLiteral("SELECT SP.SPId, SPDet.SpDetId, SP.DocDate, SPDet.UnitId, SPDet.Rate, "
                               "SPDet.Qty1, SPDet.Qty2, SPDet.Qty3, SPDet.MrpRate, SPDet.ExumRate "
                               "FROM SP JOIN SPDet ON SP.SPId = SPDet.SpId WHERE SP.NewId = ? AND "
                               "SP.OldId = ? AND SP.DocId IN (1, 174) AND SPDet.PrdId = ? AND "
                               "trim(coalesce(SPDet.RgEntNo, '')) = ? ORDER BY SP.DocDate DESC, "
                               "SP.SPId DESC LIMIT 1"),
                {open.companyId, open.yearId, prdId, entryNo});
            if (!src.next()) {
                // The entry is reported and skipped, and the rest of the run goes on. Its share of
                // the issues was already taken off above, so later entries are not affected.
                report.lines << QStringLiteral("%1: entry %2 holds %3 but its document is gone; not carried.")
                                    .arg(prdName.trimmed(), entryNo)
                                    .arg(pending);
                continue;
            }
            const qint64 srcDoc = src.value(0).toLongLong();
            const qint64 srcLine = src.value(1).toLongLong();

            // The look-up does not include the product, so entries of different products with the
            // same number share one opening document. Its header then comes from the source of
            // whichever product created it; a document that is found keeps its header.
            QVariant doc = db::scalar(
                cn,
                QStringLiteral("SELECT SPId FROM SP WHERE DocNo = ? AND NewId = ? AND OldId = ? AND "
                               "DocId = ? ORDER BY SPId"),
                {number, open.companyId, next.yearId, kOpeningEntryKind});
            if (doc.isNull()) {
                doc = nextKey(cn, QStringLiteral("SP"), QStringLiteral("SPId"));
                // The same column list fills both the target and the SELECT, so the copied values
                // cannot slip out of step. DocDate is among them: the opening document keeps its
                // source's date, not the new year's first day.
                db::exec(
                    cn,
                    QStringLiteral("INSERT INTO SP (SPId, NewId, OldId, SttsId, DocId, DocPref, DocNo, %1) "
                                   "SELECT ?, ?, ?, '1', ?, '', ?, %1 FROM %2 WHERE SPId = ?")
                        .arg(kHeaderCopied, openSp),
                    {doc, open.companyId, next.yearId, kOpeningEntryKind, number, srcDoc});
            }
            // Matched on product, number and company without the year, so an entry already in this
            // file is reused whatever its OldId.
            QVariant entry = db::scalar(cn,
                                        QStringLiteral("SELECT PrdEntId FROM PrdEnt WHERE PrdId = ? AND "
                                                       "trim(RgEntNo) = ? AND NewId = ? ORDER BY PrdEntId"),
                                        {prdId, entryNo, open.companyId});
            if (entry.isNull()) {
                entry = nextKey(cn, QStringLiteral("PrdEnt"), QStringLiteral("PrdEntId"));
                db::exec(
                    cn,
                    QStringLiteral("INSERT INTO PrdEnt (PrdEntId, NewId, OldId, PrdId, RgEntNo, PrdExt3) "
                                   "VALUES (?, ?, ?, ?, ?, '')"),
                    {entry, open.companyId, next.yearId, prdId, entryNo});
            }
            QVariant line =
                db::scalar(cn,
                           QStringLiteral("SELECT SpDetId FROM SPDet WHERE SpId = ? AND PrdId = ? ORDER BY "
                                          "SpDetId"),
                           {doc, prdId});
            if (line.isNull()) {
                line = nextKey(cn, QStringLiteral("SPDet"), QStringLiteral("SpDetId"));
                // The quantity is the pending one, while rates, duty values and units come from
                // the source line. The link columns and SubRate are set to neutral values instead
                // of being copied.
                db::exec(
                    cn,
                    QStringLiteral(
                        "INSERT INTO SPDet (SpDetId, SpId, SrNo, PrdId, Qty, LnkDocNo, LnkTrnId, SubRate, "
                        "%1) SELECT ?, ?, 1, ?, ?, '0', 0, 0, %1 FROM %2 WHERE SpDetId = ?")
                        .arg(kLineCopied, openLines),
                    {line, doc, prdId, pending, srcLine});
            } else {
                // An existing line has just its quantity brought up to date; the rates it already
                // carries are left alone.
                db::exec(cn, QStringLiteral("UPDATE SPDet SET Qty = ? WHERE SpDetId = ?"), {pending, line});
            }
            // The entry's opening movement; its issues of the next year stay as they are.
            const QVariant movement =
                db::scalar(cn,
                           QStringLiteral("SELECT PrdEntDetId FROM PrdEntDet WHERE PrdEntId = ? AND DocId = "
                                          "? ORDER BY PrdEntDetId"),
                           {entry, kOpeningEntryKind});
            // The order must follow the placeholders in the SET text below, fifteen in all.
            // Literals there, such as SF1Id = 0, take no value from this list; the row's key is
            // appended last for the WHERE.
            const db::Params values{doc,          line,           src.value(2).toString(),
                                    number,       pending,        src.value(3),
                                    src.value(4), open.companyId, next.yearId,
                                    src.value(5), src.value(6),   src.value(7),
                                    src.value(8), open.userId,    src.value(9)};
            const QString sets = QStringLiteral("SpId = ?, SpDetId = ?, SF1Id = 0, SF2Id = 0, DocDate = ?, "
                                                "DocPref = '', DocNo = ?, PrdQty = ?, "
                                                "UnitId = ?, PrdRate = ?, NewId = ?, OldId = ?, GdnId = 0, "
                                                "LocId = 0, BasQty = 0, BasRate = 0, Qty1 = ?, "
                                                "Qty2 = ?, Qty3 = ?, Rate1 = 0, Rate2 = 0, MrpRate = ?, "
                                                "CostId = 1, UserId = ?, Ext = ' ', ExumRate = ?");
            // A new movement is first inserted with its keys and kind alone, then filled by the
            // same SET text that refreshes an existing one. Both cases therefore end with the same
            // columns, and a column has to be added in one place only.
            if (movement.isNull()) {
                const qint64 id = nextKey(cn, QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId"));
                db::exec(
                    cn,
                    QStringLiteral("INSERT INTO PrdEntDet (PrdEntDetId, PrdEntId, DocId) VALUES (?, ?, ?)"),
                    {id, entry, kOpeningEntryKind});
                db::exec(cn,
                         QStringLiteral("UPDATE PrdEntDet SET ") + sets +
                             QStringLiteral(" WHERE PrdEntDetId = ?"),
                         db::Params(values) << id);
            } else {
                db::exec(cn,
                         QStringLiteral("UPDATE PrdEntDet SET ") + sets +
                             QStringLiteral(" WHERE PrdEntDetId = ?"),
                         db::Params(values) << movement);
            }
            // Counts refreshed entries as well as new ones, so a repeat run reports the same
            // entries again.
            ++carried;
        }
    }
    tx.commit();
    // The total is known only now but belongs at the top, ahead of the lines for entries that
    // could not be carried.
    report.lines.prepend(
        QStringLiteral("Updating Pending Excise Entry Numbers done: %1 entries carried.").arg(carried));
    return report;
}

} // namespace CarryExcise
