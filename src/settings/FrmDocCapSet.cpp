/*
 * Builds the dialog for four footer captions and moves them between its boxes and FooterCaptions.
 * Choosing a kind runs showCaptions, which loads the boxes and notes the kind in m_shownDocId once
 * the read has succeeded; save writes only while that kind is still the chosen one. The settings
 * connection and the company are taken from the globals at each call, and exceptions end at
 * FormErrors.
 */
#include "FrmDocCapSet.h"

#include "FooterCaptions.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "SettingsCommon.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

FrmDocCapSet::FrmDocCapSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDocCapSet"));
    setWindowTitle(QStringLiteral("Set Caption for Document Footer Part"));
    setModal(false);
    CboDoc = new QComboBox;
    CboDoc->setObjectName(QStringLiteral("CboDoc"));
    SettingsCommon::addDocumentKinds(CboDoc, FooterCaptions::documentKinds());
    // At most 15 characters and no apostrophe, typed or pasted.
    const auto* caption = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^']{0,%1}").arg(FooterCaptions::kMaxLength)), this);
    auto box = [&](const char* name) {
        auto* b = new QLineEdit;
        b->setObjectName(QString::fromLatin1(name));
        // The limit also cuts text set by the program, which the validator does not check.
        b->setMaxLength(FooterCaptions::kMaxLength);
        b->setValidator(caption);
        return b;
    };
    TxtFld2 = box("TxtFld2");
    TxtFld3 = box("TxtFld3");
    TxtFld4 = box("TxtFld4");
    TxtFld5 = box("TxtFld5");
    CmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("CmdOk"));
    CmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("CmdClose"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Select Document"), CboDoc);
    // The labels run one behind the field names: "Field Caption 1 :" belongs to TxtFld2 and so to
    // FldCap2.
    form->addRow(QStringLiteral("Field Caption 1 :"), TxtFld2);
    form->addRow(QStringLiteral("Field Caption 2 :"), TxtFld3);
    form->addRow(QStringLiteral("Field Caption 3 :"), TxtFld4);
    form->addRow(QStringLiteral("Field Caption 4 :"), TxtFld5);
    auto* buttons = FormButtons::row({CmdOk, CmdClose});
    // The combo box and the line edits were created without a parent; adding their layouts to this
    // one makes them children of the dialog, which then deletes them.
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);

    connect(CboDoc, &QComboBox::currentIndexChanged, this, &FrmDocCapSet::showCaptions);
    connect(CmdOk, &QPushButton::clicked, this, &FrmDocCapSet::save);
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::close);
    CboDoc->setCurrentIndex(0);
    // setCurrentIndex signals only a real change, and a filled combo box may already stand at 0,
    // so the first load is called directly.
    showCaptions();
    LibFun01::InstallFormKeys(this);
}

void FrmDocCapSet::showCaptions()
{
    // Reset before the read, so that after a failure save does not take the cleared boxes for
    // stored captions.
    m_shownDocId = 0;
    for (QLineEdit* b : {TxtFld2, TxtFld3, TxtFld4, TxtFld5})
        b->clear();
    if (CboDoc->currentIndex() < 0)
        return;
    const int docId = CboDoc->currentData().toInt();
    try {
        if (const std::optional<FooterCaptions::Captions> c =
                FooterCaptions::read(g().cnSet, g().intCompId, docId)) {
            TxtFld2->setText(c->fldCap2);
            TxtFld3->setText(c->fldCap3);
            TxtFld4->setText(c->fldCap4);
            TxtFld5->setText(c->fldCap5);
        }
        // Also reached when the kind has no row: the boxes stay blank, and Ok may then add one.
        m_shownDocId = docId;
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

void FrmDocCapSet::save()
{
    const int docId = SettingsCommon::chosenData(CboDoc);
    if (docId == 0)
        return;
    // Captions that could not be read are not written over what is stored.
    if (docId != m_shownDocId) {
        // Tries the read again and stops, which replaces whatever was typed. The operator sees the
        // stored captions first and has to press Ok once more.
        showCaptions();
        return;
    }
    // Filled by position, so the boxes must follow the member order of Captions.
    const FooterCaptions::Captions c{TxtFld2->text(), TxtFld3->text(), TxtFld4->text(), TxtFld5->text()};
    try {
        FooterCaptions::save(g().cnSet, g().intCompId, docId, c);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    Msg::info(QStringLiteral("Setting Saved."));
}
