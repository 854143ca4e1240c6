/*
 * Adds an account group picker and a phone option to the trial options window and answers the base
 * class's questions about them. The chosen group's id is kept in the "Tag" property of the code
 * box and read by chosenGroup; the texts in the two boxes only show it. codeLeft and nameLeft look
 * up what was typed, nameChosen takes the id of a listed item, and a group found in one of these
 * ways goes through choose, which brings both boxes in line. readyToBuild refuses while no group
 * is chosen.
 */
#include "RptSchedule.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "Msg.h"
#include "TypeAhead.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>

RptSchedule::RptSchedule(qint64 lngActGrpId, const QString& caption, QWidget* parent)
    : TrialOptionsWindow(Kind::Schedule, parent)
{
    setObjectName(QStringLiteral("RptSchedule"));
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Schedule") : caption);
    auto* top = new QGridLayout;
    lblActGrp = new QLabel(QStringLiteral("Account Group"), this);
    lblActGrp->setObjectName(QStringLiteral("lblActGrp"));
    txtActCode = new QLineEdit(this);
    txtActCode->setObjectName(QStringLiteral("txtActCode"));
    txtActCode->setMaxLength(20);
    cmbActName = new QComboBox(this);
    cmbActName->setObjectName(QStringLiteral("cmbActName"));
    cmbActName->setEditable(true);
    cmbActName->setInsertPolicy(QComboBox::NoInsert);
    lblActGrp->setBuddy(txtActCode);
    top->addWidget(lblActGrp, 0, 0);
    top->addWidget(txtActCode, 0, 1);
    top->addWidget(cmbActName, 0, 2, 1, 2);
    ChkPhone = new QCheckBox(QStringLiteral("with Phone No"), this);
    ChkPhone->setObjectName(QStringLiteral("ChkPhone"));
    top->addWidget(ChkPhone, 2, 0, 1, 2);
    setUp(top);

    // Must come before the preset below, which looks its id up in the filled list.
    fillGroups();
    // Stays empty when no group was passed, and also when the lookup fails or finds no name; the
    // window then offers the picker instead of hiding it with nothing chosen.
    QString presetName;
    if (lngActGrpId > 0) {
        try {
            presetName = TrialBuild::groupName(g().cnMaster, lngActGrpId);
        } catch (const std::exception& e) {
            FormErrors::report(e, QStringLiteral("Informative message"));
        }
    }
    if (!presetName.isEmpty()) {
        // The caller fixed the group: the picker is not offered.
        cmbActName->setCurrentIndex(cmbActName->findData(lngActGrpId));
        // Set after the index: for a group that is not in the list findData gives -1, which blanks
        // the text, and scheduleName reads that text.
        cmbActName->setEditText(presetName);
        txtActCode->setProperty("Tag", lngActGrpId);
        for (QWidget* w : {static_cast<QWidget*>(txtActCode), static_cast<QWidget*>(cmbActName),
                           static_cast<QWidget*>(lblActGrp)})
            w->hide();
        DTPFrDt->setFocus();
    } else {
        // A combo box selects its first item by itself when it is filled; without this the window
        // would show a group that nobody chose.
        cmbActName->setCurrentIndex(-1);
        cmbActName->setEditText(QString());
        txtActCode->setFocus();
    }
    // Connected last, so the hiding and focus changes above cannot start a check.
    connect(txtActCode, &QLineEdit::editingFinished, this, &RptSchedule::codeLeft);
    // activated comes from the user's choice only, so the setCurrentIndex in codeLeft does not run
    // nameChosen as well.
    connect(cmbActName, &QComboBox::activated, this, &RptSchedule::nameChosen);
    connect(cmbActName->lineEdit(), &QLineEdit::editingFinished, this, &RptSchedule::nameLeft);
}

RptSchedule::~RptSchedule()
{
    // The boxes lose the focus while the window goes; their checks must not run then.
    txtActCode->disconnect(this);
    cmbActName->lineEdit()->disconnect(this);
}

// A Tag that was never set, or was cleared by nameLeft, is an invalid variant and reads as 0.
qint64 RptSchedule::chosenGroup() const
{
    return txtActCode->property("Tag").toLongLong();
}

// Each item carries its ActGrpId as data, which findData and nameChosen rely on. After a failed
// read a group can still be typed, since codes and names are looked up in the database and not in
// this list.
void RptSchedule::fillGroups()
{
    try {
        QSqlQuery q = db::exec(g().cnMaster,
                               QStringLiteral("SELECT ActGrpId, ActGrpName FROM ActGrpMst WHERE NewId = ?"),
                               {g().intCompId});
        while (q.next())
            cmbActName->addItem(q.value(1).toString(), q.value(0));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

// Writes the id and then both texts from the database. Setting a text from code does not emit
// editingFinished, so this does not start codeLeft or nameLeft again.
void RptSchedule::choose(qint64 actGrpId)
{
    txtActCode->setProperty("Tag", actGrpId);
    try {
        txtActCode->setText(TrialBuild::groupCode(g().cnMaster, actGrpId));
        cmbActName->setEditText(TrialBuild::groupName(g().cnMaster, actGrpId));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void RptSchedule::codeLeft()
{
    const QString code = txtActCode->text().trimmed();
    // An empty code is no answer and leaves the group as it was; a choice is cleared through the
    // name box.
    if (code.isEmpty() || FormButtons::focusGoesToLeaving())
        return;
    qint64 id = 0;
    try {
        id = TrialBuild::groupByCode(g().cnMaster, g().intCompId, code);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    if (id <= 0) {
        Msg::show(QStringLiteral("There is no Account Group with this code!"), Msg::Icon::Warning,
                  QStringLiteral("Validation message"));
        // Enter moves on after the box is left; the code box takes the focus back once it has.
        TypeAhead::later(txtActCode, txtActCode, [box = txtActCode] {
            box->setFocus();
            box->selectAll();
        });
        return;
    }
    txtActCode->setProperty("Tag", id);
    // Moves the list before choose writes the name: a group that is not in the list gives index -1
    // and a blank text, which choose then fills.
    cmbActName->setCurrentIndex(cmbActName->findData(id));
    choose(id);
}

void RptSchedule::nameChosen(int index)
{
    if (index >= 0)
        choose(cmbActName->itemData(index).toLongLong());
}

// Takes the text as it stands, typed or picked, and asks the database for it, so a name missing
// from the list is still found.
void RptSchedule::nameLeft()
{
    if (FormButtons::focusGoesToLeaving())
        return;
    const QString name = cmbActName->currentText().trimmed();
    if (name.isEmpty()) {
        // An empty name clears the choice.
        txtActCode->clear();
        txtActCode->setProperty("Tag", QVariant());
        return;
    }
    qint64 id = 0;
    try {
        id = TrialBuild::groupByName(g().cnMaster, g().intCompId, name);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    if (id <= 0) {
        Msg::show(QStringLiteral("There is no Account Group with this name!"), Msg::Icon::Warning,
                  QStringLiteral("Validation message"));
        TypeAhead::focusLater(cmbActName);
        return;
    }
    choose(id);
}

bool RptSchedule::readyToBuild()
{
    if (chosenGroup() != 0)
        return true;
    Msg::show(QStringLiteral("Select Account Group."), Msg::Icon::Information,
              QStringLiteral("Validation Message"));
    // When the caller fixed the group the code box is hidden and cannot take the focus.
    if (txtActCode->isVisible())
        txtActCode->setFocus();
    return false;
}

QString RptSchedule::scheduleName() const
{
    return cmbActName->currentText();
}

// A schedule has one date, held in the base window's DTPFrDt. With the default title and 31 March
// 2024 this gives "Schedule As on Date : 31-03-2024".
QString RptSchedule::screenHeading() const
{
    return windowTitle() + QStringLiteral(" As on Date : ") +
           DTPFrDt->date().toString(QStringLiteral("dd-MM-yyyy"));
}

bool RptSchedule::withPhones() const
{
    return ChkPhone->isChecked();
}
