/*
 * Dresses the engine's document list for vouchers: the constructor sets the headings, shows the
 * amount column and makes activating a row accept the dialog, and fill loads one kind's rows. The
 * empty text is set before the rows go in.
 */
#include "VoucherSearchList.h"

#include "VoucherSearch.h"

#include <QTreeWidget>

VoucherSearchList::VoucherSearchList(QWidget* parent)
    : DocumentListDialog(QStringLiteral("frmSearchVchrWP"), false, true, false, parent)
{
    lvwDoc->setHeaderLabels({QStringLiteral("Voucher No"), QStringLiteral("Voucher Date"),
                             QStringLiteral("Vchr Id"), QStringLiteral("Name"), QStringLiteral("Date"),
                             QString(), QStringLiteral("Amount")});
    lvwDoc->setColumnHidden(AmountCol, false);
    // Widths: twips of the list's columns divided by 15.
    lvwDoc->setColumnWidth(DocNoCol, 73);
    lvwDoc->setColumnWidth(DocDateCol, 87);
    lvwDoc->setColumnWidth(PartyCol, 213);
    lvwDoc->setColumnWidth(AmountCol, 80);
    resize(540, 404);
    // Enter on a voucher of the list hands it back, as Ok does.
    connect(lvwDoc, &QTreeWidget::itemActivated, this, &QDialog::accept);
}

void VoucherSearchList::fill(int docId, const QList<DocumentSearch::Row>& rows)
{
    setEmptyText(Vouchers::noVoucherText(docId));
    setRows(rows);
    lvwDoc->sortItems(DocNoCol, Qt::AscendingOrder);
    // Sorting moves rows but keeps the current item, so the voucher Ok would hand back may have
    // left the visible part.
    if (lvwDoc->currentItem())
        lvwDoc->scrollToItem(lvwDoc->currentItem());
}
