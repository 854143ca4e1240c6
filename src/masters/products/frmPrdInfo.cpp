/*
 * Drills down through the stock of the year: main groups, groups, products, months, days and
 * single stock lines, each level in its own list. DecideDisp() opens the window at the main groups
 * or at one product's months. From there chosen() takes the key from the picked row's hidden
 * columns and shows the next level, and back() goes one level up. The ids of the current path are
 * kept in m_mainGroupId, m_groupId and m_prdId, which the show methods read, so they must be set
 * before a level is shown. A row of the last level is handed to m_open.
 */
#include "frmPrdInfo.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LibProc02.h"
#include "LibRG.h"
#include "MonthBars.h"
#include "Msg.h"
#include "WorkProgress.h"

#include <QLabel>
#include <QTreeWidget>

namespace {

// Hidden key columns of the lists.
constexpr int kInfoKeyColumn = 5;  // main groups, sub groups, products: the id; months: the month
constexpr int kInfoYearColumn = 6; // months: the calendar year
// Column 6 means the year in lwYear but SF1Id in lwDay, so a key constant is valid only for its
// own list. The numbers must follow the header order in the constructor.
constexpr int kInfoSf1Column = 6;  // stock lines: SF1Id, then SF2Id and DocId
constexpr int kInfoDocIdColumn = 8;

const QString& infoTitle()
{
    static const QString t = QStringLiteral("Informative message");
    return t;
}

} // namespace

frmPrdInfo::frmPrdInfo(QWidget* parent)
    : DrillDownWindow(QStringLiteral("frmPrdInfo"), QStringLiteral("Products Drill Down"), parent)
{
    // chosen() calls this for a stock line and tests it first, so an empty m_open makes the last
    // level a dead end and not an error.
    m_open = [](qint64 sf1Id, int docId) {
        LibProc02::GetModuleTrnFromStock(sf1Id, docId, g().cnYear, g().cnMaster);
    };
    // The stock movement's default transaction classes.
    m_scope = PrdDrill::openScope(QString(LibRG::kDefaultRecTrnCodes), QString(LibRG::kDefaultIssTrnCodes));

    lblGrpMn = addPathLabel(QStringLiteral("Main groups"), QStringLiteral("lblGrpMn"));
    lblGrp = addPathLabel(QStringLiteral("Sub Group"), QStringLiteral("lblGrp"));
    lblPrd = addPathLabel(QStringLiteral("Products"), QStringLiteral("lblPrd"));
    lblMonth = addPathLabel(QStringLiteral("Month"), QStringLiteral("lblMonth"));
    lblDay = addPathLabel(QStringLiteral("Day"), QStringLiteral("lblDay"));

    const QStringList qty{QStringLiteral("Op. Qty"), QStringLiteral("Receive Qty"),
                          QStringLiteral("Issue Qty"), QStringLiteral("Closing Qty")};
    const QList<int> r1to4{1, 2, 3, 4};
    // Each list has one width per header, and the key columns come last with width 0. The name and
    // the four quantities fill columns 0 to 4, which puts the first key in column 5 for all the
    // summary lists; lwDay has its own layout.
    lwPrdGrpMn =
        makeList(QStringLiteral("lwPrdGrpMn"),
                 QStringList{QStringLiteral("Main Groups")} + qty + QStringList{QStringLiteral("GrpMnId")},
                 {4000, 1500, 1500, 1800, 1800, 0}, r1to4);
    lwPrdGrp = makeList(QStringLiteral("lwPrdGrp"),
                        QStringList{QStringLiteral("Sub Groups")} + qty +
                            QStringList{QStringLiteral("GrpId"), QStringLiteral("GrpMnId")},
                        {4000, 1500, 1500, 1800, 1800, 0, 0}, r1to4);
    lwPrd =
        makeList(QStringLiteral("lwPrd"),
                 QStringList{QStringLiteral("Products")} + qty +
                     QStringList{QStringLiteral("PrdId"), QStringLiteral("GrpId"), QStringLiteral("GrpMnId")},
                 {4000, 1500, 1500, 1800, 1800, 0, 0, 0}, r1to4);
    lwYear = makeList(QStringLiteral("lwYear"),
                      QStringList{QStringLiteral("Months")} + qty +
                          QStringList{QStringLiteral("Month"), QStringLiteral("Year")},
                      {2300, 1500, 1500, 1800, 1800, 0, 0}, r1to4);
    lwMonth = makeList(QStringLiteral("lwMonth"),
                       QStringList{QStringLiteral("Date")} + qty + QStringList{QStringLiteral("Date")},
                       {2000, 1500, 1500, 1800, 1800, 0}, r1to4);
    lwDay =
        makeList(QStringLiteral("lwDay"),
                 {QStringLiteral("Date"), QStringLiteral("Doc No."), QStringLiteral("Type"),
                  QStringLiteral("Particulars"), QStringLiteral("Receive Qty"), QStringLiteral("Issue Qty"),
                  QStringLiteral("SF1Id"), QStringLiteral("SF2Id"), QStringLiteral("DocId")},
                 {1200, 1000, 800, 2800, 1500, 1500, 0, 0, 0}, {1, 2, 3, 4, 5});
    finishFrame({lwPrdGrpMn, lwPrdGrp, lwPrd, lwYear, lwMonth, lwDay}, ModeOrder::TextFirst);
}

// Builds a row in the order of the summary headers. The keys are appended after the five visible
// texts, so the first lands in column 5 and the second in column 6: a month row with the keys 4
// and 2024 is read back by showDays() as month 4 of 2024.
void frmPrdInfo::addSummary(QTreeWidget* list, const PrdDrill::Row& r, const QStringList& keys)
{
    QStringList texts{r.text, PrdDrill::qtyText(r.opening), PrdDrill::qtyText(r.receipts),
                      PrdDrill::qtyText(r.issues), PrdDrill::qtyText(r.closing)};
    texts += keys;
    list->addTopLevelItem(rightAlignedItem(texts, 4));
}

// The level is compared without outer blanks or case, so " mgrp " opens the main groups. The codes
// in the idle list leave the window as it is, and an unknown or empty code closes it. prdId
// matters only for YER.
void frmPrdInfo::DecideDisp(const QString& level, qint64 prdId)
{
    const QString l = level.trimmed().toUpper();
    static const QStringList idle{QStringLiteral("GRP"), QStringLiteral("PRD"), QStringLiteral("MON"),
                                  QStringLiteral("DAY"), QStringLiteral("TRN")};
    if (idle.contains(l))
        return;
    if (l == QLatin1String("MGRP")) {
        // Remembered for back(), which has to know whether there are levels above the months to
        // return to.
        m_openedAt = l;
        showMainGroups();
    } else if (l == QLatin1String("YER")) {
        m_openedAt = l;
        m_prdId = prdId;
        try {
            // The group ids serve here to name the path; the months are read by product id alone.
            // That is why a failure is reported and showMonths() still runs.
            const auto [grp, mainGrp] = PrdDrill::groupsOfProduct(g().cnMaster, prdId);
            m_groupId = grp;
            m_mainGroupId = mainGrp;
        } catch (const std::exception& e) {
            FormErrors::report(e, infoTitle());
        }
        showMonths();
    } else {
        close();
    }
}

// Top of the path, so all five path labels are emptied. The count stays outside the try block
// because the closing message needs it after an error too, when the list is still shown.
void frmPrdInfo::showMainGroups()
{
    chrt->hide();
    for (QLabel* l : {lblGrpMn, lblGrp, lblPrd, lblMonth, lblDay})
        l->clear();
    setPrintTitle(lwPrdGrpMn, QStringLiteral("Products groups wise summary report. ") +
                                  g().dtYearFrom.toString(QStringLiteral("dd-MM-yyyy")) +
                                  QStringLiteral(" to ") +
                                  g().dtYearTo.toString(QStringLiteral("dd-MM-yyyy")));
    lwPrdGrpMn->clear();
    int read = 0;
    try {
        // The progress goes before the message: it would keep the keyboard from the box.
        const auto rows = [&] {
            WorkProgressDialog progress(windowTitle(), QStringLiteral("Reading the main groups..."), false);
            return PrdDrill::mainGroups(m_scope, &read, &progress);
        }();
        if (read == 0)
            Msg::show(PrdDrill::kNoMainGroups, Msg::Icon::Information, infoTitle());
        for (const PrdDrill::Row& r : rows)
            addSummary(lwPrdGrpMn, r, {QString::number(r.id)});
    } catch (const std::exception& e) {
        FormErrors::report(e, infoTitle());
    }
    PicMsg->setText(QStringLiteral("Completed %1 product main groups").arg(read));
    showList(lwPrdGrpMn);
}

void frmPrdInfo::showGroups()
{
    chrt->hide();
    int read = 0;
    // Cleared before the reading starts, so an error cannot leave the rows of the group chosen
    // before under the new heading.
    lwPrdGrp->clear();
    try {
        lblGrpMn->setText(PrdDrill::mainGroupName(g().cnMaster, m_mainGroupId));
        for (QLabel* l : {lblGrp, lblPrd, lblMonth, lblDay})
            l->clear();
        setPrintTitle(lwPrdGrp, lwPrdGrpMn->property("PrintTitle").toString().chopped(1));
        // The lambda ends the life of the progress window when the rows are returned, before a
        // message box can open; showProducts() does the same.
        const auto rows = [&] {
            WorkProgressDialog progress(windowTitle(), QStringLiteral("Reading the groups..."), false);
            return PrdDrill::groups(m_scope, m_mainGroupId, &read, &progress);
        }();
        if (read == 0)
            Msg::show(PrdDrill::kNoGroups, Msg::Icon::Information, infoTitle());
        // chosen() reads only the group id in column 5 from this row. The main group is already in
        // m_mainGroupId, so its column stays empty.
        for (const PrdDrill::Row& r : rows)
            addSummary(lwPrdGrp, r, {QString::number(r.id), QString()});
    } catch (const std::exception& e) {
        FormErrors::report(e, infoTitle());
    }
    PicMsg->setText(QStringLiteral("Completed %1 prod groups").arg(read));
    showList(lwPrdGrp);
}

void frmPrdInfo::showProducts()
{
    chrt->hide();
    int read = 0;
    lwPrd->clear();
    try {
        lblGrp->setText(PrdDrill::groupName(g().cnMaster, m_groupId));
        for (QLabel* l : {lblPrd, lblMonth, lblDay})
            l->clear();
        // Takes the name from the label, so the label must be set first.
        setPrintTitle(lwPrd, QStringLiteral("Products summary for ") + lblGrp->text());
        const auto rows = [&] {
            WorkProgressDialog progress(windowTitle(), QStringLiteral("Reading the products..."), false);
            return PrdDrill::products(m_scope, m_groupId, &read, &progress);
        }();
        if (read == 0)
            Msg::show(PrdDrill::kNoProducts, Msg::Icon::Information, infoTitle());
        // Only PrdId is read back by chosen(); the two parent columns are fillers, as the path's
        // ids live in the members.
        for (const PrdDrill::Row& r : rows)
            addSummary(lwPrd, r, {QString::number(r.id), QStringLiteral("0"), QString()});
    } catch (const std::exception& e) {
        FormErrors::report(e, infoTitle());
    }
    PicMsg->setText(QStringLiteral("Completed %1 products").arg(read));
    showList(lwPrd);
}

// Sets the whole path afresh, because the window may have opened here directly with no level shown
// before. The months are read again on a return from the days as well, and the chart, hidden by
// showDays(), comes back.
void frmPrdInfo::showMonths()
{
    lwYear->clear();
    QList<double> values;
    QStringList labels;
    try {
        lblGrpMn->setText(PrdDrill::mainGroupName(g().cnMaster, m_mainGroupId));
        lblGrp->setText(PrdDrill::groupName(g().cnMaster, m_groupId));
        lblPrd->setText(PrdDrill::productName(g().cnMaster, m_prdId));
        lblMonth->clear();
        lblDay->clear();
        setPrintTitle(lwYear, QStringLiteral("Monthly accounts summary of ") + lblPrd->text());
        for (const PrdDrill::Row& r : PrdDrill::months(m_scope, m_prdId)) {
            addSummary(lwYear, r, {QString::number(r.month), QString::number(r.year)});
            // One value and one label are added per month, in step, so that bar and caption share
            // an index. The bar shows the closing quantity, and a text such as "April" is cut to
            // "Apr".
            values << r.closing;
            labels << r.text.left(3);
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information message"), QStringLiteral("(Year click) "));
    }
    chrt->setValues(values, labels);
    chrt->show();
    PicMsg->setText(QStringLiteral("Completed 12 months"));
    showList(lwYear);
}

// The month's row supplies both month and year, since the month number alone does not tell which
// calendar year is meant. The item belongs to lwYear, which is not cleared here, so it stays valid
// throughout. The product's name comes from lblPrd, set by showMonths().
void frmPrdInfo::showDays(QTreeWidgetItem* month)
{
    chrt->hide();
    const int m = month->text(kInfoKeyColumn).toInt();
    const int y = month->text(kInfoYearColumn).toInt();
    lblMonth->setText(month->text(0));
    lblDay->clear();
    setPrintTitle(lwMonth, QStringLiteral("Daily products summary of ") + month->text(0) +
                               QStringLiteral(" for ") + lblPrd->text());
    lwMonth->clear();
    try {
        // The hidden date is written in ISO form because showLines() parses it back with the same
        // format; 5 April 2024 travels as 2024-04-05, whatever column 0 displays.
        for (const PrdDrill::Row& r : PrdDrill::days(m_scope, m_prdId, m, y))
            addSummary(lwMonth, r, {r.day.toString(Qt::ISODate)});
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information message"), QStringLiteral("(Year click) "));
    }
    showList(lwMonth);
}

// Reads the stock lines of one day for m_prdId. The date comes from the hidden column and the
// visible text serves only for the label and the print title.
void frmPrdInfo::showLines(QTreeWidgetItem* day)
{
    lblDay->setText(day->text(0));
    setPrintTitle(lwDay, QStringLiteral("Transactions of ") + day->text(0) + QStringLiteral(" for ") +
                             lblPrd->text());
    lwDay->clear();
    try {
        const QDate date = QDate::fromString(day->text(kInfoKeyColumn), Qt::ISODate);
        for (const PrdDrill::Line& l : PrdDrill::lines(m_scope, m_prdId, date)) {
            lwDay->addTopLevelItem(rightAlignedItem(
                {l.date.toString(QStringLiteral("dd-MMM-yyyy")), l.docNo, l.type, l.particulars, l.receipt,
                 l.issue, QString::number(l.sf1Id), QString::number(l.sf2Id), QString::number(l.docId)},
                5));
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information message"), QStringLiteral("(Accounts Tally) "));
    }
    showList(lwDay);
}

// One step down, chosen by the list the row belongs to. For the first three lists the id is stored
// before the show method runs, because that method takes it from the member and not from the row.
// A null item is ignored.
void frmPrdInfo::chosen(QTreeWidget* list, QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (list == lwPrdGrpMn) {
        m_mainGroupId = item->text(kInfoKeyColumn).toLongLong();
        showGroups();
    } else if (list == lwPrdGrp) {
        m_groupId = item->text(kInfoKeyColumn).toLongLong();
        showProducts();
    } else if (list == lwPrd) {
        m_prdId = item->text(kInfoKeyColumn).toLongLong();
        showMonths();
    } else if (list == lwYear) {
        showDays(item);
    } else if (list == lwMonth) {
        showLines(item);
    } else if (list == lwDay && m_open) {
        m_open(item->text(kInfoSf1Column).toLongLong(), item->text(kInfoDocIdColumn).toInt());
    }
}

// One step up, the reverse of chosen(). The ids stored on the way down are still there, so
// returning from the products shows the groups of the same main group. Going back from the first
// list closes the window.
void frmPrdInfo::back(QTreeWidget* list)
{
    if (list == lwPrdGrpMn) {
        close();
    } else if (list == lwPrdGrp) {
        showMainGroups();
    } else if (list == lwPrd) {
        showGroups();
    } else if (list == lwYear) {
        // A window opened on a product's months closes; one that came down from the groups goes back.
        if (m_openedAt == QLatin1String("YER")) {
            close();
        } else {
            chrt->hide();
            showProducts();
        }
    } else if (list == lwMonth) {
        showMonths();
    } else if (list == lwDay) {
        // The days are shown again as they were, without reading them again.
        showList(lwMonth);
    }
}
