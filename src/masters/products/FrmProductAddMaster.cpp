/*
 * Runs the modal dialog that enters a new product or edits a stored one, as a full form or a
 * reduced one with fewer boxes. The constructor builds the boxes and fills the lists; a new
 * product then starts from cleared boxes and a generated code, while a stored one is shown by a
 * call of TxtDisplay. Leaving a part or editing a grid cell checks the text at once, and save()
 * gathers everything into one ProductStore::Product, validates, writes it and clears for the next.
 * m_link brings the connection, mode and tree keys in and takes the saved flag out. m_filling
 * keeps the code's own changes from running those checks.
 */
#include "FrmProductAddMaster.h"

#include "CompanySettings.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "JZUtil01.h"
#include "JZUtil01Products.h"
#include "LibFun01.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "NumberInput.h"
#include "PrdCaptions.h"
#include "PrdFormSupport.h"
#include "PrdGroups.h"
#include "RefusalBox.h"
#include "TypedBoxes.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order is data: collect() saves index + 1 as the type and TxtDisplay goes back by - 1, so
// "Finished" at index 2 is type 3. A new type can go at the end only, and the upper bound 5 in
// TxtDisplay has to follow it.
const QStringList kTypes{QStringLiteral("Raw"), QStringLiteral("Semi"), QStringLiteral("Finished"),
                         QStringLiteral("Service"), QStringLiteral("Special")};
// The value column's number belongs to ProductStore, while the header labels set in buildControls
// expect it to be 2, between the name and the hidden field id. The two hidden columns carry what
// fieldEdited and collect() need for each row: the field's id and the kind that picks its check.
enum FgColumn { FgSr = 0, FgName = 1, FgValue = ProductStore::kFieldValueColumn, FgFieldId = 3, FgKind = 4 };
// SrcDate to SrcSuppl must stay next to each other, since ensureEmptySupplierRow blanks that range
// in one loop. SrcActId is hidden and holds the id of the account that the visible code and name
// stand for.
enum SrcColumn {
    SrcSr = 0,
    SrcDate = ProductStore::kSupplierDateColumn,
    SrcCode = 2,
    SrcName = 3,
    SrcSuppl = 4,
    SrcActId = 5
};

// A maxLength of 0 leaves Qt's own limit in place. The object name matters beyond the look: save()
// names the box of a refusal by such a name, as with "cmbPrd1".
QLineEdit* lineEdit(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

// By Qt's default, Enter in an editable box would append the typed text to its list. NoInsert
// stops that, so that a new entry gets there through addItem, in leavePart together with its id.
QComboBox* combo(QWidget* parent, const char* name, bool editable = false)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editable);
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// QTableWidget returns null for a cell that was never given an item; such a cell reads as empty
// here.
QString cell(const QTableWidget* t, int row, int column)
{
    const QTableWidgetItem* i = t->item(row, column);
    return i ? i->text() : QString();
}

// The table owns the new item and deletes the one it replaces, so no pointer to a cell's item may
// be kept across this call. Setting an item fires cellChanged, which is why the callers raise
// m_filling first.
void setCell(QTableWidget* t, int row, int column, const QString& text, bool editable = true)
{
    auto* i = new QTableWidgetItem(text);
    if (!editable)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    t->setItem(row, column, i);
}

} // namespace

FrmProductAddMaster::FrmProductAddMaster(PrdMasterLink& link, QWidget* parent)
    : FrmProductAddMaster(link, Variant::Full, parent)
{
}

// The boxes outlive the dialog's own part while it is destroyed, and a box losing the focus then
// would run a handler on a dialog that is no longer one: none of their signals reach it after this.
FrmProductAddMaster::~FrmProductAddMaster()
{
    // The search goes down through all levels, so it also reaches the line edits inside the combo
    // boxes, whose editingFinished is connected to this dialog as well.
    const QList<QWidget*> boxes = findChildren<QWidget*>();
    for (QWidget* box : boxes)
        box->disconnect(this);
}

// m_res1 has to be read before applySettings and generateCode, which take the settings from it. If
// a list cannot be read, the error is reported and the dialog still opens. For a stored product
// nothing of the product is loaded here: TxtDisplay does that, before the dialog is shown.
FrmProductAddMaster::FrmProductAddMaster(PrdMasterLink& link, Variant variant, QWidget* parent)
    : QDialog(parent), m_link(link), m_reduced(variant == Variant::Reduced)
{
    setObjectName(QStringLiteral("FrmProductAddMaster"));
    setWindowTitle(QStringLiteral("Add/Edit Product Add Master"));
    setModal(true);
    buildControls();
    LibFun01::InstallFormKeys(this);
    m_filling = true;
    try {
        m_res1 = CompanySettings::current().res1;
        fillLists();
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    applySettings();
    // Lowered once per dialog and raised by each successful save. A later Cancel does not lower
    // it, so the opener still learns that something was saved.
    m_link.blnAddOk = false;
    m_filling = false;
    if (m_link.blnAdd)
        clearForNew();
    else {
        // The code is built from the sub group's code, and moving a product to another group makes
        // a new one. Where the settings lock the code, a stored product's groups are therefore
        // locked with it; clearForNew opens them again.
        cboMGroup->setEnabled(!txtCode->isReadOnly());
        CboGroup->setEnabled(!txtCode->isReadOnly());
    }
}

// Builds both variants. The boxes the reduced form lacks are never created, so code that serves
// both must test TxtName, txtSpec2, txtIdMark and Fg before using them. Signals are connected here
// but stay quiet during the first fill because of m_filling.
void FrmProductAddMaster::buildControls()
{
    auto* grid = new QGridLayout;
    PrdCaptions::Captions caps;
    // The captions are only labels: when they cannot be read, the form is still built with what an
    // empty Captions returns.
    try {
        caps = PrdCaptions::read(m_link.CnView, g().intCompId);
    } catch (const std::exception&) {
    }
    for (int i = 0; i < partCount(); ++i) {
        cmbPrd[i] = combo(this, QStringLiteral("cmbPrd%1").arg(i + 1).toLatin1().constData(), true);
        // save() cuts a name to the same 40 characters before it adds it to this box's list; the
        // two numbers belong together.
        cmbPrd[i]->lineEdit()->setMaxLength(40);
        PrdFormSupport::refuseQuote(cmbPrd[i]);
        // The Tag holds the id of the stored part as text, empty for none. It is set beside
        // m_partIds, and collect() reads m_partIds, so a change to one needs the same change to
        // the other.
        cmbPrd[i]->setProperty("Tag", QString());
        auto* label = new QLabel(caps.caption(i + 1), this);
        label->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
        grid->addWidget(label, 0, i);
        grid->addWidget(cmbPrd[i], 1, i);
        // The reduced form's one part is the name itself: leaving it looks nothing up. A form
        // going away (Escape hides it, and the box loses the focus while the form is still shown
        // but no longer the active window) checks nothing.
        if (!m_reduced)
            connect(cmbPrd[i]->lineEdit(), &QLineEdit::editingFinished, this, [this, i] {
                // Going to a button marked as leaving, here Cancel, looks nothing up either, so
                // giving up the form does not first ask whether to add an unknown part. Part
                // numbers start at 1 while cmbPrd starts at 0.
                if (!m_filling && isVisible() && isActiveWindow() && !FormButtons::focusGoesToLeaving())
                    leavePart(i + 1);
            });
    }
    if (!m_reduced) {
        TxtName = lineEdit(this, "TxtName", 200);
        PrdFormSupport::refuseQuote(TxtName);
    }
    txtCode = lineEdit(this, "txtCode", ProductStore::kCodeWidth);
    PrdFormSupport::refuseQuote(txtCode);
    cboMGroup = combo(this, "cboMGroup");
    CboGroup = combo(this, "CboGroup");
    CboUnit = combo(this, "CboUnit");
    CboType = combo(this, "CboType");
    CboType->addItems(kTypes);
    TxtMinLvl = lineEdit(this, "TxtMinLvl", 20);
    txtMaxLvl = lineEdit(this, "txtMaxLvl", 20);
    TxtRecord = lineEdit(this, "TxtRecord", 20);
    for (QLineEdit* e : {TxtMinLvl, txtMaxLvl, TxtRecord})
        NumberInput::apply(e, NumberInput::kQuantity);
    txtSpec = lineEdit(this, "txtSpec", m_reduced ? 0 : 100);
    if (!m_reduced) {
        txtSpec2 = lineEdit(this, "txtSpec2");
        txtIdMark = lineEdit(this, "txtIdMark");
    }
    ChEnbCtrl = new QCheckBox(QStringLiteral("Enable &Number Control"), this);
    ChEnbCtrl->setObjectName(QStringLiteral("ChEnbCtrl"));

    int row = 2;
    // Each logical column takes two grid columns: column 0 puts its label in 0 and lets the box
    // span 1 to 3, column 1 would use 2 and 3. row is taken by reference, so the ++row after each
    // call moves the next line down; rows 0 and 1 belong to the parts.
    auto add = [&](const QString& label, QWidget* w, int column) {
        grid->addWidget(new QLabel(label, this), row, column * 2);
        grid->addWidget(w, row, column * 2 + 1, 1, column == 0 ? 3 : 1);
    };
    if (TxtName) {
        add(QStringLiteral("Name"), TxtName, 0);
        ++row;
    }
    add(QStringLiteral("Code"), txtCode, 0);
    ++row;
    add(QStringLiteral("Main Group"), cboMGroup, 0);
    ++row;
    add(QStringLiteral("Sub Group"), CboGroup, 0);
    ++row;
    add(QStringLiteral("Unit"), CboUnit, 0);
    ++row;
    add(QStringLiteral("Type"), CboType, 0);
    ++row;
    add(QStringLiteral("Min Level"), TxtMinLvl, 0);
    ++row;
    add(QStringLiteral("Max Level"), txtMaxLvl, 0);
    ++row;
    add(QStringLiteral("Reorder Qty"), TxtRecord, 0);
    ++row;
    add(QStringLiteral("Specifications"), txtSpec, 0);
    ++row;
    if (!m_reduced) {
        add(QStringLiteral("Additional Specifications"), txtSpec2, 0);
        ++row;
        add(QStringLiteral("Identification "), txtIdMark, 0);
        ++row;
    }
    grid->addWidget(ChEnbCtrl, row, 1, 1, 3);

    if (!m_reduced) {
        Fg = new QTableWidget(0, 5, this);
        Fg->setObjectName(QStringLiteral("Fg"));
        Fg->setProperty("Tag", LibFun01::kNoEnterTag);
        Fg->setHorizontalHeaderLabels({QStringLiteral("Sr."), QStringLiteral("Extra Field"),
                                       QStringLiteral("value"), QStringLiteral("PrdFldId"),
                                       QStringLiteral("FldValid")});
        Fg->hideColumn(FgFieldId);
        Fg->hideColumn(FgKind);
        Fg->verticalHeader()->hide();
        // The grid is narrow beside the boxes: the serial takes what it needs and the names and the
        // values share the rest, so the value, the one column typed in, is never cut off.
        Fg->horizontalHeader()->setSectionResizeMode(FgSr, QHeaderView::ResizeToContents);
        Fg->horizontalHeader()->setSectionResizeMode(FgName, QHeaderView::Stretch);
        Fg->horizontalHeader()->setSectionResizeMode(FgValue, QHeaderView::Stretch);
        // cellChanged also fires for cells set by code, so without the flag each fillFields would
        // run the checks and their questions for every row loaded.
        connect(Fg, &QTableWidget::cellChanged, this, [this](int r, int c) {
            if (!m_filling && c == FgValue)
                fieldEdited(r);
        });
    }

    fgSource = new QTableWidget(0, 6, this);
    fgSource->setObjectName(QStringLiteral("fgSource"));
    fgSource->setProperty("Tag", LibFun01::kNoEnterTag);
    fgSource->setHorizontalHeaderLabels({QStringLiteral("Sr."), QStringLiteral("Date"),
                                         QStringLiteral("ActCode"), QStringLiteral("Account Name"),
                                         QStringLiteral("Supplier Code"), QStringLiteral("ActId")});
    fgSource->hideColumn(SrcActId);
    fgSource->verticalHeader()->hide();
    fgSource->horizontalHeader()->setSectionResizeMode(SrcSr, QHeaderView::ResizeToContents);
    connect(fgSource, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (!m_filling)
            supplierEdited(r, c);
    });

    // The reduced form's caption has no "(F12)": F12 does not save there.
    CmdSave = new QPushButton(m_reduced ? QStringLiteral("&Save") : QStringLiteral("&Save (F12)"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    FormButtons::markLeaving(CmdCancel);
    // The result is not used: after a good save the dialog stays open for the next product, and
    // after a refusal it stays with the text as typed.
    connect(CmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires for the operator's choice and not for setCurrentIndex, so filling or loading
    // the groups makes no new code. It also fires when the same entry is chosen again, which the
    // handlers have to allow for.
    connect(cboMGroup, &QComboBox::activated, this, [this] { mainGroupChosen(); });
    connect(CboGroup, &QComboBox::activated, this, [this] { subGroupChosen(); });
    // Minimum 10 with maximum 5 shows the message and puts the focus back in the box; the typed 5
    // stays there for the operator to change.
    connect(txtMaxLvl, &QLineEdit::editingFinished, this, [this] {
        if (!m_filling && isVisible() && !FormButtons::focusGoesToLeaving() &&
            LibFun01::Val(TxtMinLvl->text()) > LibFun01::Val(txtMaxLvl->text())) {
            Msg::show(QStringLiteral("Maximum level can not be less than minimum level."),
                      Msg::Icon::Information, QStringLiteral("Validation Message"));
            txtMaxLvl->setFocus();
        }
    });

    auto* grids = new QVBoxLayout;
    if (Fg) {
        grids->addWidget(new QLabel(QStringLiteral("Extra Fields"), this));
        grids->addWidget(Fg);
    }
    grids->addWidget(new QLabel(QStringLiteral("Source/Supplier Of Product :"), this));
    grids->addWidget(fgSource);
    auto* top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addLayout(grids, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    resize(758, m_reduced ? 383 : 522);
}

// The main groups must be in their box before selectGroupsFromNode, which finds its entry by the
// id stored with each item. The constructor calls this with m_filling raised and reports what it
// throws.
void FrmProductAddMaster::fillLists()
{
    const QSqlDatabase& cn = m_link.CnView;
    QSqlQuery q = db::exec(
        cn,
        QStringLiteral("SELECT PrdGrpMnName, PrdGrpMnId FROM PrdGrpMn WHERE NewId = ? ORDER BY PrdGrpMnName"),
        {g().intCompId});
    while (q.next())
        cboMGroup->addItem(q.value(0).toString(), q.value(1).toLongLong());
    selectGroupsFromNode();
    // Units are not limited to a company. Sorting by id rather than by name decides the default
    // too, since applySettings selects the first entry.
    QSqlQuery u = db::exec(cn, QStringLiteral("SELECT UnitName, UnitId FROM UnitMst ORDER BY UnitId"));
    while (u.next())
        CboUnit->addItem(u.value(0).toString(), u.value(1).toLongLong());
    for (int i = 0; i < partCount(); ++i) {
        for (const auto& [text, id] : ProductStore::partValues(cn, i + 1, g().intCompId))
            cmbPrd[i]->addItem(text, id);
        // Qt selects the first item added to an empty combo box; without this each part would open
        // showing a value nobody chose.
        cmbPrd[i]->setCurrentIndex(-1);
    }
}

// Replaces the sub groups by those of one main group. The box stays empty when there are none,
// which mainGroupChosen tests, and otherwise Qt leaves the first one selected. Callers select
// their own entry afterwards, because clear() drops the selection.
void FrmProductAddMaster::fillSubGroups(qint64 mainId)
{
    const bool filling = m_filling;
    m_filling = true;
    CboGroup->clear();
    QSqlQuery q = db::exec(m_link.CnView,
                           QStringLiteral("SELECT PrdGrpName, PrdGrpId FROM PrdGrpMst WHERE PrdGrpMnId = ? "
                                          "AND NewId = ? ORDER BY PrdGrpName"),
                           {mainId, g().intCompId});
    while (q.next())
        CboGroup->addItem(q.value(0).toString(), q.value(1).toLongLong());
    m_filling = filling;
}

// Works from the tree node the dialog was opened on. For a product node the keys run product, sub
// group, main group (nodeKey, parentKey, grandKey); for a sub-group node they sit one step lower
// and grandKey is not needed.
void FrmProductAddMaster::selectGroupsFromNode()
{
    // A sub-group node is the sub group; a product node's parent is.
    QString subKey = m_link.nodeKey;
    QString mainKey = m_link.parentKey;
    if (PrdMasterLink::keyType(m_link.nodeKey) == QLatin1String("P")) {
        subKey = m_link.parentKey;
        mainKey = m_link.grandKey;
    }
    const qint64 mainId = PrdMasterLink::keyId(mainKey);
    // findData gives -1 for an id that is not in the list, and the box then shows no choice
    // instead of a wrong group.
    cboMGroup->setCurrentIndex(cboMGroup->findData(mainId));
    fillSubGroups(mainId);
    CboGroup->setCurrentIndex(CboGroup->findData(PrdMasterLink::keyId(subKey)));
}

// Sets the defaults, not a product's values: type "Finished" (index 2) and the first unit.
// TxtDisplay overwrites the type, unit and number control with the stored ones, and clearForNew
// brings the defaults back after each save.
void FrmProductAddMaster::applySettings()
{
    const CompanySettings::Strings s{m_res1, QString()};
    // Read-only stops typing but not setText, so generateCode still fills a locked code.
    txtCode->setReadOnly(s.is(CompanySettings::ProductCodeLocked, QStringLiteral("1")));
    ChEnbCtrl->setChecked(s.is(CompanySettings::NumberControlOn, QStringLiteral("1")));
    CboType->setCurrentIndex(2);
    CboUnit->setCurrentIndex(CboUnit->count() > 0 ? 0 : -1);
}

// Replaces whatever is in the code box by a code made for the selected sub group. The reduced form
// uses the three-digit format whatever the settings say; the full form takes the format from
// m_res1. With no sub group selected the id is 0.
void FrmProductAddMaster::generateCode()
{
    const qint64 groupId = CboGroup->currentIndex() >= 0 ? CboGroup->currentData().toLongLong() : 0;
    try {
        const QString groupCode = PrdGroups::subGroup(m_link.CnView, groupId).code;
        const ProductStore::GeneratedCode c = ProductStore::generateCode(
            m_link.CnView, g().intCompId, groupCode,
            m_reduced ? ProductStore::CodeFormat::ReducedThreeDigits : ProductStore::codeFormat(m_res1));
        txtCode->setText(c.code);
        // The returned code goes into the box even when the range is reported as full; the message
        // only tells the operator.
        if (c.full)
            Msg::show(ProductStore::fullRangeMessage(groupCode), Msg::Icon::Information,
                      QStringLiteral("Validation Message"));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void FrmProductAddMaster::fillFields(const QList<ProductStore::FieldValue>& fields)
{
    if (!Fg)
        return;
    // The earlier value is put back rather than false, because clearForNew and TxtDisplay call
    // this in the middle of their own fill and are not finished when it returns.
    const bool filling = m_filling;
    m_filling = true;
    // Going through 0 rows drops the old items, so nothing of the previous product stays in a grid
    // of the same size.
    Fg->setRowCount(0);
    Fg->setRowCount(static_cast<int>(fields.size()));
    for (int r = 0; r < fields.size(); ++r) {
        const ProductStore::FieldValue& f = fields.at(r);
        setCell(Fg, r, FgSr, QString::number(r + 1), false);
        setCell(Fg, r, FgName, f.name, false);
        setCell(Fg, r, FgValue, f.value);
        setCell(Fg, r, FgFieldId, QString::number(f.fieldId), false);
        setCell(Fg, r, FgKind, QString::number(f.kind), false);
    }
    m_filling = filling;
}

// Turns the dialog to a new product whatever it showed before. The chosen groups are kept on
// purpose for entering a series, while the unit and type go back to their defaults. The code comes
// last, when the group boxes and settings it depends on are in place.
void FrmProductAddMaster::clearForNew()
{
    m_filling = true;
    // After an edited product is saved, this makes the next save a new product; otherwise it would
    // be taken as another edit of the one just saved.
    m_link.blnAdd = true;
    m_productId = 0;
    m_numberControlWasOn = false;
    m_loadedGroup = 0;
    m_loaded = {};
    // Runs over all five places and skips the null ones, as the reduced form has fewer boxes;
    // m_partIds is reset in full either way.
    for (int i = 0; i < 5; ++i) {
        m_partIds[i] = 0;
        if (!cmbPrd[i])
            continue;
        cmbPrd[i]->setCurrentIndex(-1);
        cmbPrd[i]->setEditText(QString());
        cmbPrd[i]->setProperty("Tag", QString());
    }
    for (QLineEdit* e : {TxtName, txtCode, TxtMinLvl, txtMaxLvl, TxtRecord, txtSpec, txtSpec2, txtIdMark})
        if (e)
            e->clear();
    cboMGroup->setEnabled(true);
    CboGroup->setEnabled(true);
    applySettings();
    try {
        if (Fg)
            fillFields(ProductStore::companyFields(m_link.CnView, g().intCompId));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    fgSource->setRowCount(0);
    ensureEmptySupplierRow();
    m_filling = false;
    generateCode();
    cmbPrd[0]->setFocus();
}

// Fills the boxes from the stored product, so nodeKey has to be a product's key. Main group,
// sub-group list and sub group are set in that order, since each depends on the one before. It
// should run before the dialog is shown, because showEvent takes the texts then present as the
// untouched state.
void FrmProductAddMaster::TxtDisplay()
{
    m_filling = true;
    const qint64 id = PrdMasterLink::keyId(m_link.nodeKey);
    try {
        const ProductStore::Product p = ProductStore::load(m_link.CnView, g().intCompId, id);
        m_productId = p.id;
        // Kept untouched while the operator edits and handed back to the store by collect()
        // together with the changes.
        m_loaded = p.loaded;
        // subGroupChosen compares with this, so choosing the product's own group again keeps its
        // code.
        m_loadedGroup = p.groupId;
        const PrdGroups::SubGroup s = PrdGroups::subGroup(m_link.CnView, p.groupId);
        cboMGroup->setCurrentIndex(cboMGroup->findData(s.mainId));
        fillSubGroups(s.mainId);
        CboGroup->setCurrentIndex(CboGroup->findData(p.groupId));
        CboUnit->setCurrentIndex(CboUnit->findData(p.unitId));
        if (TxtName)
            TxtName->setText(p.name);
        txtSpec->setText(p.details);
        if (txtSpec2)
            txtSpec2->setText(p.spec2);
        txtCode->setText(p.code);
        TxtMinLvl->setText(QString::number(p.minLevel));
        txtMaxLvl->setText(QString::number(p.maxLevel));
        TxtRecord->setText(QString::number(p.reorder));
        if (txtIdMark)
            txtIdMark->setText(p.idMark);
        // Types 1 to 5 become indexes 0 to 4, so 4 shows "Service". Any other stored number, such
        // as 0, shows "Finished".
        CboType->setCurrentIndex(p.type >= 1 && p.type <= 5 ? p.type - 1 : 2);
        ChEnbCtrl->setChecked(p.numberControl);
        // The state before editing, which preSaveCheck gets along with the new one in order to see
        // a change.
        m_numberControlWasOn = p.numberControl;
        for (int i = 0; i < partCount(); ++i) {
            m_partIds[i] = p.partIds[i];
            cmbPrd[i]->setProperty("Tag", p.partIds[i] > 0 ? QString::number(p.partIds[i]) : QString());
            cmbPrd[i]->setEditText(ProductStore::partText(m_link.CnView, i + 1, p.partIds[i]));
        }
        // The reduced form's part is the name: a product whose part-1 value is not its own name
        // (one made by the full form, or one without a value) shows and keeps its name.
        if (m_reduced && cmbPrd[0]->currentText().trimmed().toUpper() != p.name.trimmed().toUpper())
            cmbPrd[0]->setEditText(p.name);
        fillFields(p.fields);
        fgSource->setRowCount(0);
        for (const ProductStore::Supplier& s : p.suppliers) {
            const int r = fgSource->rowCount();
            fgSource->insertRow(r);
            setCell(fgSource, r, SrcSr, QString::number(r + 1), false);
            setCell(fgSource, r, SrcDate, s.date);
            setCell(fgSource, r, SrcCode, s.actCode);
            setCell(fgSource, r, SrcName, s.actName);
            setCell(fgSource, r, SrcSuppl, s.supplCode);
            setCell(fgSource, r, SrcActId, QString::number(s.actId), false);
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Display product info"));
    }
    // Outside the try, so the grid has its row for typing even when the load failed.
    ensureEmptySupplierRow();
    m_filling = false;
}

// Matches the typed text with the stored parts. A known part is shown in its stored text; an
// unknown one is added if the operator agrees, and otherwise the box is emptied. Either way
// m_partIds gets the id for the save, 0 for an empty box. The product name is composed anew at the
// end, also after an error.
void FrmProductAddMaster::leavePart(int part)
{
    // The end of this method reads every place of cmbPrd and writes TxtName, which the reduced
    // form does not have.
    if (m_reduced || part < 1 || part > 5)
        return;
    QComboBox* box = cmbPrd[part - 1];
    const QString text = box->currentText();
    PrdCaptions::Captions caps;
    try {
        caps = PrdCaptions::read(m_link.CnView, g().intCompId);
        if (text.isEmpty()) {
            // An empty first part is refused by the save, not here: a message shown while the
            // operator types on into the next box would take the keys meant for it.
            m_partIds[part - 1] = 0;
            box->setProperty("Tag", QString());
        } else {
            qint64 id = ProductStore::findPart(m_link.CnView, part, text, g().intCompId);
            if (id <= 0 &&
                Msg::show(caps.caption(part) +
                              QStringLiteral(" not found in the master.\nDo you want to add new one?"),
                          Msg::Icon::Question, PrdFormSupport::appTitle(),
                          Msg::Buttons::YesNo) == Msg::Answer::Yes) {
                id = ProductStore::addPart(m_link.CnView, part, text, g().intCompId);
                // Puts the new part in the list with its id, so that it can be picked for the next
                // product without reading the lists again.
                box->addItem(ProductStore::partText(m_link.CnView, part, id), id);
            }
            // box->setFocus() below takes the focus from the box just entered, and that box would
            // then report being left. The flag keeps this from starting a second lookup inside the
            // first.
            m_filling = true;
            if (id > 0) {
                box->setEditText(ProductStore::partText(m_link.CnView, part, id));
                box->setProperty("Tag", QString::number(id));
            } else {
                box->setEditText(QString());
                box->setProperty("Tag", QString());
                if (part == 1)
                    box->setFocus();
            }
            m_filling = false;
            m_partIds[part - 1] = id;
        }
    } catch (const std::exception& e) {
        m_filling = false;
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    QStringList parts;
    // The name is made from all parts and not just the one left, so wording typed by hand in
    // TxtName is replaced whenever a part is checked.
    for (QComboBox* c : cmbPrd)
        parts << c->currentText();
    TxtName->setText(ProductStore::composeName(parts));
}

void FrmProductAddMaster::mainGroupChosen()
{
    const qint64 mainId = cboMGroup->currentData().toLongLong();
    // Must be read before fillSubGroups, which empties CboGroup.
    const qint64 before = CboGroup->currentIndex() >= 0 ? CboGroup->currentData().toLongLong() : 0;
    try {
        fillSubGroups(mainId);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    // The code is left as it was, and with no sub group selected collect() gives group id 0.
    if (CboGroup->count() == 0) {
        Msg::show(QStringLiteral("There are no SubGroups under this group."), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        cboMGroup->setFocus();
        return;
    }
    // The first sub group is taken, not the earlier one. For a stored product in group 12, a list
    // starting with 12 keeps the code, while one starting with 9 makes a new code.
    CboGroup->setCurrentIndex(0);
    // A code is made afresh for a new product, or when the product really moves to another group.
    if (m_link.blnAdd || CboGroup->currentData().toLongLong() != before)
        generateCode();
}

// A new product gets a fresh code at each choice. For a stored one loaded in group 12, choosing 15
// makes a code and remembers 15; choosing 15 again does nothing, and going back to 12 makes a code
// once more.
void FrmProductAddMaster::subGroupChosen()
{
    const qint64 groupId = CboGroup->currentData().toLongLong();
    if (m_link.blnAdd || (groupId != m_loadedGroup)) {
        generateCode();
        m_loadedGroup = groupId;
    }
}

// The kind decides the check: 1 refuses an empty text, 2 a value below zero, 3 a value of zero or
// less. So -5 brings a message for kinds 2 and 3 but not for 1. The message leaves the text in the
// cell. A non-empty value that passes is looked up among the field's known values.
void FrmProductAddMaster::fieldEdited(int row)
{
    const int kind = cell(Fg, row, FgKind).toInt();
    const QString text = cell(Fg, row, FgValue);
    const double value = LibFun01::Val(text);
    const QString caption = QStringLiteral("Validaiton Message");
    if (kind == 1 && text.isEmpty())
        Msg::show(QStringLiteral("Blank Value is not allowded."), Msg::Icon::Information, caption);
    else if (kind == 2 && value < 0)
        Msg::show(QStringLiteral("Value less than zero is not allowded."), Msg::Icon::Information, caption);
    else if (kind == 3 && value <= 0)
        Msg::show(QStringLiteral("Value less than or equal to zero or blank is not allowded."),
                  Msg::Icon::Information, caption);
    else if (!text.isEmpty()) {
        const qint64 fieldId = cell(Fg, row, FgFieldId).toLongLong();
        try {
            // The question comes only when the lookup finds nothing. Answering No keeps the value
            // in the grid without adding it to the field's known values.
            if (ProductStore::findFieldValue(m_link.CnView, fieldId, text) <= 0 &&
                Msg::show(QStringLiteral("Value for field not found.\nDo you want add new one?"),
                          Msg::Icon::Question, PrdFormSupport::appTitle(),
                          Msg::Buttons::YesNo) == Msg::Answer::Yes)
                ProductStore::addFieldValue(m_link.CnView, fieldId, text);
        } catch (const std::exception& e) {
            FormErrors::report(e, QStringLiteral("Informative message"));
        }
    }
}

// Keeps the rule that the last row is the empty one for typing, recognised by its empty date.
// collect() relies on it and leaves the last row out, so this has to follow every change to the
// rows.
void FrmProductAddMaster::ensureEmptySupplierRow()
{
    const bool filling = m_filling;
    m_filling = true;
    const int n = fgSource->rowCount();
    if (n == 0 || !cell(fgSource, n - 1, SrcDate).isEmpty()) {
        fgSource->insertRow(n);
        setCell(fgSource, n, SrcSr, QString::number(n + 1), false);
        for (int c = SrcDate; c <= SrcSuppl; ++c)
            setCell(fgSource, n, c, QString());
        setCell(fgSource, n, SrcActId, QString(), false);
    }
    m_filling = filling;
}

// Completes or undoes one edit of the operator. A row lives by its date: the account can be
// entered only once the date is there, and losing the date removes the row. The flag is raised
// throughout, since each setCell here would otherwise call this method again.
void FrmProductAddMaster::supplierEdited(int row, int column)
{
    m_filling = true;
    const QString text = cell(fgSource, row, column);
    if (column != SrcDate && column != SrcSuppl && cell(fgSource, row, SrcDate).isEmpty() &&
        !text.isEmpty()) {
        Msg::show(QStringLiteral("Please enter the date."), Msg::Icon::Information,
                  QStringLiteral("Validation message"));
        setCell(fgSource, row, column, QString());
    } else if (column == SrcDate) {
        const QDate d = text.trimmed().isEmpty() ? QDate() : JZUtil01::ParseDayMonthYear(text);
        if (!d.isValid()) {
            // With rows 1 to 4, the fourth being the empty one, clearing the date of row 2 removes
            // it and the old 3 and 4 become 2 and 3. The last row is only blanked, as it must stay
            // for typing. A text that is no date counts like an empty one.
            if (row < fgSource->rowCount() - 1) {
                fgSource->removeRow(row);
                for (int r = 0; r < fgSource->rowCount(); ++r)
                    setCell(fgSource, r, SrcSr, QString::number(r + 1), false);
            } else {
                setCell(fgSource, row, SrcDate, QString());
            }
        } else {
            // The C locale keeps the month names English whatever the language of the PC, as in
            // 05/Mar/2024.
            setCell(fgSource, row, SrcDate, QLocale::c().toString(d, QStringLiteral("dd/MMM/yyyy")));
        }
    } else if ((column == SrcCode || column == SrcName) && !text.trimmed().isEmpty()) {
        try {
            // The last argument says whether the text is a code or a name. When the account is
            // found, code, name and hidden id are all written from it, so the three cells name the
            // same account.
            const ProductStore::AccountLookup a =
                ProductStore::findSupplierAccount(m_link.CnView, g().intCompId, text, column == SrcCode);
            if (!a.error.isEmpty()) {
                Msg::show(a.error, Msg::Icon::Information, QStringLiteral("Validation Message"));
            } else {
                setCell(fgSource, row, SrcCode, a.code);
                setCell(fgSource, row, SrcName, a.name);
                setCell(fgSource, row, SrcActId, QString::number(a.actId), false);
            }
        } catch (const std::exception& e) {
            FormErrors::report(e, QStringLiteral("Informative message"));
        }
    } else if (column == SrcName) {
        // Emptying the name drops the account behind it: without this the hidden id would still be
        // saved for a row that shows no name.
        setCell(fgSource, row, SrcCode, QString());
        setCell(fgSource, row, SrcActId, QString(), false);
    }
    m_filling = false;
    // A date typed in the last row has just turned it into a real row, so a new empty one is added
    // beneath it.
    ensureEmptySupplierRow();
}

QString FrmProductAddMaster::nameText() const
{
    return m_reduced ? cmbPrd[0]->currentText() : TxtName->text();
}

// Only reads the boxes and judges nothing; the checks are left to save(). Boxes the form lacks
// give empty values, and a combo box without a choice gives id 0. A new product goes out with id 0
// and a blank loaded state, so nothing of an earlier product comes along.
ProductStore::Product FrmProductAddMaster::collect() const
{
    ProductStore::Product p;
    p.id = m_link.blnAdd ? 0 : m_productId;
    p.loaded = m_link.blnAdd ? StaleEdit::Loaded() : m_loaded;
    p.name = nameText();
    p.details = txtSpec->text();
    p.spec2 = txtSpec2 ? txtSpec2->text() : QString();
    p.code = txtCode->text();
    p.idMark = txtIdMark ? txtIdMark->text() : QString();
    p.type = CboType->currentIndex() + 1;
    p.groupId = CboGroup->currentIndex() >= 0 ? CboGroup->currentData().toLongLong() : 0;
    p.unitId = CboUnit->currentIndex() >= 0 ? CboUnit->currentData().toLongLong() : 0;
    p.minLevel = LibFun01::Val(TxtMinLvl->text());
    p.maxLevel = LibFun01::Val(txtMaxLvl->text());
    p.reorder = LibFun01::Val(TxtRecord->text());
    p.numberControl = ChEnbCtrl->isChecked();
    // These are the ids settled by leavePart or TxtDisplay, not the texts now in the boxes. In the
    // reduced form leavePart does nothing, so they stay as loaded, or 0 for a new product.
    p.partIds = m_partIds;
    for (int r = 0; Fg && r < Fg->rowCount(); ++r)
        p.fields << ProductStore::FieldValue{cell(Fg, r, FgFieldId).toLongLong(), cell(Fg, r, FgName),
                                             cell(Fg, r, FgKind).toInt(), cell(Fg, r, FgValue)};
    // Leaves out the last row, the empty one for typing: 4 rows give suppliers 0 to 2. Writing r +
    // 1 on the left also makes an empty grid give none.
    for (int r = 0; r + 1 < fgSource->rowCount(); ++r)
        p.suppliers << ProductStore::Supplier{
            cell(fgSource, r, SrcDate), cell(fgSource, r, SrcActId).toLongLong(), cell(fgSource, r, SrcCode),
            cell(fgSource, r, SrcName), cell(fgSource, r, SrcSuppl)};
    return p;
}

// All steps work on the one copy taken at the start, and each check runs only if those before it
// passed. Any refusal or error returns false with the boxes unchanged, so the operator can correct
// and save again. Success means more than written: the flag for the opener is set and the form is
// already cleared.
bool FrmProductAddMaster::save()
{
    const ProductStore::Product p = collect();
    qint64 id = 0;
    try {
        Documents::Refusal r = m_reduced ? ProductStore::validateReduced(m_link.CnView, g().intCompId, p)
                                         : ProductStore::validate(m_link.CnView, g().intCompId, p);
        // A new product names its first part; a stored one without it still saves its edits.
        if (r.ok() && !m_reduced && m_link.blnAdd && cmbPrd[0]->currentText().trimmed().isEmpty())
            r = Documents::Refusal::info(QStringLiteral("Enter ") +
                                             PrdCaptions::read(m_link.CnView, g().intCompId).caption(1) +
                                             QStringLiteral(" of the product."),
                                         QStringLiteral("Validation Message"), QStringLiteral("cmbPrd1"));
        // This check runs on the year connection, not on m_link.CnView like the others.
        if (r.ok())
            r = ProductStore::preSaveCheck(g().cnYear, p, m_numberControlWasOn);
        if (!r.ok()) {
            RefusalBox::show(r, this);
            return false;
        }
        // r is passed in so that the store can still refuse while writing; id 0 tells that it did,
        // and r then holds the reason to show.
        id = m_reduced ? ProductStore::saveReduced(m_link.CnView, g().intCompId, p, &r)
                       : ProductStore::save(m_link.CnView, g().intCompId, p, &r);
        if (id == 0) { // taken meanwhile by another PC
            RefusalBox::show(r, this);
            return false;
        }
    } catch (const std::exception& e) {
        // Nothing was written: the save is one transaction and rolled back.
        FormErrors::report(e, QStringLiteral("Informative message"),
                           QStringLiteral("(Saving product) The product was not saved."));
        return false;
    }
    m_link.blnAddOk = true;
    // The comparison is of the whole text with its case, so "Bolt" and "BOLT" are two entries
    // while a repeated "Bolt" is added once. The full form needs no such step, as leavePart adds
    // its new parts.
    if (m_reduced && cmbPrd[0]->findText(p.name.left(40), Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        cmbPrd[0]->addItem(p.name.left(40));
    JZUtil01::AddProductToOpenForms(id, p.name);
    // Ready for the next product of the same sub group.
    clearForNew();
    // clearForNew has just put a generated code and defaults in the boxes. Without a new snapshot,
    // Cancel would take these for typed text and ask about dropping them.
    m_untyped = TypedBoxes::texts(this);
    return true;
}

// Taken when the dialog appears, so the values filled in by the constructor or TxtDisplay do not
// count as typed.
void FrmProductAddMaster::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_untyped = TypedBoxes::texts(this);
}

// Cancel, Escape and the window's close button all end here, since QDialog sends the last two to
// reject(). mayDrop() is asked only when the texts differ from the snapshot, and a false answer
// keeps the dialog open with everything in it.
void FrmProductAddMaster::reject()
{
    if (TypedBoxes::texts(this) != m_untyped && !TypedBoxes::mayDrop())
        return;
    QDialog::reject();
}
