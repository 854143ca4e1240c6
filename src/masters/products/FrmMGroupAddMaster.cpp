/*
 * Edits the code, name and remark of a main group, with PrdGroupDialog supplying the boxes, the
 * buttons and the save. An add starts with a proposed code from the constructor; an edit needs
 * TxtNameChange first, which fills the boxes and keeps the loaded state that save hands back for
 * comparison.
 */
#include "FrmMGroupAddMaster.h"

#include "FormErrors.h"
#include "Globals.h"
#include "PrdGroupDialog.h"
#include "PrdGroups.h"

#include <QFormLayout>
#include <QLineEdit>

FrmMGroupAddMaster::FrmMGroupAddMaster(PrdMasterLink& link, QWidget* parent) : QDialog(parent), m_link(link)
{
    setObjectName(QStringLiteral("FrmMGroupAddMaster"));
    setWindowTitle(QStringLiteral("Add/Edit Main Group Master"));
    setModal(true);
    PrdGroupDialog::makeBoxes(this, txtCode, TxtName, TxtRemark);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Code"), txtCode);
    form->addRow(QStringLiteral("Name"), TxtName);
    form->addRow(QStringLiteral("Remarks"), TxtRemark);
    PrdGroupDialog::finish(this, m_link, form, CmdSave, CmdCancel, [this] { save(); });
    if (m_link.blnAdd) {
        try {
            // A failure here is reported and leaves the code box unfilled; the dialog still opens
            // and a code can be typed.
            txtCode->setText(PrdGroups::proposeMainCode(m_link.CnView, g().intCompId));
        } catch (const std::exception& e) {
            FormErrors::report(e, windowTitle());
        }
    }
}

void FrmMGroupAddMaster::TxtNameChange()
{
    try {
        const PrdGroups::MainGroup m =
            PrdGroups::mainGroup(m_link.CnView, PrdMasterLink::keyId(m_link.nodeKey));
        m_loaded = m.loaded;
        TxtName->setText(m.name);
        txtCode->setText(m.code);
        TxtRemark->setText(m.remark);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

bool FrmMGroupAddMaster::save()
{
    PrdGroups::MainGroup m;
    m.id = m_link.blnAdd ? 0 : m_link.intId;
    m.name = TxtName->text();
    m.code = txtCode->text();
    m.remark = TxtRemark->text();
    // An add has no stored record to compare with, so it passes an empty state with id 0.
    m.loaded = m_link.blnAdd ? StaleEdit::Loaded() : m_loaded;
    if (!PrdGroupDialog::save(this, m_link, m))
        return false;
    // Takes over the state that m carries after the save; a refused save leaves the one read
    // before in place.
    m_loaded = m.loaded;
    return true;
}
