/*
 * Shows the rows of a query in a list and hands the chosen id back through the opener's label. A
 * derived dialog constructs it with its captions and calls fill(), which also decides whether
 * anything can be selected. The id travels as text in a hidden third column, which selectId()
 * searches and pressSelect() copies out. The opener's widgets are plain pointers that may be null,
 * so each is tested before use.
 */
#include "AccountSearchDialog.h"

#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01Keys.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QVBoxLayout>

AccountSearchDialog::AccountSearchDialog(const QString& objectName, const QString& caption,
                                         const QString& nameHeader, const QString& idHeader,
                                         const Opener& opener, QWidget* parent)
    : QDialog(parent), m_opener(opener)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    resize(420, 380);

    lvS = new QTreeWidget(this);
    lvS->setObjectName(QStringLiteral("lvS"));
    lvS->setRootIsDecorated(false);
    lvS->setSelectionMode(QAbstractItemView::SingleSelection);
    lvS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvS->setAllColumnsShowFocus(true);
    lvS->setHeaderLabels({nameHeader, QStringLiteral("Code"), idHeader});
    lvS->setColumnWidth(0, 267);
    lvS->setColumnWidth(1, 100);
    // The id column is hidden from the user but still holds the value that selectId() and
    // pressSelect() read.
    lvS->setColumnHidden(2, true);
    // Automatic sorting stays off so that rows keep the order of the query until a header is
    // clicked. The click handler below sorts once, ascending each time, and compares text, so code
    // 10 comes before code 9.
    lvS->setSortingEnabled(false);
    lvS->header()->setSectionsClickable(true);
    connect(lvS->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvS->sortItems(column, Qt::AscendingOrder); });

    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvS, 1);
    layout->addLayout(buttons);

    connect(cmdSelect, &QPushButton::clicked, this, &AccountSearchDialog::pressSelect);
    connect(cmdClose, &QPushButton::clicked, this, &AccountSearchDialog::pressClose);
    // Activated is Enter as well as a double click: one Enter picks.
    connect(lvS, &QTreeWidget::itemActivated, this, &AccountSearchDialog::pressSelect);
    LibFun01::InstallFormKeys(this);
}

// The query must return name, code and id in that order. The list is emptied first, so a second
// call replaces the rows instead of adding to them.
void AccountSearchDialog::fill(const QString& sql, const QVariantList& params)
{
    lvS->clear();
    try {
        QSqlQuery q = db::exec(g().cnMaster, sql, params);
        while (q.next()) {
            auto* item = new QTreeWidgetItem(lvS);
            item->setText(0, q.value(0).toString().trimmed());
            item->setText(1, q.value(1).toString());
            item->setText(2, q.value(2).toString());
        }
    } catch (const db::DbError& e) {
        // The error may come after some rows were added; they are dropped so that a partial list
        // is not taken for the full one.
        lvS->clear();
        LibErrorBoxes::noticeBox(QStringLiteral("(Search) "), e);
    }
    const bool any = lvS->topLevelItemCount() > 0;
    lvS->setEnabled(any);
    cmdSelect->setEnabled(any);
    // The first row is made current so that Enter or Select works at once.
    if (any)
        lvS->setCurrentItem(lvS->topLevelItem(0));
}

// Compares ids as numbers, not as text. When no row matches, the current row stays as it was.
bool AccountSearchDialog::selectId(qint64 id)
{
    for (int i = 0; i < lvS->topLevelItemCount(); ++i) {
        if (lvS->topLevelItem(i)->text(2).toLongLong() == id) {
            lvS->setCurrentItem(lvS->topLevelItem(i));
            return true;
        }
    }
    return false;
}

// Only the id is written; the opener's name and code boxes are not touched here.
void AccountSearchDialog::pressSelect()
{
    QTreeWidgetItem* item = lvS->currentItem();
    if (!item)
        return; // nothing chosen: the dialog stays open
    if (m_opener.lblId)
        m_opener.lblId->setText(item->text(2));
    accept();
}

void AccountSearchDialog::pressClose()
{
    if (m_opener.lblId)
        m_opener.lblId->clear();
    if (m_opener.name)
        m_opener.name->clear();
    if (m_opener.code)
        m_opener.code->clear();
    reject();
}
