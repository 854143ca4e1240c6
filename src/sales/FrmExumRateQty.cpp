/*
 * Lists the batches passed to showPhrmQty() and hands back the one picked. The caller fills the
 * dialog, may set a check, calls run(), and reads chosen() only when that returns true. The list
 * rows and m_batches are filled from the same list in the same order, so ok() finds the batch by
 * its row position and reads no cell text. A refused batch leaves the dialog open for another
 * pick.
 */
#include "FrmExumRateQty.h"

#include "Dialogs.h"
#include "FooterCalc.h"
#include "FormButtons.h"
#include "RefusalBox.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

FrmExumRateQty::FrmExumRateQty(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmExumRateQty"));
    setWindowTitle(QStringLiteral("Quantity of Selected Product"));
    auto* layout = new QVBoxLayout(this);
    auto* labels = new QGridLayout;
    lblPrdName = new QLabel(this);
    lblPrdName->setObjectName(QStringLiteral("lblPrdName"));
    LblUnit = new QLabel(this);
    LblUnit->setObjectName(QStringLiteral("LblUnit"));
    labels->addWidget(new QLabel(QStringLiteral("Product Name :  "), this), 0, 0);
    labels->addWidget(lblPrdName, 0, 1);
    labels->addWidget(new QLabel(QStringLiteral("Unit :  "), this), 1, 0);
    labels->addWidget(LblUnit, 1, 1);
    layout->addLayout(labels);
    lvwClrQty = new QTreeWidget(this);
    lvwClrQty->setObjectName(QStringLiteral("lvwClrQty"));
    lvwClrQty->setRootIsDecorated(false);
    lvwClrQty->setHeaderLabels({QStringLiteral("Batch No"), QStringLiteral("Quantity"),
                                QStringLiteral("Exempted Rate"), QStringLiteral("PrdEntId")});
    // Widths of the list's columns in pixels; the entry id is kept but not shown.
    lvwClrQty->setColumnWidth(0, 167);
    lvwClrQty->setColumnWidth(1, 100);
    lvwClrQty->setColumnWidth(2, 133);
    lvwClrQty->setColumnHidden(3, true);
    layout->addWidget(lvwClrQty);
    QPushButton* okButton = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    QPushButton* cancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);
    layout->addLayout(FormButtons::row({okButton, cancel}));
    connect(okButton, &QPushButton::clicked, this, &FrmExumRateQty::ok);
    // Activating a row, for example by a double-click, goes through the same check as the button.
    connect(lvwClrQty, &QTreeWidget::itemActivated, this, &FrmExumRateQty::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(470, 314);
}

void FrmExumRateQty::showPhrmQty(const QList<BatchPickStore::Batch>& batches, const QString& productName,
                                 const QString& unit)
{
    m_batches = batches;
    lblPrdName->setText(productName);
    LblUnit->setText(unit);
    lvwClrQty->clear();
    for (const BatchPickStore::Batch& b : batches)
        lvwClrQty->addTopLevelItem(
            new QTreeWidgetItem({b.batchNo, Documents::FooterCalc::plainText(b.balance),
                                 Documents::FooterCalc::moneyText(b.exumRate), QString::number(b.prdEntId)}));
    const bool any = !batches.isEmpty();
    lvwClrQty->setEnabled(any);
    // The button is found by the object name given in the constructor, so the two texts must
    // change together.
    findChild<QPushButton*>(QStringLiteral("cmdOk"))->setEnabled(any);
    if (any)
        lvwClrQty->setCurrentItem(lvwClrQty->topLevelItem(0));
}

bool FrmExumRateQty::hasBatches() const
{
    return !m_batches.isEmpty();
}

bool FrmExumRateQty::run()
{
    lvwClrQty->setFocus();
    return Dialogs::exec(*this) == QDialog::Accepted;
}

void FrmExumRateQty::ok()
{
    // With no current item the index is -1 and nothing happens. Otherwise the third row gives 2
    // and m_batches.at(2) is taken; sorting the widget would break this match.
    const int at = lvwClrQty->indexOfTopLevelItem(lvwClrQty->currentItem());
    if (at < 0 || at >= m_batches.size())
        return;
    // The check is optional, and calling an empty std::function would throw.
    if (m_check) {
        if (const Documents::Refusal refusal = m_check(m_batches.at(at))) {
            RefusalBox::show(refusal);
            return;
        }
    }
    // Set only after the check has passed, so a refusal or Cancel leaves m_chosen as it was.
    m_chosen = m_batches.at(at);
    accept();
}
