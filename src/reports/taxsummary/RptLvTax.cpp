#include "RptLvTax.h"

#include "FormButtons.h"
#include "LedgerWindowParts.h"
#include "LibFun01Keys.h"
#include "mdlVMWLvwPrnt.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Twips (1/1440 inch) as pixels at 96 dots to the inch; the list print reads the widths back.
int taxListPixels(int twips)
{
    return (twips + 7) / 15;
}

void taxListBold(QTreeWidgetItem* item, int column, const QFont& base)
{
    QFont f = base;
    f.setBold(true);
    item->setFont(column, f);
}

} // namespace

RptLvTax::RptLvTax(const QDate& frDate, const QDate& toDate, int intOptType, QWidget* parent)
    : QWidget(parent), m_kind(intOptType)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RptLvTax"));
    setWindowTitle(QStringLiteral("Tax Report"));
    resize(taxListPixels(15300), taxListPixels(8955));

    lblHd = new QLabel(TaxSummary::heading(intOptType, frDate, toDate), this);
    lblHd->setObjectName(QStringLiteral("lblHd"));
    QFont bold = lblHd->font();
    bold.setBold(true);
    lblHd->setFont(bold);

    lvwsales = new QTreeWidget(this);
    lvwsales->setObjectName(QStringLiteral("lvwsales"));
    lvwsales->setRootIsDecorated(false);
    lvwsales->setUniformRowHeights(true);
    lvwsales->setAllColumnsShowFocus(true);
    lvwsales->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwsales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwsales->setProperty("Tag", LibFun01::kNoEnterTag);
    lvwsales->setColumnCount(0);

    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    optText =
        LedgerWindowParts::option(frPrMode, QStringLiteral("optText"), QStringLiteral("Text Mode (A4)"));
    optWinMode =
        LedgerWindowParts::option(frPrMode, QStringLiteral("optWinMode"), QStringLiteral("Window Mode"));
    optText->setChecked(true);
    auto* modes = new QHBoxLayout(frPrMode);
    modes->addWidget(optText);
    modes->addWidget(optWinMode);
    frPaperMode = new QGroupBox(QStringLiteral("Paper Mode"), this);
    frPaperMode->setObjectName(QStringLiteral("frPaperMode"));
    optPortate =
        LedgerWindowParts::option(frPaperMode, QStringLiteral("optPortate"), QStringLiteral("Por&trait"));
    optLandscape =
        LedgerWindowParts::option(frPaperMode, QStringLiteral("optLandscape"), QStringLiteral("&Landscape"));
    optLandscape->setChecked(true);
    auto* papers = new QHBoxLayout(frPaperMode);
    papers->addWidget(optPortate);
    papers->addWidget(optLandscape);
    frPaperMode->setEnabled(false);
    cmdPrint = FormButtons::make(QStringLiteral("&Print"), QStringLiteral("cmdPrint"), this);
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(frPrMode);
    bottom->addWidget(frPaperMode);
    bottom->addStretch(1);
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHd);
    layout->addWidget(lvwsales, 1);
    layout->addLayout(bottom);

    connect(optText, &QRadioButton::toggled, this, [this](bool on) { frPaperMode->setEnabled(!on); });
    connect(cmdPrint, &QPushButton::clicked, this, &RptLvTax::print);
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
    // Ok is the window's cancel button: Esc presses it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, cmdOk, &QPushButton::click);
    LibFun01::InstallFormKeys(this);
    lvwsales->setFocus();
}

void RptLvTax::showSummary(const TaxSummary::Summary& summary, const std::optional<TaxSummary::Flags>& flags)
{
    lvwsales->clear();
    if (!flags) {
        lvwsales->setColumnCount(0);
        return;
    }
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
        lvwsales->setColumnWidth(
            i + 1, taxListPixels(TaxSummary::columns().at(static_cast<std::size_t>(c)).widthTwips));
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
    auto* sub = new QTreeWidgetItem(QStringList{QStringLiteral(" ")});
    for (int i = 0; i < shown.size(); ++i) {
        const int c = shown.at(i);
        sub->setText(i + 1,
                     TaxSummary::isFigure(c)
                         ? QString::fromLatin1(TaxSummary::columns().at(static_cast<std::size_t>(c)).listSub)
                         : QStringLiteral(" "));
        if (TaxSummary::isFigure(c))
            taxListBold(sub, i + 1, lvwsales->font());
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
        taxListBold(total, i + 1, lvwsales->font());
    }
    taxListBold(total, 0, lvwsales->font());
    align(total);
    items << total;
    lvwsales->addTopLevelItems(items);
    lvwsales->setCurrentItem(lvwsales->topLevelItem(0));
}

void RptLvTax::print()
{
    mdlVMWLvwPrnt::PrintListView(*lvwsales, optText->isChecked() ? 0 : 1, 0);
}
