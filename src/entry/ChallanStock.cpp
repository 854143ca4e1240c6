/*
 * Works out which lines of a bill move stock and writes a saved bill's stock journal again when it
 * disagrees. The decision has two steps: challanOfLines turns raw links into one challan key per
 * line, then linesMovingStock turns those keys and the switch into a yes or no per line.
 * savedLineChallans and savedStock feed the first step from SP and SPDet, and restockChallanBill
 * compares the outcome with SF2. The lists are matched by index, so both reads of SPDet order by
 * SpDetId.
 */
#include "ChallanStock.h"

#include "DocumentPosting.h"
#include "DocumentWriter.h"
#include "SourceUse.h"
#include "db/Query.h"

#include <QSqlQuery>

#include <algorithm>

namespace Entry {

namespace {

constexpr int kChallanStockModule = 2; // documents of SP

} // namespace

QList<qint64> challanOfLines(const QList<qint64>& links, qint64 named, const QSet<qint64>& challans)
{
    QList<qint64> out;
    bool namedLinked = false;
    for (const qint64 link : links) {
        const qint64 challan = link > 0 && challans.contains(link) ? link : 0;
        out << challan;
        namedLinked = namedLinked || (challan > 0 && challan == named);
    }
    // The header's challan fills the gaps only when no line links it. Links {7, 0, 9} with
    // challans {7} give {7, 0, 0}; with named 5 that becomes {7, 5, 5}, with named 7 it stays as
    // it is.
    if (named > 0 && !namedLinked)
        for (qint64& challan : out)
            if (challan == 0)
                challan = named;
    return out;
}

QSet<qint64> challansAmong(const QSqlDatabase& cnYear, const QList<qint64>& ids, const QList<int>& kinds)
{
    QSet<qint64> out;
    QList<qint64> asked;
    for (const qint64 id : ids)
        if (id > 0 && !asked.contains(id))
            asked << id;
    // Without a key or a kind nothing can match, and an empty "in ()" list is an error in many SQL
    // dialects.
    if (asked.isEmpty() || kinds.isEmpty())
        return out;
    // The values bind by position, so the keys go in first, for the first list of the statement,
    // and the kinds after them.
    db::Params params;
    for (const qint64 id : std::as_const(asked))
        params << id;
    for (const int kind : kinds)
        params << kind;
    QSqlQuery q = db::exec(cnYear,
                           QStringLiteral("select SPId from SP where SPId in (%1) and DocId in (%2)")
                               .arg(db::marks(asked.size()), db::marks(kinds.size())),
                           params);
    while (q.next())
        out.insert(q.value(0).toLongLong());
    return out;
}

QList<bool> linesMovingStock(bool noStockUpdate, const QList<qint64>& lineChallans, qsizetype lineCount)
{
    bool holdsChallanLine = false;
    for (qsizetype i = 0; i < lineCount; ++i)
        holdsChallanLine = holdsChallanLine || lineChallans.value(i) > 0;
    QList<bool> out;
    // The switch on with {7, 0} gives {no, yes}, since the challan's line lifts the switch for the
    // typed one; on with {0, 0} gives {no, no}; off with {0, 0} gives {yes, yes}. QList::value
    // returns 0 past the end, so a short or empty list reads as the bill's own lines.
    for (qsizetype i = 0; i < lineCount; ++i)
        out << (lineChallans.value(i) <= 0 && (!noStockUpdate || holdsChallanLine));
    return out;
}

QList<qint64> savedLineChallans(const QSqlDatabase& cnYear, qint64 spId)
{
    QSqlQuery h = db::exec(cnYear, QStringLiteral("select DocId, DCGRN from SP where SPId = ?"), {spId});
    // A missing header row ends in the same empty list as a kind that takes no challans.
    if (!h.next() || !SourceUse::takesChallans(h.value(0).toInt()))
        return {};
    const qint64 named = h.value(1).toLongLong();
    QList<qint64> links;
    QSqlQuery l = db::exec(
        cnYear, QStringLiteral("select coalesce(LnkTrnId, 0) from SPDet where SpId = ? order by SpDetId"),
        {spId});
    while (l.next())
        links << l.value(0).toLongLong();
    // challansAmong leaves out links of 0, so a bill without links costs no further query here.
    return challanOfLines(links, named, challansAmong(cnYear, links, SourceUse::challanKinds()));
}

SavedStock savedStock(const QSqlDatabase& cnYear, const QSqlRecord& header)
{
    SavedStock s;
    const qint64 id = header.value(QStringLiteral("SPId")).toLongLong();
    QList<qint64> links;
    QSqlQuery l =
        db::exec(cnYear,
                 QStringLiteral("select SrNo, PrdId, Qty, UnitId, Rate, coalesce(LnkTrnId, 0) from SPDet "
                                "where SpId = ? order by SpDetId"),
                 {id});
    while (l.next()) {
        // Each pass adds one stock line and one link, so index i means the same line in both
        // lists, and later in lineChallans.
        s.lines << VoucherWriter::StockLine{l.value(0).toInt(), l.value(1).toLongLong(),
                                            l.value(2).toDouble(), l.value(3).toLongLong(),
                                            l.value(4).toDouble()};
        links << l.value(5).toLongLong();
    }
    s.noStockUpdate = header.value(QStringLiteral("UpStk")).toString().trimmed() == QLatin1String("2");
    // Only a bill that takes challans has lines of a challan; the challans are looked up only when
    // a line names something.
    if (SourceUse::takesChallans(header.value(QStringLiteral("DocId")).toInt())) {
        const bool linked = std::any_of(links.cbegin(), links.cend(), [](qint64 link) { return link > 0; });
        // This runs even when no line is linked, because the header's challan may still claim them
        // all: two unlinked lines under DCGRN 5 give {5, 5}.
        s.lineChallans =
            challanOfLines(links, header.value(QStringLiteral("DCGRN")).toLongLong(),
                           linked ? challansAmong(cnYear, links, SourceUse::challanKinds()) : QSet<qint64>());
    }
    return s;
}

bool restockChallanBill(const Connections& cn, const Context& ctx, const QSqlRecord& header)
{
    const int docId = header.value(QStringLiteral("DocId")).toInt();
    if (!SourceUse::takesChallans(docId))
        return false;
    // Only the switch's tick withheld goods before the rule: a bill saved moving its goods keeps its
    // journal as written (read from the header alone, so that the run costs the other documents
    // nothing), and one without a challan's line is the switch's alone, as it always was.
    if (header.value(QStringLiteral("UpStk")).toString().trimmed() != QLatin1String("2"))
        return false;
    const qint64 id = header.value(QStringLiteral("SPId")).toLongLong();
    const SavedStock s = savedStock(cn.cnYear, header);
    if (std::none_of(s.lineChallans.cbegin(), s.lineChallans.cend(), [](qint64 c) { return c > 0; }))
        return false;
    Voucher v;
    // The voucher starts from the link and journal key already on file. sf1Id also picks the SF2
    // rows compared below; when it is not above 0 there is no journal to read and `held` stays
    // empty.
    v.stockLink = DocumentWriter::findLink(cn.cnYear, kChallanStockModule, id, DocumentWriter::StockEngine);
    v.sf1Id = DocumentWriter::linkedVoucher(cn.cnYear, v.stockLink);
    // Only which lines move is the rule's: a journal holding the moving lines' serials, in order,
    // stays as written (its quantities may hold a free quantity the lines do not).
    QList<int> wanted;
    const QList<bool> moving = linesMovingStock(s.noStockUpdate, s.lineChallans, s.lines.size());
    for (qsizetype i = 0; i < s.lines.size(); ++i)
        if (moving[i])
            wanted << s.lines[i].srNo;
    QList<int> held;
    if (v.sf1Id > 0) {
        QSqlQuery q = db::exec(
            cn.cnYear, QStringLiteral("select SrNo from SF2 where SF1Id = ? order by SF2Id"), {v.sf1Id});
        while (q.next())
            held << q.value(0).toInt();
    }
    if (held == wanted)
        return false;
    // Only the first ten characters, yyyy-MM-dd, are parsed, so a time stored after the date does
    // no harm.
    const QDate date =
        QDate::fromString(header.value(QStringLiteral("DocDate")).toString().left(10), Qt::ISODate);
    const Identity doc{header.value(QStringLiteral("DocPref")).toString(),
                       header.value(QStringLiteral("DocNo")).toLongLong(), date, date};
    postStock(cn, ctx, v, kChallanStockModule, id, docId, doc,
              header.value(QStringLiteral("Act1Id")).toLongLong(), s.noStockUpdate, s.lines, s.lineChallans);
    linkStock(cn, ctx, v, kChallanStockModule, id, doc);
    return true;
}

} // namespace Entry
