/*
 * Walks from account groups to accounts, months, days and single postings, with one list for each
 * level. DecideDisp enters at one of the first three levels, chosen goes a level down and back
 * goes a level up or closes the window. The current group, account and account name are kept in
 * members that the deeper levels rely on, while the ids of a line travel as text in its hidden
 * columns. Database reads go through ReportWindowKit::read into local rows, and the lists are
 * filled from those afterwards.
 */
#include "frmActTally.h"

#include "Globals.h"
#include "LibProc02.h"
#include "MonthBars.h"
#include "Msg.h"
#include "ReportWindowKit.h"
#include "TrialBuild.h"
#include "WindowHost.h"
#include "WorkProgress.h"

#include <QLabel>
#include <QTreeWidget>

namespace {

// Hidden columns that carry the ids of a line.
constexpr int kTallyIdColumn = 4;   // groups: GrpId; accounts: ActId; months: Month; days: Date
constexpr int kTallyYearColumn = 5; // months: Year
// Postings only: the File1 and DocId columns are read back when a posting is opened. Index 7
// between them holds the File2 id.
constexpr int kTallyFile1Column = 6;
constexpr int kTallyDocIdColumn = 8;

// The four visible texts come first, so the first hidden text lands at index 4, which is
// kTallyIdColumn. Adding a visible column here would shift the ids.
QStringList tallySummaryTexts(const AccountsDrill::SummaryRow& r, const QStringList& hidden)
{
    QStringList texts{r.text, AccountsDrill::amountText(r.debit), AccountsDrill::amountText(r.credit),
                      AccountsDrill::balanceText(r.balance)};
    return texts + hidden;
}

} // namespace

frmActTally::frmActTally(QWidget* parent)
    : DrillDownWindow(QStringLiteral("frmActTally"), QStringLiteral("Drill Down"), parent)
{
    // The databases are taken from the globals when a posting is opened, not when the window is
    // built.
    m_open = [](qint64 file1Id, int docId) {
        LibProc02::GetModuleTrnFromAccounts(file1Id, docId, g().cnYear, g().cnMaster);
    };

    lblGrp = addPathLabel(QStringLiteral("Group"), QStringLiteral("lblGrp"));
    lblAct = addPathLabel(QStringLiteral("Account"), QStringLiteral("lblAct"));
    lblMonth = addPathLabel(QStringLiteral("Month"), QStringLiteral("lblMonth"));
    lblDay = addPathLabel(QStringLiteral("Day"), QStringLiteral("lblDay"));

    const QList<int> r123{1, 2, 3};
    // For each list the headings, the widths and the texts later put in a row must agree in number
    // and order. The columns of width 0 are the ones that carry ids.
    lwActGrp = makeList(QStringLiteral("lwActGrp"),
                        {QStringLiteral("Groups"), QStringLiteral("Dr Amt."), QStringLiteral("Cr Amt."),
                         QStringLiteral("Balance"), QStringLiteral("GrpId")},
                        {4000, 1500, 1500, 1800, 0}, r123);
    lwAct = makeList(QStringLiteral("lwAct"),
                     {QStringLiteral("Accounts"), QStringLiteral("Dr Amt."), QStringLiteral("Cr Amt."),
                      QStringLiteral("Balance"), QStringLiteral("ActId"), QStringLiteral("GrpId")},
                     {4000, 1500, 1500, 1800, 0, 0}, r123);
    lwYear = makeList(QStringLiteral("lwYear"),
                      {QStringLiteral("Months"), QStringLiteral("Dr Amt."), QStringLiteral("Cr Amt."),
                       QStringLiteral("Balance"), QStringLiteral("Month"), QStringLiteral("Year")},
                      {2300, 2000, 2000, 2500, 0, 0}, r123);
    lwMonth = makeList(QStringLiteral("lwMonth"),
                       {QStringLiteral("Date"), QStringLiteral("Dr Amt."), QStringLiteral("Cr Amt."),
                        QStringLiteral("Balance"), QStringLiteral("Date")},
                       {2000, 2000, 2000, 2500, 0}, r123);
    lwDay = makeList(QStringLiteral("lwDay"),
                     {QStringLiteral("Date"), QStringLiteral("Doc No."), QStringLiteral("Type"),
                      QStringLiteral("Account"), QStringLiteral("Dr. Amt"), QStringLiteral("Cr. Amt"),
                      QStringLiteral("File1"), QStringLiteral("File2"), QStringLiteral("DocId")},
                     {1200, 1000, 800, 2800, 1500, 1500, 0, 0, 0}, {1, 2, 3, 4, 5});
    finishFrame({lwActGrp, lwAct, lwYear, lwMonth, lwDay}, ModeOrder::GraphicsFirst);
}

// Built anew for each read, so a read uses the company, year and date range that are set at that
// moment.
AccountsDrill::Scope frmActTally::scope() const
{
    return AccountsDrill::Scope{g().cnYear,    g().cnMaster,   g().intCompId,
                                g().intYearId, g().dtYearFrom, g().dtYearTo};
}

namespace {

// The cast gives null when no window came back or it is of another class, which is why the callers
// test the pointer before use.
frmActTally* tallyWindow()
{
    return qobject_cast<frmActTally*>(
        WindowHost::openForm(FormRequest{.formName = QStringLiteral("frmActTally")}));
}

} // namespace

frmActTally* frmActTally::openOnGroups()
{
    frmActTally* w = tallyWindow();
    if (w)
        w->DecideDisp(AccountsDrill::kGroups);
    return w;
}

frmActTally* frmActTally::openOnGroup(qint64 actGrpId)
{
    frmActTally* w = tallyWindow();
    if (w)
        w->DecideDisp(AccountsDrill::kAccounts, 0, actGrpId);
    return w;
}

frmActTally* frmActTally::openOnAccount(qint64 actId)
{
    frmActTally* w = tallyWindow();
    if (!w)
        return nullptr;
    // The caller knows only the account, but the months view also names its group, so the group is
    // looked up first. If the lookup fails, grp stays 0 and the months are still shown.
    qint64 grp = 0;
    ReportWindowKit::read(
        w, QStringLiteral("Reading the account..."),
        [&](WorkProgress&) { grp = TrialBuild::groupOfAccount(g().cnMaster, actId); },
        QStringLiteral("Information message"));
    w->DecideDisp(AccountsDrill::kMonths, actId, grp);
    return w;
}

// Enters the window at a level and sets the group and account that the show methods read. The
// level is trimmed and put in upper case, so the level constants must be upper case to match.
void frmActTally::DecideDisp(const QString& level, qint64 actId, qint64 grpId)
{
    const QString l = level.trimmed().toUpper();
    // These three return before any member is set, so the window keeps its level, group, account
    // and list. Any other unknown level closes it.
    if (l == QLatin1String("MON") || l == QLatin1String("DAY") || l == QLatin1String("TRN"))
        return;
    if (l != AccountsDrill::kGroups && l != AccountsDrill::kAccounts && l != AccountsDrill::kMonths) {
        close();
        return;
    }
    // The members must be set before the show methods run, since those take no arguments and read
    // them.
    m_level = l;
    m_actId = actId;
    m_grpId = grpId;
    if (l == AccountsDrill::kGroups)
        showGroups();
    else if (l == AccountsDrill::kAccounts)
        showAccounts();
    else
        showMonths();
}

void frmActTally::showGroups()
{
    chrt->hide();
    for (QLabel* l : {lblGrp, lblAct, lblMonth, lblDay})
        l->clear();
    setPrintTitle(lwActGrp, QStringLiteral("Accounts groups wise summary report. ") +
                                g().dtYearFrom.toString(QStringLiteral("dd-MM-yyyy")) +
                                QStringLiteral(" to ") + g().dtYearTo.toString(QStringLiteral("dd-MM-yyyy")));
    lwActGrp->clear();
    QList<AccountsDrill::SummaryRow> rows;
    // read is kept apart from the number of rows because the message depends on it: an empty list
    // with read above 0 gives no message.
    int read = 0;
    // A failed read leaves done false, so a failure is not also reported as a company without
    // groups.
    const bool done = ReportWindowKit::read(
        this, QStringLiteral("Reading the groups..."),
        [&](WorkProgress& progress) { rows = AccountsDrill::groups(scope(), &progress, &read); },
        QStringLiteral("Information message"));
    // The company has no group at all: said once, the list stays empty.
    if (done && read == 0)
        Msg::show(QStringLiteral("There are no accounts groups."), Msg::Icon::Information,
                  QStringLiteral("Informative message"));
    for (const AccountsDrill::SummaryRow& r : rows)
        lwActGrp->addTopLevelItem(rightAlignedItem(tallySummaryTexts(r, {QString::number(r.id)}), 3));
    PicMsg->setText(QStringLiteral("Completed %1 A/c groups").arg(read));
    showList(lwActGrp);
}

void frmActTally::showAccounts()
{
    chrt->hide();
    QString name;
    // The name is read on its own before the list, as both the path label and the print title need
    // it; after a failed read it stays empty.
    ReportWindowKit::read(
        this, QStringLiteral("Reading the group..."),
        [&](WorkProgress&) { name = AccountsDrill::groupName(g().cnMaster, m_grpId); },
        QStringLiteral("Information message"));
    lblGrp->setText(name);
    for (QLabel* l : {lblAct, lblMonth, lblDay})
        l->clear();
    setPrintTitle(lwAct, QStringLiteral("Accounts summary for ") + name);
    lwAct->clear();
    QList<AccountsDrill::SummaryRow> rows;
    int read = 0;
    const bool done = ReportWindowKit::read(
        this, QStringLiteral("Reading the accounts..."),
        [&](WorkProgress& progress) { rows = AccountsDrill::accounts(scope(), m_grpId, &progress, &read); },
        QStringLiteral("Information message"));
    // The group holds no account at all (one whose accounts did not move is not empty).
    if (done && read == 0)
        Msg::show(QStringLiteral("There are no accounts under this gruop."), Msg::Icon::Information,
                  QStringLiteral("Informative message"));
    // The account id goes in the first hidden column. The GrpId column gets a plain 0, since the
    // group is already held in m_grpId.
    for (const AccountsDrill::SummaryRow& r : rows)
        lwAct->addTopLevelItem(
            rightAlignedItem(tallySummaryTexts(r, {QString::number(r.id), QStringLiteral("0")}), 3));
    PicMsg->setText(QStringLiteral("Completed %1 A/c").arg(read));
    showList(lwAct);
}

// Needs m_actId and m_grpId set. It is reached from DecideDisp, from a chosen account and on the
// way back from the days, and it reads the figures again each time.
void frmActTally::showMonths()
{
    QList<AccountsDrill::SummaryRow> rows;
    ReportWindowKit::read(
        this, QStringLiteral("Reading the months..."),
        [&](WorkProgress& progress) {
            lblGrp->setText(AccountsDrill::groupName(g().cnMaster, m_grpId));
            // The name is kept in a member because the titles of the days and the postings use it
            // without another lookup.
            m_accountName = AccountsDrill::accountName(g().cnMaster, m_actId);
            rows = AccountsDrill::months(scope(), m_actId, &progress);
        },
        QStringLiteral("Information message"));
    lblAct->setText(m_accountName);
    lblMonth->clear();
    lblDay->clear();
    setPrintTitle(lwYear, QStringLiteral("Monthly accounts summary of ") + m_accountName);
    lwYear->clear();
    QList<double> values;
    QStringList labels;
    // One loop fills the list, the chart values and the labels, so each bar belongs to the line at
    // the same position. A label is the first three characters of the line's text, as "Apr" from
    // "April".
    for (const AccountsDrill::SummaryRow& r : rows) {
        lwYear->addTopLevelItem(
            rightAlignedItem(tallySummaryTexts(r, {QString::number(r.month), QString::number(r.year)}), 3));
        values << r.balance;
        labels << r.text.left(3);
    }
    chrt->setValues(values, labels);
    chrt->show();
    PicMsg->setText(QStringLiteral("Completed 12 months"));
    showList(lwYear);
}

// The month item belongs to lwYear, which is not cleared here, so it stays valid while lwMonth is
// emptied and filled.
void frmActTally::showDays(QTreeWidgetItem* month)
{
    const int m = month->text(kTallyIdColumn).toInt();
    // The year goes along with the month because a year of accounts can run over two calendar
    // years, such as April to March.
    const int y = month->text(kTallyYearColumn).toInt();
    lblMonth->setText(month->text(0));
    lblDay->clear();
    setPrintTitle(lwMonth, QStringLiteral("Daily accounts summary of ") + month->text(0) +
                               QStringLiteral(" for ") + m_accountName);
    lwMonth->clear();
    QList<AccountsDrill::SummaryRow> rows;
    ReportWindowKit::read(
        this, QStringLiteral("Reading the days..."),
        [&](WorkProgress& progress) { rows = AccountsDrill::days(scope(), m_actId, m, y, &progress); },
        QStringLiteral("Information message"), QStringLiteral("(Year click) "));
    // The hidden column holds the day in ISO form, for example 2024-04-05, so showPostings can
    // parse it whatever form the visible text has.
    for (const AccountsDrill::SummaryRow& r : rows)
        lwMonth->addTopLevelItem(rightAlignedItem(tallySummaryTexts(r, {r.day.toString(Qt::ISODate)}), 3));
    chrt->hide();
    showList(lwMonth);
}

void frmActTally::showPostings(QTreeWidgetItem* day)
{
    // The date comes from the hidden column, and only the label and the title use the visible
    // text.
    const QDate date = QDate::fromString(day->text(kTallyIdColumn), Qt::ISODate);
    lblDay->setText(day->text(0));
    setPrintTitle(lwDay, QStringLiteral("Transactions of ") + day->text(0) + QStringLiteral(" for ") +
                             m_accountName);
    lwDay->clear();
    QList<AccountsDrill::PostingRow> rows;
    ReportWindowKit::read(
        this, QStringLiteral("Reading the postings..."),
        [&](WorkProgress&) { rows = AccountsDrill::postings(scope(), m_actId, date); },
        QStringLiteral("Information message"), QStringLiteral("(Accounts Tally) "));
    for (const AccountsDrill::PostingRow& r : rows) {
        // The side without an amount shows 0.
        lwDay->addTopLevelItem(rightAlignedItem(
            {r.date.toString(QStringLiteral("dd-MMM-yyyy")), r.docNo, r.type, r.account,
             r.debit != 0 ? AccountsDrill::amountText(r.debit) : QStringLiteral("0"),
             r.credit != 0 ? AccountsDrill::amountText(r.credit) : QStringLiteral("0"),
             QString::number(r.file1Id), QString::number(r.file2Id), QString::number(r.docId)},
            5));
    }
    showList(lwDay);
}

// Goes one level down from the list the item belongs to. The ids are copied from the item into
// members before the next list is built.
void frmActTally::chosen(QTreeWidget* list, QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (list == lwActGrp) {
        m_level = QString(AccountsDrill::kAccounts);
        m_grpId = item->text(kTallyIdColumn).toLongLong();
        showAccounts();
    } else if (list == lwAct) {
        // The level stays at accounts although the months are shown next. That tells back that the
        // user came down from the accounts, as kMonths is set only by DecideDisp.
        m_level = QString(AccountsDrill::kAccounts);
        m_actId = item->text(kTallyIdColumn).toLongLong();
        showMonths();
    } else if (list == lwYear) {
        // Days and postings leave m_level alone, so the way the months were reached is still known
        // after going down and up again.
        showDays(item);
    } else if (list == lwMonth) {
        showPostings(item);
    } else if (list == lwDay && m_open) {
        // The ids are turned back from text into the numbers that showPostings wrote.
        m_open(item->text(kTallyFile1Column).toLongLong(), item->text(kTallyDocIdColumn).toInt());
    }
}

// Goes one level up from the given list, or closes the window at its top. A window opened on a
// group still goes up to all groups, because leaving the accounts does not look at m_level.
void frmActTally::back(QTreeWidget* list)
{
    if (list == lwActGrp) {
        close();
    } else if (list == lwAct) {
        m_level = QString(AccountsDrill::kGroups);
        showGroups();
    } else if (list == lwYear) {
        // A window opened on an account closes; one that came down from the accounts goes back.
        if (m_level == AccountsDrill::kMonths)
            close();
        else
            showAccounts();
    } else if (list == lwMonth) {
        // The months are built again instead of just shown, which also brings back the chart that
        // showDays hid.
        showMonths();
    } else if (list == lwDay) {
        // The days are shown again as they were.
        showList(lwMonth);
    }
}
