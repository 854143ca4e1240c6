// The RG entry picker of the excise trading invoice ("Quantity of Selected Product"): the
// product's RG23D entries with their supplier, purchase quantity and what each still holds on the
// invoice's date. "&Ok" takes the chosen entry into the line (ExciseSaleRows::pick) unless the
// invoice's other lines name another entry number or the product has no stock; "&Cancel" takes
// nothing and the caller drops the line.
#pragma once

#include "ExciseSaleRows.h"

#include <QDialog>

class QLabel;
class QTreeWidget;

class frmPrdNoQty : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrdNoQty(QWidget* parent = nullptr);

    // Lists the product's entries. stock: the product's closing stock on the invoice date;
    // otherEntryNos: the entry numbers of the invoice's other lines.
    void showPrdNoQty(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 prdId,
                      const QDate& invoiceDate, qint64 invoiceId, double stock,
                      const QStringList& otherEntryNos);
    // The same from entries already read.
    void showEntries(const QString& productName, const QList<ExciseSaleRows::RgEntry>& entries, double stock,
                     const QStringList& otherEntryNos);

    // Shows the picker modally; true when an entry was taken.
    bool run();
    const ExciseSaleRows::Picked& picked() const { return m_picked; }

private:
    void ok();

    QLabel* lblPrdName = nullptr;
    QLabel* lblStock = nullptr;
    QTreeWidget* lvwClrQty = nullptr;
    QList<ExciseSaleRows::RgEntry> m_entries;
    double m_stock = 0;
    QStringList m_otherEntryNos;
    ExciseSaleRows::Picked m_picked;
};
