#include "frmLedgerCash.h"

#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "LibProc02.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kCashTrnRole = Qt::UserRole + 1;
constexpr int kCashDocRole = Qt::UserRole + 2;
} // namespace

frmLedgerCash::frmLedgerCash(const QList<CashBookScreen::Item>& items, const QString& heading,
                             QWidget* parent)
    : QWidget(parent)
{
    using namespace CashBookScreen;
    setObjectName(QStringLiteral("frmLedgerCash"));
    setWindowTitle(QStringLiteral("Cash Ledger"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_drill = [](qint64 trnId, int docId) {
        LibProc02::GetModuleTrnFromAccounts(trnId, docId, g().cnYear, g().cnMaster);
    };

    lblHdng = new QLabel(heading, this);
    lblHdng->setObjectName(QStringLiteral("lblHdng"));
    QFont bold = lblHdng->font();
    bold.setBold(true);
    lblHdng->setFont(bold);

    lvwLedger = new QTreeWidget(this);
    lvwLedger->setObjectName(QStringLiteral("lvwLedger"));
    lvwLedger->setProperty("Tag", QStringLiteral("NOENTER"));
    lvwLedger->setRootIsDecorated(false);
    lvwLedger->setUniformRowHeights(true);
    lvwLedger->setAllColumnsShowFocus(true);
    lvwLedger->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwLedger->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwLedger->setHeaderLabels(headers());
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    // No column narrower than the bold "Period Total" it may have to hold.
    QFont boldFont = font();
    boldFont.setBold(true);
    const int sample = QFontMetrics(boldFont).horizontalAdvance(QStringLiteral("Period Total    "));
    for (int c = 0; c < CashColumnCount; ++c) {
        const int w = widthTwips(c);
        lvwLedger->setColumnHidden(c, w == 0);
        lvwLedger->setColumnWidth(c, qMax(int(w * pixelsPerTwip), w == 0 ? 0 : sample));
        if (rightAligned(c))
            lvwLedger->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    QList<QTreeWidgetItem*> treeItems;
    for (const Item& it : items) {
        auto* item = new QTreeWidgetItem(it.texts);
        item->setData(0, kCashTrnRole, it.trnId);
        item->setData(0, kCashDocRole, it.docId);
        for (int c = 0; c < CashColumnCount; ++c)
            if (rightAligned(c))
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        for (int c : it.bold) {
            QFont f = item->font(c);
            f.setBold(true);
            item->setFont(c, f);
        }
        for (int c : it.red)
            item->setForeground(c, QBrush(Qt::red));
        treeItems << item;
    }
    lvwLedger->addTopLevelItems(treeItems);
    if (!treeItems.isEmpty())
        lvwLedger->setCurrentItem(treeItems.first());
    connect(lvwLedger, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { drillInto(item); });

    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHdng);
    layout->addWidget(lvwLedger, 1);
    layout->addLayout(FormButtons::row({cmdClose}));
    m_size = QSize(int(11880 * pixelsPerTwip), int(7200 * pixelsPerTwip));
    resize(m_size);
    LibFun01::InstallFormKeys(this);
    lvwLedger->setFocus();
}

void frmLedgerCash::drillInto(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const qint64 trnId = item->data(0, kCashTrnRole).toLongLong();
    const int docId = item->data(0, kCashDocRole).toInt();
    // Opening, balance, narration, cheque and total lines carry no posting: nothing opens.
    if (trnId == 0)
        return;
    if (m_drill)
        m_drill(trnId, docId);
}
