/*
 * Turns a choice among five radio buttons into a request for another report window. The
 * constructor builds the buttons in one frame and wires Ok to cmdOk_Click. That method maps the
 * checked button to a form name, for some reports with a document kind or caption as well, and
 * returns what WindowHost::openForm gives back.
 */
#include "frmSalesMIS.h"

#include "FormButtons.h"
#include "FormRequest.h"
#include "RegisterWindowParts.h"
#include "WindowHost.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSalesMIS::frmSalesMIS(QWidget* parent) : QWidget(parent)
{
    RegisterWindowParts::setUp(this, QStringLiteral("frmSalesMIS"), QStringLiteral("Sales MIS"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* options = new QVBoxLayout(frame);
    // Each button gets the frame as its parent. Qt makes radio buttons with a common parent
    // exclusive, so at most one of the five is checked when Ok reads them.
    const auto option = [&](const char* name, const char* caption) {
        auto* opt = new QRadioButton(QString::fromLatin1(caption), frame);
        opt->setObjectName(QString::fromLatin1(name));
        options->addWidget(opt);
        return opt;
    };
    optSalNReturn = option("optSalNReturn", "Sales and return");
    optShopVisit = option("optShopVisit", "Shops visited report");
    optSMSum = option("optSMSum", "Salesman wise sales summary");
    optCustSum = option("optCustSum", "Customer wise summary");
    optGrpSale = option("optGrpSale", "Group wise sales");
    layout->addWidget(frame);
    auto buttons = RegisterWindowParts::buttons(this);
    buttons.cmdClose->setText(QStringLiteral("C&lose"));
    layout->addLayout(FormButtons::row({buttons.cmdOk, buttons.cmdClose}));
    RegisterWindowParts::finish(
        this, buttons, [this] { cmdOk_Click(); }, optSalNReturn);
}

QWidget* frmSalesMIS::cmdOk_Click()
{
    // The windows the hub opens, each as its own menu item would (the opener's rights apply).
    FormRequest r;
    // A field that a branch leaves alone keeps its FormRequest default: the two summaries set
    // docId, and the customer one a caption too.
    if (optGrpSale->isChecked()) {
        r.formName = QStringLiteral("RptGrpSal");
    } else if (optCustSum->isChecked()) {
        r.formName = QStringLiteral("RptPartyWiseSum");
        r.docId = 7;
        r.caption = QStringLiteral("Customer wise summary");
    } else if (optSMSum->isChecked()) {
        r.formName = QStringLiteral("RptSalesSM");
        r.docId = 7;
    } else if (optShopVisit->isChecked()) {
        r.formName = QStringLiteral("rptShopsVisited");
    } else if (optSalNReturn->isChecked()) {
        r.formName = QStringLiteral("RptSalesNReturn");
    } else {
        // Without this return a request with no form name would reach the window host.
        return nullptr;
    }
    return WindowHost::openForm(r);
}
