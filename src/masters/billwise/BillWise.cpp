/*
 * Settles a party's documents against each other: an AgA1 row is a document's own item with the
 * amount left for others to settle, and an AgA2 row is an amount one document settles on another's
 * item. read builds a Proposal from both tables, the adjusting functions or the user's entries set
 * each line's adjusted amount, validate checks the result and apply writes it. Since the proposal
 * is built outside the writing transaction, apply first compares what it relied on with the file
 * and raises a collision if it changed. Amounts are rounded to the paisa after each step, so that
 * sums of doubles do not drift.
 */
#include "BillWise.h"

#include "DocumentWriter.h"

#include "BillWiseRows.h"
#include "FurModTemp.h"
#include "LibFun01.h"
#include "MdlMisc.h"
#include "Rounding.h"
#include "db/DbError.h"
#include "db/KeptStatements.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace BillWise {
namespace {

// The identity of a document's rows on one party, with or without its side.
QString ownCondition(bool withEffect)
{
    // The placeholders stand in the order ownParams fills them. A null, blank or differently cased
    // prefix is brought to one form here, and the bound value goes through Rows::prefixKey to be
    // compared with it.
    QString sql = QStringLiteral("NewId = ? and OldId = ? and LocId = ? and DocId = ? and "
                                 "upper(trim(coalesce(DocPref, ''))) = ? and DocNo = ? and ActId = ?");
    if (withEffect)
        sql += QStringLiteral(" and ActEffect = ?");
    return sql;
}

// withEffect must be the same here as in the ownCondition call it serves, or the number of values
// no longer fits the placeholders.
db::Params ownParams(const Document& d, bool withEffect)
{
    db::Params p{d.newId, d.oldId, d.locId, d.docId, Rows::prefixKey(d.docPref), d.docNo, d.actId};
    if (withEffect)
        p << d.ownEffect;
    return p;
}

// Throws, so a caller inside a transaction leaves before its commit is reached.
[[noreturn]] void collision(const QString& what)
{
    throw db::CollisionError(db::kCollisionMessage, 0, what, QStringLiteral("Bill wise"));
}

// Stored and summed doubles are compared to the paisa, as 0.1 + 0.2 and 0.3 are not equal in
// binary.
bool differ(double a, double b)
{
    return !Rounding::samePaisa(a, b);
}

// a > b to the paisa.
bool above(double a, double b)
{
    return paisa(a - b) > 0;
}

// The document's own AgA1 row as stored; id 0 means it has none.
struct OwnState
{
    qint64 id = 0;
    double amount = 0;
    QString ext;
};

// Should several rows match, the one with the lowest AgA1Id is taken, so repeated reads settle on
// the same row.
OwnState readOwn(const QSqlDatabase& cn, const Document& d)
{
    db::KeptStatement own(cn,
                          QStringLiteral("select AgA1Id, DocAmt, coalesce(AgA1Ext, '') from AgA1 where ") +
                              ownCondition(true) + QStringLiteral(" order by AgA1Id"));
    QSqlQuery& q = own.run(ownParams(d, true));
    OwnState s;
    if (q.next()) {
        s.id = q.value(0).toLongLong();
        s.amount = q.value(1).toDouble();
        s.ext = q.value(2).toString();
    }
    return s;
}

// An item's adjustments are found by its key alone: "+NewId" keeps SQLite from choosing the
// document index by its company column, which would read every adjustment of the company for
// each item and make a save or recalculation grow with the square of a busy party's bills.
double settledOn(const QSqlDatabase& cn, int companyId, qint64 aga1Id)
{
    return db::scalar(
               cn,
               QStringLiteral("select coalesce(sum(AdjAmt), 0) from AgA2 where +NewId = ? and AgA1Id = ?"),
               {companyId, aga1Id})
        .toDouble();
}

// openAmt is DocAmt less the adjustments of every document, including the one being edited.
// Callers add that document's own share back: of an item of 1000 with 600 settled, 200 of it by
// this document, 400 comes out here and 600 is what the document may use.
Line lineFromItem(const QSqlQuery& q)
{
    // Columns: AgA1Id, DocDate, DocId, DocPref, DocNo, ActEffect, DocAmt, settled.
    Line l;
    l.aga1Id = q.value(0).toLongLong();
    l.date = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
    l.docId = q.value(2).toInt();
    l.docPref = q.value(3).toString();
    l.docNo = q.value(4).toLongLong();
    l.effect = q.value(5).toString();
    l.openAmt = paisa(q.value(6).toDouble() - q.value(7).toDouble());
    return l;
}

// Ends after the table name, so that callers append their own where clause. The order of the
// columns is the one lineFromItem reads by position.
const QString kItemColumns =
    QStringLiteral("select AgA1Id, DocDate, DocId, coalesce(DocPref, ''), DocNo, ActEffect, DocAmt, "
                   "coalesce((select sum(AdjAmt) from AgA2 where +AgA2.NewId = AgA1.NewId and AgA2.AgA1Id = "
                   "AgA1.AgA1Id), 0) "
                   "from AgA1 ");

// Open items of the other side, oldest first, through the party's index of open items by side
// (AgA1_ActOpen): a busy customer's settled bills far outnumber its open ones and grow with every
// receipt, and reading each of them again for every save would make the saves of a party grow
// with its history. The file marks an item settled (Settled = 1) only when its adjustments leave
// less than 0.004 of it; of the rest, the line's own rounding keeps those with a paisa open.
const QString kOpenItems = QStringLiteral(
    "select AgA1Id, DocDate, DocId, coalesce(DocPref, ''), DocNo, DocAmt, coalesce((select sum(AdjAmt) "
    "from AgA2 where +AgA2.NewId = AgA1.NewId and AgA2.AgA1Id = AgA1.AgA1Id), 0) from AgA1 "
    "where ActId = ? and ActEffect = ? and NewId = ? and OldId = ? and Settled = 0 "
    "order by DocDate, AgA1Id");

// A text most rows of a list share (a bill's prefix): made once for a run of rows that store the
// same bytes, then shared.
class SharedText
{
public:
    const QString& of(std::string_view bytes)
    {
        // m_bytes starts empty, so m_made is what makes a first empty text count as new. The
        // reference returned is to the member, which the next differing text overwrites; callers
        // copy it.
        if (!m_made || bytes != std::string_view(m_bytes)) {
            m_bytes.assign(bytes);
            m_text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
            m_made = true;
        }
        return m_text;
    }

private:
    std::string m_bytes;
    QString m_text;
    bool m_made = false;
};

// The open items' dates, parsed once for each run of bills of one day.
class SharedDate
{
public:
    QDate of(std::string_view bytes)
    {
        if (!m_made || bytes != std::string_view(m_bytes)) {
            m_bytes.assign(bytes);
            m_date = QDate::fromString(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).left(10),
                                       Qt::ISODate);
            m_made = true;
        }
        return m_date;
    }

private:
    std::string m_bytes;
    QDate m_date;
    bool m_made = false;
};

// reach: the items stop once their open amounts cover it (the rows come in the index's order, so
// the rest are never read); below 0, every open item. A busy party's list runs to thousands of
// rows: they are read straight from the statement, their texts shared.
QList<Line> openItems(const QSqlDatabase& cn, const Document& d, double reach = -1)
{
    // The side asked for is every item's side.
    const QString side = d.otherEffect();
    db::RowReader q(cn, kOpenItems, {d.actId, side, d.newId, d.oldId});
    SharedDate dates;
    SharedText prefixes;
    QList<Line> lines;
    double covered = 0;
    // Coverage is tested before the next row is fetched. With a reach of 500 and items of 300, 400
    // and 200, two rows are read (covered 700) and the third is not; a reach of 0 reads none.
    while ((reach < 0 || covered < reach) && q.next()) {
        const double open = paisa(q.real(5) - q.real(6));
        if (open <= 0)
            continue;
        Line& l = lines.emplace_back();
        l.aga1Id = q.integer(0);
        l.date = dates.of(q.utf8(1));
        l.docId = int(q.integer(2));
        l.docPref = prefixes.of(q.utf8(3));
        l.docNo = q.integer(4);
        l.effect = side;
        l.openAmt = open;
        if (reach >= 0)
            covered = paisa(covered + open);
    }
    return lines;
}

// Spreads the amount over the lines in their order, each taking up to its open amount. 500 over
// open amounts of 300, 400 and 100 gives 300, 200 and 0. Lines past the end of the money are set
// to 0, so an earlier allocation leaves nothing behind.
void allocate(Proposal& p, double remaining)
{
    remaining = paisa(remaining);
    for (Line& l : p.lines) {
        if (remaining <= 0) {
            l.adjusted = 0;
            continue;
        }
        if (remaining >= l.openAmt) {
            l.adjusted = l.openAmt;
            remaining = paisa(remaining - l.openAmt);
        } else {
            l.adjusted = remaining;
            remaining = 0;
        }
    }
}

// A text bound as it is, a null one as NULL (the writer binds an empty text for a null one).
QVariant billWiseText(const QString& text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}

// Brings the document's own item to the given amount. A stored item is updated under its AgA1Id,
// so adjustments that point to it stay attached, or deleted when the amount is 0 or less; without
// a stored item, a row is inserted just for an amount above 0.
void writeOwnItem(const QSqlDatabase& cn, const Document& d, qint64 grpId, const OwnState& own, double amount)
{
    amount = paisa(amount);
    if (own.id != 0) {
        if (amount <= 0) {
            db::write(cn, QStringLiteral("delete from AgA1 where AgA1Id = ?"), {own.id});
            return;
        }
        // An item that holds these already is left unwritten.
        DocumentWriter::updateRow(cn, QStringLiteral("AgA1"), QStringLiteral("AgA1Id"), own.id,
                                  {{QStringLiteral("DocAmt"), amount},
                                   {QStringLiteral("DocDate"), Rows::isoDate(d.docDate)},
                                   {QStringLiteral("DueDate"), Rows::isoDate(d.dueDate)},
                                   {QStringLiteral("File1Id"), d.file1Id},
                                   {QStringLiteral("GrpId"), grpId},
                                   {QStringLiteral("DocPref"), billWiseText(d.docPref)},
                                   {QStringLiteral("DocRmk"), QStringLiteral("")},
                                   {QStringLiteral("AgA1Ext"), Rows::ownerMark(own.ext)}});
        return;
    }
    if (amount <= 0)
        return;
    Rows::Item item;
    item.newId = d.newId;
    item.oldId = d.oldId;
    item.locId = d.locId;
    item.docId = d.docId;
    item.docPref = d.docPref;
    item.docNo = d.docNo;
    item.docDate = d.docDate;
    item.dueDate = d.dueDate;
    item.file1Id = d.file1Id;
    item.grpId = grpId;
    item.actId = d.actId;
    item.effect = d.ownEffect;
    item.amount = amount;
    item.ext = Rows::ownerMark(QString());
    Rows::insertItem(cn, item);
}

} // namespace

double paisa(double amount)
{
    // Two decimals, halves away from zero: 0.125 becomes 0.13 and -0.125 becomes -0.13.
    return Rounding::halfAwayFromZero(amount, 2);
}

bool isParty(const QSqlDatabase& cnMaster, qint64 actId)
{
    return !MdlMisc::IsAccountOfGroupType(cnMaster, actId, kNonPartyTypes);
}

// An opening balance is treated as a document with DocId -1 and number 0, dated and due on the
// first day of the year. The sign lives on in the side alone: -1500 gives side "2", while 1500 and
// 0 give "1". The amount is passed separately when the document is saved, and must then be
// unsigned, as writeOwnItem keeps no item for an amount of 0 or less.
Document openingBalanceDocument(int companyId, int yearId, int locId, qint64 actId, double signedAmount,
                                const QDate& yearFrom)
{
    Document d;
    d.newId = companyId;
    d.oldId = yearId;
    d.locId = locId;
    d.docId = -1;
    d.docNo = 0;
    d.docDate = yearFrom;
    d.dueDate = yearFrom;
    d.file1Id = 0;
    d.actId = actId;
    d.ownEffect = signedAmount < 0 ? QStringLiteral("2") : QStringLiteral("1");
    return d;
}

QString Line::docText() const
{
    // An opening balance (-1) has no number to show; prefix "AB" with number 12 gives "AB12".
    return docId == -1 ? QString() : docPref + QString::number(docNo);
}

QString Line::typeCode() const
{
    return FurModTemp::GetDocTypeCode(docId);
}

double Proposal::adjusted() const
{
    // Most lines of a busy party's list settle nothing; the sum, already to the paisa, stays.
    double sum = 0;
    for (const Line& l : lines) {
        if (l.adjusted != 0)
            sum = paisa(sum + l.adjusted);
    }
    return sum;
}

// What stays open on the document itself: a total of 1000, with 200 settled against it by others
// and 500 used on others' items, leaves 300.
double Proposal::available() const
{
    return paisa(total - adjustedBy - adjusted());
}

// True when others have already settled more against the document than its new total, say 800
// against 600. validate refuses such a proposal, so it can't go through apply; saveNegative is the
// way to store it.
bool Proposal::needsSaveNegative() const
{
    return above(adjustedBy, total);
}

// A New document gets open items of the other side with its amount already allocated, oldest
// first. An Edited one gets its stored adjustments first, in date order, then the remaining open
// items with nothing adjusted. The stored own item is noted in both cases, for apply to compare.
Proposal read(const QSqlDatabase& cnMaster, const QSqlDatabase& cnYear, const Document& doc, double amount,
              Status status, Reach reach)
{
    Proposal p;
    p.doc = doc;
    p.status = status;
    p.total = paisa(amount);
    db::KeptStatement account(cnMaster,
                              QStringLiteral("select ActName, ActGrpId from ActMst where ActId = ?"));
    QSqlQuery& a = account.run({doc.actId});
    if (a.next()) {
        p.accountName = a.value(0).toString();
        p.grpId = a.value(1).toLongLong();
    }
    const OwnState own = readOwn(cnYear, doc);
    p.storedOwnId = own.id;
    p.storedOwnAmt = own.amount;

    if (status == Status::New) {
        p.previous = p.total;
        // A negative total is raised to 0, because a reach below 0 would read the whole list.
        p.lines =
            openItems(cnYear, doc, reach == Reach::WhatTheAmountSettles ? std::max(p.total, 0.0) : -1.0);
        allocate(p, p.total);
        return p;
    }

    // The document's amount before the edit is put together again from its own item and its
    // adjustments: 300 left open plus 700 used on others' items gives 1000.
    p.previous = own.amount;
    db::KeptStatement adjRead(cnYear, QStringLiteral("select AgA2Id, AgA1Id, AdjAmt from AgA2 where ") +
                                          ownCondition(true) + QStringLiteral(" order by DocDate, AgA2Id"));
    QSqlQuery& adj = adjRead.run(ownParams(doc, true));
    while (adj.next()) {
        const qint64 aga2Id = adj.value(0).toLongLong();
        const qint64 aga1Id = adj.value(1).toLongLong();
        const double adjAmt = adj.value(2).toDouble();
        p.previous = paisa(p.previous + adjAmt);
        Line l;
        db::KeptStatement itemRead(cnYear, kItemColumns + QStringLiteral("where AgA1Id = ?"));
        QSqlQuery& item = itemRead.run({aga1Id});
        if (item.next()) {
            l = lineFromItem(item);
            l.openAmt = paisa(l.openAmt + adjAmt);
        } else {
            // An item that is gone still gets a line with its id and stored adjustment, so that
            // apply can delete the AgA2 row left over.
            l.aga1Id = aga1Id;
        }
        l.adjusted = paisa(adjAmt);
        l.aga2Id = aga2Id;
        l.storedAdj = paisa(adjAmt);
        p.lines << l;
    }
    // An item this document settled in part is still open and comes up again here, with its share
    // not added back. The stored line is kept and the second one dropped, or the item could be
    // settled twice.
    for (const Line& l : openItems(cnYear, doc)) {
        bool listed = false;
        for (const Line& have : p.lines)
            listed = listed || have.aga1Id == l.aga1Id;
        if (!listed)
            p.lines << l;
    }
    // Left at its default for a New document, which has returned above.
    if (own.id != 0)
        p.adjustedBy = paisa(settledOn(cnYear, doc.newId, own.id));
    return p;
}

// Takes the lines of a document that is about to go out of the proposal, matching type, number and
// prefix key. Those with a stored adjustment move to leaving, so that apply still checks and
// deletes them. A New proposal is allocated afresh, which moves the freed amount to the remaining
// items; an Edited one keeps its other amounts.
void leaveOut(Proposal& p, const Document& going)
{
    const QString prefix = Rows::prefixKey(going.docPref);
    QList<Line> kept;
    for (const Line& l : std::as_const(p.lines)) {
        if (l.docId != going.docId || l.docNo != going.docNo || Rows::prefixKey(l.docPref) != prefix)
            kept << l;
        else if (l.aga2Id != 0)
            p.leaving << l;
    }
    p.lines = kept;
    if (p.status == Status::New)
        allocate(p, p.total);
}

void autoAdjust(Proposal& p)
{
    for (Line& l : p.lines)
        l.adjusted = 0;
    // What others settled against the document is no longer free to use: a total of 1000 with 300
    // settled against it leaves 700 to spread.
    allocate(p, paisa(p.total - p.adjustedBy));
}

Outcome keepAdjustments(Proposal& p)
{
    // An edited document's proposal is read with its stored adjustments first, in their order: they
    // keep their amounts as far as the document's amount goes. An item gone meanwhile leaves
    // nothing to keep.
    double remaining = paisa(p.total - p.adjustedBy);
    for (Line& l : p.lines) {
        // Stored amounts of 400 and 300 under a total cut to 500 become 400 and 100. The upper
        // bound is held at 0 or more because std::clamp needs it not to lie below the lower one. A
        // raised total is not spread further; the surplus stays on the own item.
        l.adjusted = paisa(std::clamp(l.adjusted, 0.0, std::max(remaining, 0.0)));
        remaining = paisa(remaining - l.adjusted);
    }
    // Reached when a kept amount no longer fits its item, for one that is gone or has a smaller
    // open amount: the stored split is given up for a fresh one, oldest first.
    if (!validate(p).isEmpty())
        autoAdjust(p);
    return Outcome::Saved;
}

// With each line at 0, apply deletes the stored adjustments and the whole total goes to the
// document's own item.
void acceptOnAccount(Proposal& p)
{
    for (Line& l : p.lines)
        l.adjusted = 0;
}

// Checks one typed amount before it is put into its line; an empty result means it is accepted, as
// it is for a line number out of range.
QString checkEntry(const Proposal& p, int line, double value)
{
    if (line < 0 || line >= p.lines.size())
        return QString();
    value = paisa(value);
    if (value < 0)
        return QStringLiteral("Adjusted amount can not be negative.");
    if (above(value, p.lines.at(line).openAmt))
        return QStringLiteral("Adjusted amount can not be more than Doc Amount.");
    if (above(value, p.total))
        return QStringLiteral("Adjusted amount can not be more than Total Amount.");
    // The line's present amount is left out, since the typed value replaces it. With a total of
    // 1000, 100 settled by others and 500 on the other lines, up to 400 is accepted here.
    double others = 0;
    for (int i = 0; i < p.lines.size(); ++i) {
        if (i != line)
            others = paisa(others + p.lines.at(i).adjusted);
    }
    if (above(others + value, p.total - p.adjustedBy))
        return QStringLiteral("Total Adjusted amount can not be more than Total Amount.");
    return QString();
}

// Returns the message of the first problem, empty when there is none. firstBadLine stays -1 when
// the total is at fault and not a single line.
QString validate(const Proposal& p, int* firstBadLine)
{
    if (firstBadLine)
        *firstBadLine = -1;
    const double adjusted = p.adjusted();
    const double available = paisa(p.total - p.adjustedBy - adjusted);
    if (available < 0)
        return QStringLiteral("Amount is not adjusted properly");
    for (int i = 0; i < p.lines.size(); ++i) {
        const Line& l = p.lines.at(i);
        // A line at 0 whose item is settled beyond its amount is not skipped: 0 lies above its
        // negative open amount, so it is reported.
        if (l.adjusted == 0 && l.openAmt >= 0)
            continue; // nothing settled on a bill still open: nothing to check
        if (paisa(l.adjusted) < 0 || above(l.adjusted, l.openAmt)) {
            if (firstBadLine)
                *firstBadLine = i;
            return l.adjusted < 0 ? QStringLiteral("Adjusted amount can not be negative.")
                                  : QStringLiteral("Amount is greater than Doc Amount.");
        }
    }
    if (differ(available + adjusted + p.adjustedBy, p.total))
        return QStringLiteral("Amount is not adjusted properly");
    return QString();
}

// Writes the proposal in one transaction: first the comparisons with the file, then the
// adjustments, then the own item. A proposal that fails validate throws std::invalid_argument
// before the transaction starts; a change in the file since read throws a collision before the
// first write. For a total of 1000 with 700 adjusted, the AgA2 rows hold 700 and the own item ends
// at 300.
void apply(const QSqlDatabase& cn, const Proposal& p)
{
    const QString problem = validate(p);
    if (!problem.isEmpty())
        throw std::invalid_argument(problem.toStdString());
    const Document& d = p.doc;
    // Stored adjustments on items going away are checked like the rest and deleted (adjusted 0).
    QList<Line> lines = p.lines;
    for (Line l : p.leaving) {
        l.adjusted = 0;
        lines << l;
    }
    db::Transaction tx(cn);

    // What the proposal relied on must still hold.
    const OwnState own = readOwn(cn, d);
    if (own.id != p.storedOwnId || differ(own.amount, p.storedOwnAmt))
        collision(QStringLiteral("own item of the document changed"));
    // Compared for an edited document alone, as read does not fill adjustedBy for a new one.
    if (own.id != 0 && differ(settledOn(cn, d.newId, own.id), p.adjustedBy) && p.status == Status::Edited)
        collision(QStringLiteral("settlements against the document changed"));
    if (p.status == Status::Edited) {
        // Count and sum come back as one text, such as "3:1250.5", and are split below. They
        // reveal an adjustment added since the read, which the line checks further down can't see,
        // as they look up known ids only.
        const QVariant stored =
            db::scalar(cn,
                       QStringLiteral("select count(*) || ':' || coalesce(sum(AdjAmt), 0) from AgA2 where ") +
                           ownCondition(true),
                       ownParams(d, true));
        int count = 0;
        double sum = 0;
        for (const Line& l : lines) {
            if (l.aga2Id != 0) {
                ++count;
                sum = paisa(sum + l.storedAdj);
            }
        }
        const QStringList parts = stored.toString().split(u':');
        if (parts.value(0).toInt() != count || differ(parts.value(1).toDouble(), sum))
            collision(QStringLiteral("adjustments of the document changed"));
    }
    for (const Line& l : lines) {
        // A line that settles nothing now and had nothing stored leads to no write, so a change to
        // its item does not matter.
        if (l.adjusted <= 0 && l.aga2Id == 0)
            continue;
        double storedAdj = 0;
        if (l.aga2Id != 0) {
            const QVariant v =
                db::scalar(cn, QStringLiteral("select AdjAmt from AgA2 where AgA2Id = ? and AgA1Id = ?"),
                           {l.aga2Id, l.aga1Id});
            if (!v.isValid() || differ(v.toDouble(), l.storedAdj))
                collision(QStringLiteral("adjustment changed"));
            storedAdj = l.storedAdj;
        }
        db::KeptStatement itemRead(cn, kItemColumns + QStringLiteral("where AgA1Id = ?"));
        QSqlQuery& item = itemRead.run({l.aga1Id});
        if (!item.next()) {
            // A missing item blocks the save only if something is to be settled on it; otherwise
            // the leftover adjustment is simply deleted below.
            if (l.adjusted > 0)
                collision(QStringLiteral("open item removed"));
            continue;
        }
        // Adds this document's stored share back, as read did: 400 open now plus 200 of its own
        // must still give the 600 the proposal showed.
        if (differ(lineFromItem(item).openAmt + storedAdj, l.openAmt))
            collision(QStringLiteral("open amount changed"));
    }

    // Starts after the checks have passed for the whole list, so no collision is raised halfway
    // through these writes.
    for (const Line& l : lines) {
        const double adj = paisa(l.adjusted);
        if (adj <= 0) {
            if (l.aga2Id != 0)
                db::write(cn, QStringLiteral("delete from AgA2 where AgA2Id = ?"), {l.aga2Id});
            continue;
        }
        qint64 aga2Id = l.aga2Id;
        if (aga2Id == 0) {
            // The new row is inserted at once with its keys, so that the next line's Max(AgA2Id)
            // already counts it; updateRow then fills the other columns.
            aga2Id = LibFun01::GetNextId(cn, QStringLiteral("Select Max(AgA2Id) from AgA2"),
                                         QStringLiteral("Bill wise"));
            db::write(cn,
                      QStringLiteral("insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId) values (?, ?, ?, ?)"),
                      {aga2Id, l.aga1Id, d.newId, d.oldId});
        }
        // An adjustment that holds these already is left unwritten.
        DocumentWriter::updateRow(cn, QStringLiteral("AgA2"), QStringLiteral("AgA2Id"), aga2Id,
                                  {{QStringLiteral("LocId"), d.locId},
                                   {QStringLiteral("DocId"), d.docId},
                                   {QStringLiteral("DocPref"), billWiseText(d.docPref)},
                                   {QStringLiteral("DocNo"), d.docNo},
                                   {QStringLiteral("DocDate"), Rows::isoDate(d.docDate)},
                                   {QStringLiteral("DueDate"), Rows::isoDate(d.dueDate)},
                                   {QStringLiteral("File1Id"), d.file1Id},
                                   {QStringLiteral("GrpId"), p.grpId},
                                   {QStringLiteral("ActId"), d.actId},
                                   {QStringLiteral("ActEffect"), d.ownEffect},
                                   {QStringLiteral("AgA2Ext"), QStringLiteral("")},
                                   {QStringLiteral("DocAmt"), p.total},
                                   {QStringLiteral("AdjAmt"), adj}});
    }
    // The own item ends with the part of the amount not used to settle others' items; what other
    // documents settled against it stays within it.
    writeOwnItem(cn, d, p.grpId, own, p.total - p.adjusted());
    tx.commit();
}

// Puts the whole amount on the document's own item without touching AgA2. It needs no collision
// check, as the item is read inside the same transaction that writes it.
void applyOnAccount(const QSqlDatabase& cn, const Document& doc, qint64 grpId, double amount)
{
    db::Transaction tx(cn);
    writeOwnItem(cn, doc, grpId, readOwn(cn, doc), amount);
    tx.commit();
}

// Stores an amount smaller than what others have settled against the document. Their adjustments
// are kept in turn while they fit, the one that crosses the limit is cut, and later ones drop to
// 0. With an amount of 500 and adjustments of 300, 400 and 100, the first stays, the second
// becomes 200 and hands 200 back, and the third hands back its 100.
void saveNegative(const QSqlDatabase& cn, const Document& doc, double amount)
{
    db::Transaction tx(cn);
    const OwnState own = readOwn(cn, doc);
    double remaining = paisa(amount);
    if (own.id != 0) {
        for (const Rows::Adjustment& x : Rows::adjustmentsAgainst(cn, own.id)) {
            if (!above(x.adjAmt, remaining)) {
                remaining = paisa(remaining - x.adjAmt);
                continue;
            }
            const double excess = paisa(x.adjAmt - remaining);
            Rows::handBack(cn, x, excess, Rows::ownerMark(x.ext.left(8)), true);
            db::write(cn, QStringLiteral("update AgA2 set AdjAmt = ? where AgA2Id = ?"),
                      {remaining, x.aga2Id});
            remaining = 0;
        }
        // Removes the adjustments just cut to 0; 0.005 is half a paisa. The condition names no
        // item, so it covers the whole table.
        db::write(cn, QStringLiteral("delete from AgA2 where abs(AdjAmt) < 0.005"));
        db::write(cn, QStringLiteral("update AgA1 set DocAmt = ? where AgA1Id = ?"), {paisa(amount), own.id});
    }
    // The amount is used up by what others settled, so the document's own adjustments on others'
    // items go, and those items open up again by that much.
    db::write(cn, QStringLiteral("delete from AgA2 where ") + ownCondition(true), ownParams(doc, true));
    tx.commit();
}

// Removes the document's rows on this party for both sides, as the side is left out of the
// condition. Its own adjustments go first, which reopens the items it had settled; then what
// others settled on its items is handed back before each item is deleted.
void removeDocument(const QSqlDatabase& cn, const Document& doc)
{
    db::Transaction tx(cn);
    db::write(cn, QStringLiteral("delete from AgA2 where ") + ownCondition(false), ownParams(doc, false));
    QSqlQuery items = db::exec(
        cn, QStringLiteral("select AgA1Id, coalesce(AgA1Ext, '') from AgA1 where ") + ownCondition(false),
        ownParams(doc, false));
    // Collected before the loop, which deletes from the table this query reads.
    QList<QPair<qint64, QString>> own;
    while (items.next())
        own << qMakePair(items.value(0).toLongLong(), items.value(1).toString());
    for (const auto& [id, ext] : own) {
        for (const Rows::Adjustment& x : Rows::adjustmentsAgainst(cn, id)) {
            Rows::handBack(cn, x, x.adjAmt, Rows::ownerMark(ext.left(8)) + x.ext, false);
            db::write(cn, QStringLiteral("delete from AgA2 where AgA2Id = ?"), {x.aga2Id});
        }
        db::write(cn, QStringLiteral("delete from AgA1 where AgA1Id = ?"), {id});
    }
    tx.commit();
}

// Removes a single item by its key. The adjustments against it are handed back and deleted first,
// so that no AgA2 row is left pointing to a missing item; what the item's document settled
// elsewhere is not touched.
void removeItem(const QSqlDatabase& cn, qint64 aga1Id)
{
    db::Transaction tx(cn);
    for (const Rows::Adjustment& x : Rows::adjustmentsAgainst(cn, aga1Id)) {
        Rows::handBack(cn, x, x.adjAmt, Rows::ownerMark(QString()) + x.ext, false);
        db::write(cn, QStringLiteral("delete from AgA2 where AgA2Id = ?"), {x.aga2Id});
    }
    db::write(cn, QStringLiteral("delete from AgA1 where AgA1Id = ?"), {aga1Id});
    tx.commit();
}

// An unknown id gives 0, the same as an item settled in full.
double outstanding(const QSqlDatabase& cn, qint64 aga1Id)
{
    db::KeptStatement itemRead(cn, kItemColumns + QStringLiteral("where AgA1Id = ?"));
    QSqlQuery& q = itemRead.run({aga1Id});
    return q.next() ? lineFromItem(q).openAmt : 0.0;
}

} // namespace BillWise
