#include "AccountsDrill.h"

#include "FurModTemp.h"
#include "LibFun01Format.h"
#include "LibFun03.h"
#include "LookupSql.h"
#include "Rounding.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/RowReader.h"

#include <QHash>
#include <QLocale>
#include <QSqlQuery>
#include <cmath>
#include <functional>
#include <string_view>

namespace AccountsDrill {

namespace {

double drillPaisa(double v)
{
    return Rounding::halfAwayFromZero(v, 2);
}

struct DrillNamed
{
    qint64 id = 0;
    QString name;
};

QList<DrillNamed> drillList(const QSqlDatabase& masters, const QString& sql, const db::Params& params)
{
    QSqlQuery q = db::exec(masters, sql, params);
    QList<DrillNamed> list;
    while (q.next())
        list.append({q.value(0).toLongLong(), q.value(1).toString()});
    return list;
}

// The rows of the listed groups or accounts whose figures are not all nil, each named and counted
// on the progress box; `figures` fills a row's debit, credit and balance from its id.
QList<SummaryRow> drillSummary(const QList<DrillNamed>& list, WorkProgress* progress, int* read,
                               const std::function<void(SummaryRow&)>& figures)
{
    if (read)
        *read = int(list.size());
    QList<SummaryRow> rows;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const DrillNamed& named = list[i];
        if (progress) {
            progress->setLabel(named.name);
            progress->step(int(i + 1), int(list.size()));
        }
        SummaryRow r;
        r.text = named.name;
        r.id = named.id;
        figures(r);
        if (r.debit != 0 || r.credit != 0 || r.balance != 0)
            rows << r;
    }
    if (progress)
        progress->finish();
    return rows;
}

QDate drillLastOfMonth(int year, int month)
{
    const QDate first(year, month, 1);
    return first.addDays(first.daysInMonth() - 1);
}

// The account's postings of one stored date (File1.DocDate as stored), each side summed: the
// vouchers it heads (the header's side) and its lines under any voucher (the line's side).
struct DrillDated
{
    QString date;
    int month = 0; // the date's month number, as the balance functions' month reads it
    double debit = 0;
    double credit = 0;
};

struct DrillSides
{
    double debit = 0;
    double credit = 0;
};

// The month number of a stored date as SQLite's CAST(substr(date, 6, 2) AS INTEGER) gives it:
// the leading integer of its sixth and seventh characters, 0 when there is none.
int drillMonthOf(std::string_view date)
{
    std::string_view part = date.size() > 5 ? date.substr(5, 2) : std::string_view();
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t'))
        part.remove_prefix(1);
    bool negative = false;
    if (!part.empty() && (part.front() == '-' || part.front() == '+')) {
        negative = part.front() == '-';
        part.remove_prefix(1);
    }
    int n = 0;
    for (char c : part) {
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
    }
    return negative ? -n : n;
}

// What the months and days of an account are made from, read once: the opening balance and the
// postings summed per date. A period's sides and a day's closing balance follow the balance
// functions' rules (LibActBal01): a side total carries that side of the opening when its period
// starts on the year's first day; a balance is the opening plus every debit less every credit
// dated before the day after.
struct DrillMovement
{
    QDate yearFrom;
    double opening = 0;       // signed
    double openingDebit = 0;  // the debit openings, >= 0
    double openingCredit = 0; // the credit openings, >= 0
    QList<DrillDated> dates;

    template <typename InPeriod> DrillSides sides(const QDate& from, InPeriod inPeriod) const
    {
        DrillSides t;
        if (from == yearFrom) {
            t.debit = openingDebit;
            t.credit = openingCredit;
        }
        DrillSides moved;
        for (const DrillDated& d : dates) {
            if (inPeriod(d)) {
                moved.debit += d.debit;
                moved.credit += d.credit;
            }
        }
        t.debit += moved.debit;
        t.credit += moved.credit;
        return t;
    }

    double closing(const QDate& day) const
    {
        const QString before = LookupSql::dayAfter(day);
        DrillSides moved;
        for (const DrillDated& d : dates) {
            if (d.date < before) {
                moved.debit += d.debit;
                moved.credit += d.credit;
            }
        }
        return opening + moved.debit - moved.credit;
    }
};

// Whose postings a read gathers, by the columns the balance functions read: an account's
// (OpBal.ActId, File1/File2.ActId) or a group's (OpBal.ActGrpId, File1/File2.GrpId).
struct DrillOwner
{
    const char* opening;
    const char* posted;
};
constexpr DrillOwner kDrillAccount{"ActId", "ActId"};
constexpr DrillOwner kDrillGroup{"ActGrpId", "GrpId"};

// One read of an account's or group's postings dated before `before` (ISO; empty: every date),
// summed per date. The lines are found by their owner's index and each voucher by its key, whatever
// the statistics say: a busy account's year is one walk of its index, a quiet one's a few rows.
DrillMovement drillMovement(const Scope& s, const DrillOwner& owner, qint64 id, const QString& before)
{
    const QString opening = QString::fromLatin1(owner.opening);
    const QString posted = QString::fromLatin1(owner.posted);
    DrillMovement m;
    m.yearFrom = s.yearFrom;
    {
        db::RowReader op(s.year,
                         QStringLiteral("SELECT SUM(OpAmt), SUM(CASE WHEN OpAmt >= 0 THEN OpAmt END), "
                                        "SUM(CASE WHEN OpAmt < 0 THEN OpAmt END) FROM OpBal WHERE ") +
                             opening + QStringLiteral(" = ? AND NewId = ? AND OldId = ?"),
                         {id, s.companyId, s.yearId});
        if (op.next()) {
            m.opening = op.real(0);
            m.openingDebit = std::abs(op.real(1));
            m.openingCredit = std::abs(op.real(2));
        }
    }
    // Each half streamed and summed per date here: the postings come in the index's order, which
    // is date order but for the odd voucher entered late, so nearly every row adds to the date of
    // the row before it; no sort of the account's year, as a GROUP BY would make.
    const QString bound = before.isEmpty() ? QString() : QStringLiteral(" AND File1.DocDate < ?");
    db::Params params{id, s.companyId, s.yearId};
    if (!before.isEmpty())
        params << before;
    QHash<QByteArray, qsizetype> at;
    QByteArray last;
    qsizetype lastAt = -1;
    const auto add = [&](db::RowReader& q) {
        while (q.next()) {
            const std::string_view date = q.utf8(0);
            if (date.empty() && q.isNull(0))
                continue; // an undated posting falls in no period, as in the balance functions
            if (lastAt < 0 || std::string_view(last.constData(), size_t(last.size())) != date) {
                last = QByteArray(date.data(), qsizetype(date.size()));
                auto it = at.constFind(last);
                if (it == at.constEnd()) {
                    it = at.insert(last, m.dates.size());
                    m.dates.append({QString::fromUtf8(last), drillMonthOf(date)});
                }
                lastAt = *it;
            }
            const std::string_view effect = q.utf8(1);
            if (effect == "1")
                m.dates[lastAt].debit += q.real(2);
            else if (effect == "2")
                m.dates[lastAt].credit += q.real(2);
        }
    };
    {
        db::RowReader headers(s.year,
                              QStringLiteral("SELECT DocDate, ActEffect, DocAmt FROM File1 WHERE ") + posted +
                                  QStringLiteral(" = ? AND NewId = ? AND OldId = ?") + bound,
                              params);
        add(headers);
    }
    db::RowReader lines(
        s.year,
        QStringLiteral("SELECT File1.DocDate, File2.ActEffect, File2.Amt FROM File2 CROSS JOIN "
                       "File1 ON File1.File1Id = File2.File1Id WHERE File2.") +
            posted + QStringLiteral(" = ? AND File1.NewId = ? AND File1.OldId = ?") + bound,
        params);
    add(lines);
    return m;
}

// A group's or account's line of the year: its debits and credits from the year's first day to
// its last (with the opening balance), and its balance at the year's end.
void drillYearFigures(const Scope& s, const DrillOwner& owner, SummaryRow& r)
{
    const DrillMovement moved = drillMovement(s, owner, r.id, LookupSql::dayAfter(s.yearTo));
    const QString from = LookupSql::iso(s.yearFrom);
    const DrillSides sides = moved.sides(s.yearFrom, [&from](const DrillDated& d) { return d.date >= from; });
    r.debit = drillPaisa(sides.debit);
    r.credit = drillPaisa(sides.credit);
    r.balance = drillPaisa(moved.closing(s.yearTo));
}

} // namespace

QList<SummaryRow> groups(const Scope& s, WorkProgress* progress, int* read)
{
    const QList<DrillNamed> list = drillList(
        s.masters,
        QStringLiteral("SELECT ActGrpId, ActGrpName FROM ActGrpMst WHERE NewId = ? ORDER BY ActGrpName"),
        {s.companyId});
    return drillSummary(list, progress, read, [&s](SummaryRow& r) { drillYearFigures(s, kDrillGroup, r); });
}

QList<SummaryRow> accounts(const Scope& s, qint64 actGrpId, WorkProgress* progress, int* read)
{
    const QList<DrillNamed> list = drillList(
        s.masters,
        QStringLiteral("SELECT ActId, ActName FROM ActMst WHERE ActGrpId = ? AND NewId = ? ORDER BY ActName"),
        {actGrpId, s.companyId});
    return drillSummary(list, progress, read, [&s](SummaryRow& r) { drillYearFigures(s, kDrillAccount, r); });
}

QList<SummaryRow> months(const Scope& s, qint64 actId, WorkProgress* progress)
{
    // The whole file's dates: a month takes its postings of any year, as the balance functions'
    // month does, and the balance at its end every posting before it.
    const DrillMovement moved = drillMovement(s, kDrillAccount, actId, QString());
    QList<SummaryRow> rows;
    QDate first(s.yearFrom.year(), s.yearFrom.month(), 1);
    for (int i = 0; i < 12; ++i, first = first.addMonths(1)) {
        if (progress)
            progress->step(i + 1, 12);
        // The year's first month starts on the year's first day, so its debits and credits carry
        // the opening balance.
        const QDate from = i == 0 ? s.yearFrom : first;
        SummaryRow r;
        r.text = QLocale::c().standaloneMonthName(first.month(), QLocale::LongFormat);
        r.month = first.month();
        r.year = first.year();
        const DrillSides sides = moved.sides(from, [&r](const DrillDated& d) { return d.month == r.month; });
        r.debit = drillPaisa(sides.debit);
        r.credit = drillPaisa(sides.credit);
        r.balance = drillPaisa(moved.closing(drillLastOfMonth(r.year, r.month)));
        rows << r;
    }
    return rows;
}

QList<SummaryRow> days(const Scope& s, qint64 actId, int month, int year, WorkProgress* progress)
{
    QList<SummaryRow> rows;
    const QDate first(year, month, 1);
    if (!first.isValid())
        return rows;
    // Everything up to the month's end: the balance of a day counts every posting before it.
    const DrillMovement moved =
        drillMovement(s, kDrillAccount, actId, LookupSql::dayAfter(drillLastOfMonth(year, month)));
    for (int d = 0; d < first.daysInMonth(); ++d) {
        if (progress)
            progress->step(d + 1, first.daysInMonth());
        const QDate day = first.addDays(d);
        const QString from = LookupSql::iso(day);
        const QString to = LookupSql::dayAfter(day);
        const DrillSides sides =
            moved.sides(day, [&from, &to](const DrillDated& p) { return p.date >= from && p.date < to; });
        SummaryRow r;
        r.debit = drillPaisa(sides.debit);
        r.credit = drillPaisa(sides.credit);
        if (r.debit <= 0 && r.credit <= 0)
            continue;
        r.text = day.toString(QStringLiteral("dd-MMM-yyyy"));
        r.day = day;
        r.balance = drillPaisa(moved.closing(day));
        rows << r;
    }
    return rows;
}

QList<PostingRow> postings(const Scope& s, qint64 actId, const QDate& day)
{
    QSqlQuery q = db::exec(
        s.year,
        QStringLiteral(
            "SELECT File1.File1Id, File1.DocPref, File1.DocNo, File1.DocId, File1.ActId, "
            "File1.ActEffect, File2.ActId, File2.ActEffect, File2.Amt, File2.File2Id FROM File1 JOIN "
            "File2 ON File1.File1Id = File2.File1Id WHERE File1.NewId = ? AND File1.OldId = ? AND "
            "(File1.ActId = ? OR File2.ActId = ?) AND File1.DocDate >= ? AND File1.DocDate < ? "
            "ORDER BY File1.DocDate, File1.File1Id, File2.File2Id"),
        {s.companyId, s.yearId, actId, actId, day.toString(Qt::ISODate),
         day.addDays(1).toString(Qt::ISODate)});
    QHash<qint64, QString> names;
    auto nameOf = [&](qint64 id) {
        auto it = names.constFind(id);
        if (it == names.constEnd())
            it = names.insert(id, accountName(s.masters, id));
        return *it;
    };
    QList<PostingRow> rows;
    while (q.next()) {
        PostingRow r;
        r.date = day;
        r.file1Id = q.value(0).toLongLong();
        r.docNo = q.value(1).toString() + QString::number(q.value(2).toLongLong());
        r.docId = q.value(3).toInt();
        r.type = FurModTemp::GetDocTypeCode(r.docId);
        const qint64 act1 = q.value(4).toLongLong();
        const QString effect1 = q.value(5).toString().trimmed();
        const qint64 act2 = q.value(6).toLongLong();
        const QString effect2 = q.value(7).toString().trimmed();
        const double amt = q.value(8).toDouble();
        r.file2Id = q.value(9).toLongLong();
        // The header's side when the header posts the account, else the line's own side.
        const bool headerPosts = act1 == actId;
        r.account = nameOf(headerPosts ? act2 : act1);
        const bool debit = (headerPosts ? effect1 : effect2) == QLatin1String("1");
        (debit ? r.debit : r.credit) = amt;
        rows << r;
    }
    return rows;
}

QString accountName(const QSqlDatabase& masters, qint64 actId)
{
    return db::scalar(masters, QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"), {actId})
        .toString();
}

QString groupName(const QSqlDatabase& masters, qint64 actGrpId)
{
    return db::scalar(masters, QStringLiteral("SELECT ActGrpName FROM ActGrpMst WHERE ActGrpId = ?"),
                      {actGrpId})
        .toString();
}

QString amountText(double value)
{
    return LibFun01::FormatNumber(value, 2);
}

QString balanceText(double balance)
{
    return LibFun03::FormatDrCr(balance);
}

} // namespace AccountsDrill
