/*
 * Lists the vouchers of one kind and hands back the key of the one picked. The constructor reads
 * the list once and sets the buttons for a filled or an empty one; showEvent then places the focus
 * or reports the empty list. Ok stores the highlighted key in m_accepted before it closes the
 * dialog, which is what the caller reads afterwards.
 */
#include "frmSearchStk.h"

#include "FormErrors.h"
#include "Globals.h"
#include "Msg.h"
#include "StockVoucherStore.h"
#include "TypeAhead.h"
#include "db/DbError.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmSearchStk::frmSearchStk(int docId, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearchStk"));
    setWindowTitle(QStringLiteral("Search for Stock"));
    lvwDoc = new QTreeWidget(this);
    lvwDoc->setObjectName(QStringLiteral("lvwDoc"));
    lvwDoc->setRootIsDecorated(false);
    lvwDoc->setColumnCount(3);
    lvwDoc->setHeaderLabels({QStringLiteral("Doc No"), QStringLiteral("Doc Date"), QStringLiteral("Doc Id")});
    lvwDoc->setColumnWidth(0, 170);
    lvwDoc->setColumnWidth(1, 100);
    lvwDoc->setColumnHidden(2, true);
    // A click on a column's caption sorts by it, as text, ascending.
    lvwDoc->header()->setSectionsClickable(true);
    connect(lvwDoc->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvwDoc->sortItems(column, Qt::AscendingOrder); });
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdDoc0"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdDoc1"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwDoc, 1);
    layout->addLayout(buttons);
    resize(320, 400);

    const Globals& s = g();
    // searchList gathers its rows before the loop starts, so a failed read leaves the list empty
    // and the dialog goes on as it does without vouchers.
    try {
        for (const StockVoucherStore::Listed& l :
             StockVoucherStore::searchList(s.cnYear, docId, s.intCompId, s.intYearId)) {
            auto* item = new QTreeWidgetItem(lvwDoc, {l.docNo, l.date, QString::number(l.id)});
            // Kept as a number on column 0 for highlighted(), so the key does not have to be
            // parsed from the hidden column's text.
            item->setData(0, Qt::UserRole, l.id);
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, windowTitle());
    }
    if (lvwDoc->topLevelItemCount() > 0) {
        lvwDoc->setCurrentItem(lvwDoc->topLevelItem(0));
    } else {
        // With nothing to choose, Enter has to reach Cancel, so the default moves there.
        lvwDoc->setEnabled(false);
        cmdOk->setEnabled(false);
        cmdCancel->setDefault(true);
    }
    // Goes through the button, so activating a row follows the same path as Ok and does nothing
    // while Ok is disabled.
    connect(lvwDoc, &QTreeWidget::itemActivated, this, [this] { cmdOk->click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        m_accepted = highlighted();
        if (m_accepted > 0)
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSearchStk::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once; the flag keeps the message to the first time.
    if (lvwDoc->topLevelItemCount() == 0 && !m_toldEmpty) {
        m_toldEmpty = true;
        TypeAhead::later(this, this, [this] {
            Msg::show(QStringLiteral("There is no Stock Information."), Msg::Icon::Information,
                      windowTitle());
            cmdCancel->setFocus();
        });
    } else {
        lvwDoc->setFocus();
    }
}

qint64 frmSearchStk::highlighted() const
{
    const QTreeWidgetItem* item = lvwDoc->currentItem();
    // Without a current row this is 0, which the Ok handler takes as no choice and leaves the
    // dialog open.
    return item ? item->data(0, Qt::UserRole).toLongLong() : 0;
}
