#include "frmLedger.h"

#include "FormButtons.h"
#include "Globals.h"
#include "LedgerScreen.h"
#include "LibFun01Keys.h"
#include "LibProc02.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kLedgerTrnRole = Qt::UserRole + 1;
constexpr int kLedgerDocRole = Qt::UserRole + 2;
} // namespace

frmLedger::frmLedger(const QList<LedgerBuild::Row>& rows, const QString& heading, const QDate& to,
                     bool interestOn, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLedger"));
    setWindowTitle(QStringLiteral("Ledger"));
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
    lvwLedger->setHeaderLabels(LedgerScreen::headers());
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    for (int c = 0; c < LedgerScreen::LedgerColumnCount; ++c) {
        const int w = LedgerScreen::widthTwips(c);
        lvwLedger->setColumnHidden(c, w == 0);
        // Twips of the original at this resolution, never narrower than a date, a total
        // caption or an amount in this font.
        const int sample = fontMetrics().horizontalAdvance(QStringLiteral("Period Total  "));
        lvwLedger->setColumnWidth(c, qMax(int(w * pixelsPerTwip), w == 0 ? 0 : sample));
        if (LedgerScreen::rightAligned(c))
            lvwLedger->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    QList<QTreeWidgetItem*> items;
    for (const LedgerScreen::Item& it : LedgerScreen::items(rows, to, interestOn)) {
        auto* item = new QTreeWidgetItem(it.texts);
        item->setData(0, kLedgerTrnRole, it.trnId);
        item->setData(0, kLedgerDocRole, it.docId);
        for (int c = 0; c < LedgerScreen::LedgerColumnCount; ++c)
            if (LedgerScreen::rightAligned(c))
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (it.creditBalance)
            item->setForeground(LedgerScreen::ColBalance, QBrush(Qt::red));
        for (int c : it.bold) {
            QFont f = item->font(c);
            f.setBold(true);
            item->setFont(c, f);
        }
        items << item;
    }
    lvwLedger->addTopLevelItems(items);
    if (!items.isEmpty())
        lvwLedger->setCurrentItem(items.first());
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

void frmLedger::drillInto(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const qint64 trnId = item->data(0, kLedgerTrnRole).toLongLong();
    const int docId = item->data(0, kLedgerDocRole).toInt();
    // Opening, narration, cheque and total items carry no posting: nothing opens.
    if (trnId == 0 && docId == 0)
        return;
    if (m_drill)
        m_drill(trnId, docId);
}
