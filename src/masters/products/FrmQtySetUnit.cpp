/*
 * Edits the list of units stored for one company in a grid with a single drop-down box laid over
 * the cell being edited. Keys go through eventFilter: gridKey decides when the box opens, and
 * takeEditor checks the typed unit against the master and writes it to the row. m_editRow holds
 * the row under edit and is -1 when the box is closed. The grid ends in a blank row for the next
 * unit, and save collects the ids from the hidden column. Nothing is stored before Save, and the
 * list is read only on Show.
 */
#include "FrmQtySetUnit.h"
#include "FormButtons.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PrdFormSupport.h"
#include "QtySetUnits.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Columns of the unit grid.
struct UnitCol
{
    // A plain enum inside a struct, so the names convert to the int column numbers that the table
    // calls expect. The Id column is hidden and holds the unit's id as text.
    enum : int { Sr = 0, Unit = 1, Id = 2 };
};

// Makes a read-only cell. The caller passes it to setItem, after which the table owns it.
QTableWidgetItem* item(const QString& text)
{
    auto* i = new QTableWidgetItem(text);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

} // namespace

// Prepares an empty grid and the unit box, with Save and Delete off. The stored list is not read
// here.
FrmQtySetUnit::FrmQtySetUnit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmQtySetUnit"));
    setWindowTitle(QStringLiteral("Set Unit"));
    fg = new QTableWidget(0, 3, this);
    fg->setObjectName(QStringLiteral("fg"));
    fg->setProperty("Tag", LibFun01::kNoEnterTag);
    fg->setFont(QFont(QStringLiteral("Verdana")));
    fg->setHorizontalHeaderLabels({QStringLiteral("Sr."), QStringLiteral("Unit"), QString()});
    fg->verticalHeader()->hide();
    fg->hideColumn(UnitCol::Id);
    fg->setColumnWidth(UnitCol::Sr, 40);
    fg->horizontalHeader()->setSectionResizeMode(UnitCol::Unit, QHeaderView::Stretch);
    // The table's own editor stays shut, since cells are changed only through CmbUnit.
    fg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fg->setSelectionMode(QAbstractItemView::SingleSelection);
    // The current cell stands out while the grid has the focus.
    fg->setStyleSheet(QStringLiteral(
        "QTableWidget:focus { selection-background-color: #C0FFFF; selection-color: black; }"));
    fg->installEventFilter(this);

    // A child of the viewport, so the rectangle of a cell can be used as the box's geometry
    // without converting coordinates.
    CmbUnit = new QComboBox(fg->viewport());
    CmbUnit->setObjectName(QStringLiteral("CmbUnit"));
    CmbUnit->setEditable(true);
    // Text typed into the box must not become a new entry of the list. Units come from the master
    // only.
    CmbUnit->setInsertPolicy(QComboBox::NoInsert);
    CmbUnit->setProperty("Tag", LibFun01::kNoEnterTag);
    CmbUnit->lineEdit()->setProperty("Tag", LibFun01::kNoEnterTag);
    PrdFormSupport::refuseQuote(CmbUnit);
    // In an editable box the keys go to its line edit, so the filter has to sit there and not on
    // the box.
    CmbUnit->lineEdit()->installEventFilter(this);
    CmbUnit->hide();
    // Rows are made as high as the box, or it would cover part of the next row.
    fg->verticalHeader()->setMinimumSectionSize(CmbUnit->sizeHint().height());
    fg->verticalHeader()->setDefaultSectionSize(CmbUnit->sizeHint().height());

    cmdShow = FormButtons::make(QStringLiteral("S&how"), QStringLiteral("cmdShow"), this);
    CmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("CmdSave"), this);
    CmdDelete = FormButtons::make(QStringLiteral("&Delete"), QStringLiteral("CmdDelete"), this);
    CmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("CmdClose"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdShow, CmdSave, CmdDelete, CmdClose})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fg, 1);
    layout->addLayout(buttons);
    resize(360, 380);

    connect(cmdShow, &QPushButton::clicked, this, &FrmQtySetUnit::showList);
    connect(CmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(CmdDelete, &QPushButton::clicked, this, [this] { deleteList(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] {
        if (Msg::show(QStringLiteral("Are you sure to Quit?"), Msg::Icon::Question,
                      QStringLiteral("Informative message."), Msg::Buttons::YesNo) == Msg::Answer::Yes)
            close();
    });
    connect(fg, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column == UnitCol::Unit)
            openEditor(row, fg->item(row, UnitCol::Unit) ? fg->item(row, UnitCol::Unit)->text() : QString());
    });
    LibFun01::InstallFormKeys(this);

    // Save comes on when a list is shown or a unit is accepted, Delete only when a stored list is
    // shown.
    CmdSave->setEnabled(false);
    CmdDelete->setEnabled(false);
    try {
        for (const auto& [shortName, id] : QtySetUnits::allUnits(g().cnMaster))
            CmbUnit->addItem(shortName, id);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
    // Adding the first entry to a combo box selects it, so the selection is taken away again.
    CmbUnit->setCurrentIndex(-1);
    resetGrid();
}

// Replaces the three cells of a row that must already exist. Rows count from 0 and are shown from
// 1. An id of 0 is written as blank text, which marks the row as having no unit.
void FrmQtySetUnit::setRow(int row, const QString& unit, qint64 id)
{
    fg->setItem(row, UnitCol::Sr, item(QString::number(row + 1)));
    fg->setItem(row, UnitCol::Unit, item(unit));
    fg->setItem(row, UnitCol::Id, item(id > 0 ? QString::number(id) : QString()));
}

// Leaves one blank row to type in. The box is closed first, so it does not stay over a row that is
// gone.
void FrmQtySetUnit::resetGrid()
{
    closeEditor();
    fg->setRowCount(1);
    setRow(0, QString(), 0);
    fg->setCurrentCell(0, UnitCol::Unit);
}

void FrmQtySetUnit::renumber()
{
    for (int r = 0; r < fg->rowCount(); ++r)
        fg->setItem(r, UnitCol::Sr, item(QString::number(r + 1)));
}

// Gives the ids in grid order. Blank text converts to 0 and is skipped, so cells of 4, 9 and blank
// give 4 and 9. A unit entered twice appears twice.
QList<qint64> FrmQtySetUnit::unitIds() const
{
    QList<qint64> ids;
    for (int r = 0; r < fg->rowCount(); ++r) {
        const qint64 id = fg->item(r, UnitCol::Id) ? fg->item(r, UnitCol::Id)->text().toLongLong() : 0;
        if (id > 0)
            ids << id;
    }
    return ids;
}

void FrmQtySetUnit::showList()
{
    QtySetUnits::Stored s;
    try {
        // Read before the grid is touched, so a failure leaves the rows on the screen as they
        // were.
        s = QtySetUnits::read(g().cnSet, g().cnMaster, g().intCompId);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    closeEditor();
    fg->setRowCount(0);
    for (qint64 id : s.missingIds)
        Msg::show(QStringLiteral("Unit with %1 UnitId is not exist in Unit Master.").arg(id),
                  Msg::Icon::Information, PrdFormSupport::appTitle());
    for (const QtySetUnits::Unit& u : s.units) {
        fg->insertRow(fg->rowCount());
        setRow(fg->rowCount() - 1, u.shortName, u.id);
    }
    // The blank last row is where the next unit is typed. takeEditor relies on it and adds another
    // when it is filled.
    fg->insertRow(fg->rowCount());
    setRow(fg->rowCount() - 1, QString(), 0);
    fg->setCurrentCell(0, UnitCol::Unit);
    if (s.any) {
        CmdSave->setEnabled(true);
        CmdDelete->setEnabled(true);
    } else {
        Msg::show(QStringLiteral("There is no record."), Msg::Icon::Information,
                  QStringLiteral("Informative message."));
    }
}

// Stores the ids now in the grid for the current company. Success clears the grid and turns both
// buttons off. A failure keeps the rows and the buttons, so the operator can try again.
bool FrmQtySetUnit::save()
{
    try {
        QtySetUnits::save(g().cnSet, g().intCompId, unitIds());
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle(),
                           QStringLiteral("The units were not saved; the stored list is unchanged."));
        return false;
    }
    Msg::show(QStringLiteral("Record Saved."), Msg::Icon::Information, PrdFormSupport::appTitle());
    CmdDelete->setEnabled(false);
    CmdSave->setEnabled(false);
    CmbUnit->setCurrentIndex(-1);
    resetGrid();
    return true;
}

// Removes the stored list of the company, whatever rows the grid holds at that moment. The result
// is false both when the operator declines and when the removal fails.
bool FrmQtySetUnit::deleteList()
{
    if (Msg::show(QStringLiteral("Are you sure to delete the Records?"), Msg::Icon::Question,
                  PrdFormSupport::appTitle(), Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return false;
    try {
        QtySetUnits::removeAll(g().cnSet, g().intCompId);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle(), QStringLiteral("The units were not deleted."));
        return false;
    }
    Msg::show(QStringLiteral("Records Deleted."), Msg::Icon::Information, PrdFormSupport::appTitle());
    CmdSave->setEnabled(false);
    CmdDelete->setEnabled(false);
    CmbUnit->setCurrentIndex(-1);
    resetGrid();
    return true;
}

// Lays the box over the unit cell of a row and starts it with the given text, which may be the
// cell's own or a first typed character. A row outside the grid is ignored.
void FrmQtySetUnit::openEditor(int row, const QString& text)
{
    if (row < 0 || row >= fg->rowCount())
        return;
    m_editRow = row;
    fg->setCurrentCell(row, UnitCol::Unit);
    CmbUnit->setGeometry(fg->visualItemRect(fg->item(row, UnitCol::Unit)));
    // The selection is cleared before the text is set, because clearing it also empties the edit
    // field.
    CmbUnit->setCurrentIndex(-1);
    CmbUnit->setEditText(text);
    CmbUnit->show();
    CmbUnit->setFocus();
    // The next key must add to the text and not replace it. Typing k in the grid and then g has to
    // give kg.
    CmbUnit->lineEdit()->deselect();
    CmbUnit->lineEdit()->setCursorPosition(static_cast<int>(text.size()));
}

// Forgets the row under edit and does not write the text. The focus returns to the grid only when
// the box was visible, so a reset does not pull it from another control.
void FrmQtySetUnit::closeEditor()
{
    m_editRow = -1;
    if (CmbUnit->isVisible()) {
        CmbUnit->hide();
        fg->setFocus();
    }
}

// Takes the box's text into the row. False means that no row was under edit, the look-up failed or
// the unit is unknown, and in the last two cases the box stays open with the text in it.
bool FrmQtySetUnit::takeEditor()
{
    // Copied because closeEditor sets m_editRow to -1 and the row is still needed afterwards.
    const int row = m_editRow;
    if (row < 0)
        return false;
    const QString text = CmbUnit->currentText();
    if (text.isEmpty()) {
        // An emptied unit leaves the list; the rows below move up and keep counting from 1.
        if (row < fg->rowCount() - 1) {
            // With four rows, emptying the second moves the third and fourth up, and they are then
            // numbered 2 and 3.
            fg->removeRow(row);
            renumber();
        } else {
            // The last row is the entry row, so it is blanked and not removed.
            setRow(row, QString(), 0);
        }
        closeEditor();
        fg->setCurrentCell(row, UnitCol::Unit);
        return true;
    }
    qint64 id = 0;
    try {
        id = QtySetUnits::findByShortName(g().cnMaster, text);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return false;
    }
    if (id <= 0) {
        Msg::show(QStringLiteral("The following Unit not found in master.\n") + text, Msg::Icon::Information,
                  QStringLiteral("Informative message"));
        CmbUnit->setFocus();
        return false;
    }
    setRow(row, text, id);
    // A unit accepted in the last row uses up the entry row, so a new blank one goes below it.
    if (row == fg->rowCount() - 1) {
        fg->insertRow(row + 1);
        setRow(row + 1, QString(), 0);
    }
    CmdSave->setEnabled(true);
    closeEditor();
    fg->setCurrentCell(row, UnitCol::Unit);
    return true;
}

// Handles a key pressed in the grid itself. True means the key is used up, and false lets the
// table handle it.
bool FrmQtySetUnit::gridKey(QKeyEvent* key)
{
    const int row = fg->currentRow();
    const int column = fg->currentColumn();
    const QString typed = key->text();
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter moves down one unit at a time and stays put on the last row. It is used up either
        // way.
        if (column == UnitCol::Unit && row + 1 < fg->rowCount())
            fg->setCurrentCell(row + 1, UnitCol::Unit);
        return true;
    }
    if (typed == QLatin1String("'"))
        return true;
    if (column != UnitCol::Unit || row < 0)
        return false;
    const QString cellText = fg->item(row, UnitCol::Unit) ? fg->item(row, UnitCol::Unit)->text() : QString();
    // Backspace opens the box with the whole text and the cursor at its end. This first press
    // deletes nothing, and on a blank cell it has no effect.
    if (key->key() == Qt::Key_Backspace) {
        if (!cellText.isEmpty())
            openEditor(row, cellText);
        return true;
    }
    // Space is tested before the printable characters below, or it would open the box with a blank
    // in place of the cell's text.
    if (key->key() == Qt::Key_F2 || key->key() == Qt::Key_Space) {
        openEditor(row, cellText);
        return true;
    }
    // The typed character replaces the old text in the box. Combinations with Ctrl or Alt are left
    // alone, so shortcuts such as Alt+S still work.
    if (!typed.isEmpty() && typed.at(0).isPrint() &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        openEditor(row, typed);
        return true;
    }
    return false;
}

bool FrmQtySetUnit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == fg && gridKey(key))
            return true;
        if (watched == CmbUnit->lineEdit()) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // The result is not needed, since Enter is used up even when the unit is refused
                // and the box stays open.
                takeEditor();
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                // Escape drops the typed text and leaves the cell as it was. The row is saved
                // first because closeEditor resets it. The key is used up here, since QDialog
                // would close the window on it.
                const int row = m_editRow;
                closeEditor();
                fg->setCurrentCell(row, UnitCol::Unit);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
