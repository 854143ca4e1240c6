/*
 * Lets the user list the prefixes of one kind of document or voucher and renumber the series of a
 * picked prefix through Renumber. Showing a list records the store and the document ids it was
 * read for, and renumbering works from that record, not from the combos, so a combo changed
 * afterwards has no effect until its list is shown. Listing therefore comes first, and the
 * ReNumber button follows whether the list has any rows.
 */
#include "FrmReNumVchr.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "LibFun01Keys.h"
#include "Msg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The items stand in the order of Renumber::kinds(store), because showPrefixes takes the combo's
// row as an index into that same list; sorting or filtering here would list another kind's
// prefixes.
QComboBox* renumberKinds(QWidget* parent, const QString& name, Renumber::Store store)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (const Renumber::Kind& k : Renumber::kinds(store))
        combo->addItem(k.caption);
    combo->setCurrentIndex(0);
    return combo;
}

} // namespace

FrmReNumVchr::FrmReNumVchr(const YearEnd::OpenYear& open, const QSqlDatabase& catalogue, QWidget* parent)
    : QWidget(parent), m_open(open), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("FrmReNumVchr"));
    setWindowTitle(QStringLiteral("ReNumber Vouchers"));
    // Closing deletes the window, so a caller must not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    cboDocSP = renumberKinds(this, QStringLiteral("CboDocSP"), Renumber::Store::Documents);
    // Alt+L is Close's.
    cmdShowSp = FormButtons::make(QStringLiteral("Show List ..."), QStringLiteral("CmdShowSp"), this);
    cboDocFile1 = renumberKinds(this, QStringLiteral("CboDocFile1"), Renumber::Store::Vouchers);
    cmdShowFile1 = FormButtons::make(QStringLiteral("Show L&ist ..."), QStringLiteral("CmdShowFile1"), this);
    auto* docCaption = new QLabel(QStringLiteral("&Documents"), this);
    docCaption->setBuddy(cboDocSP);
    auto* vchCaption = new QLabel(QStringLiteral("&Vouchers"), this);
    vchCaption->setBuddy(cboDocFile1);
    grid->addWidget(docCaption, 0, 0);
    grid->addWidget(cboDocSP, 0, 1);
    grid->addWidget(cmdShowSp, 0, 2);
    grid->addWidget(vchCaption, 1, 0);
    grid->addWidget(cboDocFile1, 1, 1);
    grid->addWidget(cmdShowFile1, 1, 2);
    auto* listCaption = new QLabel(QStringLiteral("List of Existing &Prefixes"), this);
    lstPref = new QListWidget(this);
    lstPref->setObjectName(QStringLiteral("LstPref"));
    listCaption->setBuddy(lstPref);
    grid->addWidget(listCaption, 2, 0, 1, 3);
    grid->addWidget(lstPref, 3, 0, 1, 3);
    txtNewPref =
        FormLayout::addLineEdit(this, grid, 4, QStringLiteral("TxtNewPref"), QStringLiteral("&New Prefix"));
    txtDocNo = FormLayout::addNumberEdit(this, grid, 5, QStringLiteral("TxtDocNo"),
                                         QStringLiteral("&Start No"), NumberInput::Range{0, 999999999, 0});
    cmdReNum = FormButtons::make(QStringLiteral("&ReNumber"), QStringLiteral("CmdReNum"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("CmdClose"), this);
    grid->addLayout(FormButtons::row({cmdReNum, cmdClose}), 6, 0, 1, 3);
    // Nothing is listed yet, so there is no prefix to renumber; showPrefixes enables it.
    cmdReNum->setEnabled(false);
    connect(cmdShowSp, &QPushButton::clicked, this, [this] { showPrefixes(Renumber::Store::Documents); });
    connect(cmdShowFile1, &QPushButton::clicked, this, [this] { showPrefixes(Renumber::Store::Vouchers); });
    connect(cmdReNum, &QPushButton::clicked, this, &FrmReNumVchr::renumber);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    resize(500, 420);
}

void FrmReNumVchr::showPrefixes(Renumber::Store store)
{
    // Kept for renumber, together with the ids read below. Both are set before the reading can
    // fail, so after a failure it is the empty list, not m_listed, that stops a renumbering.
    m_store = store;
    m_listed = true;
    // Entries typed for the previous listing are dropped, so that they are not applied to another
    // kind's series.
    txtDocNo->clear();
    txtNewPref->clear();
    lstPref->clear();
    const QComboBox* combo = store == Renumber::Store::Documents ? cboDocSP : cboDocFile1;
    // A combo with no current item gives -1, which qMax turns into 0, the first kind; at() still
    // needs the store to have at least one kind.
    const Renumber::Kind& kind = Renumber::kinds(store).at(qMax(0, combo->currentIndex()));
    try {
        m_docIds = Renumber::docIds(m_catalogue, kind.codes);
        lstPref->addItems(Renumber::prefixes(m_open, store, m_docIds));
    } catch (const std::exception& e) {
        // Whichever of the two readings failed, no ids stay behind for a list that was not filled,
        // and the button is disabled below.
        m_docIds.clear();
        Msg::critical(FormErrors::describe(e), QStringLiteral("Message"));
    }
    if (lstPref->count() > 0) {
        lstPref->setCurrentRow(0);
        lstPref->setFocus(); // the prefix is picked next
    }
    cmdReNum->setEnabled(lstPref->count() > 0);
}

void FrmReNumVchr::renumber()
{
    // The method is public, so it does not rely on the button's state; an empty list has no
    // current item.
    if (!m_listed || !lstPref->currentItem())
        return;
    Renumber::Request request;
    request.store = m_store;
    request.docIds = m_docIds;
    request.selectedPrefix = lstPref->currentItem()->text();
    request.newPrefix = txtNewPref->text();
    request.startText = txtDocNo->text();
    const Renumber::Result r = Renumber::run(m_open, request);
    // Tested before done, so that this case gets its own message and puts the cursor in the start
    // number; the list and the entries stay for another try.
    if (r.noStart) {
        Msg::show(QString(Renumber::kNoStart), Msg::Icon::Critical, QStringLiteral("Message"));
        txtDocNo->setFocus();
        return;
    }
    if (!r.done) {
        Msg::critical(QStringLiteral("Nothing was renumbered: ") + r.error, QStringLiteral("Message"));
        return;
    }
    Msg::show(QString(Renumber::kDone), Msg::Icon::Information, QStringLiteral("Message"));
    // The listing shows the prefixes as they are now, of the kind that was renumbered.
    const QString kept = request.newPrefix.trimmed();
    lstPref->clear();
    try {
        lstPref->addItems(Renumber::prefixes(m_open, m_store, m_docIds));
    } catch (const std::exception& e) {
        // The renumbering is already done by now: this message concerns the fresh listing alone,
        // which stays empty and so disables the button.
        Msg::critical(FormErrors::describe(e), QStringLiteral("Message"));
    }
    // MatchFixedString compares whole texts without regard to case, so a new prefix typed as " ab
    // " is trimmed and finds a listed "AB". When nothing matches, the first row is picked instead.
    const QList<QListWidgetItem*> found = lstPref->findItems(kept, Qt::MatchFixedString);
    if (!found.isEmpty())
        lstPref->setCurrentItem(found.first());
    else if (lstPref->count() > 0)
        lstPref->setCurrentRow(0);
    cmdReNum->setEnabled(lstPref->count() > 0);
}
