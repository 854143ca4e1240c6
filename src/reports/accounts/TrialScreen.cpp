/*
 * Turns balance rows into the display lines of the list windows: headings, accounts, group totals
 * and a grand total, each with a key for drilling down. items picks the sequence for the kind and
 * feeds the rows to a TrialScreenList, which keeps the open group's net and the overall debit and
 * credit. Amounts are summed as whole paise, so the totals carry no floating-point drift.
 * drillChoice reads back the keys written here.
 */
#include "TrialScreen.h"

#include "LibFun01Format.h"

#include <cmath>

namespace TrialScreen {

namespace {

// 12345 paise is formatted as 123.45 with the side appended. A zero gives a blank unless always is
// set, as the grand total does to show its zero.
QString trialScreenAmount(qint64 paise, const char* side, bool always)
{
    if (paise == 0 && !always)
        return QStringLiteral(" ");
    return LibFun01::FormatNumber(double(paise) / 100, 2) + QLatin1String(side);
}

// Order of calls: grouped for the rows, closeGroups once, then ungrouped if wanted, and finish
// last. The grand total line holds only what was added before finish.
class TrialScreenList
{
public:
    explicit TrialScreenList(Kind kind) : m_kind(kind) {}

    // Compares with the previous row's group only, so a group's rows must be adjacent or it gets a
    // second heading and total. m_any marks the first row, because a first group of id 0 would
    // equal the initial m_group.
    void grouped(const TrialBuild::Row& r)
    {
        if (!m_any || r.actGrpId != m_group) {
            if (m_any)
                groupTotal();
            m_any = true;
            m_group = r.actGrpId;
            m_groupName = r.grpName;
            m_net = 0;
            Item heading;
            heading.texts = {r.grpName, QStringLiteral(" "), QStringLiteral(" "),
                             QStringLiteral("G%1").arg(r.actGrpId)};
            heading.boldText = true;
            m_items << heading;
        }
        m_net += account(r, QString(10, u' ') + r.actName, false);
    }

    // The returned amount is dropped, as there is no group net to add to; account has already put
    // it in the grand totals.
    void ungrouped(const TrialBuild::Row& r) { account(r, r.actName, true); }

    void closeGroups()
    {
        // Passing true holds back the blank line after the last group, since items adds one
        // itself; otherwise the trial balance would show two.
        if (m_any)
            groupTotal(true);
    }

    void blank()
    {
        Item b;
        b.texts = {QStringLiteral(" "), QString(), QString(), QString()};
        m_items << b;
    }

    QList<Item> finish()
    {
        Item total;
        total.texts = {QString(90, u' ') + QStringLiteral("   Total Amount :"),
                       trialScreenAmount(m_debit, "Dr", true), trialScreenAmount(m_credit, "Cr", true),
                       QString()};
        total.boldText = true;
        total.totalCells = true;
        total.grandTotal = true;
        m_items << total;
        return m_items;
    }

private:
    qint64 account(const TrialBuild::Row& r, const QString& text, bool bold)
    {
        // Rounds rather than truncates: 1.15 * 100 comes out just under 115 in a double, and a
        // plain cast would lose a paisa.
        const qint64 amt = std::llround(r.amt * 100);
        const qint64 debit = amt >= 0 ? amt : 0;
        const qint64 credit = amt < 0 ? -amt : 0;
        m_debit += debit;
        m_credit += credit;
        Item a;
        a.texts = {text, trialScreenAmount(debit, "Dr", false), trialScreenAmount(credit, "Cr", false),
                   QStringLiteral("A%1").arg(r.actId)};
        a.boldText = bold;
        m_items << a;
        return amt;
    }

    void groupTotal(bool last = false)
    {
        Item t;
        const bool trial = m_kind == Kind::TrialBalance;
        // A net of zero leaves both amounts blank. Only the trial balance gives this line the
        // group's key; in the schedule the heading alone has it.
        t.texts = {QString(10, u' ') + QStringLiteral("Total(") + m_groupName + u')',
                   trialScreenAmount(m_net >= 0 ? m_net : 0, "Dr", false),
                   trialScreenAmount(m_net < 0 ? -m_net : 0, "Cr", false),
                   trial ? QStringLiteral("G%1").arg(m_group) : QString()};
        t.boldText = true;
        t.totalCells = true;
        m_items << t;
        // The trial balance leaves a blank line between groups; the schedule does not.
        if (trial && !last)
            blank();
    }

    Kind m_kind;
    QList<Item> m_items;
    bool m_any = false;
    qint64 m_group = 0;
    QString m_groupName;
    qint64 m_net = 0;
    qint64 m_debit = 0;
    qint64 m_credit = 0;
};

} // namespace

QStringList headers(Kind kind)
{
    if (kind == Kind::TrialBalance)
        return {QStringLiteral("Particulars"), QStringLiteral("Debit Amt"), QStringLiteral("Credit Amt"),
                QStringLiteral("ActId")};
    return {QStringLiteral("Particulars"), QStringLiteral("Debit Balance"), QStringLiteral("Credit Balance"),
            QStringLiteral("ActId")};
}

// A column out of range gets 0, which the list window treats as hidden.
int widthTwips(int column)
{
    static constexpr int kWidths[TrialColumnCount] = {6000, 2000, 2000, 0};
    return column >= 0 && column < TrialColumnCount ? kWidths[column] : 0;
}

QList<Item> items(const QList<TrialBuild::Row>& rows, Kind kind)
{
    TrialScreenList list(kind);
    // A schedule takes its rows in one pass, group 0 included, so no account is shown as
    // ungrouped.
    if (kind == Kind::Schedule) {
        for (const TrialBuild::Row& r : rows)
            list.grouped(r);
        list.closeGroups();
        list.blank();
        return list.finish();
    }
    // Two passes put the accounts without a group after the groups, wherever they stand in the
    // input; within each pass the given order is kept.
    for (const TrialBuild::Row& r : rows)
        if (r.actGrpId != 0)
            list.grouped(r);
    list.closeGroups();
    list.blank();
    for (const TrialBuild::Row& r : rows)
        if (r.actGrpId == 0)
            list.ungrouped(r);
    return list.finish();
}

// "G12" gives group 12 and "A345" account 345. The empty key of blank and grand total lines gives
// id 0 with group false, so a caller should test the id.
DrillChoice drillChoice(const QString& key)
{
    DrillChoice c;
    c.group = key.startsWith(u'G');
    c.id = key.mid(1).toLongLong();
    return c;
}

} // namespace TrialScreen
