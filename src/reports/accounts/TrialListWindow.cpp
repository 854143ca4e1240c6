/*
 * Fills one list widget from the lines TrialScreen::items makes of the given rows, all in the
 * constructor; nothing here refills it later. Headers, widths and cell texts come from
 * TrialScreen, so the order of an item's texts must match its column numbers. Choosing a line only
 * calls the virtual lineChosen, and what follows is up to a subclass.
 */
#include "TrialListWindow.h"

#include "FormButtons.h"
#include "LibFun01Keys.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TrialListWindow::TrialListWindow(TrialScreen::Kind kind, const QList<TrialBuild::Row>& rows,
                                 const QString& heading, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    lblHdng = new QLabel(heading, this);
    lblHdng->setObjectName(QStringLiteral("lblHdng"));
    lblHdng->setVisible(!heading.isEmpty());

    lvwTotBal = new QTreeWidget(this);
    lvwTotBal->setObjectName(QStringLiteral("lvwTotBal"));
    lvwTotBal->setProperty("Tag", QStringLiteral("NOENTER"));
    lvwTotBal->setRootIsDecorated(false);
    lvwTotBal->setUniformRowHeights(true);
    lvwTotBal->setAllColumnsShowFocus(true);
    lvwTotBal->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwTotBal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grand total line leads its caption with blanks; a narrow column keeps the caption.
    lvwTotBal->setTextElideMode(Qt::ElideLeft);
    lvwTotBal->setHeaderLabels(TrialScreen::headers(kind));
    // 1440 twips make an inch: at 96 dpi the 6000 twips of the first column become 400 pixels.
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    for (int c = 0; c < TrialScreen::TrialColumnCount; ++c) {
        const int w = TrialScreen::widthTwips(c);
        // Width 0 means hidden. The last column still carries the line's key, such as "A12" or
        // "G3", in the form TrialScreen::drillChoice takes apart.
        lvwTotBal->setColumnHidden(c, w == 0);
        lvwTotBal->setColumnWidth(c, int(w * pixelsPerTwip));
        if (c == TrialScreen::ColDebit || c == TrialScreen::ColCredit)
            lvwTotBal->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    QList<QTreeWidgetItem*> items;
    for (const TrialScreen::Item& it : TrialScreen::items(rows, kind)) {
        auto* item = new QTreeWidgetItem(it.texts);
        for (int c : {int(TrialScreen::ColDebit), int(TrialScreen::ColCredit)})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = item->font(0);
        bold.setBold(true);
        if (it.boldText)
            item->setFont(TrialScreen::ColParticulars, bold);
        if (it.grandTotal)
            item->setForeground(TrialScreen::ColParticulars, QBrush(Qt::magenta));
        // The grand total line has this flag too, so it gets the blue and red amounts besides its
        // magenta caption.
        if (it.totalCells) {
            item->setFont(TrialScreen::ColDebit, bold);
            item->setFont(TrialScreen::ColCredit, bold);
            item->setForeground(TrialScreen::ColDebit, QBrush(Qt::blue));
            item->setForeground(TrialScreen::ColCredit, QBrush(Qt::red));
        }
        items << item;
    }
    // The items were made without a parent; the tree takes ownership of them here.
    lvwTotBal->addTopLevelItems(items);
    if (!items.isEmpty())
        lvwTotBal->setCurrentItem(items.first());
    // Enter and a double click both choose a line.
    connect(lvwTotBal, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { lineChosen(item); });

    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHdng);
    layout->addWidget(lvwTotBal, 1);
    layout->addLayout(FormButtons::row({cmdClose}));
    // Kept as a member because sizeHint returns it, so a layout or host that asks gets the same
    // size as resize sets.
    m_size = QSize(int(11235 * pixelsPerTwip), int(7155 * pixelsPerTwip));
    resize(m_size);
    LibFun01::InstallFormKeys(this);
    lvwTotBal->setFocus();
}
