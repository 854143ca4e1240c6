/*
 * Brings products and their rates from the source company into the open one through two
 * MergeMasters::runStep calls. The product step inserts a product whose name is missing, then
 * copies the rate rows stored under its source id to the new id, while a shared Added tally
 * collects the groups and name parts created on the way. The rate step lets SQL pick the latest
 * row of each key, translates item and party to destination ids, and inserts the rate unless one
 * for the same key and date exists. Both steps write PrtyWRate, so a rate copied with its product
 * is found by the later rate step and not inserted again.
 */
#include "MergeProducts.h"

#include "DocumentWriter.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace MergeProducts {

namespace {

// The rate rows kept under a source product, copied for its new destination product: the company
// and party (found by name, 0 for a general rate) as the key table declares them, and the purchase
// and sale rates.
void mergeProductsRateRows(const MergeMatch::Files& f, qint64 sourceId, qint64 destId)
{
    // Read in key order so that the copies are written in the order of the originals. The rate
    // step settles two rows of one date by the higher PrtyWRateId, so that order carries meaning.
    QSqlQuery s = db::exec(
        f.source, QStringLiteral("SELECT * FROM PrtyWRate WHERE PrdId = ? ORDER BY PrtyWRateId"), {sourceId});
    while (s.next()) {
        DocumentWriter::insertRow(
            f.dest, QStringLiteral("PrtyWRate"), QStringLiteral("PrtyWRateId"),
            DocumentWriter::nextId(f.dest, QStringLiteral("PrtyWRate"), QStringLiteral("PrtyWRateId")),
            MergeMatch::declared(f, QStringLiteral("PrtyWRate"), s.record(), MergeMatch::Look::Find)
                << qMakePair(QStringLiteral("PrdId"), QVariant(destId))
                << qMakePair(QStringLiteral("RateType"),
                             QVariant(s.value(QStringLiteral("RateType")).toString()))
                << qMakePair(QStringLiteral("RateDate"), s.value(QStringLiteral("RateDate")))
                << qMakePair(QStringLiteral("PurRate"), s.value(QStringLiteral("PurRate")))
                << qMakePair(QStringLiteral("SalRate"), s.value(QStringLiteral("SalRate"))));
    }
}

// Builds a log line for records that were added as a by-product of the product step and so have no
// step result of their own.
MergeMasters::StepResult mergeProductsCount(const QString& title, int n)
{
    MergeMasters::StepResult r;
    r.logLine = QStringLiteral("%1 Merged : %2").arg(title).arg(n);
    r.added = n;
    return r;
}

// The destination item of a source rate row: a product, sub group or main group by its kind (an
// older row with a blank kind is a product's), added when missing; 0 for a kind not known.
qint64 mergeProductsRateItem(const MergeMatch::Files& f, const QString& defType, qint64 sourceId)
{
    // The lookups below need a tally for what they add, but the rate step reports rates alone, so
    // this one is dropped on return.
    MergeMatch::Added notLogged;
    if (defType.isEmpty() || defType == QLatin1String("1"))
        return MergeMatch::productId(f, sourceId, notLogged);
    if (defType == QLatin1String("2"))
        return MergeMatch::subGroupId(f, sourceId, notLogged);
    if (defType == QLatin1String("3"))
        return MergeMatch::mainGroupId(f, sourceId, notLogged);
    return 0;
}

} // namespace

QList<MergeMasters::StepResult> products(const MergeMatch::Files& f)
{
    // Filled by copyProduct through the callback's reference while runStep works, and read only
    // afterwards for the group and part lines.
    MergeMatch::Added added;
    const MergeMasters::StepResult done =
        MergeMasters::runStep(f, QStringLiteral("Products"), QStringLiteral("Merging Products"),
                              QStringLiteral("SELECT * FROM PrdMst WHERE NewId = ? ORDER BY PrdId"),
                              {f.sourceCompanyId}, [&f, &added](const QSqlRecord& r) {
                                  // Any id other than 0 means the name is taken. The source
                                  // product is then passed over together with its rate rows, which
                                  // leaves the destination's product as it was.
                                  if (MergeMatch::idOfName(f, MergeMatch::Master::Product,
                                                           r.value(QStringLiteral("PrdName")).toString()))
                                      return false;
                                  const qint64 id = MergeMatch::copyProduct(f, r, added);
                                  // Needs the id that copyProduct has just returned, so it cannot
                                  // come earlier. The source PrdId selects the rows and the new id
                                  // replaces it in the copies.
                                  mergeProductsRateRows(f, r.value(QStringLiteral("PrdId")).toLongLong(), id);
                                  return true;
                              });
    // The tally may already hold groups and parts whose inserts were undone with the failed step,
    // so none of those counts are reported.
    if (done.failed)
        return {done};
    QList<MergeMasters::StepResult> lines{
        mergeProductsCount(QStringLiteral("Product Main Groups"), added.mainGroups),
        mergeProductsCount(QStringLiteral("Product Sub Groups"), added.subGroups)};
    // The parts are counted from 0 in the tally and from 1 in the log: parts[0] gives the line for
    // Product Part1, parts[4] the one for Product Part5.
    for (int part = 0; part < 5; ++part)
        lines << mergeProductsCount(QStringLiteral("Product Part%1").arg(part + 1), added.parts[part]);
    lines << done;
    return lines;
}

// A source row is kept only if no other row of its key is later. Of three rows of one key, id 5
// dated 1 April and ids 7 and 9 both dated 1 May, 5 loses by date and 7 by id, so 9 alone is
// merged. For a general rate the party is left out of the key, so rows differing only in ActId
// compete with each other.
MergeMasters::StepResult rates(const MergeMatch::Files& f)
{
    // The latest row of every key: general rates by kind and item, party-wise rates by kind,
    // party and item; of two rows of one date the later written.
    static const QString latest = QStringLiteral(
        "SELECT p.* FROM PrtyWRate p WHERE p.NewId = ? AND trim(p.RateType) IN ('1', '2') AND NOT EXISTS "
        "(SELECT 1 FROM PrtyWRate q WHERE q.NewId = p.NewId AND trim(q.RateType) = trim(p.RateType) "
        "AND coalesce(trim(q.DefType), '') = coalesce(trim(p.DefType), '') AND q.PrdId = p.PrdId "
        "AND (trim(p.RateType) = '1' OR q.ActId = p.ActId) AND (q.RateDate > p.RateDate OR "
        "(q.RateDate = p.RateDate AND q.PrtyWRateId > p.PrtyWRateId))) "
        "ORDER BY trim(p.RateType), p.DefType, p.ActId, p.PrdId");
    return MergeMasters::runStep(
        f, QStringLiteral("Rates"), QStringLiteral("Merging Rates"), latest, {f.sourceCompanyId},
        [&f](const QSqlRecord& r) {
            // The query compares trimmed values, so a stored type of 2 with blanks around it gets
            // this far and must be trimmed here too, or it would be taken for a general rate.
            const QString rateType = r.value(QStringLiteral("RateType")).toString().trimmed();
            const QString defType = r.value(QStringLiteral("DefType")).toString().trimmed();
            const QVariant date = r.value(QStringLiteral("RateDate"));
            const qint64 item =
                mergeProductsRateItem(f, defType, r.value(QStringLiteral("PrdId")).toLongLong());
            // A general rate is stored with party 0 whatever ActId its source row holds, in line
            // with the query, which ignores the party for that type.
            const qint64 party = rateType == QLatin1String("2")
                                     ? MergeMatch::accountId(f, r.value(QStringLiteral("ActId")).toLongLong())
                                     : 0;
            // A rate whose item or party the source no longer holds has nothing to apply to.
            if (item == 0 || (rateType == QLatin1String("2") && party == 0))
                return false;
            // The comparison uses destination ids, so it has to follow the translation of item and
            // party above. The date is part of it: a rate for the same item and party on another
            // date does not stop the insert.
            if (db::exists(
                    f.dest,
                    QStringLiteral("SELECT 1 FROM PrtyWRate WHERE NewId = ? AND trim(RateType) = ? AND "
                                   "coalesce(trim(DefType), '') = ? AND PrdId = ? AND ActId = ? AND "
                                   "RateDate = ?"),
                    {f.destCompanyId, rateType, defType, item, party, date}))
                return false;
            DocumentWriter::Row row{{QStringLiteral("NewId"), f.destCompanyId},
                                    {QStringLiteral("RateType"), rateType},
                                    {QStringLiteral("RateDate"), date},
                                    {QStringLiteral("PrdId"), item},
                                    {QStringLiteral("ActId"), party}};
            // These values hold no ids and are copied as they stand. DefType must be among them,
            // because PrdId alone does not tell whether it names a product, a sub group or a main
            // group.
            for (const char* c : {"PurRate", "SalRate", "MRP", "TaxType", "TaxRate", "DiscRate", "RateA",
                                  "RateB", "RateC", "RateD", "RateE", "DiscRateA", "DiscRateB", "DiscRateC",
                                  "DiscRateD", "DefType", "ExRate", "EduRate", "Col1Val"})
                row << qMakePair(QString::fromLatin1(c), r.value(QLatin1String(c)));
            DocumentWriter::insertRow(
                f.dest, QStringLiteral("PrtyWRate"), QStringLiteral("PrtyWRateId"),
                DocumentWriter::nextId(f.dest, QStringLiteral("PrtyWRate"), QStringLiteral("PrtyWRateId")),
                row);
            return true;
        });
}

} // namespace MergeProducts
