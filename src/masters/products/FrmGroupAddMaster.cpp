/*
 * Moves a name and a remark between two boxes and a PrdGroups::OlderGroup, while PrdGroupDialog
 * builds the boxes and buttons and does the saving. For an edit the caller runs TxtNameChange
 * before save, because save starts from the group kept in m_group.
 */
#include "FrmGroupAddMaster.h"

#include "FormErrors.h"
#include "PrdGroupDialog.h"

#include <QFormLayout>
#include <QLineEdit>

FrmGroupAddMaster::FrmGroupAddMaster(PrdMasterLink& link, QWidget* parent) : QDialog(parent), m_link(link)
{
    setObjectName(QStringLiteral("FrmGroupAddMaster"));
    setWindowTitle(QStringLiteral("Group Master"));
    setModal(true);
    TxtName = PrdGroupDialog::box(this, "TxtName", 100);
    TxtRemark = PrdGroupDialog::box(this, "TxtRemark");
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name"), TxtName);
    form->addRow(QStringLiteral("Remarks"), TxtRemark);
    PrdGroupDialog::finish(this, m_link, form, CmdSave, CmdCancel, [this] { save(); });
    TxtName->setFocus();
}

void FrmGroupAddMaster::TxtNameChange()
{
    try {
        m_group = PrdGroups::olderGroup(m_link.CnView, PrdMasterLink::keyId(m_link.nodeKey));
        TxtName->setText(m_group.name);
        TxtRemark->setText(m_group.remark);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

bool FrmGroupAddMaster::save()
{
    // An edit starts from the group as read, so what it holds besides id, name and remark is
    // passed on unchanged; an add starts from an empty group with id 0.
    PrdGroups::OlderGroup group = m_link.blnAdd ? PrdGroups::OlderGroup{} : m_group;
    group.id = m_link.blnAdd ? 0 : m_link.intId;
    group.name = TxtName->text();
    group.remark = TxtRemark->text();
    if (!PrdGroupDialog::save(this, m_link, group))
        return false;
    m_group = group;
    return true;
}
