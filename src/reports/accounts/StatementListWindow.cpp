/*
 * Shows a finished statement as a read-only tree and leads from a line to the accounts behind it.
 * The constructor turns the rows into tree items once, so nothing is read again while the window
 * is open. Activating a line runs lineChosen, which takes the ids from the item's own columns and
 * fills m_choices and lstAct together. Activating a name runs nameChosen, which uses the list's
 * row number as the index into m_choices, so the two must stay in step. eventFilter takes Esc
 * before the tree or the list sees it.
 */
#include "StatementListWindow.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "frmActTally.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QBrush statementTint(StatementScreen::Tint t)
{
    switch (t) {
    case StatementScreen::Tint::Blue:
        return QBrush(Qt::blue);
    case StatementScreen::Tint::Red:
        return QBrush(Qt::red);
    case StatementScreen::Tint::Magenta:
        return QBrush(Qt::magenta);
    case StatementScreen::Tint::None:
        break;
    }
    // None gives an empty brush. The constructor tests for None beforehand and leaves such a cell
    // in the tree's own colour.
    return {};
}

} // namespace

StatementListWindow::StatementListWindow(StatementScreen::Kind kind, const QList<StatementBuild::Row>& rows,
                                         const QString& heading, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // nameChosen reads m_drill at the moment of the choice, so a setDrill call after construction
    // still takes effect.
    m_drill = [](const StatementScreen::Choice& c) {
        if (c.group)
            frmActTally::openOnGroup(c.id);
        else
            frmActTally::openOnAccount(c.id);
    };
    lblHdng = new QLabel(heading, this);
    lblHdng->setObjectName(QStringLiteral("lblHdng"));
    QFont bold = lblHdng->font();
    bold.setBold(true);
    lblHdng->setFont(bold);

    LvwPNL = new QTreeWidget(this);
    LvwPNL->setObjectName(QStringLiteral("LvwPNL"));
    LvwPNL->setProperty("Tag", QStringLiteral("NOENTER"));
    LvwPNL->setRootIsDecorated(false);
    LvwPNL->setUniformRowHeights(true);
    LvwPNL->setAllColumnsShowFocus(true);
    LvwPNL->setSelectionMode(QAbstractItemView::SingleSelection);
    LvwPNL->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LvwPNL->setHeaderLabels(StatementScreen::headers(kind));
    // A twip is 1/1440 inch. At 96 dpi the window's 11880 by 7110 twips become 792 by 474 pixels.
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    for (int c = 0; c < StatementScreen::StatementColumnCount; ++c) {
        const int w = StatementScreen::widthTwips(c, kind);
        // A column of width 0 is hidden, not left out, so the column numbers still match
        // StatementScreen's and lineChosen can read the text of a hidden column.
        LvwPNL->setColumnHidden(c, w == 0);
        LvwPNL->setColumnWidth(c, int(w * pixelsPerTwip));
        if (c == StatementScreen::ColLeftAmt || c == StatementScreen::ColRightAmt)
            LvwPNL->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    QList<QTreeWidgetItem*> items;
    for (const StatementScreen::Item& it : StatementScreen::items(rows, kind)) {
        auto* item = new QTreeWidgetItem(it.texts);
        for (int c : {int(StatementScreen::ColLeftAmt), int(StatementScreen::ColRightAmt)})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        for (int c : it.bold) {
            QFont f = item->font(c);
            f.setBold(true);
            item->setFont(c, f);
        }
        if (it.leftTint != StatementScreen::Tint::None)
            item->setForeground(StatementScreen::ColLeftAmt, statementTint(it.leftTint));
        if (it.rightTint != StatementScreen::Tint::None)
            item->setForeground(StatementScreen::ColRightAmt, statementTint(it.rightTint));
        items << item;
    }
    // The tree owns the items from here on. Without rows there is no first item to make current.
    LvwPNL->addTopLevelItems(items);
    if (!items.isEmpty())
        LvwPNL->setCurrentItem(items.first());
    connect(LvwPNL, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { lineChosen(item); });

    lstAct = new QListWidget(this);
    lstAct->setObjectName(QStringLiteral("lstAct"));
    lstAct->setProperty("Tag", QStringLiteral("NOENTER"));
    lstAct->setMaximumHeight(fontMetrics().height() * 3);
    lstAct->hide();
    connect(lstAct, &QListWidget::itemActivated, this, [this] { nameChosen(); });

    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHdng);
    layout->addWidget(LvwPNL, 1);
    layout->addWidget(lstAct);
    layout->addLayout(FormButtons::row({cmdClose}));
    m_size = QSize(int(11880 * pixelsPerTwip), int(7110 * pixelsPerTwip));
    resize(m_size);
    for (QWidget* w : {static_cast<QWidget*>(LvwPNL), static_cast<QWidget*>(lstAct)})
        w->installEventFilter(this);
    LibFun01::InstallFormKeys(this);
    LvwPNL->setFocus();
}

void StatementListWindow::lineChosen(QTreeWidgetItem* item)
{
    // Both are emptied before anything can fail or return, so a name from the previous line can't
    // be paired with this line's choices.
    lstAct->clear();
    m_choices.clear();
    if (!item)
        return;
    QStringList ids;
    // The loop needs the id columns to be numbered without gaps from ColGrpId1 to ColActId2; the
    // ids are handed on in that order.
    for (int c = StatementScreen::ColGrpId1; c <= StatementScreen::ColActId2; ++c)
        ids << item->text(c);
    try {
        m_choices = StatementScreen::choices(ids, g().cnMaster);
    } catch (const std::exception& e) {
        // m_choices is still empty here, so nameChosen has nothing to open after a failure.
        FormErrors::report(e, QStringLiteral("Information message"));
        return;
    }
    // A result, total, blank or stock line offers nothing.
    if (m_choices.isEmpty()) {
        lstAct->hide();
        return;
    }
    for (const StatementScreen::Choice& c : m_choices)
        lstAct->addItem(c.name);
    lstAct->show();
    lstAct->setCurrentRow(0);
    lstAct->setFocus();
}

void StatementListWindow::nameChosen()
{
    // The row is -1 when no name is current. A choice with id 0 stands for no group or account and
    // opens nothing.
    const int row = lstAct->currentRow();
    if (row < 0 || row >= m_choices.size() || m_choices[row].id == 0)
        return;
    if (m_drill)
        m_drill(m_choices[row]);
}

bool StatementListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        (watched == LvwPNL || watched == lstAct)) {
        if (lstAct->isVisible()) {
            lstAct->hide();
            // Focus goes back to the tree so that the next Esc passes through this filter again
            // and closes the window.
            LvwPNL->setFocus();
        } else {
            close();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
