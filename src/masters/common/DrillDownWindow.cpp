/*
 * Gives a window a stack of lists, one visible at a time, with a row of path labels above and the
 * print controls below. A window is put together in order: addPathLabel and makeList for the
 * parts, then finishFrame, which lays them out and creates the stack that showList, currentList
 * and print need. Activating an item calls chosen() with its list, and Esc in a list calls back().
 * Each list carries its print heading in a property of its own, which print() passes to the
 * listing.
 */
#include "DrillDownWindow.h"

#include "FormButtons.h"
#include "LibFun01Keys.h"
#include "MonthBars.h"
#include "mdlVMWLvwPrnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

DrillDownWindow::DrillDownWindow(const QString& name, const QString& title, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    // Closing deletes the window, so it must be created with new, and a pointer to it is no longer
    // valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Has no parent yet; finishFrame adds it to the window's layout, which takes it over.
    m_path = new QGridLayout;
}

QLabel* DrillDownWindow::addPathLabel(const QString& caption, const QString& name)
{
    // Each label takes two grid columns, caption and value: the first pair stands in columns 0 and
    // 1, the third in 4 and 5.
    const int column = m_pathColumns++;
    m_path->addWidget(new QLabel(caption, this), 0, column * 2);
    auto* l = new QLabel(this);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    m_path->addWidget(l, 0, column * 2 + 1);
    return l;
}

QTreeWidget* DrillDownWindow::makeList(const QString& name, const QStringList& headers,
                                       const QList<int>& twips, const QList<int>& right)
{
    auto* l = new QTreeWidget(this);
    l->setObjectName(name);
    // The lists use Enter and Esc themselves.
    l->setProperty("Tag", LibFun01::kNoEnterTag);
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setAllColumnsShowFocus(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setHeaderLabels(headers);
    // A twip is 1/1440 inch, so at 96 dpi a width of 1000 twips becomes 66 pixels, the fraction
    // being cut off.
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    for (int c = 0; c < headers.size(); ++c) {
        // A width of 0 hides the column. value() also gives 0 past the end of the list, so a
        // header without a width is hidden too.
        l->setColumnHidden(c, twips.value(c) == 0);
        l->setColumnWidth(c, int(twips.value(c) * pixelsPerTwip));
        if (right.contains(c))
            l->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    l->installEventFilter(this);
    // The list is captured along with the signal, which names only the item, so that chosen() can
    // tell which level was activated.
    connect(l, &QTreeWidget::itemActivated, this, [this, l](QTreeWidgetItem* item) { chosen(l, item); });
    return l;
}

// Call it once, when all lists are made: the stack is filled only here, and the first list passed
// becomes the visible one.
void DrillDownWindow::finishFrame(const QList<QTreeWidget*>& lists, ModeOrder order)
{
    m_lists = new QStackedWidget(this);
    for (QTreeWidget* l : lists)
        m_lists->addWidget(l);

    chrt = new MonthBars(this);
    chrt->setMaximumWidth(280);
    chrt->hide();
    PicMsg = new QLabel(this);
    PicMsg->setObjectName(QStringLiteral("PicMsg"));

    auto* framePrintMode = new QGroupBox(QStringLiteral("Printing mode"), this);
    framePrintMode->setObjectName(QStringLiteral("framePrintMode"));
    const auto makeText = [&] {
        optText = new QRadioButton(QStringLiteral("Text mode (Dot matrix printer)"), framePrintMode);
        optText->setObjectName(QStringLiteral("optText"));
    };
    const auto makeWin = [&] {
        optWin = new QRadioButton(QStringLiteral("Graphics mode (Lasor, Inkjet printer)"), framePrintMode);
        optWin->setObjectName(QStringLiteral("optWin"));
    };
    // The buttons are created in the order they stand in, since Qt's default tab order follows
    // creation and not the layout.
    if (order == ModeOrder::TextFirst) {
        makeText();
        makeWin();
    } else {
        makeWin();
        makeText();
    }
    auto* modeRow = new QHBoxLayout(framePrintMode);
    if (order == ModeOrder::TextFirst) {
        modeRow->addWidget(optText);
        modeRow->addWidget(optWin);
    } else {
        modeRow->addWidget(optWin);
        modeRow->addWidget(optText);
    }
    cmdPrint = FormButtons::make(QStringLiteral("&Print"), QStringLiteral("cmdPrint"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    connect(cmdPrint, &QPushButton::clicked, this, &DrillDownWindow::print);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_lists, 4);
    middle->addWidget(chrt, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(framePrintMode);
    bottom->addStretch(1);
    bottom->addLayout(FormButtons::row({cmdPrint, cmdClose}));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_path);
    layout->addLayout(middle, 1);
    layout->addWidget(PicMsg);
    layout->addLayout(bottom);
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    resize(int(11930 * pixelsPerTwip), int(7290 * pixelsPerTwip));
    LibFun01::InstallFormKeys(this);
}

QTreeWidget* DrillDownWindow::currentList() const
{
    return qobject_cast<QTreeWidget*>(m_lists->currentWidget());
}

void DrillDownWindow::showList(QTreeWidget* list)
{
    // A list that already has a current item keeps it, so returning to it finds the same row;
    // otherwise the first row is chosen, and an empty list stays without one. The focus goes to
    // the list so that Enter and Esc work at once.
    m_lists->setCurrentWidget(list);
    if (!list->currentItem() && list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    list->setFocus();
}

void DrillDownWindow::setPrintTitle(QTreeWidget* list, const QString& heading)
{
    // The listing ends its heading lines with "~".
    list->setProperty("PrintTitle", QString(heading + u'~'));
}

// Column 0 keeps its default alignment: with lastRight 3, columns 1 to 3 are set to the right.
QTreeWidgetItem* DrillDownWindow::rightAlignedItem(const QStringList& texts, int lastRight)
{
    auto* item = new QTreeWidgetItem(texts);
    for (int c = 1; c <= lastRight; ++c)
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Only Esc pressed in a list is taken, and returning true keeps it from going any further, so it
// means one step back there.
bool DrillDownWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (auto* list = qobject_cast<QTreeWidget*>(watched)) {
            back(list);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Prints the visible list, in graphics mode (1) or text mode (0); with neither button chosen
// nothing is printed.
void DrillDownWindow::print()
{
    if (!optWin->isChecked() && !optText->isChecked())
        return;
    QTreeWidget* list = currentList();
    // The listing reads its heading lines from the list's Tag, which holds "NOENTER" for the
    // keyboard; it is lent for the print.
    list->setProperty("Tag", list->property("PrintTitle"));
    mdlVMWLvwPrnt::PrintListView(*list, optWin->isChecked() ? 1 : 0, 0);
    // Must follow the print, or the list would keep its heading as Tag and lose the mark that
    // leaves Enter to it.
    list->setProperty("Tag", LibFun01::kNoEnterTag);
}
