/*
 * Keeps a product's serial-code ranges in PrdCodRng and finds a product from a prefix and a code.
 * save runs check over the grid rows, compares the typed ones with the ranges of the company's
 * other products, and then deletes, updates and inserts until the table matches the grid. The
 * overlap test and findProduct both compare prefixes trimmed and upper-cased and codes by
 * LibFun01::Val, so a change to one rule belongs in both.
 */
#include "PrdCodeRanges.h"

#include "LibFun01.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSet>
#include <QSqlQuery>

namespace PrdCodeRanges {

namespace {

QString rngText(const QString& text)
{
    // Trimmed before the cut, so leading blanks do not use up the 20 characters. The case is
    // stored as typed; only comparisons upper-case it.
    return text.trimmed().left(kCodeLength);
}

QString rngPrefix(const QString& text)
{
    return text.trimmed().toUpper();
}

// Two ranges of the same prefixes share a code.
bool rngOverlap(const Range& a, const Range& b)
{
    if (rngPrefix(a.fromPrefix) != rngPrefix(b.fromPrefix) || rngPrefix(a.toPrefix) != rngPrefix(b.toPrefix))
        return false;
    // Both ends belong to a range: 1 to 10 and 10 to 20 overlap, since 1 <= 20 and 10 <= 10, while
    // 1 to 9 and 10 to 20 do not, since 10 <= 9 fails.
    return LibFun01::Val(a.fromCode) <= LibFun01::Val(b.toCode) &&
           LibFun01::Val(b.fromCode) <= LibFun01::Val(a.toCode);
}

QString rngOverlapMessage(const Range& r, const QString& owner)
{
    QString text =
        QStringLiteral("The range %1%2 to %3%4 overlaps another range")
            .arg(r.fromPrefix.trimmed(), r.fromCode.trimmed(), r.toPrefix.trimmed(), r.toCode.trimmed());
    if (!owner.isEmpty())
        text += QStringLiteral(" of the product %1").arg(owner);
    return text + u'.';
}

} // namespace

// The key breaks ties between equal SrNo values, so the order is stable. Each row carries its
// PrdCodId, by which save recognises it and updates it in place.
QList<Range> load(const QSqlDatabase& masters, qint64 prdId)
{
    QSqlQuery q = db::exec(
        masters,
        "select ifnull(FromPrefix, ''), ifnull(FromCode, ''), ifnull(ToPrefix, ''), ifnull(ToCode, ''), "
        "PrdCodId from PrdCodRng where PrdId = ? order by SrNo, PrdCodId",
        {prdId});
    QList<Range> rows;
    while (q.next())
        rows << Range{q.value(0).toString(), q.value(1).toString(),   q.value(2).toString(),
                      q.value(3).toString(), q.value(4).toLongLong(), true};
    return rows;
}

QString editRefusal(const QList<Range>& rows, int row, int column)
{
    // value() gives an empty Range for a row past the end of the list, so a line not yet begun is
    // tested as blank.
    const Range r = rows.value(row);
    const bool toCode = column >= ToCode;
    if (toCode && r.fromPrefix.isEmpty())
        return QStringLiteral("Enter all Values.");
    // The first row has no row above it and needs nothing more. Later rows go on to the tests
    // below.
    if (row == 0)
        return QString();
    const QString refusal = QStringLiteral("Enter all values.");
    if (toCode && r.toPrefix.isEmpty())
        return refusal;
    if (column >= ToPrefix && r.fromCode.isEmpty())
        return refusal;
    // A row can be entered only once the row above has its to-code, so the grid is filled from the
    // top without gaps.
    if (rows.value(row - 1).toCode.isEmpty())
        return refusal;
    return QString();
}

QString check(const QList<Range>& rows)
{
    // Three separate passes fix which message wins: a blank code in the last row is reported
    // before a reversed range in the first. This pass looks at each row; the next two skip rows
    // that are not typed.
    for (const Range& r : rows) {
        if (r.fromCode.trimmed().isEmpty() || r.toCode.trimmed().isEmpty())
            return QString(kFillAll);
    }
    for (const Range& r : rows) {
        if (r.typed && LibFun01::Val(r.fromCode) > LibFun01::Val(r.toCode))
            return QStringLiteral("The From Code %1 is greater than the To Code %2.")
                .arg(r.fromCode.trimmed(), r.toCode.trimmed());
    }
    for (int i = 0; i < rows.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a row with itself. The message names
        // the lower row of the pair.
        for (int j = i + 1; j < rows.size(); ++j) {
            if (rows.at(i).typed && rows.at(j).typed && rngOverlap(rows.at(i), rows.at(j)))
                return rngOverlapMessage(rows.at(j), QString());
        }
    }
    return QString();
}

QString save(const QSqlDatabase& masters, int companyId, qint64 prdId, const QList<Range>& rows)
{
    const QString refusal = check(rows);
    if (!refusal.isEmpty())
        return refusal;
    // The product's own stored rows are left out of the query below, as the grid replaces them and
    // an edited range would otherwise clash with its old self. A refusal in this loop returns
    // before anything is written.
    db::Transaction tx(masters);
    // Other products' ranges, read inside the transaction.
    QSqlQuery others =
        db::exec(masters,
                 "select ifnull(FromPrefix, ''), ifnull(FromCode, ''), ifnull(ToPrefix, ''), "
                 "ifnull(ToCode, ''), ifnull(PrdMst.PrdName, '') from PrdCodRng left join PrdMst on "
                 "PrdMst.PrdId = PrdCodRng.PrdId where PrdCodRng.NewId = ? and PrdCodRng.PrdId <> ?",
                 {companyId, prdId});
    while (others.next()) {
        const Range o{others.value(0).toString(),
                      others.value(1).toString(),
                      others.value(2).toString(),
                      others.value(3).toString(),
                      0,
                      true};
        for (const Range& r : rows) {
            if (r.typed && rngOverlap(r, o))
                return rngOverlapMessage(r, others.value(4).toString());
        }
    }
    QSet<qint64> kept;
    for (const Range& r : rows) {
        if (r.typed && r.prdCodId > 0)
            kept.insert(r.prdCodId);
    }
    QSqlQuery stored = db::exec(masters, "select PrdCodId from PrdCodRng where PrdId = ?", {prdId});
    QSet<qint64> existing;
    while (stored.next())
        existing.insert(stored.value(0).toLongLong());
    // With 4, 5 and 6 stored, 6 the table's largest key, and a grid holding 4, 6 and a new row, 5
    // is deleted, 4 and 6 are updated and the new row gets key 7.
    for (qint64 key : existing) {
        if (!kept.contains(key))
            db::exec(masters, "delete from PrdCodRng where PrdId = ? and PrdCodId = ?", {prdId, key});
    }
    int srNo = 0;
    for (const Range& r : rows) {
        // Skipped before the count goes up, so the stored SrNo values have no gaps.
        if (!r.typed)
            continue;
        ++srNo;
        // Seven values in the order both statements below use; each statement adds the key as its
        // last parameter.
        const db::Params values{srNo,
                                prdId,
                                companyId,
                                rngText(r.fromPrefix),
                                rngText(r.fromCode),
                                rngText(r.toPrefix),
                                rngText(r.toCode)};
        // A row whose stored record has gone since it was loaded fails the second test and is
        // inserted under a new key.
        if (r.prdCodId > 0 && existing.contains(r.prdCodId)) {
            db::exec(masters,
                     "update PrdCodRng set SrNo = ?, PrdId = ?, NewId = ?, FromPrefix = ?, FromCode = ?, "
                     "ToPrefix = ?, "
                     "ToCode = ?, PrdCodExt = '' where PrdCodId = ?",
                     values + db::Params{r.prdCodId});
        } else {
            const qint64 key =
                db::scalar(masters, "select ifnull(max(PrdCodId), 0) + 1 from PrdCodRng").toLongLong();
            db::exec(masters,
                     "insert into PrdCodRng (SrNo, PrdId, NewId, FromPrefix, FromCode, ToPrefix, ToCode, "
                     "PrdCodExt, "
                     "PrdCodId) values (?, ?, ?, ?, ?, ?, ?, '', ?)",
                     values + db::Params{key});
        }
    }
    tx.commit();
    return QString();
}

qint64 findProduct(const QSqlDatabase& masters, int companyId, const QString& prefix, const QString& code)
{
    const double n = LibFun01::Val(code.trimmed());
    const QString p = rngPrefix(prefix);
    // The numeric value of a stored code is read in code, as the typed one is.
    QSqlQuery q =
        db::exec(masters,
                 "select PrdId, FromCode, ToCode from PrdCodRng where NewId = ? and "
                 "upper(trim(ifnull(FromPrefix, ''))) = ? and upper(trim(ifnull(ToPrefix, ''))) = ? "
                 "order by PrdCodId",
                 {companyId, p, p});
    // The lowest PrdCodId wins if several ranges hold the code. Both ends count, so 1 to 50
    // matches 1 as well as 50.
    while (q.next()) {
        if (LibFun01::Val(q.value(1).toString().trimmed()) <= n &&
            LibFun01::Val(q.value(2).toString().trimmed()) >= n)
            return q.value(0).toLongLong();
    }
    return 0;
}

} // namespace PrdCodeRanges
