/*
 * Runs a dialog that keeps one list of values for each product name part. The combo's item data
 * holds the part number, each list row holds its value's id, and m_id with m_oldText tell save
 * whether an existing value is renamed or, at 0, a new one is added. Choosing a part refills the
 * list, which loads its first row into the text box; a successful save or delete refills it again.
 * Reads go through ProductStore and writes through PrdParts, and what these throw is reported here
 * instead of leaving the dialog.
 */
#include "frmPrdMst.h"
#include "FormButtons.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PrdCaptions.h"
#include "PrdFormSupport.h"
#include "PrdParts.h"
#include "ProductStore.h"
#include "RefusalBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column 0 of a row carries the value's id under this role: fillList writes it, valueChosen and
// deleteValue read it back.
constexpr int kIdRole = Qt::UserRole;
const QString kPrdMstTitle = QStringLiteral("Validation Message");

} // namespace

frmPrdMst::frmPrdMst(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrdMst"));
    setWindowTitle(QStringLiteral("Product Category"));
    cmbPrdCat = new QComboBox(this);
    cmbPrdCat->setObjectName(QStringLiteral("cmbPrdCat"));
    lvwPrd = new QTreeWidget(this);
    lvwPrd->setObjectName(QStringLiteral("lvwPrd"));
    lvwPrd->setRootIsDecorated(false);
    lvwPrd->setColumnCount(1);
    lvwPrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwPrd->header()->setStretchLastSection(false);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMaxLength(40);
    cmdNew = FormButtons::make(QStringLiteral("&New"), QStringLiteral("cmdNew"), this);
    cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdSave"), this);
    cmdDelete = FormButtons::make(QStringLiteral("&Delete"), QStringLiteral("cmdDelete"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Category :"), this));
    top->addWidget(cmbPrdCat, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdSave, cmdDelete, cmdClose})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lvwPrd, 1);
    layout->addWidget(txtName);
    layout->addLayout(buttons);
    resize(440, 475);

    // activated comes only from a choice by the user, so the constructor has to call partChosen
    // itself after setting the first index.
    connect(cmbPrdCat, &QComboBox::activated, this, &frmPrdMst::partChosen);
    connect(lvwPrd, &QTreeWidget::itemClicked, this, &frmPrdMst::valueChosen);
    // Arrow keys change the current row without a click. The focus test limits this to moves made
    // in the list itself, and current is null when no row is left.
    connect(lvwPrd, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current && lvwPrd->hasFocus())
            valueChosen();
    });
    connect(cmdNew, &QPushButton::clicked, this, &frmPrdMst::newValue);
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { deleteValue(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);

    PrdCaptions::Captions caps;
    try {
        caps = PrdCaptions::read(g().cnMaster, g().intCompId);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
    // Part numbers run from 1 while the caption list starts at 0. The number goes in as item data
    // because blank captions are left out: with only captions 2 and 4 filled, combo index 1 stands
    // for part 4.
    for (int i = 1; caps.exists && i <= 5; ++i) {
        if (!caps.caps.at(i - 1).trimmed().isEmpty())
            cmbPrdCat->addItem(caps.caps.at(i - 1), i);
    }
    if (cmbPrdCat->count() == 0) {
        // Without captions (or with every caption blank) there is no part to keep values for.
        Msg::show(QStringLiteral("Please defince product parts then proceed."), Msg::Icon::Information,
                  kPrdMstTitle);
        // setUsable leaves New alone, so it is switched off separately; with no part there is
        // nothing a new value could belong to.
        setUsable(false);
        cmdNew->setEnabled(false);
        txtName->clear();
        return;
    }
    cmbPrdCat->setCurrentIndex(0);
    partChosen();
}

int frmPrdMst::part() const
{
    // An empty combo has index -1 and gives 0, which fillList, save and deleteValue take as no
    // part to work on.
    return cmbPrdCat->currentIndex() >= 0 ? cmbPrdCat->currentData().toInt() : 0;
}

// Leaves cmdNew out on purpose of its callers: a part without values must still offer New for its
// first one.
void frmPrdMst::setUsable(bool usable)
{
    lvwPrd->setEnabled(usable);
    cmdDelete->setEnabled(usable);
    cmdSave->setEnabled(usable);
    txtName->setEnabled(usable);
}

void frmPrdMst::partChosen()
{
    lvwPrd->setHeaderLabels({cmbPrdCat->currentText()});
    lvwPrd->setColumnWidth(0, 400);
    fillList();
}

// Reloads the chosen part's values from the database. It drops m_id first, so an empty or failed
// read cannot leave the id of a row that is gone.
void frmPrdMst::fillList()
{
    cmdNew->setEnabled(true);
    lvwPrd->clear();
    m_id = 0;
    QList<QPair<QString, qint64>> values;
    try {
        if (part() > 0)
            values = ProductStore::partValues(g().cnMaster, part(), g().intCompId);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
    // A failed read ends here too, because values is then still empty: the list is disabled and
    // only New remains.
    if (values.isEmpty()) {
        setUsable(false);
        txtName->clear();
        m_oldText.clear();
        return;
    }
    for (const auto& [text, id] : values) {
        auto* item = new QTreeWidgetItem(lvwPrd, {text});
        item->setData(0, kIdRole, id);
    }
    setUsable(true);
    // Setting the current row raises currentItemChanged, but the handler ignores it unless the
    // list has the focus, so valueChosen is called directly.
    lvwPrd->setCurrentItem(lvwPrd->topLevelItem(0));
    valueChosen();
}

// Takes over the current row as the value being edited. Clicking a row after New therefore
// abandons the new value, since m_id gets a real id again and New is enabled.
void frmPrdMst::valueChosen()
{
    const QTreeWidgetItem* item = lvwPrd->currentItem();
    if (!item)
        return;
    txtName->setText(item->text(0));
    m_id = item->data(0, kIdRole).toLongLong();
    m_oldText = item->text(0);
    cmdSave->setEnabled(true);
    cmdNew->setEnabled(true);
}

// Zeroing m_id is what makes the next save add a value instead of renaming one. The box and Save
// are enabled here because an empty part has them off.
void frmPrdMst::newValue()
{
    txtName->clear();
    txtName->setEnabled(true);
    txtName->setFocus();
    m_id = 0;
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
}

bool frmPrdMst::save()
{
    if (part() <= 0)
        return false;
    PrdParts::SaveResult r;
    try {
        // The old text goes along with the new one, and m_id decides between adding (0) and
        // renaming.
        r = PrdParts::saveValue(g().cnMaster, g().intCompId, part(), m_id, txtName->text(), m_oldText);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle(), QStringLiteral("The value was not saved."));
        return false;
    }
    // A refusal leaves m_id and m_oldText as they were, so the user can correct the text and press
    // Save again for the same value.
    if (!r.ok()) {
        RefusalBox::show(r.refusal, this);
        // A text another value has goes back to what it was; a blank or a rename that would
        // repeat product names stays for the user to correct.
        if (r.refusal.text == QLatin1String("Product Name already entered."))
            txtName->setText(m_oldText);
        return false;
    }
    m_id = r.id;
    Msg::show(QStringLiteral("Product Record saved."), Msg::Icon::Information, kPrdMstTitle);
    // The refill ends with the first row selected and loaded, whichever value was saved, and
    // enables New again after an addition.
    fillList();
    if (lvwPrd->topLevelItemCount() > 1)
        lvwPrd->setFocus();
    return true;
}

// Works on the list's current row, not on m_id. True is returned only after the value has been
// removed; a value in use, a "No" and an error all give false.
bool frmPrdMst::deleteValue()
{
    const QTreeWidgetItem* item = lvwPrd->currentItem();
    if (!item || part() <= 0)
        return false;
    const qint64 id = item->data(0, kIdRole).toLongLong();
    try {
        // Use is checked before the question, so the user is never asked to confirm a deletion
        // that would then be refused.
        if (PrdParts::inUse(g().cnMaster, part(), id)) {
            Msg::show(QStringLiteral("Can't Delete. Products found for this category."), Msg::Icon::Critical,
                      kPrdMstTitle);
            return false;
        }
        if (Msg::show(QStringLiteral("Are you sure to delete \n") + item->text(0), Msg::Icon::Question,
                      PrdFormSupport::appTitle(), Msg::Buttons::YesNo) != Msg::Answer::Yes)
            return false;
        PrdParts::removeValue(g().cnMaster, part(), id);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle(), QStringLiteral("The value was not deleted."));
        return false;
    }
    // Clearing the list destroys the row item points to, so its id and text have to be read before
    // this call.
    fillList();
    if (lvwPrd->topLevelItemCount() >= 2)
        lvwPrd->setFocus();
    return true;
}
