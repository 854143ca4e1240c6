/*
 * Lists the open ticket numbers of one main table and keeps the one the user picks as text, ready
 * to be put into the number box of the entry window. The numbers are read once, in the
 * constructor. Ok and activating a row both go through take(); on Cancel the choice stays empty,
 * which frmKotEntry::searchKot() takes as "leave the number alone".
 */
#include "frmKotSearch.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "KotStore.h"
#include "Msg.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmKotSearch::frmKotSearch(const QSqlDatabase& year, qint64 mainTblId, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKotSearch"));
    setWindowTitle(QStringLiteral("KOT SEARCH"));
    setModal(true);
    resize(232, 404);
    auto* label = new QLabel(QStringLiteral("List  Of  KOT  No. :"), this);
    label->setObjectName(QStringLiteral("Label1"));
    kotnolist = new QListWidget(this);
    kotnolist->setObjectName(QStringLiteral("kotnolist"));
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("Command1_0"), this);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("Command1_1"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(kotnolist, 1);
    layout->addLayout(FormButtons::row({cmdOk, cmdCancel}));
    connect(cmdOk, &QPushButton::clicked, this, &frmKotSearch::take);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(kotnolist, &QListWidget::itemActivated, this, &frmKotSearch::take);

    // Stays empty when the read fails, so the error message is followed by the "no KOT" message
    // and a disabled list.
    QList<qint64> numbers;
    try {
        numbers = KotStore::openNumbers(year, mainTblId);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Activating) "));
    }
    for (qint64 n : numbers)
        kotnolist->addItem(QString::number(n));
    if (numbers.isEmpty()) {
        Msg::show(QStringLiteral("There is no KOT NO. "), Msg::Icon::Information,
                  QStringLiteral("KOT No List"));
        kotnolist->setEnabled(false);
        cmdOk->setEnabled(false);
        cmdCancel->setFocus();
    } else {
        // With a row already current, Ok works at once without a click in the list.
        kotnolist->setCurrentRow(0);
        kotnolist->setFocus();
    }
}

void frmKotSearch::take()
{
    // With no current row the dialog just stays open.
    if (!kotnolist->currentItem())
        return;
    m_chosen = kotnolist->currentItem()->text();
    accept();
}
