/*
 * Shows the main groups, sub groups and products of one company as a tree and runs the commands
 * that act on the selected node. PopTView loads the tree and gives every node a key. nodeSelected
 * copies the keys of the selected node, its parent and its grandparent into link, puts the type
 * letter in strNodeVal and sets the buttons to match. The add and edit commands put their mode in
 * link, run a dialog on it and rebuild the tree when link.blnAddOk is set. A rebuild discards the
 * tree items, so a command that wants a node selected again keeps its key as text and passes it to
 * selectKey.
 */
#include "FrmProductMaster.h"
#include "FormButtons.h"

#include "Dialogs.h"
#include "FormErrors.h"
#include "FormRegistry.h"
#include "FrmMGroupAddMaster.h"
#include "FrmProductAddMaster.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "LibRG.h"
#include "Msg.h"
#include "PrdFormSupport.h"
#include "PrdGroups.h"
#include "PrdSearchDialog.h"
#include "PrdTree.h"
#include "ProductStore.h"
#include "WindowHost.h"
#include "db/Query.h"
#include "frmAddPrdGrp.h"
#include "mdlDate.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Role under which a tree item carries its key. The visible text cannot serve, because groups and
// products are found again by id and not by name.
constexpr int kKeyRole = Qt::UserRole + 1;

const QString kV = QStringLiteral("validation message");
const QString kVV = QStringLiteral("Validation message");

} // namespace

// Builds the controls first and fills the tree last, since PopTView writes to the labels and
// buttons as well as to the tree.
FrmProductMaster::FrmProductMaster(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmProductMaster"));
    setWindowTitle(QStringLiteral("Product Master"));
    setModal(false);
    // Must be set before PopTView runs at the end of the constructor, which loads through this
    // connection. The dialogs opened from here get the same connection with the link.
    link.CnView = g().cnMaster;
    TView1 = new QTreeWidget(this);
    TView1->setObjectName(QStringLiteral("TView1"));
    TView1->setHeaderHidden(true);
    // Lets eventFilter see the keys typed in the tree before the tree handles them. Enter on a
    // product depends on this.
    TView1->installEventFilter(this);
    // Mouse and keyboard moves both arrive here, so link and the buttons follow the selection
    // however it was changed.
    connect(TView1, &QTreeWidget::currentItemChanged, this, [this] { nodeSelected(); });
    lblMain = new QLabel(this);
    lblSub = new QLabel(this);
    lblPrd = new QLabel(this);
    LblPrdStk = new QLabel(this);
    LblPrdStk->setObjectName(QStringLiteral("LblPrdStk"));

    auto* mainFrame = new QGroupBox(QStringLiteral("Main Group"), this);
    CmdMAdd = FormButtons::make(QStringLiteral("Add &Main"), QStringLiteral("CmdMAdd"), mainFrame);
    CmdMEdit = FormButtons::make(QStringLiteral("Edi&t Main"), QStringLiteral("CmdMEdit"), mainFrame);
    CmdMDelete = FormButtons::make(QStringLiteral("&Delete Main"), QStringLiteral("CmdMDelete"), mainFrame);
    auto* subFrame = new QGroupBox(QStringLiteral("Sub Group"), this);
    CmdAdd = FormButtons::make(QStringLiteral("Add &Sub"), QStringLiteral("CmdAdd"), subFrame);
    CmdEdit = FormButtons::make(QStringLiteral("Ed&it Sub"), QStringLiteral("CmdEdit"), subFrame);
    cmdDelete = FormButtons::make(QStringLiteral("Delete S&ub"), QStringLiteral("cmdDelete"), subFrame);
    auto* prdFrame = new QGroupBox(QStringLiteral("Product"), this);
    // The F8, F2 and F3 in these captions are only text. The keys themselves are handled in
    // keyPressEvent, so a changed key has to be changed in both places.
    CmdPAdd = FormButtons::make(QStringLiteral("&New Product (F8)"), QStringLiteral("CmdPAdd"), prdFrame);
    CmdpEdit = FormButtons::make(QStringLiteral("&Edit Product (F2)"), QStringLiteral("CmdpEdit"), prdFrame);
    CmdpDelete = FormButtons::make(QStringLiteral("&Delete Product"), QStringLiteral("CmdpDelete"), prdFrame);
    CmdRate = FormButtons::make(QStringLiteral("Pr&oduct Rate (F3)"), QStringLiteral("CmdRate"), prdFrame);
    cmdSearch = FormButtons::make(QStringLiteral("Sea&rch Product"), QStringLiteral("cmdSearch"), prdFrame);
    cmdCodRng = FormButtons::make(QStringLiteral("Code Ran&ges"), QStringLiteral("cmdCodRng"), prdFrame);
    CmdPrint = FormButtons::make(QStringLiteral("&Print"), QStringLiteral("CmdPrint"), this);
    Command1 = FormButtons::make(QStringLiteral("&Clean Up"), QStringLiteral("Command1"), this);
    CmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("CmdClose"), this);
    auto* ml = new QVBoxLayout(mainFrame);
    for (QPushButton* b : {CmdMAdd, CmdMEdit, CmdMDelete})
        ml->addWidget(b);
    auto* sl = new QVBoxLayout(subFrame);
    for (QPushButton* b : {CmdAdd, CmdEdit, cmdDelete})
        sl->addWidget(b);
    auto* pl = new QVBoxLayout(prdFrame);
    for (QPushButton* b : {CmdPAdd, CmdpEdit, CmdpDelete, CmdRate, cmdSearch, cmdCodRng})
        pl->addWidget(b);
    auto* side = new QVBoxLayout;
    side->addWidget(mainFrame);
    side->addWidget(subFrame);
    side->addWidget(prdFrame);
    side->addWidget(CmdPrint);
    side->addWidget(Command1);
    side->addWidget(CmdClose);
    side->addStretch();
    auto* totals = new QHBoxLayout;
    totals->addWidget(lblMain);
    totals->addWidget(lblSub);
    totals->addWidget(lblPrd);
    auto* left = new QVBoxLayout;
    left->addWidget(TView1, 1);
    left->addLayout(totals);
    left->addWidget(LblPrdStk);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(side);
    resize(747, 560);

    connect(CmdMAdd, &QPushButton::clicked, this, &FrmProductMaster::addMain);
    connect(CmdMEdit, &QPushButton::clicked, this, &FrmProductMaster::editMain);
    connect(CmdMDelete, &QPushButton::clicked, this, &FrmProductMaster::deleteMain);
    connect(CmdAdd, &QPushButton::clicked, this, &FrmProductMaster::addSub);
    connect(CmdEdit, &QPushButton::clicked, this, &FrmProductMaster::editSub);
    connect(cmdDelete, &QPushButton::clicked, this, &FrmProductMaster::deleteSub);
    connect(CmdPAdd, &QPushButton::clicked, this, &FrmProductMaster::addProduct);
    connect(CmdpEdit, &QPushButton::clicked, this, &FrmProductMaster::editProduct);
    connect(CmdpDelete, &QPushButton::clicked, this, &FrmProductMaster::deleteProduct);
    connect(CmdRate, &QPushButton::clicked, this, &FrmProductMaster::openRates);
    connect(cmdSearch, &QPushButton::clicked, this, &FrmProductMaster::search);
    connect(cmdCodRng, &QPushButton::clicked, this, &FrmProductMaster::codeRanges);
    connect(CmdPrint, &QPushButton::clicked, this, &FrmProductMaster::print);
    connect(Command1, &QPushButton::clicked, this, &FrmProductMaster::cleanUp);
    // The question belongs to this button. A Yes goes on to close(), and another answer leaves the
    // window as it is.
    connect(CmdClose, &QPushButton::clicked, this, [this] {
        if (Msg::show(QStringLiteral("Are you sure to Quit?"), Msg::Icon::Question,
                      PrdFormSupport::appTitle(), Msg::Buttons::YesNo) == Msg::Answer::Yes)
            close();
    });
    // Enter belongs to the tree (the stock line); the window does not turn it into Tab.
    PopTView();
}

// Sets the buttons that depend on the selected node. One flag serves both edit and delete of a
// level, so the two are on or off together. keyPressEvent reads the enabled state of three of
// these buttons, so the flags also decide which function keys work.
void FrmProductMaster::setButtons(bool mainEdit, bool addSub, bool subEdit, bool newPrd, bool prdEdit,
                                  bool rate)
{
    // Adding a main group needs no selected node, so this button stays on even when the tree is
    // empty.
    CmdMAdd->setEnabled(true);
    CmdMEdit->setEnabled(mainEdit);
    CmdMDelete->setEnabled(mainEdit);
    CmdAdd->setEnabled(addSub);
    CmdEdit->setEnabled(subEdit);
    cmdDelete->setEnabled(subEdit);
    CmdPAdd->setEnabled(newPrd);
    CmdpEdit->setEnabled(prdEdit);
    CmdpDelete->setEnabled(prdEdit);
    CmdRate->setEnabled(rate);
}

// Rebuilds everything from the database. The old items are destroyed, so a pointer to a tree item
// must not be kept across this call. The selection is lost too, and callers restore it with
// selectKey.
void FrmProductMaster::PopTView()
{
    // Painting is held back while the nodes are added. Both ways out of this method must turn it
    // on again, or the tree stays frozen on the screen.
    TView1->setUpdatesEnabled(false);
    TView1->clear();
    PrdTree::Tree tree;
    try {
        tree = PrdTree::load(link.CnView, g().intCompId);
    } catch (const std::exception& e) {
        // After a failed load the method goes on with the tree object as it was constructed, so
        // the old nodes do not stay on show beside an error message.
        FormErrors::report(e, windowTitle());
    }
    lblMain->setText(QStringLiteral("Total Main Groups = %1").arg(tree.mainCount));
    lblSub->setText(QStringLiteral("Total Sub Groups = %1").arg(tree.subCount));
    lblPrd->setText(QStringLiteral("Total Products = %1").arg(tree.productCount));
    // No node is selected after a rebuild, so the buttons that need one go off until nodeSelected
    // turns them on again.
    setButtons(false, false, false, false, false, false);
    strNodeVal.clear();
    // Without main groups not even the root node is shown, and the tree is disabled. Code that
    // sets the focus afterwards has to allow for this, as deleteMain does.
    if (tree.mainGroups.isEmpty()) {
        TView1->setEnabled(false);
        TView1->setUpdatesEnabled(true);
        return;
    }
    auto* root = new QTreeWidgetItem(TView1, {QStringLiteral("Group")});
    // The root carries the bare letter, while a main group carries the letter joined with its id.
    // Methods that must tell the root from a main group compare selectedKey() with this bare key.
    root->setData(0, kKeyRole, QStringLiteral("G"));
    for (const PrdTree::Item& m : tree.mainGroups) {
        auto* mn = new QTreeWidgetItem(root, {m.name});
        mn->setData(0, kKeyRole, PrdMasterLink::makeKey(QStringLiteral("G"), m.id));
        for (const PrdTree::Item& s : m.children) {
            auto* sn = new QTreeWidgetItem(mn, {s.name});
            sn->setData(0, kKeyRole, PrdMasterLink::makeKey(QStringLiteral("S"), s.id));
            for (const PrdTree::Item& p : s.children) {
                auto* pn = new QTreeWidgetItem(sn, {p.name});
                pn->setData(0, kKeyRole, PrdMasterLink::makeKey(QStringLiteral("P"), p.id));
            }
        }
    }
    root->setExpanded(true);
    TView1->setEnabled(true);
    TView1->setUpdatesEnabled(true);
    setButtons(false, false, false, false, false, false);
}

// Reads the key from the tree itself and not from link.nodeKey, which keeps its last value when no
// node is current. The result is empty when nothing is selected.
QString FrmProductMaster::selectedKey() const
{
    const QTreeWidgetItem* item = TView1->currentItem();
    return item ? item->data(0, kKeyRole).toString() : QString();
}

// Walks the tree from the top until a key matches. The result is false when the key is gone, for
// example after the node was deleted, and the current selection is then left alone. An empty key
// matches no node, since each item was given one.
bool FrmProductMaster::selectKey(const QString& key)
{
    QTreeWidgetItemIterator it(TView1);
    for (; *it; ++it) {
        if ((*it)->data(0, kKeyRole).toString() == key) {
            // Opens the whole chain of parents up to the root, because the node may lie inside
            // closed groups.
            for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
                p->setExpanded(true);
            TView1->setCurrentItem(*it);
            nodeSelected(); // also when the node was already the current one
            return true;
        }
    }
    return false;
}

// Brings link, strNodeVal and the buttons into line with the current node. For a product the three
// keys are product, sub group and main group. For a sub group they are sub group, main group and
// root. For a main group they are main group, root and an empty string.
void FrmProductMaster::nodeSelected()
{
    const QTreeWidgetItem* item = TView1->currentItem();
    // With no current node only strNodeVal is cleared. The keys in link keep their last values, so
    // strNodeVal has to be tested before they are used.
    if (!item) {
        strNodeVal.clear();
        return;
    }
    link.nodeKey = item->data(0, kKeyRole).toString();
    link.parentKey = item->parent() ? item->parent()->data(0, kKeyRole).toString() : QString();
    link.grandKey = item->parent() && item->parent()->parent()
                        ? item->parent()->parent()->data(0, kKeyRole).toString()
                        : QString();
    strNodeVal = PrdMasterLink::keyType(link.nodeKey);
    // A main group allows its own edit, a new sub group and rates. A sub group allows its own
    // edit, a further sub group, a new product and rates. A product allows a new sub group, a new
    // product, its own edit and rates.
    if (strNodeVal == QLatin1String("G"))
        setButtons(true, true, false, false, false, true);
    else if (strNodeVal == QLatin1String("S"))
        setButtons(false, true, true, true, false, true);
    else if (strNodeVal == QLatin1String("P"))
        setButtons(false, true, false, true, true, true);
    else
        setButtons(false, false, false, false, false, false);
}

// The delete methods call this after their other checks have passed, so the operator is asked only
// when nothing found so far stands in the way.
bool FrmProductMaster::confirmDelete()
{
    return Msg::show(QStringLiteral("Are you sure you want to delete?"), Msg::Icon::Question,
                     QStringLiteral("Confirmation message"), Msg::Buttons::YesNo) == Msg::Answer::Yes;
}

// Shows the pattern of the add and edit commands: set the mode in link, build the dialog on it,
// run it, then look at link.blnAddOk. This window only reads that flag and rebuilds the tree when
// it is true.
void FrmProductMaster::addMain()
{
    // Taken before the rebuild destroys the item. With nothing selected the key is empty, and
    // selectKey then finds nothing and changes nothing.
    const QString key = selectedKey();
    link.blnAdd = true;
    FrmMGroupAddMaster d(link, this);
    Dialogs::exec(d);
    if (link.blnAddOk) {
        PopTView();
        selectKey(key);
    }
    TView1->setFocus();
}

// Tells two refusals apart. With no type letter and a key other than the root's, nothing suitable
// is selected. With the root, a sub group or a product, the node is of the wrong level.
void FrmProductMaster::editMain()
{
    if (strNodeVal.isEmpty() && selectedKey() != QLatin1String("G")) {
        Msg::show(QStringLiteral("Select Main Group For Edit"), Msg::Icon::Information, kV);
        return;
    }
    if (strNodeVal != QLatin1String("G")) {
        Msg::show(QStringLiteral("Select Main GroupItem First"), Msg::Icon::Information, kVV);
        return;
    }
    const QString key = selectedKey();
    // The mode and the id must be in link before the dialog is built, because the constructor is
    // given the link.
    link.blnAdd = false;
    link.intId = PrdMasterLink::keyId(key);
    FrmMGroupAddMaster d(link, this);
    d.TxtNameChange();
    Dialogs::exec(d);
    if (link.blnAddOk) {
        PopTView();
        selectKey(key);
    }
    TView1->setFocus();
}

// Deletes only an empty main group. The checks run in order: node type, group still present, no
// sub groups, then the operator's word. A failure in the database is reported and leaves the tree
// as it was.
void FrmProductMaster::deleteMain()
{
    if (strNodeVal != QLatin1String("G")) {
        const bool none = strNodeVal.isEmpty() && selectedKey() != QLatin1String("G");
        Msg::show(none ? QStringLiteral("Select MainGroup For Delete")
                       : QStringLiteral("Select MainGroupItem First"),
                  Msg::Icon::Information, none ? kV : kVV);
        return;
    }
    const qint64 id = PrdMasterLink::keyId(selectedKey());
    try {
        // The tree may be older than the database, so the group is read again. An id of 0 or less
        // in the result counts as not found.
        if (PrdGroups::mainGroup(link.CnView, id).id <= 0) {
            Msg::show(QStringLiteral("Select Group For Delete"), Msg::Icon::Information, kV);
            return;
        }
        if (PrdGroups::hasSubGroups(link.CnView, id)) {
            Msg::show(
                QStringLiteral(" There are some Sub Group under these Group, therefore it can't be delete"),
                Msg::Icon::Critical, QStringLiteral("Message"));
            return;
        }
        if (!confirmDelete())
            return;
        PrdGroups::removeMain(link.CnView, id);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    PopTView();
    strNodeVal.clear();
    // Deleting the last main group leaves the tree disabled, and the focus is set only when the
    // tree is enabled.
    if (TView1->isEnabled())
        TView1->setFocus();
}

void FrmProductMaster::addSub()
{
    if (strNodeVal.isEmpty()) {
        Msg::show(QStringLiteral("Select Main Group to add Sub Group."), Msg::Icon::Information, kV);
        return;
    }
    // Finds the main group above the selected node. It is the node itself for a main group, the
    // parent for a sub group and the grandparent for a product. The tree returns to it after the
    // save.
    const QString mainKey = strNodeVal == QLatin1String("G")   ? link.nodeKey
                            : strNodeVal == QLatin1String("S") ? link.parentKey
                                                               : link.grandKey;
    link.blnAdd = true;
    frmAddPrdGrp d(link, this);
    Dialogs::exec(d);
    if (link.blnAddOk) {
        PopTView();
        selectKey(mainKey);
        // The main group is opened so that the new sub group can be seen under it.
        if (TView1->currentItem())
            TView1->currentItem()->setExpanded(true);
    }
    TView1->setFocus();
}

// Accepts only a sub group node. The selected key is kept as text, so the same sub group is
// selected again after the rebuild.
void FrmProductMaster::editSub()
{
    if (strNodeVal != QLatin1String("S")) {
        // An empty type letter together with the bare key means that the root is selected, which
        // gets its own wording and title.
        const bool root = strNodeVal.isEmpty() && selectedKey() == QLatin1String("G");
        Msg::show(root ? QStringLiteral("Select SubGroupItem First")
                       : QStringLiteral("Select SubGroup For Edit"),
                  Msg::Icon::Information, root ? kVV : kV);
        return;
    }
    const QString key = selectedKey();
    link.blnAdd = false;
    link.intId = PrdMasterLink::keyId(key);
    frmAddPrdGrp d(link, this);
    d.TxtDisplay();
    Dialogs::exec(d);
    if (link.blnAddOk) {
        PopTView();
        selectKey(key);
    }
    TView1->setFocus();
}

// Follows the same order of checks as deleteMain, one level down: the sub group must still exist
// and hold no products before the operator is asked.
void FrmProductMaster::deleteSub()
{
    if (strNodeVal != QLatin1String("S")) {
        const bool root = strNodeVal.isEmpty() && selectedKey() == QLatin1String("G");
        Msg::show(root ? QStringLiteral("Select SubGroupItem First")
                       : QStringLiteral("Select SubGroup For Delete"),
                  Msg::Icon::Information, root ? kVV : kV);
        return;
    }
    const qint64 id = PrdMasterLink::keyId(selectedKey());
    // Read now because selecting a node after the rebuild overwrites the keys in link. The sub
    // group will be gone by then, so its main group is the node to return to.
    const QString mainKey = link.parentKey;
    try {
        if (PrdGroups::subGroup(link.CnView, id).id <= 0) {
            Msg::show(QStringLiteral("Select Group For Delete"), Msg::Icon::Information, kV);
            return;
        }
        if (PrdGroups::hasProducts(link.CnView, id)) {
            Msg::show(
                QStringLiteral(" There are some Product under these Group, therefore it can't be delete"),
                Msg::Icon::Critical, QStringLiteral("Message"));
            return;
        }
        if (!confirmDelete())
            return;
        PrdGroups::removeSub(link.CnView, id);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    PopTView();
    selectKey(mainKey);
    setButtons(true, true, false, false, false, false);
    strNodeVal.clear();
    TView1->setFocus();
}

// Works from a sub group or from a product inside it. The dialog stays open after a save, so one
// visit can add several products, and the tree is rebuilt once, after it closes.
void FrmProductMaster::addProduct()
{
    if (strNodeVal != QLatin1String("S") && strNodeVal != QLatin1String("P")) {
        Msg::show(QStringLiteral("Select Sub Group to add Product."), Msg::Icon::Information, kV);
        return;
    }
    // A new product belongs beside the selected one, so from a product node the sub group is its
    // parent.
    const QString subKey = strNodeVal == QLatin1String("S") ? link.nodeKey : link.parentKey;
    link.blnAdd = true;
    FrmProductAddMaster d(link, this);
    d.setWindowTitle(QStringLiteral("Product - Add new"));
    Dialogs::exec(d);
    if (link.blnAddOk) {
        PopTView();
        selectKey(subKey);
        if (TView1->currentItem())
            TView1->currentItem()->setExpanded(true);
    }
    TView1->setFocus();
}

void FrmProductMaster::editProduct()
{
    // The password comes before the check of the selection, so a refused password ends the command
    // without a further message.
    if (!PrdFormSupport::askEditDeletePassword())
        return;
    if (strNodeVal != QLatin1String("P")) {
        Msg::show(strNodeVal.isEmpty() ? QStringLiteral("Select Product For Edit")
                                       : QStringLiteral("Select Product First"),
                  Msg::Icon::Information, strNodeVal.isEmpty() ? kV : kVV);
        return;
    }
    const QString key = selectedKey();
    link.blnAdd = false;
    link.intId = PrdMasterLink::keyId(key);
    FrmProductAddMaster d(link, this);
    // Loads the product named by link.intId into the controls, so it has to run after link is
    // filled and before the dialog is shown.
    d.TxtDisplay();
    d.setWindowTitle(QStringLiteral("Product - Edit"));
    Dialogs::exec(d);
    if (link.blnAddOk) {
        PopTView();
        selectKey(key);
    }
    TView1->setFocus();
}

// Deletes a product only when no use of it is found in the years. The order is password, node
// type, use in the years, product still present, the operator's word, and then the removal.
void FrmProductMaster::deleteProduct()
{
    if (!PrdFormSupport::askEditDeletePassword())
        return;
    if (strNodeVal != QLatin1String("P")) {
        Msg::show(strNodeVal.isEmpty() ? QStringLiteral("Select Product For Delete")
                                       : QStringLiteral("Select Product First"),
                  Msg::Icon::Information, strNodeVal.isEmpty() ? kV : kVV);
        return;
    }
    const qint64 id = PrdMasterLink::keyId(selectedKey());
    // The parent sub group is kept because the product's own node will not exist after the
    // rebuild.
    const QString subKey = link.parentKey;
    try {
        // Transactions are looked for across the years and not only in the open one, since a
        // product unused this year may still be used in another.
        const PrdYearUse::Result use = PrdYearUse::findUseInYears(ProductStore::useProbes(), id);
        if (use.used) {
            Msg::show(QStringLiteral(
                          "There are some transactions for this product, therefore it can not be deleted."),
                      Msg::Icon::Critical, QStringLiteral("Message"));
            return;
        }
        // A year whose file is missing could not be searched, so use there cannot be ruled out and
        // the product is kept. A use already found was reported above and takes precedence.
        if (!use.missingFile.isEmpty()) {
            PrdYearUse::reportMissingFile(use.missingFile);
            return;
        }
        if (!db::exists(link.CnView, QStringLiteral("SELECT 1 FROM PrdMst WHERE PrdId = ?"), {id})) {
            Msg::show(QStringLiteral("Select Product For Delete"), Msg::Icon::Information, kV);
            return;
        }
        if (!confirmDelete())
            return;
        ProductStore::remove(link.CnView, id);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    PopTView();
    selectKey(subKey);
    setButtons(false, true, true, true, false, false);
    strNodeVal.clear();
    TView1->setFocus();
}

// Fills the label under the tree with the stock of the selected product. It returns silently for
// other nodes, and a failure leaves the label's earlier text in place.
void FrmProductMaster::showStock()
{
    if (strNodeVal != QLatin1String("P"))
        return;
    const qint64 id = PrdMasterLink::keyId(selectedKey());
    try {
        // The same date is passed as both ends of the period and printed in the label, so the
        // figure and its caption cannot disagree.
        const QDate date = mdlDate::DefaultReportDate(QDate::currentDate());
        const double stock = LibRG::GetProductStock(date, date, id, g().cnYear, QStringLiteral("CL"),
                                                    g().intCompId, g().intYearId);
        // The left join keeps the product's row even when it has no matching unit. The unit then
        // comes back null and becomes an empty string, and the label ends after the number.
        const QString unit = db::scalar(link.CnView,
                                        QStringLiteral("SELECT u.UnitSName FROM PrdMst p LEFT JOIN UnitMst u "
                                                       "ON u.UnitId = p.PrdUnit1Id WHERE p.PrdId = ?"),
                                        {id})
                                 .toString();
        // The C locale gives English month names whatever the language of the system.
        LblPrdStk->setText(QStringLiteral(" AS On Date: ") +
                           QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy")) +
                           QStringLiteral("   Stock of '") + TView1->currentItem()->text(0) +
                           QStringLiteral("' : ") + LibFun01::FormatNumber(stock, 2) + u' ' + unit);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

// Opens the rates for a node of any of the three levels. An id alone is ambiguous, since a group
// and a product may share a number, so the record type goes with it.
void FrmProductMaster::openRates()
{
    if (strNodeVal.isEmpty()) {
        Msg::show(QStringLiteral("Select Product First"), Msg::Icon::Information, kV);
        return;
    }
    link.intId = PrdMasterLink::keyId(selectedKey());
    const QString type = strNodeVal == QLatin1String("P")   ? QStringLiteral("Product")
                         : strNodeVal == QLatin1String("S") ? QStringLiteral("Sub group")
                                                            : QStringLiteral("Group");
    const FormRequest request{
        .formName = QStringLiteral("frmPrdRate"), .recordId = link.intId, .recordType = type};
    // The form is created directly here and not through WindowHost::openForm, so the host's
    // permission is asked for first.
    if (!WindowHost::allows(request))
        return;
    QWidget* w = FormRegistry::create(request);
    // This method owns the created widget. A dialog is run and then deleted. Anything else is
    // deleted unshown, and deleting a null pointer does nothing.
    if (auto* d = qobject_cast<QDialog*>(w)) {
        Dialogs::exec(*d);
        delete d;
    } else {
        delete w;
    }
}

// No value from the search ends the command at once. A value of 0 or less selects nothing but
// still returns the focus to the tree. A product that is not in the tree leaves the selection
// where it was.
void FrmProductMaster::search()
{
    const std::optional<qint64> chosen = PrdSearchDialog::pickOne();
    if (!chosen)
        return;
    if (*chosen > 0)
        selectKey(PrdMasterLink::makeKey(QStringLiteral("P"), *chosen));
    TView1->setFocus();
}

void FrmProductMaster::print()
{
    // Through the window host, which checks the user's right to the product master report.
    WindowHost::openForm(FormRequest{.formName = QStringLiteral("RptPrdMst"), .docId = 2});
}

void FrmProductMaster::cleanUp()
{
    // Through the window host, which checks the user's rights like any other way in.
    WindowHost::openForm(FormRequest{.formName = QStringLiteral("frmPrdClean")});
}

// setButtons does not govern this button, so the node type is checked here and the operator is
// told to select a product.
void FrmProductMaster::codeRanges()
{
    if (strNodeVal != QLatin1String("P")) {
        Msg::show(QStringLiteral("Select Product First"), Msg::Icon::Information, kV);
        return;
    }
    QWidget* w = FormRegistry::create(FormRequest{.formName = QStringLiteral("FrmPrdCodReng"),
                                                  .recordId = PrdMasterLink::keyId(selectedKey())});
    if (auto* d = qobject_cast<QDialog*>(w)) {
        Dialogs::exec(*d);
        delete d;
    } else {
        delete w;
        // Reached when the registry gives no dialog for this name, so the operator gets an answer
        // and not a button that does nothing.
        FormRegistry::sayNotAvailable(QStringLiteral("Code Ranges"));
    }
    TView1->setFocus();
}

// Acts only while a product is selected. Enter shows its stock and is consumed, so neither the
// tree nor the dialog handles it as well.
bool FrmProductMaster::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TView1 && event->type() == QEvent::KeyPress && strNodeVal == QLatin1String("P")) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            showStock();
            return true;
        }
        // A typed character makes the tree search by text and may move to another product, so the
        // stock shown would no longer belong to the selection. The key still goes on to the tree.
        // Arrow keys carry no printable text and leave the label.
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            LblPrdStk->clear();
    }
    return QDialog::eventFilter(watched, event);
}

// The function keys call the same methods as the buttons, and only while the button is enabled. F2
// on a sub group therefore does nothing here and passes to QDialog.
void FrmProductMaster::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F8 && CmdPAdd->isEnabled())
        addProduct();
    else if (event->key() == Qt::Key_F2 && CmdpEdit->isEnabled())
        editProduct();
    else if (event->key() == Qt::Key_F3 && CmdRate->isEnabled())
        openRates();
    else
        QDialog::keyPressEvent(event);
}
