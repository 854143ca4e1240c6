/*
 * Shows a product's entries in a modal list and keeps the one taken for the caller. The caller
 * fills the dialog with showPrdNoQty or showEntries, calls run, and reads picked only if run
 * returned true. The rows mirror m_entries by position, and ok turns the current row back into an
 * entry through that position.
 */
#include "frmPrdNoQty.h"

#include "Dialogs.h"
#include "FooterCalc.h"
#include "FormButtons.h"
#include "LibFun01/LibFun01Keys.h"
#include "RefusalBox.h"
#include "db/Query.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmPrdNoQty::frmPrdNoQty(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrdNoQty"));
    setWindowTitle(QStringLiteral("Quantity of Selected Product"));
    auto* layout = new QVBoxLayout(this);
    auto* labels = new QGridLayout;
    lblPrdName = new QLabel(this);
    lblPrdName->setObjectName(QStringLiteral("lblPrdName"));
    lblStock = new QLabel(this);
    lblStock->setObjectName(QStringLiteral("lblStock"));
    labels->addWidget(new QLabel(QStringLiteral("Product Name:  "), this), 0, 0);
    labels->addWidget(lblPrdName, 0, 1);
    labels->addWidget(new QLabel(QStringLiteral("Bal Stock"), this), 1, 0);
    labels->addWidget(lblStock, 1, 1);
    labels->setColumnStretch(1, 1);
    layout->addLayout(labels);
    lvwClrQty = new QTreeWidget(this);
    lvwClrQty->setObjectName(QStringLiteral("lvwClrQty"));
    lvwClrQty->setRootIsDecorated(false);
    lvwClrQty->setHeaderLabels({QStringLiteral("Entry No"), QStringLiteral("Page No"),
                                QStringLiteral("Supplier Name"), QStringLiteral("Excise Purchase Qty"),
                                QStringLiteral("Balance Qty")});
    // Widths in pixels: entry and page number, supplier, purchase quantity, balance.
    lvwClrQty->setColumnWidth(0, 80);
    lvwClrQty->setColumnWidth(1, 80);
    lvwClrQty->setColumnWidth(2, 190);
    lvwClrQty->setColumnWidth(3, 125);
    layout->addWidget(lvwClrQty);
    QPushButton* okButton = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    QPushButton* cancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);
    layout->addLayout(FormButtons::row({okButton, cancel}));
    connect(okButton, &QPushButton::clicked, this, &frmPrdNoQty::ok);
    // Activating a row goes through the same checks as the Ok button.
    connect(lvwClrQty, &QTreeWidget::itemActivated, this, &frmPrdNoQty::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setGeometry(100, 100, 571, 341);
    LibFun01::InstallFormKeys(this);
}

// Reads the product's name from the master database and its entries through both connections, then
// leaves the display to showEntries.
void frmPrdNoQty::showPrdNoQty(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 prdId,
                               const QDate& invoiceDate, qint64 invoiceId, double stock,
                               const QStringList& otherEntryNos)
{
    const QString name =
        db::scalar(cnMaster, QStringLiteral("select PrdName from PrdMst where PrdId = ?"), {prdId})
            .toString();
    showEntries(name, ExciseSaleRows::entries(cnYear, cnMaster, prdId, invoiceDate, invoiceId), stock,
                otherEntryNos);
}

void frmPrdNoQty::showEntries(const QString& productName, const QList<ExciseSaleRows::RgEntry>& entries,
                              double stock, const QStringList& otherEntryNos)
{
    m_entries = entries;
    m_stock = stock;
    m_otherEntryNos = otherEntryNos;
    // Cleared so that a pick from an earlier filling cannot be read as the answer to this one.
    m_picked = {};
    lblPrdName->setText(productName);
    lblStock->setText(Documents::FooterCalc::moneyText(stock));
    lvwClrQty->clear();
    // Rows are added in the order of m_entries. Sorting the list on its own would make ok take the
    // wrong entry.
    for (const ExciseSaleRows::RgEntry& e : entries)
        lvwClrQty->addTopLevelItem(new QTreeWidgetItem({e.entryNo, e.pageNo, e.supplier,
                                                        Documents::FooterCalc::plainText(e.purchaseQty),
                                                        Documents::FooterCalc::plainText(e.remaining)}));
    // With no entries the list and Ok are both disabled, which leaves only Cancel; otherwise the
    // first row is preselected, so Ok works at once.
    const bool any = !entries.isEmpty();
    lvwClrQty->setEnabled(any);
    findChild<QPushButton*>(QStringLiteral("cmdOk"))->setEnabled(any);
    if (any)
        lvwClrQty->setCurrentItem(lvwClrQty->topLevelItem(0));
}

bool frmPrdNoQty::run()
{
    lvwClrQty->setFocus();
    return Dialogs::exec(*this) == QDialog::Accepted;
}

// Does nothing without a current row, where the index is -1. A refused entry leaves the dialog
// open for another choice.
void frmPrdNoQty::ok()
{
    const int at = lvwClrQty->indexOfTopLevelItem(lvwClrQty->currentItem());
    if (at < 0 || at >= m_entries.size())
        return;
    const ExciseSaleRows::RgEntry& e = m_entries.at(at);
    if (const Documents::Refusal refusal = ExciseSaleRows::pickRefusal(e, m_stock, m_otherEntryNos)) {
        RefusalBox::show(refusal);
        return;
    }
    // Stored before accept, which ends run, so the caller finds the pick ready.
    m_picked = ExciseSaleRows::pick(e, m_stock);
    accept();
}
