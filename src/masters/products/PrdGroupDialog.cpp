/*
 * Runs the common part of the product group dialogs. makeBoxes() creates the text boxes, and
 * finish() lays out the form with its buttons and runs onSave on a click of Save. The three save()
 * overloads go through one template, which checks the group, writes it and then closes the dialog.
 * The outcome is left in link.blnAddOk, which turns true here only after a write that succeeded.
 */
#include "PrdGroupDialog.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PrdFormSupport.h"
#include "RefusalBox.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

template <class Group> Documents::Refusal prdGroupDialogCheck(const PrdMasterLink& link, const Group& group)
{
    return PrdGroups::validate(link.CnView, g().intCompId, group);
}

// Being no template, this overload wins for an OlderGroup. It passes no company, as that check
// looks at the names of all companies.
Documents::Refusal prdGroupDialogCheck(const PrdMasterLink& link, const PrdGroups::OlderGroup& group)
{
    return PrdGroups::validate(link.CnView, group);
}

template <class Group> bool saveGroup(QDialog* dialog, PrdMasterLink& link, Group& group)
{
    try {
        // Checked again inside the save, where a name another PC took meanwhile is seen.
        Documents::Refusal r = prdGroupDialogCheck(link, group);
        // r is still clear here, so after the call it holds a refusal only if the save itself
        // refused; both checks then end in the same message box.
        if (r.ok())
            PrdGroups::save(link.CnView, g().intCompId, group, &r);
        if (!r.ok()) {
            RefusalBox::show(r, dialog);
            // The dialog stays open after a refusal or an exception, so the entries are kept and
            // can be corrected and saved again.
            return false;
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, dialog->windowTitle(), QStringLiteral("(Saving) The group was not saved."));
        return false;
    }
    link.blnAddOk = true;
    dialog->accept();
    return true;
}

} // namespace

namespace PrdGroupDialog {

QLineEdit* box(QWidget* parent, const char* name, int maxLength)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    // A maximum of 0 set on the box would let nothing be typed, so 0 leaves Qt's default limit in
    // place.
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    return b;
}

void makeBoxes(QWidget* dialog, QLineEdit*& code, QLineEdit*& name, QLineEdit*& remark)
{
    code = box(dialog, "txtCode");
    name = box(dialog, "TxtName", 100);
    PrdFormSupport::refuseQuote(name);
    remark = box(dialog, "TxtRemark");
    // The dialog opens on the name: the code is proposed (or loaded), and a name typed straight
    // away went into the code after it ("01Grocery"). Shift+Tab reaches the code.
    name->setFocus();
}

void finish(QDialog* dialog, PrdMasterLink& link, QFormLayout* form, QPushButton*& save, QPushButton*& cancel,
            const std::function<void()>& onSave)
{
    save = new QPushButton(QStringLiteral("&Save"), dialog);
    save->setObjectName(QStringLiteral("CmdSave"));
    cancel = new QPushButton(QStringLiteral("&Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    FormButtons::markLeaving(cancel);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(save);
    row->addWidget(cancel);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addLayout(row);
    QObject::connect(save, &QPushButton::clicked, dialog, onSave);
    // The lambda holds link by reference, so link must outlive the dialog.
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog, &link] {
        link.blnAddOk = false;
        dialog->reject();
    });
    LibFun01::InstallFormKeys(dialog);
    // Cleared at the start, so that closing the window without using either button also counts as
    // not saved.
    link.blnAddOk = false;
}

bool save(QDialog* dialog, PrdMasterLink& link, PrdGroups::MainGroup& group)
{
    return saveGroup(dialog, link, group);
}

bool save(QDialog* dialog, PrdMasterLink& link, PrdGroups::SubGroup& group)
{
    return saveGroup(dialog, link, group);
}

bool save(QDialog* dialog, PrdMasterLink& link, PrdGroups::OlderGroup& group)
{
    return saveGroup(dialog, link, group);
}

} // namespace PrdGroupDialog
