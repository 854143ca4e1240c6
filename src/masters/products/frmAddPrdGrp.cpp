/*
 * Builds the sub group dialog, fills it and passes its contents on to be saved. The constructor
 * prepares add mode completely, while an edit also needs TxtDisplay() before the user saves,
 * because that call reads the boxes and the mark used to detect a stale edit. The shared link
 * supplies the database, the mode and the selected node.
 */
#include "frmAddPrdGrp.h"

#include "FormErrors.h"
#include "Globals.h"
#include "PrdGroupDialog.h"
#include "PrdGroups.h"
#include "db/Query.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {

// The main group of the selected node: the node itself, its parent or its grandparent.
qint64 mainGroupOfSelection(const PrdMasterLink& link)
{
    // Goes from the selected node upwards and stops at the first key of type "G". With none among
    // the three the result is 0.
    for (const QString& key : {link.nodeKey, link.parentKey, link.grandKey}) {
        if (PrdMasterLink::keyType(key) == QLatin1String("G"))
            return PrdMasterLink::keyId(key);
    }
    return 0;
}

} // namespace

frmAddPrdGrp::frmAddPrdGrp(PrdMasterLink& link, QWidget* parent) : QDialog(parent), m_link(link)
{
    setObjectName(QStringLiteral("frmAddPrdGrp"));
    setWindowTitle(QStringLiteral("Add/Edit Product Group Master"));
    setModal(true);
    CboGroup = new QComboBox(this);
    CboGroup->setObjectName(QStringLiteral("CboGroup"));
    CboGroup->setEnabled(false); // the main group is the one the dialog was opened for
    // Creates the three boxes and sets the members, so it has to run before the rows are added to
    // the form.
    PrdGroupDialog::makeBoxes(this, txtCode, TxtName, TxtRemark);
    txtChapNo = PrdGroupDialog::box(this, "txtChapNo", 30);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Group"), CboGroup);
    form->addRow(QStringLiteral("Code"), txtCode);
    form->addRow(QStringLiteral("Name"), TxtName);
    form->addRow(QStringLiteral("Remarks / Name of Excisable Goods"), TxtRemark);
    form->addRow(QStringLiteral("Chap. Head No"), txtChapNo);
    PrdGroupDialog::finish(this, m_link, form, CmdSave, CmdCancel, [this] { save(); });
    try {
        QSqlQuery q = db::exec(
            m_link.CnView,
            QStringLiteral(
                "SELECT PrdGrpMnName, PrdGrpMnId FROM PrdGrpMn WHERE NewId = ? ORDER BY PrdGrpMnName"),
            {g().intCompId});
        while (q.next())
            CboGroup->addItem(q.value(0).toString(), q.value(1).toLongLong());
        // A combo box selects its first item when it is filled. Clearing that keeps a main group
        // from being shown that nobody chose.
        CboGroup->setCurrentIndex(-1);
        if (m_link.blnAdd) {
            const qint64 mainId = mainGroupOfSelection(m_link);
            // findData gives -1 for an id that is not in the list, which leaves the box empty, and
            // save() then passes main group 0.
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
        // No such sub group: the boxes and m_loaded stay as they were.
        if (s.id <= 0)
            return;
        m_loaded = s.loaded;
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
    // An edit takes its id from intId, whereas TxtDisplay() reads the group from nodeKey, so both
    // must name the same group.
    s.id = m_link.blnAdd ? 0 : m_link.intId;
    s.mainId = CboGroup->currentIndex() >= 0 ? CboGroup->currentData().toLongLong() : 0;
    s.name = TxtName->text();
    s.code = txtCode->text();
    s.remark = TxtRemark->text();
    s.chapHeadNo = txtChapNo->text();
    s.loaded = m_link.blnAdd ? StaleEdit::Loaded() : m_loaded;
    if (!PrdGroupDialog::save(this, m_link, s))
        return false;
    // Reached only after a successful save. A refused one keeps the mark from TxtDisplay(), so the
    // next try is still checked against the group as first read.
    m_loaded = s.loaded;
    return true;
}
