/*
 * Builds a page of buttons, each tied to a form name that is handed to WindowHost::openForm on a
 * click. The page keeps no state and no pointer to what it opens, so adding an entry takes one
 * more call of the local helper and a member for the button.
 */
#include "frmExEntRpt.h"

#include "FormButtons.h"
#include "FormRequest.h"
#include "LibFun01Keys.h"
#include "WindowHost.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

frmExEntRpt::frmExEntRpt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmExEntRpt"));
    setWindowTitle(QStringLiteral("Excise Entries & Reports"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Makes one button in the given box, which must already have its layout, since the button is
    // added through it. The form name is captured by value because the click comes long after the
    // constructor has returned.
    const auto opens = [this](const char* caption, const char* name, const char* form, QWidget* box) {
        QPushButton* b = FormButtons::make(QString::fromLatin1(caption), QString::fromLatin1(name), box);
        box->layout()->addWidget(b);
        const QString formName = QString::fromLatin1(form);
        connect(b, &QPushButton::clicked, this,
                [formName] { WindowHost::openForm(FormRequest{.formName = formName}); });
        return b;
    };
    auto* entries = new QGroupBox(QStringLiteral("Excise entries"), this);
    entries->setLayout(new QVBoxLayout);
    cmdEXDb = opens("CENVAT &Debit Entry", "cmdEXDb", "frmExDbEn", entries);
    cmdTR6 = opens("&TR-6 Challan", "cmdTR6", "FrmTR6Chl", entries);
    auto* reports = new QGroupBox(QStringLiteral("Excise Reports"), this);
    reports->setLayout(new QVBoxLayout);
    cmdPLARpt = opens("&PLA Report", "cmdPLARpt", "RptPLA", reports);
    cmdCENVATRpt = opens("CENVAT &Register", "cmdCENVATRpt", "RptCENVAT", reports);
    // The daily stock account itself, not its sales and purchase duty report.
    cmdRG1 = opens("RG-&1 Report", "cmdRG1", "RptDailyStock", reports);
    // The cast holds because both boxes were given a QVBoxLayout above. The stretch keeps the
    // buttons at the top.
    for (QGroupBox* box : {entries, reports})
        static_cast<QVBoxLayout*>(box->layout())->addStretch();
    Command1 = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("Command1"), this);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    auto* groups = new QHBoxLayout;
    groups->addWidget(entries);
    groups->addWidget(reports);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(FormButtons::row({Command1}));
    LibFun01::InstallFormKeys(this);
    resize(480, 300);
}
