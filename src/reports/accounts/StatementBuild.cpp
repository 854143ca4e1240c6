/*
 * Builds the rows of the profit and loss account and of the balance sheet, stores them as runs and
 * reads them back, and keeps the stock values of a company's year. Amounts are debits less
 * credits, so a debit is positive and a credit negative; the sign is turned where a side shows
 * credits. Accounts are read in group order, gathered into groups and laid out in two columns by
 * PnlLayout or SheetLayout. Totals are added as whole paise. balanceSheet takes the year's result
 * from yearResult, and saveBalanceSheetValues stores that result with the capital amounts.
 */
#include "StatementBuild.h"

#include "LibFun03.h"
#include "LookupSql.h"
#include "Rounding.h"
#include "TrialBuild.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

#include <cmath>

namespace StatementBuild {

namespace {

// The opening stock account and the account that holds the difference in the opening balances:
// neither is listed under a group of the balance sheet.
constexpr qint64 kOpeningDifferenceAccount = 13;
constexpr qint64 kOpeningStockAccount = 14;
// The liabilities group that carries the year's result. balanceSheet handles it first and leaves
// it out when it lists the other liabilities.
constexpr qint64 kCapitalGroup = 1;

// Filled by position from the SELECT in statementAccounts, so the fields and the selected columns
// must stay in the same order.
struct StatementAccount
{
    qint64 actId = 0;
    QString actName;
    qint64 grpId = 0;
    QString grpName;
};

// Returns the accounts whose group meets the condition. The order by group comes first because
// statementGroups only compares an account with the group before it. The inner join leaves out an
// account whose group does not exist.
QList<StatementAccount> statementAccounts(const QSqlDatabase& masters, const QString& where)
{
    // The condition comes from the code; it names types, never typed text.
    QSqlQuery q = db::exec(
        masters, QStringLiteral("SELECT ActMst.ActId, ActMst.ActName, ActMst.ActGrpId, ActGrpMst.ActGrpName "
                                "FROM ActMst JOIN ActGrpMst ON ActMst.ActGrpId = ActGrpMst.ActGrpId WHERE ") +
                     where + QStringLiteral(" ORDER BY ActMst.ActGrpId, ActMst.ActName, ActMst.ActId"));
    QList<StatementAccount> list;
    while (q.next())
        list.append(
            {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toString()});
    return list;
}

// One group of consecutive accounts of a step, with each account's amount and the total, both
// to the paisa.
struct StatementGroup
{
    qint64 grpId = 0;
    QString grpName;
    QList<QPair<StatementAccount, double>> accounts;
    // Each amount is rounded to paise before it is added: 10.10 and 20.20 give 1010 + 2020 = 3030.
    // Tests against 0 are therefore exact, which they would not be on a sum of doubles.
    qint64 totalPaise = 0;
    double total() const { return double(totalPaise) / 100; }
};

// Opens a new group whenever the group id changes, so accounts not sorted by group would give the
// same group twice. An account without an entry in amounts stays in its group with 0.
QList<StatementGroup> statementGroups(const QList<StatementAccount>& accounts,
                                      const QHash<qint64, double>& amounts)
{
    QList<StatementGroup> groups;
    for (const StatementAccount& a : accounts) {
        if (groups.isEmpty() || groups.last().grpId != a.grpId)
            groups.append(StatementGroup{a.grpId, a.grpName, {}, 0});
        const double amt = amounts.value(a.actId);
        groups.last().accounts.append({a, amt});
        groups.last().totalPaise += std::llround(amt * 100);
    }
    return groups;
}

// Adds to what the map already holds, so the opening balances and both kinds of entries build up
// in one figure per account. The query must give the account first and the sum second.
void statementAddSums(QHash<qint64, double>& sums, QSqlQuery q)
{
    while (q.next())
        sums[q.value(0).toLongLong()] += q.value(1).toDouble();
}

// Debits less credits of every account over the period, to the paisa; the opening balances
// count when the period starts on the year's first day.
QHash<qint64, double> periodAmounts(const QSqlDatabase& year, const Period& p)
{
    const QString from = LookupSql::iso(p.from);
    // The end is exclusive: a period up to 31 March asks for dates before 1 April, so an entry of
    // the last day counts even if its date carries a time.
    const QString until = LookupSql::dayAfter(p.to);
    QHash<qint64, double> sums;
    if (p.from == p.yearFrom)
        statementAddSums(sums,
                         db::exec(year,
                                  QStringLiteral("SELECT ActId, SUM(OpAmt) FROM OpBal WHERE NewId = ? AND "
                                                 "OldId = ? GROUP BY ActId"),
                                  {p.companyId, p.yearId}));
    // ActEffect '1' counts as a debit and '2' as a credit; any other value adds nothing.
    statementAddSums(
        sums, db::exec(year,
                       QStringLiteral("SELECT ActId, SUM(CASE ActEffect WHEN '1' THEN DocAmt WHEN '2' "
                                      "THEN -DocAmt ELSE 0 END) FROM File1 WHERE NewId = ? AND OldId = ? "
                                      "AND DocDate >= ? AND DocDate < ? GROUP BY ActId"),
                       {p.companyId, p.yearId, from, until}));
    // The File2 lines are picked by the company, year and date of the File1 row they join to.
    statementAddSums(
        sums, db::exec(year,
                       QStringLiteral("SELECT File2.ActId, SUM(CASE File2.ActEffect WHEN '1' THEN "
                                      "File2.Amt WHEN '2' THEN -File2.Amt ELSE 0 END) FROM File2 JOIN "
                                      "File1 ON File1.File1Id = File2.File1Id WHERE File1.NewId = ? AND "
                                      "File1.OldId = ? AND File1.DocDate >= ? AND File1.DocDate < ? "
                                      "GROUP BY File2.ActId"),
                       {p.companyId, p.yearId, from, until}));
    // Rounded once, after all sums are in. Debits of 0.1 and 0.2 against a credit of 0.3 leave a
    // tiny remainder in doubles; rounding makes it 0, so the later tests for 0 drop the account.
    for (auto it = sums.begin(); it != sums.end(); ++it)
        *it = Rounding::halfAwayFromZero(*it, 2);
    return sums;
}

// The profit and loss steps' conditions. An expense group is direct when its flags begin with
// "1"; any other (an empty or missing flag included) is indirect.
const QString kPurchases = QStringLiteral("ActGrpMst.ActGrpType = 'PURC'");
const QString kDirectExpenses =
    QStringLiteral("ActGrpMst.ActGrpType = 'EXPN' AND substr(coalesce(ActGrpMst.ActGrpExt, ''), 1, 1) = '1'");
const QString kSales = QStringLiteral("ActGrpMst.ActGrpType = 'SALE'");
// The exact opposite of the direct condition, so each expense group falls under one of the two.
// Without coalesce a NULL flag would meet neither test, and the group would be missing from both
// the statement and the result.
const QString kIndirectExpenses = QStringLiteral(
    "ActGrpMst.ActGrpType = 'EXPN' AND substr(coalesce(ActGrpMst.ActGrpExt, ''), 1, 1) <> '1'");
const QString kIncomes = QStringLiteral("ActGrpMst.ActGrpType = 'INCO'");

// The rows of a profit and loss run as they are laid: the left side appends rows; the right side
// fills the rows below its cursor and appends once they are used up.
class PnlLayout
{
public:
    // Without detail only the group rows are laid; the accounts still count in the groups' totals.
    explicit PnlLayout(bool withDetail) : m_detail(withDetail) {}

    // Leaves the cursor on the new row, so a right entry placed next without startRight goes on a
    // row below it.
    void appendLeft(int sec, const Side& left)
    {
        m_rows.append(Row{++m_srNo, sec, left, Side{}});
        m_cursor = m_rows.size() - 1;
    }

    void leftGroup(const StatementGroup& g, int sec)
    {
        // A group that nets to 0 is left out and takes no number.
        if (g.totalPaise == 0)
            return;
        appendLeft(sec, Side{g.grpName, g.total(), g.grpId, 0});
        if (!m_detail)
            return;
        // Account rows carry both ids, while a group row has account id 0. Accounts that stand at
        // 0 are skipped.
        for (const auto& [a, amt] : g.accounts)
            if (amt != 0)
                appendLeft(sec, Side{a.actName, amt, g.grpId, a.actId});
    }

    // Sales and incomes are credits, so the sign is turned: a group at -5000 shows as 5000, and
    // one with more debits than credits shows as a negative amount.
    void rightGroup(const StatementGroup& g, int sec)
    {
        if (g.totalPaise == 0)
            return;
        placeRight(sec, Side{g.grpName, -g.total(), g.grpId, 0});
        if (!m_detail)
            return;
        for (const auto& [a, amt] : g.accounts)
            if (amt != 0)
                placeRight(sec, Side{a.actName, -amt, g.grpId, a.actId});
    }

    // Steps first, then writes. With three rows and the cursor on the first, two entries fill the
    // second and third rows and the next one appends a fourth. A row that is filled keeps its left
    // side, its number and its section.
    void placeRight(int sec, const Side& right)
    {
        if (m_cursor < m_rows.size())
            ++m_cursor;
        if (m_cursor >= m_rows.size()) {
            m_rows.append(Row{++m_srNo, sec, Side{}, Side{}});
            m_cursor = m_rows.size() - 1;
        }
        m_rows[m_cursor].right = right;
    }

    // The right side of a section starts below the section's first row.
    void startRight(int sec)
    {
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].sec == sec) {
                m_cursor = i;
                return;
            }
        // The section has no row yet: the cursor goes past the end, and the first right entry
        // opens the section's first row.
        m_cursor = m_rows.size();
    }

    bool empty() const { return m_rows.isEmpty(); }
    QList<Row> rows() const { return m_rows; }

private:
    bool m_detail;
    QList<Row> m_rows;
    // Runs on through both sections, so it alone gives the order in which readRows brings the rows
    // back.
    int m_srNo = 0;
    qsizetype m_cursor = 0; // index of the current row; size() = past the last
};

// The step texts as each statement shows them: the profit and loss account's first step has no
// dots, the balance sheet puts a space before them.
QString statementStepText(int step, int steps)
{
    if (steps == 2)
        return QStringLiteral("Step %1 of %2 ...").arg(step).arg(steps);
    if (step == 1)
        return QStringLiteral("Step %1 of %2").arg(step).arg(steps);
    return QStringLiteral("Step %1 of %2...").arg(step).arg(steps);
}

// progress may be null; the statement is then built without reporting its steps.
void statementStep(WorkProgress* progress, int step, int steps)
{
    if (progress) {
        progress->setLabel(statementStepText(step, steps));
        progress->step(step, steps);
    }
}

// The balance sheet's rows: each side fills its own column from the top.
class SheetLayout
{
public:
    void left(const Side& s) { slot(true) = s; }
    void right(const Side& s) { slot(false) = s; }
    // Does not look for a free place in the right column: the entry always gets a new row below
    // both columns, with its left side empty.
    void appendRight(const Side& s) { m_rows.append(Row{int(m_rows.size()) + 1, 1, Side{}, s}); }
    QList<Row> rows() const { return m_rows; }

private:
    // Lines such as "Balance = " have a text but no amount. The text test makes them count as
    // taken; otherwise the next entry could be written over them.
    static bool sheetTaken(const Side& s) { return s.taken() || !s.text.trimmed().isEmpty(); }

    // Looks from the bottom for the last row taken on that side and gives the one after it. With
    // three left entries and one right, the next right entry goes on the second row and the next
    // left one on a new fourth row. The reference points into m_rows and must be used before
    // another row is added.
    Side& slot(bool leftSide)
    {
        qsizetype next = 0;
        for (qsizetype i = m_rows.size() - 1; i >= 0; --i)
            if (sheetTaken(leftSide ? m_rows[i].left : m_rows[i].right)) {
                next = i + 1;
                break;
            }
        if (next >= m_rows.size()) {
            m_rows.append(Row{int(m_rows.size()) + 1, 1, Side{}, Side{}});
            next = m_rows.size() - 1;
        }
        return leftSide ? m_rows[next].left : m_rows[next].right;
    }

    QList<Row> m_rows;
};

} // namespace

// Section 1 sets the opening stock, purchases and direct expenses against the sales and closing
// stock; section 2 sets the indirect expenses against the incomes. The order of the steps matters:
// the left side of a section must be laid before its right side, which fills in beside it, and
// section 1 must be complete before section 2 begins.
QList<Row> profitAndLossRows(const Files& f, const Period& p, double openingStock, double closingStock,
                             bool withDetail, WorkProgress* progress)
{
    const QHash<qint64, double> amounts = periodAmounts(f.year, p);
    PnlLayout out(withDetail);
    if (openingStock > 0)
        out.appendLeft(1, Side{QStringLiteral("Opening stock"), openingStock, 0, 0});
    statementStep(progress, 1, 5);
    for (const StatementGroup& g : statementGroups(statementAccounts(f.masters, kPurchases), amounts))
        out.leftGroup(g, 1);
    statementStep(progress, 2, 5);
    for (const StatementGroup& g : statementGroups(statementAccounts(f.masters, kDirectExpenses), amounts))
        out.leftGroup(g, 1);
    statementStep(progress, 3, 5);
    const QList<StatementAccount> sales = statementAccounts(f.masters, kSales);
    // In an empty layout the cursor already stands where the first right entry belongs. Without
    // sales accounts it stays on the last left row, so the closing stock goes on a row below that.
    if (!sales.isEmpty() && !out.empty())
        out.startRight(1);
    for (const StatementGroup& g : statementGroups(sales, amounts))
        out.rightGroup(g, 1);
    if (closingStock > 0)
        out.placeRight(1, Side{QStringLiteral("Closing stock"), closingStock, 0, 0});
    statementStep(progress, 4, 5);
    for (const StatementGroup& g : statementGroups(statementAccounts(f.masters, kIndirectExpenses), amounts))
        out.leftGroup(g, 2);
    statementStep(progress, 5, 5);
    const QList<StatementAccount> incomes = statementAccounts(f.masters, kIncomes);
    if (!incomes.isEmpty())
        out.startRight(2);
    for (const StatementGroup& g : statementGroups(incomes, amounts))
        out.rightGroup(g, 2);
    if (progress)
        progress->finish();
    return out.rows();
}

// Profit is positive, loss negative: closing less opening stock, less the net debits of the five
// kinds of accounts. With stock of 100 and 150, purchases of 500 and sales of -800 it is 50 - 500
// + 800 = 350. Each account is rounded to paise as in statementGroups, so the result agrees with
// the totals shown.
double yearResult(const Files& f, const Period& p, double openingStock, double closingStock)
{
    const QHash<qint64, double> amounts = periodAmounts(f.year, p);
    qint64 paise = std::llround(closingStock * 100) - std::llround(openingStock * 100);
    for (const QString& where : {kPurchases, kDirectExpenses, kSales, kIndirectExpenses, kIncomes})
        for (const StatementAccount& a : statementAccounts(f.masters, where))
            paise -= std::llround(amounts.value(a.actId) * 100);
    return double(paise) / 100;
}

// The 'g' format drops trailing zeros: 12.50 becomes "12.5" and 33 becomes "33".
QString numberText(double value)
{
    return QString::number(Rounding::halfAwayFromZero(value, 2), 'g', 15);
}

QString noCapitalAccountText()
{
    return QStringLiteral(
        "Please create capital account.\nThere is no any capital account. The balance sheet may "
        "not tally.");
}

// Groups with a credit balance go left with the sign turned, groups with a debit balance go right
// as they are. The result joins the left side through the capital or on a line of its own, and the
// closing stock joins the right, which is what makes the two sides meet.
BalanceSheet balanceSheet(const Files& f, const Period& p, double openingStock, double closingStock,
                          bool withDetail, WorkProgress* progress)
{
    BalanceSheet sheet;
    Period year = p;
    // The closing balances are asked for by end date alone, so the result must run from the year's
    // first day to match them, whatever start the caller gave.
    year.from = p.yearFrom;
    sheet.result = yearResult(f, year, openingStock, closingStock);
    const double r = sheet.result;
    const QHash<qint64, double> balances = TrialBuild::closingBalances(f.year, p.to, p.companyId, p.yearId);
    // Added to each account condition below. Without it the opening difference would count twice,
    // in its group and on its own line at the end.
    const QString notFixed = QStringLiteral(" AND ActMst.ActId NOT IN (%1, %2)")
                                 .arg(kOpeningDifferenceAccount)
                                 .arg(kOpeningStockAccount);
    SheetLayout out;

    // The group decides the side, not the account. A group at -300 made of -500 and 200 gives 300
    // on the left, followed by 500 and -200.
    auto detail = [&](const StatementGroup& g, bool left) {
        if (!withDetail)
            return;
        for (const auto& [a, bal] : g.accounts)
            if (bal != 0) {
                if (left)
                    out.left(Side{a.actName, -bal, g.grpId, a.actId});
                else
                    out.right(Side{a.actName, bal, g.grpId, a.actId});
            }
    };
    // A group that nets to 0 is left out with its accounts, even when these have balances; they
    // cancel out, so the totals do not change.
    auto byItsSide = [&](const StatementGroup& g) {
        if (g.totalPaise < 0) {
            out.left(Side{g.grpName, -g.total(), g.grpId, 0});
            detail(g, true);
        } else if (g.totalPaise > 0) {
            out.right(Side{g.grpName, g.total(), g.grpId, 0});
            detail(g, false);
        }
    };

    statementStep(progress, 1, 2);
    const QList<StatementAccount> capitalAccounts = statementAccounts(
        f.masters,
        QStringLiteral("ActGrpMst.ActGrpType = 'LIAB' AND ActGrpMst.ActGrpId = %1").arg(kCapitalGroup) +
            notFixed);
    // Set when the capital group has no account at all, not when its balance is 0.
    // noCapitalAccountText holds the words for this case.
    sheet.capitalAccountMissing = capitalAccounts.isEmpty();
    bool resultPlaced = false;
    for (const StatementGroup& g : statementGroups(capitalAccounts, balances)) {
        // A capital group in debit or at 0 does not carry the result, which then gets its own line
        // after this loop.
        if (g.totalPaise >= 0) {
            byItsSide(g);
            continue;
        }
        // The capital carries the year's result, shared over the partners by their shares.
        resultPlaced = true;
        // The total is negative here, so a profit adds and a loss takes away: a capital of -10000
        // gives 10350 with a result of 350 and 9650 with -350.
        out.left(Side{g.grpName, Rounding::halfAwayFromZero(r - g.total(), 2), g.grpId, 0});
        for (const auto& [a, bal] : g.accounts) {
            if (bal == 0)
                continue;
            const double share =
                db::scalar(f.masters, QStringLiteral("SELECT CapShare FROM ActExt WHERE ActId = ?"),
                           {a.actId})
                    .toDouble();
            // With a result of 350, a share of 60 and a balance of -6000, the part is 210 and the
            // capital 6210. Parts are rounded one by one, but the group's row above uses the whole
            // result, so this rounding does not reach the total.
            const double part = Rounding::halfAwayFromZero(r * share / 100, 2);
            const double capital = Rounding::halfAwayFromZero(-(bal - part), 2);
            out.left(Side{a.actName + QStringLiteral(" 's Capital"), capital, g.grpId, a.actId});
            // This line and the next explain the capital above them. They have no amount, so that
            // the same money is not shown as a second figure.
            out.left(Side{QStringLiteral("Balance = ") + LibFun03::FormatDrCr(bal), std::nullopt, g.grpId,
                          a.actId});
            out.left(Side{r >= 0 ? QStringLiteral("Add profit ") + numberText(share) +
                                       QStringLiteral("% = ") + numberText(part)
                                 : QStringLiteral("Deduct loss ") + numberText(share) +
                                       QStringLiteral("% =") + numberText(part),
                          std::nullopt, g.grpId, a.actId});
            // Kept beside the rows, so that saveBalanceSheetValues can store each partner's
            // capital without reading it out of the texts.
            sheet.capital.append({a.actId, capital});
        }
    }
    // Without a credit capital to carry it, the result stands on the liabilities side by itself,
    // so the sheet still tallies.
    if (!resultPlaced && r != 0)
        out.left(Side{r >= 0 ? QStringLiteral("Net Profit") : QStringLiteral("Net Loss"), r, 0, 0});
    for (const StatementGroup& g : statementGroups(
             statementAccounts(f.masters,
                               QStringLiteral("ActGrpMst.ActGrpType = 'LIAB' AND ActGrpMst.ActGrpId <> %1")
                                       .arg(kCapitalGroup) +
                                   notFixed),
             balances))
        byItsSide(g);
    // coalesce in the condition below keeps groups whose type is NULL. In SQL a NULL is not "NOT
    // IN" a list, so without it their balances would be missing from the sheet.
    statementStep(progress, 2, 2);
    // Every other group that is not part of the profit and loss account goes by its side.
    for (const StatementGroup& g : statementGroups(
             statementAccounts(f.masters, QStringLiteral("coalesce(ActGrpMst.ActGrpType, '') NOT IN "
                                                         "('PURC', 'SALE', 'EXPN', 'INCO', 'LIAB')") +
                                              notFixed),
             balances))
        byItsSide(g);
    // The closing stock has already raised the result on the left, so it must stand on the right
    // as well. It is added even when it is 0.
    out.appendRight(Side{QStringLiteral("Closing stock value."), closingStock, 0, 0});
    const double difference = balances.value(kOpeningDifferenceAccount);
    // Shown on the right with its own sign, so a credit difference of 50 appears as -50 and still
    // brings the sides together.
    if (difference != 0)
        out.appendRight(Side{QStringLiteral("Opening Balance Difference "), difference, 0, 0});
    sheet.rows = out.rows();
    if (progress)
        progress->finish();
    return sheet;
}

// Gives each section the right less left of the section just before it, and the first one 0. With
// 600 on the left and 950 on the right in section 1, section 2 gets 350. It is not a running
// total: a third section would get the difference of section 2 alone.
QList<SectionDiff> sectionDiffs(const QList<Row>& rows)
{
    QList<int> secs;
    for (const Row& r : rows)
        if (!secs.contains(r.sec))
            secs << r.sec;
    // The carrying goes from the lowest section number upwards, whatever order the rows came in.
    std::sort(secs.begin(), secs.end());
    QList<SectionDiff> diffs;
    qint64 carried = 0;
    for (int sec : secs) {
        diffs.append({sec, double(carried) / 100});
        qint64 left = 0, right = 0;
        for (const Row& r : rows) {
            if (r.sec != sec)
                continue;
            if (r.left.counted())
                left += std::llround(r.left.value() * 100);
            if (r.right.counted())
                right += std::llround(r.right.value() * 100);
        }
        carried = right - left;
    }
    return diffs;
}

// Stores the rows and their section differences under a new run id. The values are bound by
// position, so their order must follow the column list of each INSERT. A side without an amount is
// stored as NULL and not as 0, which lets readRows tell the two apart.
qint64 writeRun(Session& s, const QSqlDatabase& work, const QList<Row>& rows)
{
    const qint64 runId = s.restart(work);
    QList<db::Params> out;
    for (const Row& r : rows)
        out << db::Params{runId,
                          r.srNo,
                          r.sec,
                          r.left.text,
                          r.left.amount ? QVariant(*r.left.amount) : QVariant(),
                          r.left.grpId,
                          r.left.actId,
                          r.right.text,
                          r.right.amount ? QVariant(*r.right.amount) : QVariant(),
                          r.right.grpId,
                          r.right.actId,
                          QString(QLatin1String(""))};
    QList<db::Params> diffs;
    for (const SectionDiff& d : sectionDiffs(rows))
        diffs << db::Params{runId, d.sec, d.preDiff};
    // One transaction for both tables, so a failure cannot leave rows without their differences.
    db::Transaction tx(work);
    db::execBatch(
        work,
        QStringLiteral("INSERT INTO PLStd (RunId, SrNo, Sec, Part1, Val1, GrpId1, ActId1, Part2, Val2, "
                       "GrpId2, ActId2, ext) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        out);
    db::execBatch(work, QStringLiteral("INSERT INTO PLStdDiff (RunId, Sec, PreDiff) VALUES (?, ?, ?)"),
                  diffs);
    tx.commit();
    // The session gets the id only after the commit; if an insert throws, this line is not
    // reached.
    s.setRunId(runId);
    return runId;
}

// The reverse of writeRun: a NULL amount comes back as no amount, and SrNo restores the order in
// which the rows were laid. An unknown run gives an empty list.
QList<Row> readRows(const QSqlDatabase& work, qint64 runId)
{
    QSqlQuery q =
        db::exec(work,
                 QStringLiteral("SELECT SrNo, Sec, Part1, Val1, GrpId1, ActId1, Part2, Val2, GrpId2, ActId2 "
                                "FROM PLStd WHERE RunId = ? ORDER BY SrNo, Sec"),
                 {runId});
    QList<Row> rows;
    while (q.next()) {
        Row r;
        r.srNo = q.value(0).toInt();
        r.sec = q.value(1).toInt();
        r.left = Side{q.value(2).toString(),
                      q.value(3).isNull() ? std::nullopt : std::optional<double>(q.value(3).toDouble()),
                      q.value(4).toLongLong(), q.value(5).toLongLong()};
        r.right = Side{q.value(6).toString(),
                       q.value(7).isNull() ? std::nullopt : std::optional<double>(q.value(7).toDouble()),
                       q.value(8).toLongLong(), q.value(9).toLongLong()};
        rows.append(r);
    }
    return rows;
}

// Takes the row with the lowest StkSetId, the same one that saveStockValues updates. Without a row
// the values stay as StockValues starts them.
StockValues loadStockValues(const QSqlDatabase& settings, int companyId, int yearId)
{
    QSqlQuery q =
        db::exec(settings,
                 QStringLiteral("SELECT OpStkVal, ClStkVal FROM StkSet WHERE NewId = ? AND OldId = ? "
                                "ORDER BY StkSetId LIMIT 1"),
                 {companyId, yearId});
    StockValues v;
    if (q.next()) {
        v.opening = q.value(0).toDouble();
        v.closing = q.value(1).toDouble();
    }
    return v;
}

// Updates the row of the company's year, creating it if there is none, and returns its id. Without
// a result the stored Prof is left as it was.
qint64 saveStockValues(const QSqlDatabase& settings, int companyId, int yearId, const StockValues& values,
                       std::optional<double> result)
{
    db::Transaction tx(settings);
    qint64 id = db::scalar(settings,
                           QStringLiteral(
                               "SELECT StkSetId FROM StkSet WHERE NewId = ? AND OldId = ? ORDER BY StkSetId "
                               "LIMIT 1"),
                           {companyId, yearId})
                    .toLongLong();
    if (id == 0) {
        // The next free id, 1 in an empty table. The transaction keeps this reading and the insert
        // together.
        id = db::scalar(settings, QStringLiteral("SELECT coalesce(MAX(StkSetId), 0) + 1 FROM StkSet"))
                 .toLongLong();
        // Only the keys are inserted; the UPDATE below writes the values for a new row and an old
        // one alike.
        db::exec(settings, QStringLiteral("INSERT INTO StkSet (StkSetId, NewId, OldId) VALUES (?, ?, ?)"),
                 {id, companyId, yearId});
    }
    db::exec(settings,
             QStringLiteral(
                 "UPDATE StkSet SET NewId = ?, OldId = ?, OpStkVal = ?, ClStkVal = ? WHERE StkSetId = ?"),
             {companyId, yearId, values.opening, values.closing, id});
    if (result)
        db::exec(settings, QStringLiteral("UPDATE StkSet SET Prof = ? WHERE StkSetId = ?"),
                 {Rounding::halfAwayFromZero(*result, 2), id});
    tx.commit();
    return id;
}

void saveBalanceSheetValues(const QSqlDatabase& settings, int companyId, int yearId,
                            const StockValues& values, const BalanceSheet& sheet)
{
    // Holds the stock values and the capital amounts together. saveStockValues opens a
    // db::Transaction inside this one, so the function relies on that class being able to nest.
    db::Transaction tx(settings);
    const qint64 stkSetId = saveStockValues(settings, companyId, yearId, values, sheet.result);
    for (const auto& [actId, amt] : sheet.capital) {
        QSqlQuery u =
            db::exec(settings, QStringLiteral("UPDATE StkSet1 SET Amt = ? WHERE StkSetId = ? AND ActId = ?"),
                     {amt, stkSetId, actId});
        // The account already had a row and it has been updated; only an account without one goes
        // on to the insert.
        if (u.numRowsAffected() > 0)
            continue;
        // Read anew for each insert, so the second new account gets an id above the first one's.
        const qint64 id =
            db::scalar(settings, QStringLiteral("SELECT coalesce(MAX(StkSet1Id), 0) + 1 FROM StkSet1"))
                .toLongLong();
        db::exec(settings,
                 QStringLiteral("INSERT INTO StkSet1 (StkSet1Id, StkSetId, ActId, Amt) VALUES (?, ?, ?, ?)"),
                 {id, stkSetId, actId, amt});
    }
    tx.commit();
}

// The opening balance of the stock account, positive for a debit as in periodAmounts; coalesce
// gives 0 when the year has none.
double openingStockAccount(const QSqlDatabase& year, int companyId, int yearId)
{
    return db::scalar(
               year,
               QStringLiteral("SELECT coalesce(SUM(OpAmt), 0) FROM OpBal WHERE ActId = ? AND NewId = ? AND "
                              "OldId = ?"),
               {kOpeningStockAccount, companyId, yearId})
        .toDouble();
}

} // namespace StatementBuild
