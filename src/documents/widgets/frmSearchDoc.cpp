#include "frmSearchDoc.h"

#include <QTreeWidget>

frmSearchDoc::frmSearchDoc(QWidget* parent)
    : DocumentListDialog(QStringLiteral("frmSearchDoc"), false, true, true, parent)
{
    // 8880 by 6060 twips.
    resize(592, 404);
}

qint64 frmSearchDoc::choose(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                            DocumentSearch::Table table, int docId, int companyId, int yearId,
                            QWidget* parent, const QString& emptyText)
{
    frmSearchDoc d(parent);
    if (table == DocumentSearch::Table::Patti) {
        // A patti names no party's bill; its dates show as the patti window writes them.
        d.lvwDoc->setColumnHidden(BillNoCol, true);
        d.setEmptyText(QString(DocumentSearch::kNoPatti));
        d.setDateFormat(QStringLiteral("dd-MMM-yyyy"));
    }
    if (table == DocumentSearch::Table::Vouchers) {
        d.setObjectName(QStringLiteral("frmSearchVchrWP"));
        d.lvwDoc->setHeaderLabels({QStringLiteral("Voucher No"), QStringLiteral("Voucher Date"),
                                   QStringLiteral("Vchr Id"), QStringLiteral("Name"), QStringLiteral("Date"),
                                   QString(), QStringLiteral("Amount")});
        d.lvwDoc->setColumnHidden(BillNoCol, true);
        d.lvwDoc->setColumnHidden(AmountCol, false);
        // Widths: twips of the list's columns divided by 15.
        d.lvwDoc->setColumnWidth(DocNoCol, 73);
        d.lvwDoc->setColumnWidth(DocDateCol, 87);
        d.lvwDoc->setColumnWidth(PartyCol, 213);
        d.lvwDoc->setColumnWidth(AmountCol, 80);
        d.resize(540, 404);
        d.setSortColumn(DocNoCol);
        // Enter on a voucher of the list hands it back, as Ok does.
        connect(d.lvwDoc, &QTreeWidget::itemActivated, &d, &QDialog::accept);
    }
    if (!emptyText.isEmpty())
        d.setEmptyText(emptyText);
    return chooseOne(
        d, [&] { return DocumentSearch::documents(cnYear, cnMaster, table, docId, companyId, yearId); });
}
