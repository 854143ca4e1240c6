/*
 * Shows the products as a tree with tick boxes, while m_selection alone decides what is ticked. A
 * tick, Select All or an advanced pick goes to m_selection first, and showTicks then copies its
 * state back to the widgets. The constructor pairs m_items[i] with nodes()[i]; the number and
 * order of the nodes must stay as loaded for this to hold.
 */
#include "StockProductTree.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "RatePrdPick.h"
#include "StockWindowParts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Holds the item's index in m_selection.nodes(), the way back from a tree item to its node.
constexpr int kStockTreeIndexRole = Qt::UserRole + 1;
}

StockProductTree::StockProductTree(QWidget* parent, bool threeLevels, bool advanced) : QWidget(parent)
{
    TvwPrd = new QTreeWidget(this);
    TvwPrd->setObjectName(QStringLiteral("TvwPrd"));
    TvwPrd->setHeaderHidden(true);
    chSel = new QCheckBox(QStringLiteral("Select All"), this);
    chSel->setObjectName(QStringLiteral("chSel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chSel);
    if (advanced) {
        CmdAdv = FormButtons::make(QStringLiteral("Advance ..."), QStringLiteral("CmdAdv"), this);
        buttons->addWidget(CmdAdv);
        connect(CmdAdv, &QPushButton::clicked, this, &StockProductTree::advance);
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TvwPrd, 1);
    layout->addLayout(buttons);

    try {
        m_selection = StockTree::Selection::load(g().cnMaster, g().intCompId, threeLevels);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    const QList<StockTree::Node>& nodes = m_selection.nodes();
    for (int i = 0; i < nodes.size(); ++i) {
        const StockTree::Node& n = nodes[i];
        // A parent has to stand before its children in nodes, because m_items is still growing
        // when m_items[n.parent] is read. A parent below 0 makes a top item.
        auto* item = n.parent < 0 ? new QTreeWidgetItem(TvwPrd) : new QTreeWidgetItem(m_items[n.parent]);
        item->setText(0, n.text);
        item->setData(0, kStockTreeIndexRole, i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        m_items << item;
    }
    StockWindowParts::tickListKeys(TvwPrd);
    // Connected only once the items are built, as each text, role and tick set above would
    // otherwise raise itemChanged.
    connect(TvwPrd, &QTreeWidget::itemChanged, this, &StockProductTree::itemTicked);
    // Unlike toggled, clicked is not raised by setChecked, so showTicks can set the box without
    // selecting anything.
    connect(chSel, &QCheckBox::clicked, this, [this](bool on) {
        m_selection.selectAll(on);
        showTicks();
    });
}

void StockProductTree::itemTicked(QTreeWidgetItem* item, int column)
{
    if (column != 0)
        return;
    const int index = item->data(0, kStockTreeIndexRole).toInt();
    const bool ticked = item->checkState(0) == Qt::Checked;
    // itemChanged comes for other changes of an item as well, so a tick that already agrees with
    // its node is dropped.
    if (index < 0 || index >= m_selection.nodes().size() || m_selection.nodes()[index].ticked == ticked)
        return;
    m_selection.userTick(index, ticked);
    showTicks();
}

void StockProductTree::advance()
{
    // The picked products set no ticks directly; m_selection takes them in, and showTicks shows
    // the outcome.
    m_selection.advancedPicked(RatePrdPick::pickProducts(this));
    showTicks();
}

void StockProductTree::showTicks()
{
    // Ticks set here are the rules' doing, not the user's: they raise nothing.
    const QSignalBlocker block(TvwPrd);
    const QList<StockTree::Node>& nodes = m_selection.nodes();
    for (int i = 0; i < nodes.size(); ++i)
        m_items[i]->setCheckState(0, nodes[i].ticked ? Qt::Checked : Qt::Unchecked);
    // The box shows what selectAllTicked says, even straight after a click on it, so it cannot
    // drift from the tree.
    const QSignalBlocker blockAll(chSel);
    chSel->setChecked(m_selection.selectAllTicked());
    TvwPrd->viewport()->update();
}
