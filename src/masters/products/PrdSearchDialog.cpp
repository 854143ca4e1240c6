/*
 * Runs the product search window in two forms: a single pick, and a multiple pick with tick boxes
 * and further searches by parts, extra fields and supplier. Each search asks PrdSearch for rows
 * and hands them to fill, which rebuilds the list, enables Ok and sets m_current to the first row
 * shown. Moving in the list updates m_current through follow; Ok or activating a row copies an id
 * to m_chosen and to the global lngSrchPrdId, which pickOne returns. Database errors are caught
 * and reported here, so they do not leave the slots.
 */
#include "PrdSearchDialog.h"

#include "Dialogs.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PrdCaptions.h"
#include "TypeAhead.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kSrchIdColumn = 2; // hidden "Product Id " column

const QString& srchTitle()
{
    static const QString t = QStringLiteral("Validation Message");
    return t;
}

// The design-time captions of the name-part labels, kept when the company has no caption row.
const QStringList& srchDefaultPartCaptions()
{
    static const QStringList c{QStringLiteral("Unit"), QStringLiteral("Type"), QStringLiteral("Min Level"),
                               QStringLiteral("Record"), QStringLiteral("Max Level")};
    return c;
}

} // namespace

// Opens the single search and waits for it to close. The global is cleared first, so closing the
// window without a choice gives 0, while nullopt means the window could not be created.
std::optional<qint64> PrdSearchDialog::pickOne()
{
    g().lngSrchPrdId = 0;
    QWidget* w = FormRegistry::create(FormRequest{.formName = QStringLiteral("frmSrchPrd")});
    auto* d = qobject_cast<QDialog*>(w);
    // The registry may return nothing or a widget that is no dialog; the widget is deleted in
    // either case, as deleting a null pointer does nothing.
    if (!d) {
        delete w;
        FormRegistry::sayNotAvailable(QStringLiteral("Search Product"));
        return std::nullopt;
    }
    Dialogs::exec(*d);
    // The result lives in the global and not in the dialog, so it can be read after the delete.
    delete d;
    return g().lngSrchPrdId;
}

PrdSearchDialog::PrdSearchDialog(Kind kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    const bool multi = kind == Kind::Multi;
    setObjectName(multi ? QStringLiteral("frmSrchMultiPrd") : QStringLiteral("frmSrchPrd"));
    setWindowTitle(QStringLiteral("Search Product"));
    // Sizes are given in twips, 1440 to the inch: at 96 dots per inch a width of 1500 becomes 100
    // pixels.
    const double pixelsPerTwip = logicalDpiX() / 1440.0;

    optPrdSel0 = new QRadioButton(QStringLiteral("Product &Name"), this);
    optPrdSel0->setObjectName(QStringLiteral("optPrdSel0"));
    optPrdSel1 = new QRadioButton(QStringLiteral("Product &Code"), this);
    optPrdSel1->setObjectName(QStringLiteral("optPrdSel1"));
    txtPrdName = new QLineEdit(this);
    txtPrdName->setObjectName(QStringLiteral("txtPrdName"));
    txtPrdCode = new QLineEdit(this);
    txtPrdCode->setObjectName(QStringLiteral("txtPrdCode"));
    auto* hint = new QLabel(
        QStringLiteral(
            "Type * in start & type some text, then press ENTER key, this will search products "
            "containing the text you typed. Type numbers of ? in start, & type some text, then press "
            "ENTER key, this will search the products by matching the text you typed from the position, "
            "after numbers of ? you typed."),
        this);
    hint->setWordWrap(true);
    hint->setTextFormat(Qt::PlainText);

    lvwPrd = new QTreeWidget(this);
    lvwPrd->setObjectName(QStringLiteral("lvwPrd"));
    lvwPrd->setProperty("Tag", LibFun01::kNoEnterTag);
    lvwPrd->setRootIsDecorated(false);
    lvwPrd->setAllColumnsShowFocus(true);
    lvwPrd->setHeaderLabels(
        {QStringLiteral("Product Code"), QStringLiteral("Product Name"), QStringLiteral("Product Id ")});
    lvwPrd->setColumnWidth(0, int((multi ? 1200 : 1500) * pixelsPerTwip));
    lvwPrd->setColumnWidth(1, int((multi ? 4000 : 5400) * pixelsPerTwip));
    lvwPrd->setColumnHidden(kSrchIdColumn, true);
    lvwPrd->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::SingleSelection);
    // The header emits sectionClicked only when its sections are clickable. The tree's own sorting
    // stays off, so the rows keep the order of the query until a header is clicked, and that sort
    // is always ascending.
    lvwPrd->header()->setSectionsClickable(true);
    lvwPrd->setEnabled(false);
    lvwPrd->installEventFilter(this);
    connect(lvwPrd->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_sortColumn = column;
        lvwPrd->sortItems(column, Qt::AscendingOrder);
    });
    connect(lvwPrd, &QTreeWidget::itemActivated, this, &PrdSearchDialog::activated);
    connect(lvwPrd, &QTreeWidget::currentItemChanged, this, &PrdSearchDialog::follow);

    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    // Stays off until fill has rows to offer.
    cmdOk->setEnabled(false);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);
    connect(cmdOk, &QPushButton::clicked, this, &PrdSearchDialog::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &PrdSearchDialog::cancel);

    auto* boxes = new QGridLayout;
    boxes->addWidget(optPrdSel0, 0, 0);
    boxes->addWidget(txtPrdName, 0, 1);
    boxes->addWidget(optPrdSel1, 1, 0);
    boxes->addWidget(txtPrdCode, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(hint);
    if (multi)
        buildMulti(layout);
    layout->addWidget(lvwPrd, 1);
    QHBoxLayout* buttons = FormButtons::row({cmdOk, cmdCancel});
    if (multi) {
        // Created before any search can run, because fill reads it in the multiple form; in the
        // single form it is not created.
        ChSelAll = new QCheckBox(QStringLiteral("&Select All"), this);
        ChSelAll->setObjectName(QStringLiteral("ChSelAll"));
        buttons->insertWidget(0, ChSelAll);
        // Sets the tick of the rows now in the list. Changing one row's tick later does not change
        // this box, and rows of the next search start with its state.
        connect(ChSelAll, &QCheckBox::toggled, this, [this](bool on) {
            for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i)
                lvwPrd->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
        });
    }
    layout->addLayout(buttons);

    for (QLineEdit* box : {txtPrdName, txtPrdCode})
        box->installEventFilter(this);
    // editingFinished comes with Enter and also when the focus leaves the box, so leaving a filled
    // box searches too.
    connect(txtPrdName, &QLineEdit::editingFinished, this, [this] { searchText(PrdSearch::Column::Name); });
    connect(txtPrdCode, &QLineEdit::editingFinished, this, [this] { searchText(PrdSearch::Column::Code); });
    // The two options share a parent and exclude each other, so watching the first one is enough
    // to notice either choice.
    connect(optPrdSel0, &QRadioButton::toggled, this, &PrdSearchDialog::optionChanged);
    // The name box takes the focus when the window opens, so the name option is the chosen one.
    optPrdSel0->setChecked(true);
    optionChanged();

    resize(int((multi ? 11910 : 7905) * pixelsPerTwip), int((multi ? 7005 : 6810) * pixelsPerTwip));
    LibFun01::InstallFormKeys(this);
    txtPrdName->setFocus();
}

// Adds the three search groups of the multiple form to the layout, between the hint and the list.
// Everything is read from the database before the first widget is made.
void PrdSearchDialog::buildMulti(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    auto* parts = new QGroupBox(QStringLiteral("Product Parts"), this);
    auto* partsGrid = new QGridLayout(parts);
    PrdCaptions::Captions caps;
    QList<QStringList> values;
    QList<PrdSearch::Field> fieldList;
    QStringList sources;
    try {
        caps = PrdCaptions::read(g().cnMaster, g().intCompId);
        for (int part = 1; part <= 5; ++part)
            values << PrdSearch::partValues(g().cnMaster, part);
        fieldList = PrdSearch::fields(g().cnMaster, g().intCompId);
        sources = PrdSearch::sourceAccountNames(g().cnMaster, g().intCompId);
    } catch (const std::exception& e) {
        // After an error the groups are still built from what was read up to then; values.value()
        // below gives an empty list for a part that was not reached.
        FormErrors::report(e, srchTitle());
    }
    for (int part = 1; part <= 5; ++part) {
        auto* label = new QLabel(
            caps.exists ? caps.caps.value(part - 1) : srchDefaultPartCaptions().at(part - 1), parts);
        label->setObjectName(QStringLiteral("lbl%1").arg(part));
        auto* combo = new QComboBox(parts);
        combo->setObjectName(QStringLiteral("cmbPrd%1").arg(part));
        // Must come before the lineEdit() calls below, since a combo box has no line edit until it
        // is editable. NoInsert keeps typed texts from joining the list.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(values.value(part - 1));
        // Adding items to an empty combo box selects the first one; this undoes it, so that no
        // part looks chosen at the start.
        combo->setCurrentIndex(-1);
        combo->setProperty("Tag", QString());
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, part] { checkPart(part); });
        combo->lineEdit()->installEventFilter(this);
        partsGrid->addWidget(label, part - 1, 0);
        partsGrid->addWidget(combo, part - 1, 1);
        lblPart << label;
        cmbPrd << combo;
    }
    cmdShow1 = FormButtons::make(QStringLiteral("Show"), QStringLiteral("cmdShow1"), parts);
    cmdShow1->setEnabled(false);
    connect(cmdShow1, &QPushButton::clicked, this, &PrdSearchDialog::showParts);
    // The five parts take rows 0 to 4 of the grid, so the button goes in row 5.
    partsGrid->addWidget(cmdShow1, 5, 1);
    row->addWidget(parts);

    auto* extra = new QGroupBox(QStringLiteral("Extra Filelds"), this);
    auto* extraLayout = new QVBoxLayout(extra);
    Fg = new QTableWidget(int(fieldList.size()), 5, extra);
    Fg->setObjectName(QStringLiteral("Fg"));
    Fg->setProperty("Tag", LibFun01::kNoEnterTag);
    Fg->setHorizontalHeaderLabels({QStringLiteral("Sr."), QStringLiteral("Extra Field"),
                                   QStringLiteral("value"), QStringLiteral("PrdFldId"),
                                   QStringLiteral("FldValid")});
    Fg->verticalHeader()->hide();
    Fg->setColumnHidden(3, true);
    Fg->setColumnHidden(4, true);
    Fg->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::DoubleClicked);
    for (int r = 0; r < fieldList.size(); ++r) {
        const PrdSearch::Field& f = fieldList.at(r);
        // Columns 3 and 4 are hidden and carry the field's id and kind; showFields reads the id
        // back from column 3 and the typed value from column 2. Each cell gets an item, because
        // showFields uses the items without testing for null.
        const QStringList texts{QString::number(r + 1), f.name, QString(), QString::number(f.id), f.kind};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(texts.at(c));
            // Only the value column can be edited.
            if (c != 2)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            Fg->setItem(r, c, item);
        }
    }
    cmdShow2 = FormButtons::make(QStringLiteral("Show"), QStringLiteral("cmdShow2"), extra);
    connect(cmdShow2, &QPushButton::clicked, this, &PrdSearchDialog::showFields);
    extraLayout->addWidget(Fg);
    extraLayout->addWidget(cmdShow2);
    row->addWidget(extra);

    auto* source = new QGroupBox(QStringLiteral("Product Source"), this);
    auto* sourceGrid = new QGridLayout(source);
    cmbPrdSrc = new QComboBox(source);
    cmbPrdSrc->setObjectName(QStringLiteral("cmbPrdSrc"));
    cmbPrdSrc->setEditable(true);
    cmbPrdSrc->setInsertPolicy(QComboBox::NoInsert);
    cmbPrdSrc->addItems(sources);
    cmbPrdSrc->setCurrentIndex(-1);
    txtPrdSrc = new QLineEdit(source);
    txtPrdSrc->setObjectName(QStringLiteral("txtPrdSrc"));
    // Holds the id of the account last accepted by checkSource, 0 for none.
    txtPrdSrc->setProperty("Tag", 0);
    sourceGrid->addWidget(new QLabel(QStringLiteral("Name"), source), 0, 0);
    sourceGrid->addWidget(cmbPrdSrc, 0, 1);
    sourceGrid->addWidget(new QLabel(QStringLiteral("Code"), source), 1, 0);
    sourceGrid->addWidget(txtPrdSrc, 1, 1);
    connect(cmbPrdSrc->lineEdit(), &QLineEdit::editingFinished, this, [this] { checkSource(false); });
    connect(txtPrdSrc, &QLineEdit::editingFinished, this, [this] { checkSource(true); });
    cmbPrdSrc->lineEdit()->installEventFilter(this);
    txtPrdSrc->installEventFilter(this);
    row->addWidget(source);
    layout->addLayout(row);
}

// Only the box of the chosen option can be typed in; the text in the other one is kept.
void PrdSearchDialog::optionChanged()
{
    const bool byName = optPrdSel0->isChecked();
    txtPrdName->setEnabled(byName);
    txtPrdCode->setEnabled(!byName);
}

// editingFinished can arrive while the focus is already moving to another widget, so the box gets
// it back through focusLater and not by a direct setFocus.
void PrdSearchDialog::keepFocus(QWidget* box)
{
    TypeAhead::focusLater(box);
}

// Searches by the box of the column and returns false only for a pattern that was refused. An
// empty box starts no search and leaves the list as it is, so "*" is the way to ask for all
// products.
bool PrdSearchDialog::searchText(PrdSearch::Column column)
{
    QLineEdit* box = column == PrdSearch::Column::Name ? txtPrdName : txtPrdCode;
    if (box->text().isEmpty() || FormButtons::focusGoesToLeaving())
        return true;
    try {
        const auto rows = PrdSearch::byText(g().cnMaster, g().intCompId, column, box->text());
        if (!rows) {
            Msg::show(PrdSearch::kBadPattern, Msg::Icon::Information, srchTitle());
            keepFocus(box);
            return false;
        }
        // The single search always shows the query's order; the multiple one keeps a chosen sort.
        fill(*rows, m_kind == Kind::Single);
    } catch (const std::exception& e) {
        FormErrors::report(e, srchTitle());
    }
    return true;
}

// Resolves the text of one part box to an id and stores it in m_partIds, which showParts passes
// on. The combo's Tag mirrors the result: empty for a blank box, otherwise the id as text.
bool PrdSearchDialog::checkPart(int part)
{
    QComboBox* combo = cmbPrd.value(part - 1);
    if (!combo || FormButtons::focusGoesToLeaving())
        return true;
    const QString text = combo->currentText();
    qint64 id = 0;
    if (text.trimmed().isEmpty()) {
        // A blank box is no error: id stays 0, so the part drops out of the search.
        combo->setProperty("Tag", QString());
    } else {
        try {
            id = PrdSearch::partId(g().cnMaster, g().intCompId, part, text);
        } catch (const std::exception& e) {
            FormErrors::report(e, srchTitle());
        }
        combo->setProperty("Tag", QString::number(id));
        if (id == 0) {
            m_partIds[part - 1] = 0;
            Msg::show(lblPart.at(part - 1)->text() + QStringLiteral(" not found."), Msg::Icon::Information,
                      srchTitle());
            keepFocus(combo);
            return false;
        }
    }
    m_partIds[part - 1] = id;
    // Show needs at least one chosen part, as byParts gives no rows without one. Ids {0, 7, 0, 0,
    // 0} enable it, and blanking the second box turns it off again.
    cmdShow1->setEnabled(std::any_of(m_partIds.cbegin(), m_partIds.cend(), [](qint64 v) { return v != 0; }));
    return true;
}

// Parts are combined with "or", so choosing a further part can lengthen the list but never shorten
// it.
void PrdSearchDialog::showParts()
{
    try {
        fill(PrdSearch::byParts(g().cnMaster, g().intCompId, m_partIds), true);
    } catch (const std::exception& e) {
        FormErrors::report(e, srchTitle());
    }
}

// Passes a value for each row of the grid, empty ones included; byFields leaves those out.
void PrdSearchDialog::showFields()
{
    QList<PrdSearch::FieldValue> values;
    for (int r = 0; r < Fg->rowCount(); ++r)
        values << PrdSearch::FieldValue{Fg->item(r, 3)->text().toLongLong(), Fg->item(r, 2)->text()};
    try {
        fill(PrdSearch::byFields(g().cnMaster, g().intCompId, values), true);
    } catch (const std::exception& e) {
        FormErrors::report(e, srchTitle());
    }
}

// Looks up the supplier by the box just left, fills in both name and code from the account found,
// and lists its products at once. Returns false when the look-up failed or the account was not
// accepted.
bool PrdSearchDialog::checkSource(bool byCode)
{
    if (FormButtons::focusGoesToLeaving())
        return true;
    const QString text = byCode ? txtPrdSrc->text() : cmbPrdSrc->currentText();
    if (text.trimmed().isEmpty()) {
        // Emptying the name empties the code; emptying the code does nothing.
        if (!byCode) {
            txtPrdSrc->clear();
            txtPrdSrc->setProperty("Tag", 0);
        }
        return true;
    }
    PrdSearch::Source s;
    try {
        s = PrdSearch::findSource(g().cnMaster, g().intCompId, text, byCode);
    } catch (const std::exception& e) {
        FormErrors::report(e, srchTitle());
        return false;
    }
    // An account counts only when its group type is among those offered as a source; either
    // failure gives the same message.
    if (s.actId == 0 || !s.partyType) {
        Msg::show(byCode ? QStringLiteral("Source Code not found.")
                         : QStringLiteral("Source Name not found."),
                  Msg::Icon::Information, srchTitle());
        // An account of another type keeps the focus; a name of no account lets it go.
        if (s.actId != 0)
            keepFocus(byCode ? static_cast<QWidget*>(txtPrdSrc) : cmbPrdSrc);
        return false;
    }
    // Setting the texts from code does not emit editingFinished, so filling the other box does not
    // start a second look-up.
    cmbPrdSrc->setCurrentText(s.name);
    txtPrdSrc->setText(s.code);
    txtPrdSrc->setProperty("Tag", s.actId);
    try {
        fill(PrdSearch::bySource(g().cnMaster, g().intCompId, s.actId), true);
    } catch (const std::exception& e) {
        FormErrors::report(e, srchTitle());
    }
    return true;
}

// Replaces the list with the rows. With resetSort the order of the query is shown; without it the
// column last clicked is applied again, which is how the multiple form keeps its sort between text
// searches.
void PrdSearchDialog::fill(const QList<PrdSearch::Row>& rows, bool resetSort)
{
    lvwPrd->clear();
    // -1 stands for no chosen column.
    if (resetSort)
        m_sortColumn = -1;
    const bool multi = m_kind == Kind::Multi;
    // ChSelAll belongs to the multiple form alone, so multi has to be tested before the pointer is
    // used.
    const bool tick = multi && ChSelAll->isChecked();
    QList<QTreeWidgetItem*> items;
    for (const PrdSearch::Row& r : rows) {
        // The texts follow the header: code, name and the id in the hidden column kSrchIdColumn,
        // from which the other methods read it back.
        auto* item = new QTreeWidgetItem(QStringList{r.code, r.name, QString::number(r.id)});
        if (multi)
            item->setCheckState(0, tick ? Qt::Checked : Qt::Unchecked);
        items << item;
    }
    lvwPrd->addTopLevelItems(items);
    // Sorting comes before the first row is made current, so the current row is the top one as
    // displayed.
    if (m_sortColumn >= 0)
        lvwPrd->sortItems(m_sortColumn, Qt::AscendingOrder);
    const bool any = !items.isEmpty();
    lvwPrd->setEnabled(any);
    cmdOk->setEnabled(any);
    if (any)
        lvwPrd->setCurrentItem(lvwPrd->topLevelItem(0));
    // Set here as well as by follow, because follow leaves m_current alone when there is no
    // current item; an empty result must not keep the id of an earlier search.
    m_current = any ? lvwPrd->topLevelItem(0)->text(kSrchIdColumn).toLongLong() : 0;
}

// The current item is null while the list is being emptied, hence the test.
void PrdSearchDialog::follow()
{
    if (QTreeWidgetItem* item = lvwPrd->currentItem())
        m_current = item->text(kSrchIdColumn).toLongLong();
}

// Hands back the current row in m_chosen and, in the multiple form, the ticked ids in the order
// shown. The two are independent: the current row need not be ticked, and m_checked may be empty.
void PrdSearchDialog::ok()
{
    m_chosen = m_current;
    m_checked.clear();
    if (m_kind == Kind::Multi) {
        for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = lvwPrd->topLevelItem(i);
            if (item->checkState(0) == Qt::Checked)
                m_checked << item->text(kSrchIdColumn).toLongLong();
        }
    }
    g().lngSrchPrdId = long(m_chosen);
    accept();
}

// Clears the choice and the ticks before closing, so that 0 reaches whoever reads the global.
void PrdSearchDialog::cancel()
{
    m_chosen = 0;
    m_checked.clear();
    g().lngSrchPrdId = 0;
    reject();
}

// Takes the id from the activated item itself and closes the window as accepted, with no need for
// Ok.
void PrdSearchDialog::activated(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // The ticks are handed back by Ok alone.
    m_chosen = item->text(kSrchIdColumn).toLongLong();
    m_checked.clear();
    g().lngSrchPrdId = long(m_chosen);
    accept();
}

// Drops refused characters before the line edits see them, returning true to swallow the key.
// Everything else goes on to QDialog.
bool PrdSearchDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Enter, Backspace and key combinations such as Ctrl+V carry no single printable
        // character, so they pass. Pasted text is therefore not filtered here, and parse still has
        // to judge the whole pattern.
        if (text.size() == 1 && text.at(0).isPrint()) {
            if (watched == txtPrdName || watched == txtPrdCode) {
                auto* box = static_cast<QLineEdit*>(watched);
                // What the key would be added to: the text without what it replaces.
                QString kept = box->text();
                // With "abc" fully selected, typing "*" replaces it, so kept is empty and the star
                // is accepted; judged against "abc" it would be refused.
                if (box->hasSelectedText())
                    kept.remove(box->selectionStart(), box->selectedText().size());
                if (!PrdSearch::acceptKey(kept, text.at(0)))
                    return true;
            } else if (text.at(0) == u'\'' && qobject_cast<QLineEdit*>(watched)) {
                // The other filtered boxes, those of the parts and the source, refuse just the
                // single quote; the list also has this filter but is no QLineEdit, so its keys
                // pass.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
