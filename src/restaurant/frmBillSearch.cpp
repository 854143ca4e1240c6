/*
 * Shows the saved bills of one type, for the current company and year, in a modal list and keeps
 * the key of the row the user picks. The constructor reads the bills once, so the list is a
 * snapshot that isn't refreshed while the window is open. Ok and activating a row both end in
 * take(), which stores the key before it closes the dialog; Cancel bypasses it, so the key stays
 * 0.
 */
#include "frmBillSearch.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "Msg.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmBillSearch::frmBillSearch(const QSqlDatabase& year, RestBillStore::BillType type, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBillSearch"));
    setWindowTitle(QStringLiteral("BILL SEARCH"));
    setModal(true);
    resize(317, 404);
    auto* label = new QLabel(QStringLiteral("List  Of  Bill  No. :"), this);
    label->setObjectName(QStringLiteral("Label1"));
    BillNoList = new QTreeWidget(this);
    BillNoList->setObjectName(QStringLiteral("BillNoList"));
    BillNoList->setRootIsDecorated(false);
    BillNoList->setHeaderLabels(
        {QStringLiteral("Bill Prefix"), QStringLiteral("Bill No"), QStringLiteral("Bill Id")});
    BillNoList->setColumnWidth(PrefixCol, 133);
    BillNoList->setColumnWidth(NumberCol, 133);
    // The key travels as text in this hidden column, and take() turns it back into a number.
    BillNoList->setColumnHidden(KeyCol, true);
    BillNoList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BillNoList->header()->setSectionsClickable(true);
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("Command1_0"), this);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("Command1_1"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(BillNoList, 1);
    layout->addLayout(FormButtons::row({cmdOk, cmdCancel}));
    connect(cmdOk, &QPushButton::clicked, this, &frmBillSearch::take);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BillNoList, &QTreeWidget::itemActivated, this, &frmBillSearch::take);
    // A heading sorts by its column's text, ascending, whatever was sorted before.
    connect(BillNoList->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { BillNoList->sortItems(column, Qt::AscendingOrder); });

    // Declared outside the try so that a failed read leaves it empty: after the error message the
    // window goes on into the "no bill" branch below.
    QList<RestBillStore::Listed> bills;
    try {
        bills = RestBillStore::savedBills(year, type, g().intCompId, g().intYearId);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Activating) "));
    }
    for (const RestBillStore::Listed& b : bills)
        new QTreeWidgetItem(BillNoList, {b.prefix, QString::number(b.billNo), QString::number(b.bill1Id)});
    if (bills.isEmpty()) {
        Msg::show(QStringLiteral("There is no Bill NO. "), Msg::Icon::Information,
                  QStringLiteral("Bill Search"));
        BillNoList->setEnabled(false);
        cmdOk->setEnabled(false);
        cmdCancel->setFocus();
    } else {
        // Sorting has to come before the selection, because topLevelItem(0) is the first row in
        // the order on screen.
        BillNoList->sortItems(PrefixCol, Qt::AscendingOrder);
        BillNoList->setCurrentItem(BillNoList->topLevelItem(0));
        BillNoList->setFocus();
    }
}

void frmBillSearch::take()
{
    // Without a current row the dialog stays open and nothing is stored.
    if (!BillNoList->currentItem())
        return;
    m_chosen = BillNoList->currentItem()->text(KeyCol).toLongLong();
    accept();
}
