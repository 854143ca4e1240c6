/*
 * Copies a report's columns and items into a tree widget used as a flat list. Each row keeps its
 * trnId and docId as data on column 0, where drillInto finds them when the row is activated and
 * passes them to the callback given to setDrillDown. Column widths are set in two passes, first
 * from the designed twips and then widened to fit the measured text, while the window size follows
 * the designed widths alone.
 */
#include "LVWStockList.h"

#include "FormButtons.h"
#include "LibFun01Keys.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Roles above Qt::UserRole are free for application data, so the two ids do not disturb the text,
// font or colour of the cell.
constexpr int kStockListTrnRole = Qt::UserRole + 1;
constexpr int kStockListDocRole = Qt::UserRole + 2;
} // namespace

LVWStockList::LVWStockList(const QString& formName, const QString& caption, const QString& heading,
                           const QList<StockScreen::Column>& columns, const QList<StockScreen::Item>& items,
                           QWidget* parent)
    : QWidget(parent)
{
    setObjectName(formName);
    setWindowTitle(caption);
    // Closing deletes the window, so it must be created with new, and a pointer kept elsewhere
    // needs a guard such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);

    lblHdng = new QLabel(heading, this);
    lblHdng->setObjectName(QStringLiteral("lblHdng"));
    QFont bold = lblHdng->font();
    bold.setBold(true);
    lblHdng->setFont(bold);

    lvwList = new QTreeWidget(this);
    lvwList->setObjectName(QStringLiteral("lvwList"));
    lvwList->setProperty("Tag", QStringLiteral("NOENTER"));
    lvwList->setRootIsDecorated(false);
    // Lets Qt measure one row for all, which keeps long lists quick; it holds only while all rows
    // have the same height.
    lvwList->setUniformRowHeights(true);
    lvwList->setAllColumnsShowFocus(true);
    lvwList->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList headers;
    for (const StockScreen::Column& c : columns)
        headers << c.header;
    lvwList->setHeaderLabels(headers);
    // A twip is 1/1440 inch. At 96 dpi the factor is 1/15, so a column of 1500 twips becomes 100
    // pixels.
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    int totalTwips = 0;
    for (int c = 0; c < columns.size(); ++c) {
        const int w = columns[c].twips;
        totalTwips += w;
        // A width of 0 marks a hidden column. It still takes up an index, so the texts of the
        // items stay in step with the columns.
        lvwList->setColumnHidden(c, w == 0);
        lvwList->setColumnWidth(c, int(w * pixelsPerTwip));
        if (columns[c].right)
            lvwList->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Rows are gathered first and added in one call, which spares the view an update for each row.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(items.size());
    for (const StockScreen::Item& it : items) {
        auto* row = new QTreeWidgetItem(it.texts);
        row->setData(0, kStockListTrnRole, it.trnId);
        row->setData(0, kStockListDocRole, it.docId);
        const auto colourOf = [](StockScreen::Tone tone) {
            switch (tone) {
            case StockScreen::Tone::Blue:
                return QColor(Qt::blue);
            case StockScreen::Tone::Magenta:
                return QColor(Qt::magenta);
            case StockScreen::Tone::Red:
                return QColor(Qt::red);
            case StockScreen::Tone::DarkGreen:
                return QColor(0, 128, 0);
            case StockScreen::Tone::Plain:
                break;
            }
            // Plain gives an invalid colour, which the row loop below takes as a sign to leave the
            // default foreground alone.
            return QColor();
        };
        const QColor colour = colourOf(it.tone);
        for (int c = 0; c < columns.size(); ++c) {
            if (columns[c].right)
                row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            if (colour.isValid())
                row->setForeground(c, colour);
            if (it.bold) {
                QFont f = row->font(c);
                f.setBold(true);
                row->setFont(c, f);
            }
        }
        // Comes after the row colour so that it wins for its one cell: a blue row with toneColumn
        // 3 and a red cellTone is blue but for column 3. A negative toneColumn means no such cell.
        if (it.toneColumn >= 0)
            row->setForeground(it.toneColumn, colourOf(it.cellTone));
        rows << row;
    }
    lvwList->addTopLevelItems(rows);
    // The screen's designed widths in twips, widened where this font needs more for a date or a
    // figure; the first rows are measured, not every row of a long list.
    QFont boldFont = lvwList->font();
    boldFont.setBold(true);
    const QFontMetrics plainMetrics(lvwList->font()), boldMetrics(boldFont);
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].twips == 0)
            continue;
        // Starting from the header's own hint keeps the column title readable even when the list
        // is empty.
        int widest = lvwList->header()->sectionSizeHint(c);
        for (qsizetype i = 0; i < qMin<qsizetype>(items.size(), 500); ++i) {
            // Bold text is usually wider, so total rows are measured with the bold font they are
            // drawn in.
            const QFontMetrics& m = items[i].bold ? boldMetrics : plainMetrics;
            // value(c) gives an empty string for an item with fewer texts than columns, where an
            // index would be out of range. The 12 pixels leave room around the text.
            widest = qMax(widest, m.horizontalAdvance(items[i].texts.value(c)) + 12);
        }
        // Only ever widens: a 100 pixel column whose widest text measures 118 becomes 130, while
        // one of 200 stays as designed.
        lvwList->setColumnWidth(c, qMax(lvwList->columnWidth(c), widest));
    }
    if (!rows.isEmpty())
        lvwList->setCurrentItem(rows.first());
    // m_drill is looked up when a row is activated, so setDrillDown may be called after
    // construction.
    connect(lvwList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { drillInto(item); });

    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHdng);
    layout->addWidget(lvwList, 1);
    layout->addLayout(FormButtons::row({cmdClose}));
    // At 96 dpi 6000 twips of columns give 6600 / 15 = 440, raised to the minimum of 600, and the
    // height is 7200 / 15 = 480. sizeHint returns the same size, so a host that asks for it agrees
    // with the resize.
    m_size = QSize(qMax(int((totalTwips + 600) * pixelsPerTwip), 600), int(7200 * pixelsPerTwip));
    resize(m_size);
    LibFun01::InstallFormKeys(this);
    lvwList->setFocus();
}

// The first call creates the label and later ones only change its text. The cast relies on the
// constructor having installed a QVBoxLayout, in which index 1 lies between the heading and the
// list.
void LVWStockList::setParty(const QString& party)
{
    if (!LblParty) {
        LblParty = new QLabel(this);
        LblParty->setObjectName(QStringLiteral("LblParty"));
        LblParty->setFont(lblHdng->font());
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, LblParty);
    }
    LblParty->setText(party);
}

void LVWStockList::drillInto(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // The ids are on column 0 whichever cell was activated.
    const qint64 trnId = item->data(0, kStockListTrnRole).toLongLong();
    const int docId = item->data(0, kStockListDocRole).toInt();
    // Header, total and opening rows carry no voucher: nothing opens.
    if (trnId <= 0 || !m_drill)
        return;
    // Reached only with a callback set; calling an empty std::function would throw.
    m_drill(trnId, docId);
}
