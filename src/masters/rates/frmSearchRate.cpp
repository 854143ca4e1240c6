/*
 * Lists the dates on which one item has rates and puts the picked one into the rate form's date
 * picker. PopListView fills the list; selecting a row then keeps m_chosen in step, and pressOk
 * hands that date over. The rate form is the dialog's parent and also shared state: its item kind
 * is refreshed here.
 */
#include "frmSearchRate.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RateStore.h"
#include "frmPrdRate.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmSearchRate::frmSearchRate(frmPrdRate* rateForm) : QDialog(rateForm), m_rateForm(rateForm)
{
    setObjectName(QStringLiteral("frmSearchRate"));
    setWindowTitle(QStringLiteral("Search Rate"));
    auto* layout = new QVBoxLayout(this);
    lvwDoc = new QTreeWidget(this);
    lvwDoc->setObjectName(QStringLiteral("lvwDoc"));
    lvwDoc->setRootIsDecorated(false);
    lvwDoc->setColumnCount(2);
    lvwDoc->setHeaderLabels({QStringLiteral("Rate Date"), QStringLiteral("AscDate")});
    // The hidden column holds the date as yyyyMMdd, whose text order is date order. By the visible
    // text 01/02/2024 would sort before 15/01/2024; as 20240201 and 20240115 they sort correctly.
    lvwDoc->setColumnHidden(1, true);
    lvwDoc->setColumnWidth(0, 200);
    lvwDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwDoc->header()->setSectionsClickable(true);
    connect(lvwDoc->header(), &QHeaderView::sectionClicked, this,
            [this](int) { lvwDoc->sortItems(1, Qt::AscendingOrder); });
    // The current item is null when the list is emptied, and there is no text to read then.
    connect(lvwDoc, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            m_chosen = QDate::fromString(item->text(1), QStringLiteral("yyyyMMdd"));
    });
    layout->addWidget(lvwDoc);
    auto* buttons = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdDoc0"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdDoc1"));
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmSearchRate::pressOk);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(270, 400);
    LibFun01::InstallFormKeys(this);
}

void frmSearchRate::PopListView(qint64 lngPrdId)
{
    lvwDoc->clear();
    m_chosen = QDate();
    // An id alone does not tell a product from a sub group or main group, so the kind goes into
    // the query with it.
    m_rateForm->intDefType =
        RateStore::KindFromLabel(m_rateForm->lblItemType->text(), m_rateForm->intDefType);
    QList<QDate> dates;
    try {
        dates = RateStore::RateDates(g().cnMaster, g().intCompId, lngPrdId, m_rateForm->intDefType);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Search for Voucher"));
    }
    if (dates.isEmpty()) {
        Msg::show(QStringLiteral("There is no Rate Entries for this Product."), Msg::Icon::Information,
                  QStringLiteral("Search for Voucher"));
        lvwDoc->setEnabled(false);
        cmdOk->setEnabled(false);
        return;
    }
    lvwDoc->setEnabled(true);
    cmdOk->setEnabled(true);
    for (const QDate& d : dates)
        new QTreeWidgetItem(
            lvwDoc, {d.toString(QStringLiteral("dd/MM/yyyy")), d.toString(QStringLiteral("yyyyMMdd"))});
    // Sorting comes before row 0 is selected, so the earliest date starts as the current one.
    lvwDoc->sortItems(1, Qt::AscendingOrder);
    lvwDoc->setCurrentItem(lvwDoc->topLevelItem(0));
    m_chosen = dates.first();
}

// Without a valid date the picker keeps its value, but the dialog still closes as accepted.
void frmSearchRate::pressOk()
{
    if (m_chosen.isValid())
        m_rateForm->dtpDate->setDate(m_chosen);
    accept();
}
