/*
 * Edits a posting definition as a column of account combos, one for each amount kind, under a
 * document kind and an effective date. The position in m_accounts ties everything together:
 * build() creates the combos in the order of PostingDefs::amountKinds(), and reading, showing and
 * saving accounts rely on that same order. A definition reaches the screen either by document and
 * date or by an id picked in the search window, which is held as text in the hidden lblId. Saving
 * goes by the document and date on screen and does not use that id.
 */
#include "frmActSetPrdNo.h"

#include "Dialogs.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "JZUtil01.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "SettingsCommon.h"
#include "frmSrchActSet.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace {
const QString kInfo = QStringLiteral("Informative message");
}

// The order matters: build() creates the combos that fillAccountLists() fills and the date box
// that is set after it. The starting date is today, passed through the limits of the open year,
// the same limits that save() hands to checkSave().
frmActSetPrdNo::frmActSetPrdNo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmActSetPrdNo"));
    setWindowTitle(QStringLiteral("Account Posting Definition"));
    setModal(false);
    build();
    fillAccountLists();
    DTPDate->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, QDate::currentDate()));
    LibFun01::InstallFormKeys(this);
}

void frmActSetPrdNo::build()
{
    cboDocId = new QComboBox;
    cboDocId->setObjectName(QStringLiteral("cboDocId"));
    DTPDate = new QDateEdit;
    DTPDate->setObjectName(QStringLiteral("DTPDate"));
    DTPDate->setCalendarPopup(true);
    DTPDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lblId = new QLabel;
    lblId->setObjectName(QStringLiteral("lblId"));
    lblId->setVisible(false);
    lblDocId = new QLabel;
    lblDocId->setObjectName(QStringLiteral("lblDocId"));
    lblDocId->setVisible(false);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Documents")), 0, 0);
    top->addWidget(cboDocId, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Effective Date")), 1, 0);
    top->addWidget(DTPDate, 1, 1);

    auto* grid = new QGridLayout;
    const QList<PostingDefs::AmountKind>& kinds = PostingDefs::amountKinds();
    // Kinds run down the grid in blocks of 11 rows, and each block takes two columns, label then
    // combo. Kind 13 gets row 13 % 11 = 2 and column (13 / 11) * 2 = 2, so its label is in column
    // 2 and its combo in column 3.
    for (int i = 0; i < kinds.size(); ++i) {
        auto* combo = new QComboBox;
        combo->setObjectName(QString::fromLatin1(kinds.at(i).combo));
        combo->setMinimumContentsLength(24);
        // Appending in loop order makes the index in m_accounts equal to the index of the amount
        // kind. Skipping or reordering a combo here would shift accounts to the wrong kind on both
        // show and save.
        m_accounts << combo;
        const int row = i % 11;
        const int col = (i / 11) * 2;
        grid->addWidget(new QLabel(QString::fromLatin1(kinds.at(i).label)), row, col);
        grid->addWidget(combo, row, col + 1);
    }

    cmdShow = FormButtons::make(QStringLiteral("S&how"), QStringLiteral("cmdShow"));
    cmdSearch = FormButtons::make(QStringLiteral("Sea&rch"), QStringLiteral("cmdSearch"));
    cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdSave"));
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdShow);
    buttons->addWidget(cmdSearch);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(grid);
    main->addWidget(lblId);
    main->addWidget(lblDocId);
    main->addLayout(buttons);

    connect(cmdShow, &QPushButton::clicked, this, &frmActSetPrdNo::show_);
    connect(cmdSearch, &QPushButton::clicked, this, &frmActSetPrdNo::search);
    connect(cmdSave, &QPushButton::clicked, this, &frmActSetPrdNo::save);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

void frmActSetPrdNo::fillAccountLists()
{
    try {
        // The accounts are read once and the same list fills every combo, so all boxes offer the
        // same choice and the query is not repeated per kind.
        const QList<SettingsCommon::Account> list = SettingsCommon::accounts(g().cnMaster);
        for (QComboBox* combo : m_accounts)
            SettingsCommon::fillAccountCombo(combo, list, true);
        // Without an account there is nothing to define, so no document is offered.
        cboDocId->clear();
        if (!list.isEmpty())
            SettingsCommon::addDocumentKinds(cboDocId, PostingDefs::documentKinds());
        // Leaves no document chosen at the start, so that Show asks for one and does not act on
        // the first item of the list.
        cboDocId->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

void frmActSetPrdNo::clearAccounts()
{
    for (QComboBox* combo : m_accounts)
        SettingsCommon::chooseAccount(combo, -1);
}

// One entry is added for every combo, including those with no account chosen, so that later
// entries keep their positions.
PostingDefs::Accounts frmActSetPrdNo::accountsShown() const
{
    PostingDefs::Accounts a;
    for (const QComboBox* combo : m_accounts)
        a << SettingsCommon::chosenAccount(combo);
    return a;
}

// Starts from empty boxes and fills only ids above zero. With accounts 12, 0, 7 the first box
// selects 12, the second stays empty and the third selects 7. The loop stops at the shorter list,
// so a definition with fewer accounts leaves the remaining boxes empty.
void frmActSetPrdNo::showDefinition(const PostingDefs::Definition& d)
{
    clearAccounts();
    for (int i = 0; i < m_accounts.size() && i < d.accounts.size(); ++i) {
        if (d.accounts.at(i) > 0)
            SettingsCommon::chooseAccount(m_accounts.at(i), d.accounts.at(i));
    }
}

// The trailing underscore keeps this method from hiding QWidget::show(), which opens the window
// itself.
void frmActSetPrdNo::show_()
{
    if (cboDocId->currentIndex() < 0) {
        Msg::show(QStringLiteral("Please select any of the document."), Msg::Icon::Information,
                  QStringLiteral("Validation message"));
        return;
    }
    try {
        std::optional<PostingDefs::Definition> d;
        // A picked id takes precedence over the document and date on screen, and both are then set
        // from the definition found. Without a pick, those two are the search key. The id stays in
        // force until showPicked() replaces it or is given 0.
        if (!lblId->text().isEmpty()) {
            d = PostingDefs::findById(g().cnSet, g().intCompId, g().intYearId, lblId->text().toLongLong());
            if (d) {
                JZUtil01::SelectComboItem(cboDocId, d->docId, QString());
                DTPDate->setDate(d->date);
            }
        } else {
            d = PostingDefs::findOnDay(g().cnSet, g().intCompId, g().intYearId,
                                       cboDocId->currentData().toInt(), DTPDate->date());
        }
        // Every box is cleared first, so no account of an earlier definition stays on screen
        // to be saved into this one.
        clearAccounts();
        if (!d) {
            Msg::show(QStringLiteral("Definition Not found for this date."), Msg::Icon::Information, kInfo);
            return;
        }
        showDefinition(*d);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

// The id must be in lblId before show_() runs, since that is where show_() reads it. The document
// is looked up and selected here first because show_() turns back when the document combo has no
// selection.
void frmActSetPrdNo::showPicked(qint64 taxSet1Id)
{
    if (taxSet1Id <= 0) {
        lblId->clear();
        lblDocId->clear();
        return;
    }
    lblId->setText(QString::number(taxSet1Id));
    try {
        const std::optional<PostingDefs::Definition> d =
            PostingDefs::findById(g().cnSet, g().intCompId, g().intYearId, taxSet1Id);
        lblDocId->setText(d ? QString::number(d->docId) : QString());
        if (d)
            JZUtil01::SelectComboItem(cboDocId, d->docId, QString());
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        // Returning here avoids a second query straight after a failed one, which could report the
        // same error twice.
        return;
    }
    show_();
}

void frmActSetPrdNo::search()
{
    frmSrchActSet dialog(this);
    Dialogs::exec(dialog);
    // The dialog lives on the stack, so its pick is read after it closes and before it goes out of
    // scope.
    showPicked(dialog.pickedId());
}

void frmActSetPrdNo::save()
{
    const int docId = SettingsCommon::chosenData(cboDocId);
    // An empty string means that the save may go ahead; any other text is shown to the user as the
    // reason for stopping.
    const QString refusal = PostingDefs::checkSave(docId, DTPDate->date(), g().dtYearFrom, g().dtYearTo);
    if (!refusal.isEmpty()) {
        Msg::show(refusal, Msg::Icon::Information, QStringLiteral("Validation message"));
        return;
    }
    // The names the boxes show, for the words that refuse an account deleted meanwhile.
    QStringList names;
    // The names run parallel to accountsShown(): index 3 in both belongs to the same box. A box
    // without an account adds an empty string, which keeps the two lists the same length. The
    // as_const stops the loop from detaching the shared list.
    for (const QComboBox* combo : std::as_const(m_accounts))
        names << (SettingsCommon::chosenAccount(combo) > 0 ? combo->currentText() : QString());
    try {
        const PostingDefs::Saved saved =
            PostingDefs::save(g().cnSet, g().cnMaster, g().intCompId, g().intYearId, docId, DTPDate->date(),
                              accountsShown(), names);
        // A save can fail in two ways: an exception goes to the error report, while a refusal
        // comes back in the result. Both must return before the success message.
        if (saved.refusal) {
            // The window keeps what was chosen, so that another account can be picked in its place.
            RefusalBox::show(saved.refusal, this);
            return;
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    Msg::show(QStringLiteral("Definition saved."), Msg::Icon::Information, kInfo);
}
