/*
 * Runs the voucher check on request and shows its lines in a flat list. The constructor builds the
 * list and the buttons but reads no vouchers; showList does that under a progress box at each
 * press of the button and replaces what was listed. VoucherTally supplies the columns and decides
 * which lines are marked or are totals, and this window only turns that into colour and bold type.
 */
#include "FrmTallyActAmt.h"

#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "ReportWindowKit.h"
#include "VoucherTally.h"
#include "WorkProgress.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

FrmTallyActAmt::FrmTallyActAmt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmTallyActAmt"));
    setWindowTitle(QStringLiteral("Tally Account's Amount"));
    // The window deletes itself when closed, so a pointer kept to it is not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    LVWActT = new QTreeWidget(this);
    LVWActT->setObjectName(QStringLiteral("LVWActT"));
    LVWActT->setRootIsDecorated(false);
    LVWActT->setUniformRowHeights(true);
    LVWActT->setAllColumnsShowFocus(true);
    LVWActT->setSelectionMode(QAbstractItemView::SingleSelection);
    LVWActT->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVWActT->setHeaderLabels(VoucherTally::headers());
    // A twip is 1/1440 of an inch, so at 96 dots per inch 15 twips make a pixel and the width of
    // 11910 comes to about 794 pixels.
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    for (int c = 0; c < VoucherTally::TallyColumnCount; ++c) {
        LVWActT->setColumnWidth(c, int(VoucherTally::widthTwips(c) * pixelsPerTwip));
        if (VoucherTally::rightAligned(c))
            LVWActT->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    cmdShow = FormButtons::make(QStringLiteral("S&how"), QStringLiteral("cmdShow"), this);
    CmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("CmdOk"), this);
    connect(cmdShow, &QPushButton::clicked, this, &FrmTallyActAmt::showList);
    connect(CmdOk, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LVWActT, 1);
    layout->addLayout(FormButtons::row({cmdShow, CmdOk}));
    resize(int(11910 * pixelsPerTwip), int(7020 * pixelsPerTwip));
    LibFun01::InstallFormKeys(this);
    cmdShow->setFocus();
}

void FrmTallyActAmt::showList()
{
    // Cleared before the read, so a failed read leaves an empty list and not the earlier result.
    LVWActT->clear();
    QList<VoucherTally::Line> lines;
    const bool read = ReportWindowKit::read(
        this, QStringLiteral("Checking the vouchers..."),
        [&](WorkProgress& progress) {
            lines = VoucherTally::check(g().cnYear, g().cnMaster, g().intCompId, g().intYearId, &progress);
        },
        QStringLiteral("Information message"), QStringLiteral("(Showing) "));
    if (!read)
        return;
    QList<QTreeWidgetItem*> items;
    for (const VoucherTally::Line& l : lines) {
        auto* item = new QTreeWidgetItem(l.texts);
        for (int c = 0; c < VoucherTally::TallyColumnCount; ++c)
            if (VoucherTally::rightAligned(c))
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (l.marked)
            item->setForeground(VoucherTally::ColFile2, QBrush(Qt::red));
        if (l.total) {
            QFont bold = item->font(0);
            bold.setBold(true);
            for (int c = 0; c < 6; ++c)
                item->setFont(c, bold);
        }
        items << item;
    }
    // The items are made without a parent and added in one call, which hands their ownership to
    // the tree.
    LVWActT->addTopLevelItems(items);
    if (!items.isEmpty())
        LVWActT->setCurrentItem(items.first());
    LVWActT->setFocus();
}
