#include "frmSrchBill.h"

#include "Dialogs.h"

#include <QTreeWidget>

frmSrchBill::frmSrchBill(QWidget* parent)
    : DocumentListDialog(QStringLiteral("frmSrchBill"), true, true, false, parent)
{
    setWindowTitle(QStringLiteral("Search Bill"));
    setDateFormat(QStringLiteral("dd-MMM-yyyy"));
    // 6930 by 6060 twips.
    resize(462, 404);
}

void frmSrchBill::tick(const QList<qint64>& picked)
{
    for (int i = 0; i < lvwDoc->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvwDoc->topLevelItem(i);
        if (picked.contains(item->text(KeyCol).toLongLong()))
            item->setCheckState(DocNoCol, Qt::Checked);
    }
}

std::optional<QList<qint64>> frmSrchBill::pick(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                                               const QDate& from, const QDate& to, qint64 salesmanId,
                                               const QList<qint64>& picked, int companyId, int yearId,
                                               QWidget* parent)
{
    frmSrchBill d(parent);
    if (!d.fill(
            [&] {
                return DocumentSearch::salesBills(cnYear, cnMaster, from, to, salesmanId, companyId, yearId);
            },
            QStringLiteral("Activating ")))
        return std::nullopt;
    d.tick(picked);
    if (Dialogs::exec(d) != QDialog::Accepted)
        return std::nullopt;
    return d.ticked();
}
