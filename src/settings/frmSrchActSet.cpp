/*
 * Shows the posting definitions of the open company and year and keeps the id of the one picked.
 * The constructor connects the signals and then fills the list; select stores the id and accepts
 * the dialog, while Close resets it to 0 and rejects. The caller reads the outcome through
 * pickedId once the dialog has ended, and 0 means that nothing was picked.
 */
#include "frmSrchActSet.h"

#include "FormButtons.h"
#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PostingDefinitions.h"
#include "db/DbError.h"

#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmSrchActSet::frmSrchActSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSrchActSet"));
    setWindowTitle(QStringLiteral("Search Accounts Defnition"));
    setModal(true);
    lvS = new QTreeWidget;
    lvS->setObjectName(QStringLiteral("lvS"));
    lvS->setRootIsDecorated(false);
    lvS->setHeaderLabels(
        {QStringLiteral("Definition Date "), QStringLiteral("Document "), QStringLiteral("TaxSet1Id")});
    lvS->setColumnWidth(0, 200);
    lvS->setColumnWidth(1, 266);
    // The hidden third column carries the row's id as text, which select reads back. It moves with
    // the row when a heading click sorts the list.
    lvS->setColumnHidden(2, true);
    lvS->setSortingEnabled(false);
    lvS->header()->setSectionsClickable(true);
    cmdSelect = FormButtons::make(QStringLiteral("&Select"), QStringLiteral("cmdSelect"));
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"));
    auto* buttons = FormButtons::row({cmdSelect, cmdClose});
    auto* main = new QVBoxLayout(this);
    main->addWidget(lvS);
    main->addLayout(buttons);
    resize(520, 360);

    // A click on a heading sorts by that column's text; the list starts in date order.
    connect(lvS->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvS->sortItems(column, Qt::AscendingOrder); });
    // Activated is Enter as well as a double click: one Enter picks.
    connect(lvS, &QTreeWidget::itemActivated, this, &frmSrchActSet::select);
    connect(cmdSelect, &QPushButton::clicked, this, &frmSrchActSet::select);
    // The id is set to 0 before rejecting, so a caller that looks only at pickedId sees no choice.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        m_picked = 0;
        reject();
    });
    fillDefinitionList();
    LibFun01::InstallFormKeys(this);
}

void frmSrchActSet::fillDefinitionList()
{
    lvS->clear();
    try {
        // The C locale gives English month names whatever the user's system language, for example
        // 05-Apr-2024.
        const QLocale c = QLocale::c();
        for (const PostingDefs::ListRow& r : PostingDefs::list(g().cnSet, g().intCompId, g().intYearId)) {
            auto* item = new QTreeWidgetItem(lvS);
            item->setText(0, c.toString(r.date, QStringLiteral("dd-MMM-yyyy")));
            item->setText(1, r.docCode);
            item->setText(2, QString::number(r.id));
        }
    } catch (const db::DbError& e) {
        // PostingDefs::list throws before a row is added, so after this box the list is empty and
        // gets disabled below like a year without definitions.
        LibErrorBoxes::show(e, db::ErrorBox{db::ErrorBox::Icon::Information,
                                            QStringLiteral("Information Messgae"),
                                            QStringLiteral("(Searching) ") + QString::number(e.number()) +
                                                u' ' + e.description()});
    }
    const bool any = lvS->topLevelItemCount() > 0;
    lvS->setEnabled(any);
    cmdSelect->setEnabled(any);
    // The first row becomes current so that Select has a row to act on without a click first.
    if (any)
        lvS->setCurrentItem(lvS->topLevelItem(0));
}

// Serves both the button and the activation of a row, and therefore works from the current item.
// Without one the dialog stays open and m_picked is unchanged.
void frmSrchActSet::select()
{
    QTreeWidgetItem* item = lvS->currentItem();
    if (!item)
        return;
    m_picked = item->text(2).toLongLong();
    accept();
}
