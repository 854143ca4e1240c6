/*
 * Lets the user keep a format name and a top and bottom margin for each document kind, read and
 * written through PrintFormats on the g().cnFrmt connection. Choosing a document runs
 * documentLeft, which loads the stored values into the boxes and enables Save; save writes the
 * boxes back under the same document number. That number travels as the item data of the combo
 * box, so a document must be chosen before anything can be loaded or stored.
 */
#include "frmPrnFrmt.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "NumberInput.h"
#include "PrintFormats.h"
#include "SettingsCommon.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmPrnFrmt::frmPrnFrmt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrnFrmt"));
    setWindowTitle(QStringLiteral("Document Print Margin Setting"));
    setModal(false);
    cmbDocName = new QComboBox;
    cmbDocName->setObjectName(QStringLiteral("cmbDocName"));
    SettingsCommon::addDocumentKinds(cmbDocName, PrintFormats::marginDocuments());
    // No document is chosen at the start. This happens before the signal is connected below, so
    // documentLeft does not run and Save keeps the disabled state set here in the constructor.
    cmbDocName->setCurrentIndex(-1);
    txtFrmtName = new QLineEdit;
    txtFrmtName->setObjectName(QStringLiteral("txtFrmtName"));
    txtFrmtName->setMaxLength(10);
    txtTop = new QLineEdit;
    txtTop->setObjectName(QStringLiteral("txtTop"));
    NumberInput::apply(txtTop, NumberInput::kCount);
    txtBottom = new QLineEdit;
    txtBottom->setObjectName(QStringLiteral("txtBottom"));
    NumberInput::apply(txtBottom, NumberInput::kCount);
    cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdSave"));
    cmdSave->setEnabled(false);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Document :"), cmbDocName);
    form->addRow(QStringLiteral("Format Name :"), txtFrmtName);
    form->addRow(QStringLiteral("Top Margin :"), txtTop);
    form->addRow(QStringLiteral("Bottom Margin :"), txtBottom);
    auto* buttons = FormButtons::row({cmdSave, cmdClose});
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);
    connect(cmbDocName, &QComboBox::currentIndexChanged, this, &frmPrnFrmt::documentLeft);
    connect(cmdSave, &QPushButton::clicked, this, &frmPrnFrmt::save);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    LibFun01::InstallFormKeys(this);
}

// Empties the boxes before reading, so a document without a stored margin shows blanks rather than
// the values of the one chosen before it.
void frmPrnFrmt::documentLeft()
{
    txtFrmtName->clear();
    txtTop->clear();
    txtBottom->clear();
    cmdSave->setEnabled(cmbDocName->currentIndex() >= 0);
    if (cmbDocName->currentIndex() < 0)
        return;
    try {
        // The result is empty when nothing is stored for the document; the boxes then stay blank
        // and the user enters the first values.
        const auto m = PrintFormats::margin(g().cnFrmt, cmbDocName->currentData().toInt());
        if (m) {
            txtFrmtName->setText(m->name);
            txtTop->setText(QString::number(m->top));
            txtBottom->setText(QString::number(m->bottom));
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

void frmPrnFrmt::save()
{
    if (cmbDocName->currentIndex() < 0)
        return;
    // The name is required, while the margins may be left blank. The focus goes back to the box
    // that needs the entry and nothing is written.
    if (txtFrmtName->text().isEmpty()) {
        Msg::show(QStringLiteral("Enter format name."), Msg::Icon::Information,
                  QStringLiteral("validation Message"));
        txtFrmtName->setFocus();
        return;
    }
    // An empty margin box saves 0.
    const PrintFormats::Margin m{txtFrmtName->text(), int(LibFun01::Val(txtTop->text())),
                                 int(LibFun01::Val(txtBottom->text()))};
    try {
        PrintFormats::saveMargin(g().cnFrmt, cmbDocName->currentData().toInt(), m);
    } catch (const std::exception& e) {
        // A failed write ends here, so the message that confirms the saving appears only after
        // saveMargin has returned normally.
        FormErrors::report(e, windowTitle());
        return;
    }
    Msg::show(QStringLiteral("Print Format Setting for selected doument saved."), Msg::Icon::Information,
              QStringLiteral("Validation Message"));
    cmbDocName->setFocus();
}
