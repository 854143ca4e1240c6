#include "DocumentListDialog.h"

#include "Dialogs.h"
#include "FormButtons.h"
#include "LibErrorBoxes.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "db/DbError.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

DocumentListDialog::DocumentListDialog(const QString& objectName, bool checkable, bool partyShown,
                                       bool billNoShown, QWidget* parent)
    : QDialog(parent), m_checkable(checkable)
{
    setObjectName(objectName);
    setWindowTitle(QString(DocumentSearch::kSearchTitle));
    lvwDoc = new QTreeWidget(this);
    lvwDoc->setObjectName(QStringLiteral("lvwDoc"));
    lvwDoc->setRootIsDecorated(false);
    lvwDoc->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwDoc->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwDoc->setAllColumnsShowFocus(true);
    lvwDoc->setHeaderLabels({QStringLiteral("Doc No"), QStringLiteral("Doc Date"), QStringLiteral("Doc Id"),
                             QStringLiteral("Party Name"), QStringLiteral("Sort Date"),
                             QStringLiteral("Party bill No"), QStringLiteral("Amount")});
    lvwDoc->headerItem()->setTextAlignment(AmountCol, Qt::AlignRight | Qt::AlignVCenter);
    // Widths: twips of the list's columns divided by 15.
    lvwDoc->setColumnWidth(DocNoCol, 100);
    lvwDoc->setColumnWidth(DocDateCol, 80);
    lvwDoc->setColumnWidth(PartyCol, 200);
    lvwDoc->setColumnHidden(KeyCol, true);
    lvwDoc->setColumnHidden(SortDateCol, true);
    lvwDoc->setColumnHidden(PartyCol, !partyShown);
    lvwDoc->setColumnHidden(BillNoCol, !billNoShown);
    lvwDoc->setColumnHidden(AmountCol, true);
    lvwDoc->header()->setSectionsClickable(true);
    connect(lvwDoc->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        lvwDoc->sortItems(column == DocDateCol && !m_dateSortedAsText ? SortDateCol : column,
                          Qt::AscendingOrder);
    });

    cmdDoc0 = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdDoc0"), this);
    cmdDoc1 = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdDoc1"), this);
    connect(cmdDoc0, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdDoc1, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwDoc, 1);
    layout->addLayout(FormButtons::row({cmdDoc0, cmdDoc1}));
    resize(partyShown ? 590 : 400, 400);
    LibFun01::InstallFormKeys(this);
}

void DocumentListDialog::setRows(const QList<DocumentSearch::Row>& rows)
{
    lvwDoc->clear();
    for (const DocumentSearch::Row& r : rows) {
        auto* item = new QTreeWidgetItem(lvwDoc);
        item->setText(DocNoCol, r.docNo);
        item->setText(DocDateCol, r.date.toString(m_dateFormat));
        item->setText(KeyCol, QString::number(r.id));
        item->setText(PartyCol, r.partyName);
        item->setText(SortDateCol, r.date.toString(QStringLiteral("yyyyMMdd")));
        item->setText(BillNoCol, r.billNo);
        item->setText(AmountCol, r.amount);
        item->setTextAlignment(AmountCol, Qt::AlignRight | Qt::AlignVCenter);
        if (m_checkable)
            item->setCheckState(DocNoCol, Qt::Unchecked);
    }
    // A date is never cut: the column is as wide as its widest date, and never below its set width.
    lvwDoc->resizeColumnToContents(DocDateCol);
    lvwDoc->setColumnWidth(DocDateCol, std::max(lvwDoc->columnWidth(DocDateCol), 80));
    const bool any = !rows.isEmpty();
    lvwDoc->setEnabled(any);
    cmdDoc0->setEnabled(any);
    if (any) {
        lvwDoc->setCurrentItem(lvwDoc->topLevelItem(0));
        if (m_sortColumn >= 0) {
            lvwDoc->sortItems(m_sortColumn, Qt::AscendingOrder);
            lvwDoc->scrollToItem(lvwDoc->currentItem());
        }
    } else if (!m_emptyText.isEmpty()) {
        Msg::show(m_emptyText, Msg::Icon::Information, QString(DocumentSearch::kSearchTitle));
    }
}

qint64 DocumentListDialog::currentKey() const
{
    const QTreeWidgetItem* item = lvwDoc->currentItem();
    return item ? item->text(KeyCol).toLongLong() : 0;
}

QList<qint64> DocumentListDialog::tickedKeys() const
{
    QList<qint64> keys;
    for (int i = 0; i < lvwDoc->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwDoc->topLevelItem(i);
        if (item->checkState(DocNoCol) == Qt::Checked)
            keys << item->text(KeyCol).toLongLong();
    }
    return keys;
}

bool DocumentListDialog::fill(const std::function<QList<DocumentSearch::Row>()>& read, const QString& tag)
{
    QList<DocumentSearch::Row> rows;
    try {
        rows = read();
    } catch (const db::DbError& e) {
        LibErrorBoxes::noticeBox(tag, e);
        return false;
    }
    setRows(rows);
    return true;
}

qint64 DocumentListDialog::chooseOne(DocumentListDialog& d,
                                     const std::function<QList<DocumentSearch::Row>()>& read)
{
    if (!d.fill(read, QStringLiteral("(Searching) ")))
        return 0;
    if (Dialogs::exec(d) != QDialog::Accepted)
        return 0;
    return d.currentKey();
}
