#include "FrmMGroupAddMaster.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PrdFormSupport.h"
#include "PrdGroups.h"
#include "db/Query.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace {

QLineEdit* box(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    return b;
}

// The code, name and remark boxes both dialogs have, made in that order.
void makeGroupBoxes(QWidget* dialog, QLineEdit*& code, QLineEdit*& name, QLineEdit*& remark)
{
    code = box(dialog, "txtCode");
    name = box(dialog, "TxtName", 100);
    PrdFormSupport::refuseQuote(name);
    remark = box(dialog, "TxtRemark");
}

// Save and Cancel below the boxes; Cancel leaves the link's blnAddOk false, as the dialog starts.
void finishGroupDialog(QDialog* dialog, PrdMasterLink& link, QFormLayout* form, QPushButton*& save,
                       QPushButton*& cancel, const std::function<void()>& onSave)
{
    save = new QPushButton(QStringLiteral("&Save"), dialog);
    save->setObjectName(QStringLiteral("CmdSave"));
    cancel = new QPushButton(QStringLiteral("&Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(save);
    row->addWidget(cancel);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addLayout(row);
    QObject::connect(save, &QPushButton::clicked, dialog, onSave);
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog, &link] {
        link.blnAddOk = false;
        dialog->reject();
    });
    LibFun01::InstallFormKeys(dialog);
    link.blnAddOk = false;
}

// Checks and writes a main or sub group; on success tells the product master and closes.
template <class Group> bool saveGroup(QDialog* dialog, PrdMasterLink& link, const Group& group)
{
    try {
        const PrdGroups::Refusal r = PrdGroups::validate(link.CnView, g().intCompId, group);
        if (!r.ok()) {
            Msg::show(r.message, Msg::Icon::Information, QStringLiteral("Validation message"));
            if (auto* w = dialog->findChild<QWidget*>(r.focus))
                w->setFocus();
            return false;
        }
        PrdGroups::save(link.CnView, g().intCompId, group);
    } catch (const std::exception& e) {
        FormErrors::report(e, dialog->windowTitle(), QStringLiteral("(Saving) The group was not saved."));
        return false;
    }
    link.blnAddOk = true;
    dialog->accept();
    return true;
}

// The main group of the selected node: the node itself, its parent or its grandparent.
qint64 mainGroupOfSelection(const PrdMasterLink& link)
{
    for (const QString& key : {link.nodeKey, link.parentKey, link.grandKey}) {
        if (PrdMasterLink::keyType(key) == QLatin1String("G"))
            return PrdMasterLink::keyId(key);
    }
    return 0;
}

} // namespace

FrmMGroupAddMaster::FrmMGroupAddMaster(PrdMasterLink& link, QWidget* parent) : QDialog(parent), m_link(link)
{
    setObjectName(QStringLiteral("FrmMGroupAddMaster"));
    setWindowTitle(QStringLiteral("Add/Edit Main Group Master"));
    setModal(true);
    makeGroupBoxes(this, txtCode, TxtName, TxtRemark);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Code"), txtCode);
    form->addRow(QStringLiteral("Name"), TxtName);
    form->addRow(QStringLiteral("Remarks"), TxtRemark);
    finishGroupDialog(this, m_link, form, CmdSave, CmdCancel, [this] { save(); });
    if (m_link.blnAdd) {
        try {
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
    return saveGroup(this, m_link, m);
}

frmAddPrdGrp::frmAddPrdGrp(PrdMasterLink& link, QWidget* parent) : QDialog(parent), m_link(link)
{
    setObjectName(QStringLiteral("frmAddPrdGrp"));
    setWindowTitle(QStringLiteral("Add/Edit Product Group Master"));
    setModal(true);
    CboGroup = new QComboBox(this);
    CboGroup->setObjectName(QStringLiteral("CboGroup"));
    CboGroup->setEnabled(false); // the main group is the one the dialog was opened for
    makeGroupBoxes(this, txtCode, TxtName, TxtRemark);
    txtChapNo = box(this, "txtChapNo", 30);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Group"), CboGroup);
    form->addRow(QStringLiteral("Code"), txtCode);
    form->addRow(QStringLiteral("Name"), TxtName);
    form->addRow(QStringLiteral("Remarks / Name of Excisable Goods"), TxtRemark);
    form->addRow(QStringLiteral("Chap. Head No"), txtChapNo);
    finishGroupDialog(this, m_link, form, CmdSave, CmdCancel, [this] { save(); });
    try {
        QSqlQuery q = db::exec(
            m_link.CnView,
            QStringLiteral(
                "SELECT PrdGrpMnName, PrdGrpMnId FROM PrdGrpMn WHERE NewId = ? ORDER BY PrdGrpMnName"),
            {g().intCompId});
        while (q.next())
            CboGroup->addItem(q.value(0).toString(), q.value(1).toLongLong());
        CboGroup->setCurrentIndex(-1);
        if (m_link.blnAdd) {
            const qint64 mainId = mainGroupOfSelection(m_link);
            CboGroup->setCurrentIndex(CboGroup->findData(mainId));
            const PrdGroups::MainGroup m = PrdGroups::mainGroup(m_link.CnView, mainId);
            txtCode->setText(PrdGroups::proposeSubCode(m_link.CnView, g().intCompId, m.code));
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

void frmAddPrdGrp::TxtDisplay()
{
    try {
        const PrdGroups::SubGroup s =
            PrdGroups::subGroup(m_link.CnView, PrdMasterLink::keyId(m_link.nodeKey));
        if (s.id <= 0)
            return;
        CboGroup->setCurrentIndex(CboGroup->findData(s.mainId));
        TxtName->setText(s.name);
        txtCode->setText(s.code);
        TxtRemark->setText(s.remark);
        txtChapNo->setText(s.chapHeadNo);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Display)"));
    }
}

bool frmAddPrdGrp::save()
{
    PrdGroups::SubGroup s;
    s.id = m_link.blnAdd ? 0 : m_link.intId;
    s.mainId = CboGroup->currentIndex() >= 0 ? CboGroup->currentData().toLongLong() : 0;
    s.name = TxtName->text();
    s.code = txtCode->text();
    s.remark = TxtRemark->text();
    s.chapHeadNo = txtChapNo->text();
    return saveGroup(this, m_link, s);
}
