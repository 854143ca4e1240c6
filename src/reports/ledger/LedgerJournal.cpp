/*
 * Reads one account's vouchers from the year file with three ordered queries and turns the current
 * row into the build's head and line structures. After next() has picked a row, ledgerHead(),
 * ledgerLine() and ledgerLineTexts() read from it, so they must be called before the following
 * next(). The headers' own postings before the period are summed apart, in ledgerOpeningParts().
 */
#include "LedgerJournal.h"

#include "db/DbError.h"

#include <QString>

namespace LedgerBuild {

int ledgerEffect(std::string_view stored)
{
    // The exact forms are settled without building a QString; a padded flag such as " 1" goes on
    // to the trim.
    if (stored == "1")
        return 1;
    if (stored == "2")
        return 2;
    const QString trimmed = QString::fromUtf8(stored.data(), qsizetype(stored.size())).trimmed();
    return trimmed == QLatin1String("1") ? 1 : trimmed == QLatin1String("2") ? 2 : 0;
}

// kHeaded and kOthers read the columns by number, so the order selected here must match them. NULL
// stands in for a group that is not wanted, which keeps the numbers the same for either kind of
// build. The last query leaves out vouchers the account heads in the period; otherwise a line of
// the account under its own header would come twice, from m_headed and from m_others.
LedgerJournal::LedgerJournal(const QSqlDatabase& year, const Options& o)
    : m_heads(year,
              QStringLiteral("SELECT File1Id, DocPref, DocNo, DocId, ActId, ActEffect, DocAmt, DocRmk, "
                             "ChqNo, DrawnBank, NULL FROM File1 WHERE ActId = ? AND NewId = ? AND "
                             "OldId = ? AND DocDate >= ? AND DocDate <= ? ORDER BY DocDate, File1Id"),
              {o.actId, o.companyId, o.yearId, o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)}),
      m_headed(year,
               QStringLiteral("SELECT File1.File1Id, File1.DocDate, File2.ActId, File2.ActEffect, File2.Amt, "
                              "File2.DocRmk, File2.ChqNo, File2.DrawnBank, File2.File2Id, ") +
                   (o.groupWise ? QStringLiteral("File2.GrpId ") : QStringLiteral("NULL ")) +
                   QStringLiteral("FROM File1 CROSS JOIN File2 ON File1.File1Id = File2.File1Id WHERE "
                                  "File1.ActId = ? AND File1.NewId = ? AND File1.OldId = ? AND "
                                  "File1.DocDate >= ? AND File1.DocDate <= ? ORDER BY File1.DocDate, "
                                  "File1.File1Id, File2.File2Id"),
               {o.actId, o.companyId, o.yearId, o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)}),
      m_others(
          year,
          QStringLiteral("SELECT File1.File1Id, File1.DocDate, File1.DocPref, File1.DocNo, File1.DocId, "
                         "File1.ActId, File1.DocRmk, File1.ChqNo, File1.DrawnBank, File2.ActId, "
                         "File2.ActEffect, File2.Amt, File2.File2Id, ") +
              (o.groupWise ? QStringLiteral("File1.GrpId, ") : QStringLiteral("NULL, ")) +
              QStringLiteral("NULL FROM File2 CROSS JOIN File1 ON File1.File1Id = File2.File1Id WHERE "
                             "File2.ActId = ? AND File1.NewId = ? AND File1.OldId = ? AND "
                             "File1.DocDate <= ? AND (File1.ActId <> ? OR File1.DocDate < ?) ORDER BY "
                             "File1.DocDate, File1.File1Id, File2.File2Id"),
          {o.actId, o.companyId, o.yearId, o.to.toString(Qt::ISODate), o.actId, o.from.toString(Qt::ISODate)})
{
}

void LedgerJournal::findHead(qint64 f1Id)
{
    // With headers 10, 11, 12 and lines of 10, 10, 12, the second 10 moves nothing and 12 steps
    // over 11, which has no lines. The walk goes forward only, so m_heads and m_headed must keep
    // the same period and order.
    while (!m_hasHead || m_heads.integer(0) != f1Id) {
        m_hasHead = m_heads.next();
        if (!m_hasHead)
            throw db::DbError(QStringLiteral("A voucher's header was not found in the year file."), 0,
                              QString(), QStringLiteral("Zentavo"));
    }
}

// f1Id and docDate: the row's, read already.
LedgerVoucherHead ledgerHead(const LedgerJournal& q, const Options& o, qint64 f1Id, const QDate& docDate,
                             LedgerLineTexts& texts)
{
    LedgerVoucherHead h;
    h.f1Id = f1Id;
    h.docDate = docDate;
    h.docPrefix = texts.prefix(q.prefix());
    h.docNumber = q.docNumber();
    h.docId = q.docId();
    h.act1Id = q.act1Id();
    // A row from before the period can pass this test too. It reads the NULL column for side and
    // amount, as those postings are counted in ledgerOpeningParts().
    if (h.act1Id == o.actId) {
        h.effect1 = ledgerEffect(q.effect1());
        h.docAmt = q.docAmt();
    }
    h.narration = texts.narration(q.narration1());
    h.chNo = texts.cheque(q.chNo1());
    h.drawnBank1 = q.drawnBank1();
    if (o.groupWise)
        h.grp1Id = q.grp1Id();
    return h;
}

// Narration, cheque and bank keep their defaults until ledgerLineTexts() fills them.
LedgerJournalLine ledgerLine(const LedgerJournal& q, bool groupWise)
{
    LedgerJournalLine l;
    l.act2Id = q.act2Id();
    l.effect2 = ledgerEffect(q.effect2());
    l.amt = q.amt();
    if (groupWise)
        l.grp2Id = q.grp2Id();
    return l;
}

// The line's narration, cheque and bank, for the one line of its voucher that shows them.
void ledgerLineTexts(const LedgerJournal& q, LedgerLineTexts& texts, LedgerJournalLine& l)
{
    l.narration = texts.narration(q.narration2());
    l.chNo = texts.cheque(q.chNo2());
    l.drawnBank2 = q.drawnBank2();
}

LedgerOpening ledgerOpeningParts(const QSqlDatabase& year, const Options& o)
{
    // OpBal is summed in a subquery of its own, as a join would repeat its amounts for each
    // voucher. A voucher dated on the From date is not counted here; it belongs to the period.
    db::RowReader q(
        year,
        QStringLiteral("SELECT (SELECT COALESCE(SUM(OpAmt), 0) FROM OpBal WHERE ActId = ? AND NewId = ? "
                       "AND OldId = ?), COALESCE(SUM(CASE WHEN ActEffect = '1' THEN DocAmt END), 0), "
                       "COALESCE(SUM(CASE WHEN ActEffect = '2' THEN DocAmt END), 0) FROM File1 WHERE "
                       "ActId = ? AND NewId = ? AND OldId = ? AND DocDate < ?"),
        {o.actId, o.companyId, o.yearId, o.actId, o.companyId, o.yearId, o.from.toString(Qt::ISODate)});
    // An aggregate without GROUP BY gives one row even when no voucher matches, and COALESCE makes
    // its empty sums 0, so the result is not tested.
    q.next();
    return {q.real(0), q.real(1), q.real(2)};
}

} // namespace LedgerBuild
