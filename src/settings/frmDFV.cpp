/*
 * Shows and saves one set of footer rates for each document kind, stored for the open company. The
 * document combo is the key for both directions: Show reads the stored set into the boxes, and
 * Save collects the boxes into a Values object and writes it. Both start with documentChosen(),
 * which stops them with a message until a document is selected. Changing the document loads
 * nothing by itself, because only the Show button is connected to the read.
 */
#include "frmDFV.h"

#include "DefaultFooterValues.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "JZUtil01.h"
#include "LibFun01.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "NumberInput.h"
#include "SettingsCommon.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmDFV::frmDFV(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDFV"));
    setWindowTitle(QStringLiteral("Default footer values"));
    setModal(false);
    cboDoc = new QComboBox;
    cboDoc->setObjectName(QStringLiteral("cboDoc"));
    SettingsCommon::addDocumentKinds(cboDoc, DefaultFooterValues::documentKinds());
    // Filling the combo selects its first item, so the selection is dropped. Otherwise
    // documentChosen() would pass at once and Save could write to a document the user never
    // picked.
    cboDoc->setCurrentIndex(-1);
    cboTaxType = new QComboBox;
    cboTaxType->setObjectName(QStringLiteral("cboTaxType"));
    // Each tax type carries its id as item data. That id, not the list position, is what gets
    // stored, so reordering the list does not change the meaning of saved values.
    for (const DefaultFooterValues::Choice& c : DefaultFooterValues::taxTypes())
        cboTaxType->addItem(QString::fromLatin1(c.text), c.id);
    cboTaxType->setCurrentIndex(-1);
    // A rate is a plain non-negative number; an empty box is 0.
    auto box = [&](const char* name) {
        auto* b = new QLineEdit;
        b->setObjectName(QString::fromLatin1(name));
        NumberInput::apply(b, NumberInput::Range{0, 999999.9999, 4});
        return b;
    };
    txtDiscRate = box("txtDiscRate");
    txtTaxRate = box("txtTaxRate");
    txtAddRate = box("txtAddRate");
    txtLessRate = box("txtLessRate");
    txtTrptRate = box("txtTrptRate");
    cmdShow = FormButtons::make(QStringLiteral("S&how"), QStringLiteral("cmdShow"));
    cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdSave"));
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"));

    auto* top = new QHBoxLayout;
    top->addWidget(cboDoc, 1);
    top->addWidget(cmdShow);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Document :"), top);
    form->addRow(QStringLiteral("Discount % :"), txtDiscRate);
    form->addRow(QStringLiteral("Tax :"), cboTaxType);
    form->addRow(QStringLiteral("Tax % :"), txtTaxRate);
    form->addRow(QStringLiteral("Add % :"), txtAddRate);
    form->addRow(QStringLiteral("Less % :"), txtLessRate);
    form->addRow(QStringLiteral("Transport % :"), txtTrptRate);
    auto* buttons = FormButtons::row({cmdSave, cmdClose});
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);

    connect(cmdShow, &QPushButton::clicked, this, &frmDFV::showValues);
    connect(cmdSave, &QPushButton::clicked, this, &frmDFV::save);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    LibFun01::InstallFormKeys(this);
}

// Tells the caller whether to go on. On false the message has already been shown and the focus is
// on the document combo, so the callers just return.
bool frmDFV::documentChosen()
{
    if (cboDoc->currentIndex() >= 0)
        return true;
    Msg::show(QStringLiteral("Please select the document"), Msg::Icon::Information,
              QStringLiteral("Document not selected"));
    cboDoc->setFocus();
    return false;
}

void frmDFV::showValues()
{
    if (!documentChosen())
        return;
    // Declared outside the try block so that the boxes are filled only after the read has
    // finished. An exception leaves the window as it was, not half filled. An empty optional means
    // that nothing is stored for this document, which is a normal result and not an error.
    std::optional<DefaultFooterValues::Values> v;
    try {
        v = DefaultFooterValues::read(g().cnSet, g().intCompId, cboDoc->currentData().toInt());
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    if (!v) {
        Msg::show(QStringLiteral("You had not yet defined any default footer values for this document."),
                  Msg::Icon::Information, QStringLiteral("No defined"));
        return;
    }
    txtDiscRate->setText(QString::number(v->discRate));
    // The tax type is optional in the stored set, and a missing one is looked up as -1.
    JZUtil01::SelectComboItem(cboTaxType, v->taxType.value_or(-1), QString());
    txtTaxRate->setText(QString::number(v->taxRate));
    txtAddRate->setText(QString::number(v->addRate));
    txtLessRate->setText(QString::number(v->lessRate));
    txtTrptRate->setText(QString::number(v->trptRate));
}

void frmDFV::save()
{
    if (!documentChosen())
        return;
    DefaultFooterValues::Values v;
    v.discRate = LibFun01::Val(txtDiscRate->text());
    // The tax type is set only when one is selected, so "none chosen" reaches storage as an empty
    // optional and is not confused with a type whose id is 0.
    if (cboTaxType->currentIndex() >= 0)
        v.taxType = cboTaxType->currentData().toInt();
    v.taxRate = LibFun01::Val(txtTaxRate->text());
    v.addRate = LibFun01::Val(txtAddRate->text());
    v.lessRate = LibFun01::Val(txtLessRate->text());
    v.trptRate = LibFun01::Val(txtTrptRate->text());
    try {
        // The document id is read from the combo at this moment, so the values go to the document
        // now selected, even if they were loaded while another one was.
        DefaultFooterValues::save(g().cnSet, g().intCompId, cboDoc->currentData().toInt(), v);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    Msg::show(QStringLiteral("Data saved."), Msg::Icon::Information, QStringLiteral("Data saved"));
}
