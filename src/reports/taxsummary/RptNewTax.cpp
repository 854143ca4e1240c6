/*
 * Fills the shared list from a customised summary, which itself says whether the excise or the tax
 * layout applies. The column list gives captions, widths and alignment, while the cell texts come
 * ready made for each bill and for the total, so both must agree in order and number.
 */
#include "RptNewTax.h"

#include <QHeaderView>
#include <QTreeWidget>

RptNewTax::RptNewTax(const QString& heading, int intOptType, QWidget* parent)
    : TaxListWindow(QStringLiteral("RptNewTax"), heading, 14130, 7620, parent), m_kind(intOptType)
{
}

void RptNewTax::showSummary(const TaxSummaryCustom::Summary& summary)
{
    lvwsales->clear();
    const QList<TaxSummaryCustom::Column> columns = TaxSummaryCustom::listColumns(summary.excise, m_kind);
    QStringList captions{QStringLiteral("Sr.No.")};
    for (const TaxSummaryCustom::Column& c : columns)
        captions << QString::fromLatin1(c.caption);
    lvwsales->setHeaderLabels(captions);
    lvwsales->setColumnWidth(0, pixels(500));
    for (int i = 0; i < columns.size(); ++i) {
        const TaxSummaryCustom::Column& c = columns.at(i);
        // Column 0 is the serial number, so definition i sits at i + 1. The hidden state below is
        // set both ways, which brings back a column hidden by an earlier fill.
        lvwsales->setColumnWidth(i + 1, pixels(c.widthTwips));
        // A column of width 0 keeps its cells but is not shown.
        lvwsales->header()->setSectionHidden(i + 1, c.widthTwips == 0);
        lvwsales->headerItem()->setTextAlignment(i + 1, c.amount ? Qt::AlignRight : Qt::AlignLeft);
    }
    const auto align = [&columns](QTreeWidgetItem* item) {
        for (int i = 0; i < columns.size(); ++i)
            item->setTextAlignment(i + 1, (columns.at(i).amount ? Qt::AlignRight : Qt::AlignLeft) |
                                              Qt::AlignVCenter);
    };
    QList<QTreeWidgetItem*> items;
    int serial = 0;
    for (const TaxSummaryCustom::Bill& b : summary.bills) {
        auto* item = new QTreeWidgetItem(QStringList{QString::number(++serial)} +
                                         TaxSummaryCustom::cells(b, summary.excise));
        align(item);
        items << item;
    }
    if (summary.totalRow) {
        const QStringList cells = TaxSummaryCustom::totalCells(summary);
        auto* total = new QTreeWidgetItem(QStringList{QString()} + cells);
        for (int i = 0; i < cells.size(); ++i)
            if (!cells.at(i).isEmpty())
                bold(total, i + 1);
        align(total);
        items << total;
    }
    lvwsales->addTopLevelItems(items);
    // With neither bills nor a total row there is no item, and constFirst must not be called on an
    // empty list.
    if (!items.isEmpty())
        lvwsales->setCurrentItem(items.constFirst());
}
