/*
 * Builds a window with a document list, account boxes, a result tree and two buttons, all laid out
 * in the constructor. The list is filled first and its first entry then chosen, and the form keys
 * are installed once every widget exists. Each widget is a child of the window and is destroyed
 * with it.
 */
#include "frmBillWiseInfo.h"

#include "LibFun01Keys.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

frmBillWiseInfo::frmBillWiseInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBillWiseInfo"));
    setWindowTitle(QStringLiteral("Bill Wise Information"));
    // Closing destroys the window, so it must be created with new, and a pointer kept to it is
    // invalid after Close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(795, 486);

    cboDoc = new QComboBox(this);
    cboDoc->setObjectName(QStringLiteral("cboDoc"));
    txtActCode = new QLineEdit(this);
    txtActCode->setObjectName(QStringLiteral("txtActCode"));
    cboAct = new QComboBox(this);
    cboAct->setObjectName(QStringLiteral("cboAct"));
    cboAct->setEditable(true);
    cboAct->setMinimumWidth(280);
    lv = new QTreeWidget(this);
    lv->setObjectName(QStringLiteral("lv"));
    lv->setRootIsDecorated(false);
    cmdShow = new QPushButton(QStringLiteral("S&how"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* lblDoc = new QLabel(QStringLiteral("&Document"), this);
    lblDoc->setObjectName(QStringLiteral("lblDoc"));
    // The buddy makes Alt+D in the label move the focus to the list; the account label does the
    // same for the code box.
    lblDoc->setBuddy(cboDoc);
    auto* label2 = new QLabel(QStringLiteral("&Account"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setBuddy(txtActCode);

    auto* top = new QGridLayout;
    top->addWidget(lblDoc, 0, 0);
    top->addWidget(cboDoc, 0, 1);
    top->addWidget(label2, 1, 0);
    top->addWidget(txtActCode, 1, 1);
    top->addWidget(cboAct, 1, 2);
    // The empty fourth column takes the spare width, so the boxes stay at the left when the window
    // is widened.
    top->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdShow);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lv, 1);
    layout->addLayout(buttons);

    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    FillDocumentKinds();
    SelectFirstDocument();
    LibFun01::InstallFormKeys(this);
}

void frmBillWiseInfo::FillDocumentKinds()
{
    static const char* const kinds[] = {
        "(All Documents)",  "Sales Bills",      "Sales Return", "Purchase Bills", "Purchase Return",
        "Receipt Vouchers", "Payment Vouchers", "Debit Note",   "Credit Note",    "Journal Voucher"};
    int data = 0;
    // Each entry carries its position as item data: "(All Documents)" 0, "Sales Bills" 1, up to
    // "Journal Voucher" 9. Inserting or reordering a name renumbers those after it.
    for (const char* kind : kinds)
        cboDoc->addItem(QLatin1String(kind), data++);
}

void frmBillWiseInfo::SelectFirstDocument()
{
    cboDoc->setCurrentIndex(0);
}
