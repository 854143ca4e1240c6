/*
 * Lets the user tick document kinds and turns the ticks into the code lists that the stock
 * movement shares. The constructor lays the boxes out in an issues and a receipts column, and
 * choice() copies their states into a TransactionChoice. The static choose() runs the dialog and,
 * on Ok alone, replaces the shared lists with those that listsOf makes from the choice.
 */
#include "FrmTransOpt.h"

#include "Dialogs.h"
#include "FormButtons.h"
#include "LibFun01Keys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QCheckBox* transOptBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

FrmTransOpt::FrmTransOpt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTransOpt"));
    setWindowTitle(QStringLiteral("Transaction option"));
    ChDelCh = transOptBox(this, "ChDelCh", QStringLiteral("Delivery Challan"));
    ChSale = transOptBox(this, "ChSale", QStringLiteral("Sales Invoice"));
    ChPurRet = transOptBox(this, "ChPurRet", QStringLiteral("Purchase Return"));
    ChShStk = transOptBox(this, "ChShStk", QStringLiteral("Shortage of Stock"));
    ChGRN = transOptBox(this, "ChGRN", QStringLiteral("GRN"));
    ChPur = transOptBox(this, "ChPur", QStringLiteral("Purchase Voucher"));
    ChSalRet = transOptBox(this, "ChSalRet", QStringLiteral("Sales Return"));
    ChExcStk = transOptBox(this, "ChExcStk", QStringLiteral("Excess of Stock"));
    // Opening stock always counts in the opening and closing columns.
    ChOpStk = transOptBox(this, "ChOpStk", QStringLiteral("Opening Stock"));
    // The box is shown for information only: it cannot be ticked, and choice() does not read it.
    ChOpStk->setEnabled(false);
    auto* grid = new QGridLayout;
    // These lists decide only the place on screen, issues in column 0 and receipts in column 1,
    // with the list index as the row. A new box needs an entry here and also a line in choice().
    const QList<QCheckBox*> issues{ChDelCh, ChSale, ChPurRet, ChShStk};
    const QList<QCheckBox*> receipts{ChGRN, ChPur, ChSalRet, ChExcStk, ChOpStk};
    for (int i = 0; i < issues.size(); ++i)
        grid->addWidget(issues[i], i, 0);
    for (int i = 0; i < receipts.size(); ++i)
        grid->addWidget(receipts[i], i, 1);
    auto* ok = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("CmdOk"), this);
    auto* cancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("CmdCancel"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(FormButtons::row({ok, cancel}));
    LibFun01::InstallFormKeys(this);
}

// Carries over eight of the nine boxes, by hand; a box left out here would have no effect on the
// lists.
StockMovement::TransactionChoice FrmTransOpt::choice() const
{
    StockMovement::TransactionChoice c;
    c.deliveryChallan = ChDelCh->isChecked();
    c.salesInvoice = ChSale->isChecked();
    c.purchaseReturn = ChPurRet->isChecked();
    c.shortage = ChShStk->isChecked();
    c.grn = ChGRN->isChecked();
    c.purchase = ChPur->isChecked();
    c.salesReturn = ChSalRet->isChecked();
    c.excess = ChExcStk->isChecked();
    return c;
}

void FrmTransOpt::choose(QWidget* parent)
{
    // The dialog lives on the stack, so its boxes can still be read after it closes and are gone
    // when this method returns.
    FrmTransOpt dialog(parent);
    // codeLists() is assigned to as a whole, so kinds ticked in an earlier run do not add up with
    // the new ones.
    if (Dialogs::exec(dialog) == QDialog::Accepted)
        StockMovement::codeLists() = StockMovement::listsOf(dialog.choice());
}
