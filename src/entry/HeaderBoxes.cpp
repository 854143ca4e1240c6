/*
 * Builds the header's boxes with their input limits, fills account lists from the database and
 * holds the date and focus rules that apply as a box is left. fillAccounts and loadAccounts share
 * one SQL builder; the first fills a combo box through fillList, the second an item model.
 * headerCheckSkipped and keepInYear both ask focusLeft, so a check does not act once the keyboard
 * is in another window. The open year and the last document's date come from the session's
 * Globals.
 */
#include "HeaderBoxes.h"

#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "ListDrop.h"
#include "TypeAhead.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QStandardItemModel>

namespace Entry {

namespace {

void headerBoxesNoQuote(QLineEdit* box)
{
    // The validator must match the whole text, so a quote is refused at any position while an
    // empty box passes. The box is its parent and deletes it.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), box));
}

// The query of the company's accounts of the group types (allBut: of every type but these) by name,
// ActId then ActName, its values appended to params.
QString headerBoxesAccountsSql(int companyId, const QStringList& groupTypes, bool allBut, db::Params& params)
{
    // The values must follow the order of the question marks: the company first, then the types.
    params << companyId;
    for (const QString& t : groupTypes)
        params << t;
    // A group without a type is NULL, and NULL NOT IN (...) is not true in SQL; coalesce turns it
    // into '' so that allBut keeps such accounts.
    return QStringLiteral("SELECT ActId, ActName FROM ActMst JOIN ActGrpMst ON ActMst.ActGrpId = "
                          "ActGrpMst.ActGrpId WHERE ActMst.NewId = ? AND ") +
           (allBut ? QStringLiteral("coalesce(ActGrpType, '') NOT IN (")
                   : QStringLiteral("ActGrpType IN (")) +
           db::marks(groupTypes.size(), u",") + QStringLiteral(") ORDER BY ActName");
}

} // namespace

QLabel* headerLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QLineEdit* headerTextBox(const QString& name, int maxLength, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    headerBoxesNoQuote(box);
    return box;
}

QLineEdit* dueDaysBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("TxtDueDays"));
    // Zero digits are allowed too, so whoever reads the box must cope with an empty text.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), box));
    return box;
}

QComboBox* headerListBox(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // This has to come before lineEdit() is used below, since a combo box that is not editable has
    // none and returns null.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    headerBoxesNoQuote(box->lineEdit());
    dropListOnEnter(box);
    return box;
}

QDateEdit* headerDateBox(const QString& name, QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    return d;
}

void fillList(QComboBox* box, const QSqlDatabase& cn, const QString& sql, const db::Params& params)
{
    // Saved first because clear() on an editable combo box also wipes the typed text.
    const QString typed = box->currentText();
    box->clear();
    QSqlQuery q = db::exec(cn, sql, params);
    while (q.next())
        box->addItem(q.value(1).toString(), q.value(0));
    // Adding to an empty combo box selects its first entry. Dropping that choice blanks the edit
    // text, so the typed text goes back after it, not before.
    box->setCurrentIndex(-1);
    box->setEditText(typed);
}

void fillAccounts(QComboBox* box, const QSqlDatabase& cnMaster, int companyId, const QStringList& groupTypes,
                  bool allBut)
{
    db::Params params;
    // The builder fills params while the arguments are being evaluated; fillList takes params by
    // reference, so it sees the filled list whatever the order of evaluation.
    fillList(box, cnMaster, headerBoxesAccountsSql(companyId, groupTypes, allBut, params), params);
}

void loadAccounts(QStandardItemModel& model, const QSqlDatabase& cnMaster, int companyId,
                  const QStringList& groupTypes, bool allBut)
{
    db::Params params;
    QSqlQuery q = db::exec(cnMaster, headerBoxesAccountsSql(companyId, groupTypes, allBut, params), params);
    while (q.next()) {
        auto* item = new QStandardItem(q.value(1).toString());
        // Without a role given, the id is stored under Qt::UserRole + 1, whereas fillList's item
        // data sits under Qt::UserRole; readers must ask for the right one.
        item->setData(q.value(0));
        // The model takes ownership of the item. Rows already in the model stay, unlike in
        // fillList, which clears first.
        model.appendRow(item);
    }
}

QDate workDate()
{
    const Globals& s = g();
    QDate work = s.varLastDocDate.toDate();
    if (!work.isValid() || work < s.dtYearFrom || work > s.dtYearTo)
        work = QDate::currentDate();
    // Today may itself lie outside the open year, so it is clamped as well: after the year's end
    // it becomes the last day. An end that is not set puts no limit on its side.
    if (s.dtYearFrom.isValid() && work < s.dtYearFrom)
        work = s.dtYearFrom;
    if (s.dtYearTo.isValid() && work > s.dtYearTo)
        work = s.dtYearTo;
    return work;
}

bool headerCheckSkipped(DocumentState state, const QWidget* window)
{
    return !takesTyping(state) || FormButtons::focusGoesToLeaving() || focusLeft(window);
}

bool keepInYear(QDateEdit* box, const QWidget* window)
{
    const Globals& s = g();
    if (!s.dtYearFrom.isValid() || !s.dtYearTo.isValid() || focusLeft(window))
        return false;
    const QDate kept = LibFun01::ClampDateToYear(s.dtYearFrom, s.dtYearTo, box->date());
    if (kept != box->date())
        box->setDate(kept);
    // True says that the check ran, not that the date was moved.
    return true;
}

bool focusLeft(const QWidget* window)
{
    const QWidget* f = QApplication::focusWidget();
    // The window itself and the widgets inside it count as staying. isAncestorOf stops at window
    // borders, so a dialog counts as another window even when this one is its parent.
    return !f || (f != window && !window->isAncestorOf(f));
}

void stayIn(QWidget* box)
{
    TypeAhead::focusLater(box);
}

} // namespace Entry
