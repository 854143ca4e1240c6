#include "frmActTally.h"

#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "LibProc02.h"
#include "MonthBars.h"
#include "Msg.h"
#include "ReportWindowKit.h"
#include "TrialBuild.h"
#include "WindowHost.h"
#include "WorkProgress.h"
#include "mdlVMWLvwPrnt.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Hidden columns that carry the ids of a line.
constexpr int kTallyIdColumn = 4;   // groups: GrpId; accounts: ActId; months: Month; days: Date
constexpr int kTallyYearColumn = 5; // months: Year
constexpr int kTallyFile1Column = 6;
constexpr int kTallyDocIdColumn = 8;

QTreeWidgetItem* tallySummaryItem(const AccountsDrill::SummaryRow& r, const QStringList& hidden)
{
    QStringList texts{r.text, AccountsDrill::amountText(r.debit), AccountsDrill::amountText(r.credit),
                      AccountsDrill::balanceText(r.balance)};
    texts += hidden;
    auto* item = new QTreeWidgetItem(texts);
    for (int c = 1; c <= 3; ++c)
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

frmActTally::frmActTally(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmActTally"));
    setWindowTitle(QStringLiteral("Drill Down"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_open = [](qint64 file1Id, int docId) {
        LibProc02::GetModuleTrnFromAccounts(file1Id, docId, g().cnYear, g().cnMaster);
    };

    auto* path = new QGridLayout;
    auto pathLabel = [&](int column, const QString& caption, const QString& name) {
        path->addWidget(new QLabel(caption, this), 0, column * 2);
        auto* l = new QLabel(this);
        l->setObjectName(name);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        path->addWidget(l, 0, column * 2 + 1);
        return l;
    };
    lblGrp = pathLabel(0, QStringLiteral("Group"), QStringLiteral("lblGrp"));
    lblAct = pathLabel(1, QStringLiteral("Account"), QStringLiteral("lblAct"));
    lblMonth = pathLabel(2, QStringLiteral("Month"), QStringLiteral("lblMonth"));
    lblDay = pathLabel(3, QStringLiteral("Day"), QStringLiteral("lblDay"));

    const QList<int> r123{1, 2, 3};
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
    m_lists = new QStackedWidget(this);
    for (QTreeWidget* l : {lwActGrp, lwAct, lwYear, lwMonth, lwDay})
        m_lists->addWidget(l);

    chrt = new MonthBars(this);
    chrt->setMaximumWidth(280);
    chrt->hide();
    PicMsg = new QLabel(this);
    PicMsg->setObjectName(QStringLiteral("PicMsg"));

    auto* frMode = new QGroupBox(QStringLiteral("Printing mode"), this);
    optWin = new QRadioButton(QStringLiteral("Graphics mode (Lasor, Inkjet printer)"), frMode);
    optWin->setObjectName(QStringLiteral("optWin"));
    optText = new QRadioButton(QStringLiteral("Text mode (Dot matrix printer)"), frMode);
    optText->setObjectName(QStringLiteral("optText"));
    auto* modeRow = new QHBoxLayout(frMode);
    modeRow->addWidget(optWin);
    modeRow->addWidget(optText);
    cmdPrint = FormButtons::make(QStringLiteral("&Print"), QStringLiteral("cmdPrint"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    connect(cmdPrint, &QPushButton::clicked, this, &frmActTally::print);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_lists, 4);
    middle->addWidget(chrt, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(frMode);
    bottom->addStretch(1);
    bottom->addLayout(FormButtons::row({cmdPrint, cmdClose}));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(path);
    layout->addLayout(middle, 1);
    layout->addWidget(PicMsg);
    layout->addLayout(bottom);
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    resize(int(11930 * pixelsPerTwip), int(7290 * pixelsPerTwip));
    LibFun01::InstallFormKeys(this);
}

QTreeWidget* frmActTally::makeList(const QString& name, const QStringList& headers, const QList<int>& twips,
                                   const QList<int>& right)
{
    auto* l = new QTreeWidget(this);
    l->setObjectName(name);
    // The lists use Enter and Esc themselves.
    l->setProperty("Tag", QStringLiteral("NOENTER"));
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setAllColumnsShowFocus(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setHeaderLabels(headers);
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    for (int c = 0; c < headers.size(); ++c) {
        l->setColumnHidden(c, twips.value(c) == 0);
        l->setColumnWidth(c, int(twips.value(c) * pixelsPerTwip));
        if (right.contains(c))
            l->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    l->installEventFilter(this);
    connect(l, &QTreeWidget::itemActivated, this, [this, l](QTreeWidgetItem* item) { chosen(l, item); });
    return l;
}

AccountsDrill::Scope frmActTally::scope() const
{
    return AccountsDrill::Scope{g().cnYear,    g().cnMaster,   g().intCompId,
                                g().intYearId, g().dtYearFrom, g().dtYearTo};
}

QTreeWidget* frmActTally::currentList() const
{
    return qobject_cast<QTreeWidget*>(m_lists->currentWidget());
}

void frmActTally::showList(QTreeWidget* list)
{
    m_lists->setCurrentWidget(list);
    if (!list->currentItem() && list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    list->setFocus();
}

namespace {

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
    qint64 grp = 0;
    ReportWindowKit::read(
        w, QStringLiteral("Reading the account..."),
        [&](WorkProgress&) { grp = TrialBuild::groupOfAccount(g().cnMaster, actId); },
        QStringLiteral("Information message"));
    w->DecideDisp(AccountsDrill::kMonths, actId, grp);
    return w;
}

void frmActTally::DecideDisp(const QString& level, qint64 actId, qint64 grpId)
{
    const QString l = level.trimmed().toUpper();
    if (l == QLatin1String("MON") || l == QLatin1String("DAY") || l == QLatin1String("TRN"))
        return;
    if (l != AccountsDrill::kGroups && l != AccountsDrill::kAccounts && l != AccountsDrill::kMonths) {
        close();
        return;
    }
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
    lwActGrp->setProperty("PrintTitle", QString(QStringLiteral("Accounts groups wise summary report. ") +
                                                g().dtYearFrom.toString(QStringLiteral("dd-MM-yyyy")) +
                                                QStringLiteral(" to ") +
                                                g().dtYearTo.toString(QStringLiteral("dd-MM-yyyy")) + u'~'));
    lwActGrp->clear();
    QList<AccountsDrill::SummaryRow> rows;
    int read = 0;
    const bool done = ReportWindowKit::read(
        this, QStringLiteral("Reading the groups..."),
        [&](WorkProgress& progress) { rows = AccountsDrill::groups(scope(), &progress, &read); },
        QStringLiteral("Information message"));
    // The company has no group at all: said once, the list stays empty.
    if (done && read == 0)
        Msg::show(QStringLiteral("There are no accounts groups."), Msg::Icon::Information,
                  QStringLiteral("Informative message"));
    for (const AccountsDrill::SummaryRow& r : rows)
        lwActGrp->addTopLevelItem(tallySummaryItem(r, {QString::number(r.id)}));
    PicMsg->setText(QStringLiteral("Completed %1 A/c groups").arg(read));
    showList(lwActGrp);
}

void frmActTally::showAccounts()
{
    chrt->hide();
    QString name;
    ReportWindowKit::read(
        this, QStringLiteral("Reading the group..."),
        [&](WorkProgress&) { name = AccountsDrill::groupName(g().cnMaster, m_grpId); },
        QStringLiteral("Information message"));
    lblGrp->setText(name);
    for (QLabel* l : {lblAct, lblMonth, lblDay})
        l->clear();
    lwAct->setProperty("PrintTitle", QString(QStringLiteral("Accounts summary for ") + name + u'~'));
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
    for (const AccountsDrill::SummaryRow& r : rows)
        lwAct->addTopLevelItem(tallySummaryItem(r, {QString::number(r.id), QStringLiteral("0")}));
    PicMsg->setText(QStringLiteral("Completed %1 A/c").arg(read));
    showList(lwAct);
}

void frmActTally::showMonths()
{
    QList<AccountsDrill::SummaryRow> rows;
    ReportWindowKit::read(
        this, QStringLiteral("Reading the months..."),
        [&](WorkProgress&) {
            lblGrp->setText(AccountsDrill::groupName(g().cnMaster, m_grpId));
            m_accountName = AccountsDrill::accountName(g().cnMaster, m_actId);
            rows = AccountsDrill::months(scope(), m_actId);
        },
        QStringLiteral("Information message"));
    lblAct->setText(m_accountName);
    lblMonth->clear();
    lblDay->clear();
    lwYear->setProperty("PrintTitle",
                        QString(QStringLiteral("Monthly accounts summary of ") + m_accountName + u'~'));
    lwYear->clear();
    QList<double> values;
    QStringList labels;
    for (const AccountsDrill::SummaryRow& r : rows) {
        lwYear->addTopLevelItem(tallySummaryItem(r, {QString::number(r.month), QString::number(r.year)}));
        values << r.balance;
        labels << r.text.left(3);
    }
    chrt->setValues(values, labels);
    chrt->show();
    PicMsg->setText(QStringLiteral("Completed 12 months"));
    showList(lwYear);
}

void frmActTally::showDays(QTreeWidgetItem* month)
{
    const int m = month->text(kTallyIdColumn).toInt();
    const int y = month->text(kTallyYearColumn).toInt();
    lblMonth->setText(month->text(0));
    lblDay->clear();
    lwMonth->setProperty("PrintTitle", QString(QStringLiteral("Daily accounts summary of ") + month->text(0) +
                                               QStringLiteral(" for ") + m_accountName + u'~'));
    lwMonth->clear();
    QList<AccountsDrill::SummaryRow> rows;
    ReportWindowKit::read(
        this, QStringLiteral("Reading the days..."),
        [&](WorkProgress&) { rows = AccountsDrill::days(scope(), m_actId, m, y); },
        QStringLiteral("Information message"), QStringLiteral("(Year click) "));
    for (const AccountsDrill::SummaryRow& r : rows)
        lwMonth->addTopLevelItem(tallySummaryItem(r, {r.day.toString(Qt::ISODate)}));
    chrt->hide();
    showList(lwMonth);
}

void frmActTally::showPostings(QTreeWidgetItem* day)
{
    const QDate date = QDate::fromString(day->text(kTallyIdColumn), Qt::ISODate);
    lblDay->setText(day->text(0));
    lwDay->setProperty("PrintTitle", QString(QStringLiteral("Transactions of ") + day->text(0) +
                                             QStringLiteral(" for ") + m_accountName + u'~'));
    lwDay->clear();
    QList<AccountsDrill::PostingRow> rows;
    ReportWindowKit::read(
        this, QStringLiteral("Reading the postings..."),
        [&](WorkProgress&) { rows = AccountsDrill::postings(scope(), m_actId, date); },
        QStringLiteral("Information message"), QStringLiteral("(Accounts Tally) "));
    for (const AccountsDrill::PostingRow& r : rows) {
        // The side without an amount shows 0.
        auto* item = new QTreeWidgetItem(
            QStringList{r.date.toString(QStringLiteral("dd-MMM-yyyy")), r.docNo, r.type, r.account,
                        r.debit != 0 ? AccountsDrill::amountText(r.debit) : QStringLiteral("0"),
                        r.credit != 0 ? AccountsDrill::amountText(r.credit) : QStringLiteral("0"),
                        QString::number(r.file1Id), QString::number(r.file2Id), QString::number(r.docId)});
        for (int c = 1; c <= 5; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        lwDay->addTopLevelItem(item);
    }
    showList(lwDay);
}

void frmActTally::chosen(QTreeWidget* list, QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (list == lwActGrp) {
        m_level = QString(AccountsDrill::kAccounts);
        m_grpId = item->text(kTallyIdColumn).toLongLong();
        showAccounts();
    } else if (list == lwAct) {
        m_level = QString(AccountsDrill::kAccounts);
        m_actId = item->text(kTallyIdColumn).toLongLong();
        showMonths();
    } else if (list == lwYear) {
        showDays(item);
    } else if (list == lwMonth) {
        showPostings(item);
    } else if (list == lwDay && m_open) {
        m_open(item->text(kTallyFile1Column).toLongLong(), item->text(kTallyDocIdColumn).toInt());
    }
}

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
        showMonths();
    } else if (list == lwDay) {
        // The days are shown again as they were.
        showList(lwMonth);
    }
}

bool frmActTally::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (auto* list = qobject_cast<QTreeWidget*>(watched)) {
            back(list);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmActTally::print()
{
    if (!optWin->isChecked() && !optText->isChecked())
        return;
    QTreeWidget* list = currentList();
    // The listing reads its heading lines from the list's Tag; the lists keep "NOENTER" there for
    // the keyboard, so it is lent for the print.
    list->setProperty("Tag", list->property("PrintTitle"));
    mdlVMWLvwPrnt::PrintListView(*list, optWin->isChecked() ? 1 : 0, 0);
    list->setProperty("Tag", QStringLiteral("NOENTER"));
}
