#include "LedgerScreenWindow.h"

#include "FormButtons.h"
#include "Globals.h"
#include "LedgerScreenModel.h"
#include "LibFun01Keys.h"
#include "LibProc02.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// The lines at the end of a screen measured for the column widths: the ledger's period and grand
// totals, the cash book's closing line and period total.
constexpr int kLedgerScreenLastLines = 3;
} // namespace

LedgerScreenWindow::LedgerScreenWindow(const QString& heading, const Columns& columns,
                                       std::shared_ptr<const LedgerScreenLines> lines, bool trnOnly,
                                       QWidget* parent)
    : QWidget(parent), m_trnOnly(trnOnly)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_drill = [](qint64 trnId, int docId) {
        LibProc02::GetModuleTrnFromAccounts(trnId, docId, g().cnYear, g().cnMaster);
    };

    lblHdng = new QLabel(heading, this);
    lblHdng->setObjectName(QStringLiteral("lblHdng"));
    QFont bold = lblHdng->font();
    bold.setBold(true);
    lblHdng->setFont(bold);

    lvwLedger = new QTreeView(this);
    lvwLedger->setObjectName(QStringLiteral("lvwLedger"));
    lvwLedger->setProperty("Tag", QStringLiteral("NOENTER"));
    lvwLedger->setRootIsDecorated(false);
    lvwLedger->setUniformRowHeights(true);
    lvwLedger->setAllColumnsShowFocus(true);
    lvwLedger->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwLedger->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_model = new LedgerScreenModel(std::move(lines), columns.headers, columns.rightAligned, lvwLedger);
    lvwLedger->setModel(m_model);
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    QFont sampleFont = font();
    sampleFont.setBold(columns.widestBold);
    const int sample = QFontMetrics(sampleFont).horizontalAdvance(columns.widest);
    for (int c = 0; c < columns.count; ++c) {
        const int w = columns.widthTwips(c);
        lvwLedger->setColumnHidden(c, w == 0);
        // The column's width in twips at this resolution, never narrower than the widest text.
        lvwLedger->setColumnWidth(c, qMax(int(w * pixelsPerTwip), w == 0 ? 0 : sample));
    }
    if (m_model->rowCount() > 0)
        lvwLedger->setCurrentIndex(m_model->index(0, 0));
    // A column is never narrower than what it holds (a bold "Period Total", a balance such as
    // "3773.00Dr", its caption); the window is as wide as its columns, which the work area bounds.
    // On a long list the view measures only its first thousand lines, so the last ones (the
    // totals, the closing balance: the widest figures) are measured too.
    const int lineCount = m_model->rowCount();
    int columnsWidth = 0;
    for (int c = 0; c < columns.count; ++c) {
        if (lvwLedger->isColumnHidden(c))
            continue;
        const int designed = lvwLedger->columnWidth(c);
        lvwLedger->resizeColumnToContents(c);
        int width = qMax(designed, lvwLedger->columnWidth(c));
        for (int r = qMax(0, lineCount - kLedgerScreenLastLines); r < lineCount; ++r)
            width = qMax(width, lvwLedger->sizeHintForIndex(m_model->index(r, c)).width());
        lvwLedger->setColumnWidth(c, width);
        columnsWidth += width;
    }
    // A click opens the line's voucher, as Enter does; a double click is one request, not two.
    connect(lvwLedger, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { drillInto(index); });
    connect(lvwLedger, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { drillInto(index); });

    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHdng);
    layout->addWidget(lvwLedger, 1);
    layout->addLayout(FormButtons::row({cmdClose}));
    const int listFrame = 2 * lvwLedger->frameWidth() +
                          lvwLedger->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lvwLedger);
    const QMargins margins = layout->contentsMargins();
    m_size =
        QSize(qMax(int(11880 * pixelsPerTwip), columnsWidth + listFrame + margins.left() + margins.right()),
              int(7200 * pixelsPerTwip));
    resize(m_size);
    LibFun01::InstallFormKeys(this);
    lvwLedger->setFocus();
}

void LedgerScreenWindow::drillInto(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    if (row == m_lastDrilled && m_sinceDrill.isValid() &&
        m_sinceDrill.elapsed() < QApplication::doubleClickInterval())
        return;
    m_lastDrilled = row;
    m_sinceDrill.start();
    const qint64 trnId = m_model->trnId(row);
    const int docId = m_model->docId(row);
    // Opening, balance, narration, cheque and total lines carry no posting: nothing opens.
    if (trnId == 0 && (m_trnOnly || docId == 0))
        return;
    if (m_drill)
        m_drill(trnId, docId);
}
