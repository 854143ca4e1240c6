/*
 * Turns a finished tax summary and a column choice into the rows of the shared list. The
 * constructor keeps the kind because it decides the columns together with the flags. showSummary
 * then works from one list of column indexes, which drives the captions, widths, alignment, second
 * heading row, bill rows and total alike.
 */
#include "RptLvTax.h"

#include <QHeaderView>
#include <QTreeWidget>

RptLvTax::RptLvTax(const QDate& frDate, const QDate& toDate, int intOptType, QWidget* parent)
    : TaxListWindow(QStringLiteral("RptLvTax"), TaxSummary::heading(intOptType, frDate, toDate), 15300, 8955,
                    parent),
      m_kind(intOptType)
{
}

void RptLvTax::showSummary(const TaxSummary::Summary& summary, const std::optional<TaxSummary::Flags>& flags)
{
    lvwsales->clear();
    if (!flags) {
        lvwsales->setColumnCount(0);
        return;
    }
    // Entry i of this list lands in list column i + 1, because column 0 holds the serial number:
    // with just the date and the excise basic chosen, the basic is entry 1 and sits in list column
    // 2.
    const QList<int> shown = TaxSummary::shownColumns(*flags, m_kind, TaxSummary::Output::List);
    // The first column is the bill's serial number, kept but not shown.
    QStringList captions{QStringLiteral("Sr.No.")};
    for (const int c : shown)
        captions << QString::fromLatin1(TaxSummary::columns().at(static_cast<std::size_t>(c)).caption);
    lvwsales->setHeaderLabels(captions);
    lvwsales->setColumnWidth(0, 0);
    lvwsales->header()->setSectionHidden(0, true);
    for (int i = 0; i < shown.size(); ++i) {
        const int c = shown.at(i);
        lvwsales->setColumnWidth(i + 1,
                                 pixels(TaxSummary::columns().at(static_cast<std::size_t>(c)).widthTwips));
        lvwsales->headerItem()->setTextAlignment(i + 1,
                                                 TaxSummary::isFigure(c) ? Qt::AlignRight : Qt::AlignLeft);
    }
    const auto align = [&shown](QTreeWidgetItem* item) {
        for (int i = 0; i < shown.size(); ++i)
            item->setTextAlignment(i + 1,
                                   (TaxSummary::isFigure(shown.at(i)) ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
    };
    QList<QTreeWidgetItem*> items;
    // An ordinary row acts as the second heading line, so it goes into items first and takes no
    // serial; the first bill is still number 1.
    auto* sub = new QTreeWidgetItem(QStringList{QStringLiteral(" ")});
    for (int i = 0; i < shown.size(); ++i) {
        const int c = shown.at(i);
        sub->setText(i + 1,
                     TaxSummary::isFigure(c)
                         ? QString::fromLatin1(TaxSummary::columns().at(static_cast<std::size_t>(c)).listSub)
                         : QStringLiteral(" "));
        if (TaxSummary::isFigure(c))
            bold(sub, i + 1);
    }
    align(sub);
    items << sub;
    int serial = 0;
    for (const TaxSummary::Bill& b : summary.bills) {
        auto* item = new QTreeWidgetItem(QStringList{QString::number(++serial)});
        for (int i = 0; i < shown.size(); ++i)
            item->setText(i + 1, TaxSummary::cellText(b, shown.at(i)));
        align(item);
        items << item;
    }
    auto* total = new QTreeWidgetItem(QStringList{QStringLiteral("Total")});
    for (int i = 0; i < shown.size(); ++i) {
        total->setText(i + 1, TaxSummary::totalText(summary, shown.at(i)));
        bold(total, i + 1);
    }
    bold(total, 0);
    align(total);
    items << total;
    lvwsales->addTopLevelItems(items);
    // The sub-heading row is added even for a summary without bills, so item 0 exists here.
    lvwsales->setCurrentItem(lvwsales->topLevelItem(0));
}
