/*
 * Runs a small master through two windows described by one MasterListDefinition: a list of rows,
 * and a modal dialog that adds or edits one row. The list keeps the key of a row as text in a
 * hidden last column; Edit and Delete take it from the current line, and the list is read again
 * after an entry closes or a row is deleted. The dialog makes one box per field, so boxes, values
 * and fields share an index. Its save turns the boxes into stored form, validates, writes and
 * closes, and the list then reports the success. Where the definition uses documents, the chosen
 * document decides which table description applies.
 */
#include "MasterListWindow.h"

#include "Dialogs.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PrdFormSupport.h"
#include "RefusalBox.h"
#include "TypeAhead.h"
#include "WindowHost.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPushButton* indexedButton(QWidget* parent, int index, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("Command1_") + QString::number(index));
    return b;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The dialog.

MasterEntryDialog::MasterEntryDialog(const MasterListDefinition& def, const MasterListStore::Table& table,
                                     const QSqlDatabase& cn, qint64 key, QWidget* parent)
    : QDialog(parent), m_def(def), m_table(table), m_cn(cn), m_key(key)
{
    // Key 0 opens an empty entry; a key above 0 loads its row at the end, because setText needs
    // the boxes to exist.
    setObjectName(def.entryName);
    setWindowTitle(def.entryTitle);
    setModal(true);
    auto* form = new QFormLayout;
    for (int i = 0; i < table.fields.size(); ++i) {
        const MasterListStore::Field& f = table.fields.at(i);
        QWidget* box = nullptr;
        if (f.kind == MasterListStore::Field::Kind::Validation) {
            auto* combo = new QComboBox(this);
            const QStringList texts = MasterListStore::kindDialogTexts();
            // The kind travels as the entry's data, which text() reads back, so what is saved
            // doesn't depend on the wording shown.
            for (int k = 0; k < texts.size(); ++k)
                combo->addItem(texts.at(k), k);
            combo->setCurrentIndex(0);
            box = combo;
        } else if (f.kind == MasterListStore::Field::Kind::Choice) {
            auto* combo = new QComboBox(this);
            // The data counts from 1, which leaves 0 free to mean that no entry was chosen. The
            // box therefore starts without a current entry, while a Validation box starts on its
            // first.
            for (int k = 0; k < f.choices.size(); ++k)
                combo->addItem(f.choices.at(k), k + 1);
            combo->setCurrentIndex(-1);
            box = combo;
        } else if (f.kind == MasterListStore::Field::Kind::Lookup) {
            auto* combo = new QComboBox(this);
            combo->setEditable(true);
            // By default an editable combo adds typed text to its entries on Enter; that would
            // offer a name that no row of the looked-up table has.
            combo->setInsertPolicy(QComboBox::NoInsert);
            try {
                combo->addItems(MasterListStore::lookupNames(m_cn, f));
            } catch (const std::exception& e) {
                FormErrors::report(e, def.entryTitle);
            }
            // Adding entries to an empty combo makes the first one current. Without this reset a
            // new row would start with that name filled in.
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
            connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, i] { checkLookup(i); });
            box = combo;
        } else {
            auto* edit = new QLineEdit(this);
            // The pattern accepts an empty box but no sign, so a negative number can't be typed.
            if (f.kind == MasterListStore::Field::Kind::Number)
                edit->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
            if (f.maxLength > 0)
                edit->setMaxLength(f.maxLength);
            if (f.refuseQuote)
                PrdFormSupport::refuseQuote(edit);
            // Only line edits are tested as the user leaves them. A duplicate in a combo field
            // comes up when save validates.
            if (!f.duplicateMessage.isEmpty())
                connect(edit, &QLineEdit::editingFinished, this, [this, i] { checkDuplicate(i); });
            box = edit;
        }
        box->setObjectName(f.box);
        boxes << box;
        form->addRow(f.label, box);
    }
    keyLabel = new QLabel(this);
    keyLabel->setObjectName(def.entryKeyLabel);
    keyLabel->hide();
    // The label is hidden and carries the key as text under the definition's object name; it stays
    // empty until a new row has been saved.
    keyLabel->setText(key > 0 ? QString::number(key) : QString());

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("Command1_0"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("Command1_1"));
    // The checks made on leaving a box are skipped when the focus goes to a leaving button, so a
    // wrong entry doesn't hold up Cancel.
    FormButtons::markLeaving(cmdCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    if (key > 0) {
        try {
            const MasterListStore::Row r = MasterListStore::row(m_cn, m_table, key);
            // The mark read with the row is handed back to the store on save, which compares it to
            // find a change made by someone else in between.
            m_loaded = r.loaded;
            for (int i = 0; i < r.values.size(); ++i)
                setText(i, r.values.at(i));
        } catch (const std::exception& e) {
            FormErrors::report(e, def.entryTitle);
        }
    }
    LibFun01::InstallFormKeys(this);
    if (!boxes.isEmpty())
        TypeAhead::focusLater(boxes.first());
}

QString MasterEntryDialog::text(int field) const
{
    // Returns the stored form, not what the box shows. For a Lookup this runs a query and gives
    // the key as text: "0" for an empty box, "-1" for a name without a row, which validate then
    // refuses.
    const MasterListStore::Field& f = m_table.fields.at(field);
    if (f.kind == MasterListStore::Field::Kind::Lookup)
        return QString::number(
            MasterListStore::lookupKey(m_cn, f, static_cast<QComboBox*>(boxes.at(field))->currentText()));
    // Serves Validation and Choice alike, as both keep the stored number in the entry's data. The
    // second entry gives "1" for a Validation and "2" for a Choice.
    if (auto* combo = qobject_cast<QComboBox*>(boxes.at(field)))
        return QString::number(combo->currentIndex() < 0 ? 0 : combo->currentData().toInt());
    return static_cast<QLineEdit*>(boxes.at(field))->text();
}

void MasterEntryDialog::setText(int field, const QString& value)
{
    // The reverse of text(): takes a stored value and shows it in the field's box.
    const MasterListStore::Field& f = m_table.fields.at(field);
    if (f.kind == MasterListStore::Field::Kind::Lookup) {
        // A key of 0, or one whose row has gone, shows as an empty box; text() then gives 0 for
        // it.
        static_cast<QComboBox*>(boxes.at(field))->setEditText(MasterListStore::displayText(m_cn, f, value));
        return;
    }
    if (f.kind == MasterListStore::Field::Kind::Choice) {
        // A stored value outside the entries (0: no kind chosen) shows no entry.
        auto* combo = static_cast<QComboBox*>(boxes.at(field));
        combo->setCurrentIndex(combo->findData(value.toInt()));
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(boxes.at(field))) {
        // A stored kind that is not on the list falls back to the first entry: 9 is shown as "No
        // Validation", and saving the entry would then write 0.
        const int i = combo->findData(value.toInt());
        combo->setCurrentIndex(i >= 0 ? i : 0);
        return;
    }
    static_cast<QLineEdit*>(boxes.at(field))->setText(value);
}

void MasterEntryDialog::checkDuplicate(int field)
{
    // Each condition keeps a message from appearing at the wrong time: during another check, while
    // the dialog is not on screen, after a finished save has disabled the button, or when the user
    // is leaving through Cancel.
    if (m_checking || !isVisible() || !cmdSave->isEnabled() || FormButtons::focusGoesToLeaving())
        return;
    auto* edit = static_cast<QLineEdit*>(boxes.at(field));
    // Showing a message takes the focus from the box, which makes it send editingFinished again.
    // The flag stops that second call from opening another message.
    m_checking = true;
    try {
        // m_key leaves the dialog's own row out, so an unchanged text in an edited row is no
        // duplicate.
        if (MasterListStore::isDuplicate(m_cn, m_table, field, edit->text(), m_key, g().intCompId)) {
            Msg::show(m_table.fields.at(field).duplicateMessage, Msg::Icon::Information,
                      QStringLiteral("Validation Message"));
            // An empty text is not a duplicate, so after clearing the user can leave the box
            // without meeting the same message again.
            edit->clear();
            edit->setFocus();
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, m_def.entryTitle);
    }
    // Reached after a caught error as well; if the flag stayed set, no later check in this dialog
    // would run.
    m_checking = false;
}

void MasterEntryDialog::checkLookup(int field)
{
    // The same conditions as in checkDuplicate, for the same reasons.
    if (m_checking || !isVisible() || !cmdSave->isEnabled() || FormButtons::focusGoesToLeaving())
        return;
    auto* combo = static_cast<QComboBox*>(boxes.at(field));
    m_checking = true;
    try {
        // Only -1, a name without a row, counts as wrong here; an empty box gives 0 and passes.
        // The typed name is left in place so that it can be corrected.
        if (MasterListStore::lookupKey(m_cn, m_table.fields.at(field), combo->currentText()) < 0) {
            Msg::show(m_table.fields.at(field).lookupMissingMessage, Msg::Icon::Warning,
                      QStringLiteral("Search message"));
            combo->setFocus();
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, m_def.entryTitle);
    }
    m_checking = false;
}

bool MasterEntryDialog::save()
{
    // Collected before anything is shown or disabled, in field order, as validate and the store
    // expect.
    QStringList values;
    for (int i = 0; i < boxes.size(); ++i)
        values << text(i);
    m_checking = true; // the boxes lose the focus to the message; their own test is this one
    try {
        // This first check gives the usual refusals without opening a transaction. The store
        // repeats it under its own transaction, so this one alone doesn't decide.
        const Documents::Refusal r = MasterListStore::validate(m_cn, m_table, values, m_key, g().intCompId);
        if (!r.ok()) {
            RefusalBox::show(r, this);
            m_checking = false;
            return false;
        }
        Documents::Refusal refused;
        // Company, key and mark go along with the values; refused is filled when the answer is 0.
        const qint64 key =
            MasterListStore::save(m_cn, m_table, m_key, values, g().intCompId, m_loaded, &refused);
        if (key == 0) { // changed, deleted or a name taken by another PC meanwhile: the typing stays
            RefusalBox::show(refused, this);
            m_checking = false;
            return false;
        }
        m_key = key;
    } catch (const std::exception& e) {
        FormErrors::report(e, m_def.entryTitle);
        m_checking = false;
        return false;
    }
    keyLabel->setText(QString::number(m_key));
    // m_checking stays set on this path: closing takes the focus from the boxes, and their checks
    // must not raise a message over an entry already saved.
    for (QWidget* b : boxes)
        b->setEnabled(false);
    cmdSave->setEnabled(false);
    // The list tells of the save once the entry has closed (openEntry).
    accept();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The list window.

MasterListWindow::MasterListWindow(const MasterListDefinition& def, const QSqlDatabase& masters,
                                   QWidget* parent)
    : QDialog(parent), m_def(def), m_cn(masters)
{
    setObjectName(def.formName);
    setWindowTitle(def.title);
    setModal(false);
    resize(def.size);
    auto* layout = new QVBoxLayout(this);

    // Without documents cmbDoc stays null, which chosenDocId has to allow for.
    if (def.usesDocuments) {
        cmbDoc = new QComboBox(this);
        cmbDoc->setObjectName(QStringLiteral("cmbDoc"));
        for (const auto& [text, docId] : def.documents)
            cmbDoc->addItem(text, docId);
        // Adding the first entry made it current. Undoing that means a document counts as chosen
        // only when the user picks one.
        cmbDoc->setCurrentIndex(-1);
        cmdShow = new QPushButton(QStringLiteral("S&how"), this);
        cmdShow->setObjectName(QStringLiteral("cmdShow"));
        auto* chooser = new QHBoxLayout;
        chooser->addWidget(new QLabel(QStringLiteral("Document :"), this));
        chooser->addWidget(cmbDoc, 1);
        chooser->addWidget(cmdShow);
        layout->addLayout(chooser);
        connect(cmdShow, &QPushButton::clicked, this, &MasterListWindow::showDocument);
    }

    list = new QTreeWidget(this);
    list->setObjectName(def.listName);
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    QStringList headers;
    for (const MasterListDefinition::Column& c : def.columns)
        headers << c.header;
    headers << def.keyHeader;
    list->setHeaderLabels(headers);
    for (int i = 0; i < def.columns.size(); ++i)
        list->setColumnWidth(i, def.columns.at(i).width);
    // The key column comes after the visible ones, so its index is columns.size(): with three
    // columns it is 3. refresh and selectedKey rely on the same index.
    list->hideColumn(static_cast<int>(def.columns.size()));
    list->header()->setSectionsClickable(true);
    list->header()->setSortIndicatorShown(false);
    // A click sorts the lines once, in ascending order; a second click on the same header doesn't
    // reverse them.
    connect(list->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { list->sortItems(column, Qt::AscendingOrder); });
    // Lets eventFilter see the list's keys, so that the Delete key can start a delete.
    list->installEventFilter(this);
    layout->addWidget(list, 1);

    keyLabel = new QLabel(this);
    keyLabel->setObjectName(def.keyLabel);
    keyLabel->hide();

    cmdNew = indexedButton(this, 0, QStringLiteral("&New"));
    cmdEdit = indexedButton(this, 1, QStringLiteral("&Edit"));
    cmdDelete = indexedButton(this, 2, QStringLiteral("&Delete"));
    cmdPrint = indexedButton(this, 3, QStringLiteral("&Print"));
    cmdClose = indexedButton(this, 4, def.closeCaption);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdEdit, cmdDelete, cmdPrint, cmdClose})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(cmdNew, &QPushButton::clicked, this, &MasterListWindow::newRow);
    connect(cmdEdit, &QPushButton::clicked, this, &MasterListWindow::editRow);
    connect(cmdDelete, &QPushButton::clicked, this, &MasterListWindow::deleteRow);
    connect(cmdPrint, &QPushButton::clicked, this, &MasterListWindow::print);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    LibFun01::InstallFormKeys(this);

    if (def.usesDocuments) {
        if (def.documents.isEmpty())
            Msg::show(QStringLiteral("Plesae check the module of software you are running."),
                      Msg::Icon::Information, QStringLiteral("Validatin message"));
        // The list stays empty until Show is pressed, so there is no line to edit or delete yet;
        // refresh enables both buttons once rows are there. New stays enabled and asks for the
        // document itself.
        cmdEdit->setEnabled(false);
        cmdDelete->setEnabled(false);
    } else {
        refresh();
    }
}

int MasterListWindow::chosenDocId() const
{
    // Gives 0 both for a window without documents and for one where none is chosen; that number is
    // also what the definition's table() receives.
    return cmbDoc && cmbDoc->currentIndex() >= 0 ? cmbDoc->currentData().toInt() : 0;
}

bool MasterListWindow::documentChosen(const QString& title)
{
    // A window without documents passes at once. Otherwise the user is told, under the caller's
    // caption, and the caller has to stop on false.
    if (!m_def.usesDocuments || chosenDocId() > 0)
        return true;
    Msg::show(QStringLiteral("Please select the document."), Msg::Icon::Information, title);
    return false;
}

void MasterListWindow::showDocument()
{
    if (!documentChosen(QStringLiteral("Informative message")))
        return;
    m_shown = true;
    refresh();
}

void MasterListWindow::refresh()
{
    // With sorting on, lines could move while they are being filled. It is switched off so that
    // they go in as the store ordered them.
    list->setSortingEnabled(false);
    list->clear();
    // Stays empty when the read fails, so the window ends with an empty list and with Edit and
    // Delete disabled rather than with old lines.
    QList<MasterListStore::Row> rows;
    try {
        rows = MasterListStore::rows(m_cn, m_def.table(chosenDocId()), g().intCompId);
    } catch (const std::exception& e) {
        FormErrors::report(e, m_def.title);
    }
    if (rows.isEmpty()) {
        Msg::show(m_def.emptyMessage, Msg::Icon::Information,
                  m_def.emptyTitle.isEmpty() ? PrdFormSupport::appTitle() : m_def.emptyTitle);
    }
    const MasterListStore::Table t = m_def.table(chosenDocId());
    int n = 0;
    for (const MasterListStore::Row& r : rows) {
        auto* item = new QTreeWidgetItem(list);
        ++n;
        for (int c = 0; c < m_def.columns.size(); ++c) {
            const int field = m_def.columns.at(c).field;
            QString text;
            // A negative field marks a column for the running number. It counts in the order of
            // reading, so a later sort moves the numbers along with their lines.
            if (field < 0)
                text = QString::number(n);
            else
                text = displayText(t.fields.at(field), r.values.at(field));
            item->setText(c, text);
        }
        // Goes into the hidden column, so the key stays with its line however the list is sorted.
        item->setText(static_cast<int>(m_def.columns.size()), QString::number(r.key));
    }
    // Sorts by the column used last, so the user's choice survives a reload; qMax turns a missing
    // column, -1, into the first.
    if (m_def.sortAfterRefresh && !rows.isEmpty())
        list->sortItems(qMax(0, list->sortColumn()), Qt::AscendingOrder);
    // Makes a line current after each reload, so that Edit and Delete have a row to work on.
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    cmdEdit->setEnabled(!rows.isEmpty());
    cmdDelete->setEnabled(!rows.isEmpty());
}

QString MasterListWindow::displayText(const MasterListStore::Field& f, const QString& stored) const
{
    // Catches the error for one cell: a failed lookup leaves that cell blank and refresh goes on
    // with the rest of the list.
    try {
        return MasterListStore::displayText(m_cn, f, stored);
    } catch (const std::exception& e) {
        FormErrors::report(e, m_def.title);
    }
    return {};
}

qint64 MasterListWindow::selectedKey() const
{
    const QTreeWidgetItem* item = list->currentItem();
    // No current line gives 0, which editRow and deleteRow treat as nothing to do.
    return item ? item->text(static_cast<int>(m_def.columns.size())).toLongLong() : 0;
}

void MasterListWindow::openEntry(qint64 key)
{
    keyLabel->setText(key > 0 ? QString::number(key) : QString());
    // The key is read back from the label: for a new row the label is empty, which converts to 0,
    // and the dialog opens without loading anything.
    MasterEntryDialog dialog(m_def, m_def.table(chosenDocId()), m_cn, keyLabel->text().toLongLong(), this);
    const bool saved = Dialogs::exec(dialog) == QDialog::Accepted;
    // Runs after Cancel too. A save may have been refused because another PC changed the table,
    // and the list should then show the present rows.
    refresh();
    list->setFocus();
    // Told once the row is committed, so the message never reports a save that did not happen, and
    // from the list once the entry has closed: the keys typed on behind the message go to the list
    // (the next New), not to the entry that has gone.
    if (saved)
        Msg::show(m_def.savedMessage, Msg::Icon::Information, PrdFormSupport::appTitle());
}

void MasterListWindow::newRow()
{
    if (!documentChosen(QStringLiteral("Validation message")))
        return;
    // Key 0 asks for a new row; unlike editing and deleting, adding needs no password.
    openEntry(0);
}

void MasterListWindow::editRow()
{
    if (!documentChosen(QStringLiteral("Validation message")))
        return;
    const qint64 key = selectedKey();
    // Tested before the password, so that nobody is asked for it when no line is current.
    if (key <= 0)
        return;
    if (m_def.askPassword && !PrdFormSupport::askEditDeletePassword())
        return;
    openEntry(key);
}

void MasterListWindow::deleteRow()
{
    const qint64 key = selectedKey();
    // The Delete key arrives here without going through the button, so the button's state has to
    // be tested as well.
    if (key <= 0 || !cmdDelete->isEnabled())
        return;
    if (!documentChosen(QStringLiteral("Validation message")))
        return;
    // The Delete key takes this same path, so the password is asked whichever way the delete comes.
    if (m_def.askPassword && !PrdFormSupport::askEditDeletePassword())
        return;
    const MasterListStore::Table t = m_def.table(chosenDocId());
    try {
        // Comes before the question, so that the user isn't asked to confirm a delete that would
        // then be refused.
        const MasterListStore::DeleteCheckResult check = MasterListStore::checkDelete(m_cn, t, key);
        if (check.check != MasterListStore::DeleteCheck::Allowed) {
            MasterListStore::reportDeleteCheck(check);
            list->setFocus();
            return;
        }
        if (Msg::show(QStringLiteral("Are you sure to delete the entry?"), Msg::Icon::Question,
                      QStringLiteral("Confirmation Message"), Msg::Buttons::YesNo) == Msg::Answer::Yes) {
            MasterListStore::remove(m_cn, t, key);
            // Needed only when a row has gone; after a No the lines and the current one stay as
            // they were.
            refresh();
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, m_def.title);
    }
    list->setFocus();
}

void MasterListWindow::print()
{
    // A definition that names no print form makes the Print button do nothing.
    if (m_def.printForm.isEmpty())
        return;
    const FormRequest request{.formName = m_def.printForm};
    if (!WindowHost::allows(request))
        return;
    QWidget* report = FormRegistry::create(request);
    // create may give no window for the form's name; the connections below need one.
    if (!report)
        return;
    // The report window closes with the list window.
    connect(this, &QDialog::finished, report, &QWidget::close);
    // Covers a list window that is destroyed without having been finished. With the report as
    // receiver, Qt drops both connections if the user closes and destroys the report first.
    connect(this, &QObject::destroyed, report, &QWidget::close);
    WindowHost::showWindow(report);
}

bool MasterListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteRow();
        // Returning true ends the event here, so the list doesn't handle the key as well. Other
        // keys and events go on to QDialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
