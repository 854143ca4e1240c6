/*
 * Keeps a period and one chosen account in step across a code box and a name box. The chosen id
 * lives in the "Tag" property of the code box: the handlers for a left or picked box write it, and
 * value() reads it back. In the list-only setup a found code moves the name list, whose change
 * signal then rewrites the code. In the typed-name setup both boxes go through pick(), which
 * announces the choice. Rows that need the account list must be added before fill() runs.
 */
#include "PeriodAccountBox.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LedgerBuild.h"
#include "LibFun01Format.h"
#include "RefusalBox.h"
#include "TypeAhead.h"
#include "db/Query.h"
#include "mdlDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

// The period is on row 0 and the code on row 1; the name takes row 2, or the right half of row 1
// when it stands beside the code.
PeriodAccountBox::PeriodAccountBox(const Setup& setup, Lookup lookup, QWidget* parent)
    : QWidget(parent), m_setup(setup), m_lookup(std::move(lookup))
{
    m_grid = new QGridLayout(this);
    // The rows line up with the window's own, as if they were one grid.
    m_grid->setContentsMargins(0, 0, 0, 0);
    const QDate to = mdlDate::ReportToday();
    DTPFrDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPFrDt"), g().dtYearFrom);
    DTPToDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPToDt"), to);
    auto* fromLabel = new QLabel(QStringLiteral("From Date"), this);
    fromLabel->setBuddy(DTPFrDt);
    auto* toLabel = new QLabel(QStringLiteral("To Date"), this);
    toLabel->setBuddy(DTPToDt);
    m_grid->addWidget(fromLabel, 0, 0);
    m_grid->addWidget(DTPFrDt, 0, 1);
    m_grid->addWidget(toLabel, 0, 2);
    m_grid->addWidget(DTPToDt, 0, 3);
    txtActCode =
        FormLayout::addLineEdit(this, m_grid, 1, QStringLiteral("txtActCode"), setup.codeCaption, 20);
    cmbActName = new QComboBox(this);
    cmbActName->setObjectName(QStringLiteral("cmbActName"));
    if (setup.typedName) {
        cmbActName->setEditable(true);
        // Without this an editable combo box would add typed text on Enter as a new entry, one
        // with no account id.
        cmbActName->setInsertPolicy(QComboBox::NoInsert);
    }
    if (setup.nameBesideCode) {
        // A code is a few letters, a name may be long: the width the window has to spare goes
        // to the name's columns, not to the code under the From date.
        txtActCode->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_grid->setColumnStretch(3, 1);
        m_grid->addWidget(cmbActName, 1, 2, 1, 2);
    } else {
        auto* nameLabel = new QLabel(QStringLiteral("Account"), this);
        nameLabel->setBuddy(cmbActName);
        m_grid->addWidget(nameLabel, 2, 0);
        m_grid->addWidget(cmbActName, 2, 1, 1, 3);
    }

    connect(txtActCode, &QLineEdit::editingFinished, this, &PeriodAccountBox::codeLeft);
    // activated() comes only from the user's own choice, so pick() can set the index without
    // calling itself again. The list-only setup needs currentIndexChanged() instead, which also
    // fires when codeLeft() moves the list.
    if (setup.typedName) {
        connect(cmbActName, &QComboBox::activated, this, [this](int index) {
            if (index >= 0)
                pick(cmbActName->itemData(index).toLongLong(), true);
        });
        connect(cmbActName->lineEdit(), &QLineEdit::editingFinished, this, &PeriodAccountBox::nameLeft);
    } else {
        connect(cmbActName, &QComboBox::currentIndexChanged, this, &PeriodAccountBox::namePicked);
    }
}

// The widgets are children of this box; the window only receives pointers to them through the
// reference parameters.
void PeriodAccountBox::addInterest(int row, QCheckBox*& chkInt, QLineEdit*& txtIntRate)
{
    chkInt = FormLayout::makeCheckBox(this, QStringLiteral("chkInt"),
                                      QStringLiteral("Calculate interest by rate"));
    m_grid->addWidget(chkInt, row, 0, 1, 2);
    txtIntRate = FormLayout::addNumberEdit(this, m_grid, row, QStringLiteral("txtIntRate"),
                                           QStringLiteral("% per year"), NumberInput::Range{0, 999.99, 2}, 2);
}

// Call it before fill(), which fills this list only if m_filter is already set.
void PeriodAccountBox::addAccountFilter(int row, QCheckBox*& chkActFilt, QComboBox*& cmbActFilt)
{
    chkActFilt =
        FormLayout::makeCheckBox(this, QStringLiteral("chkActFilt"), QStringLiteral("Filter on account"));
    cmbActFilt = new QComboBox(this);
    cmbActFilt->setObjectName(QStringLiteral("cmbActFilt"));
    cmbActFilt->setEnabled(false);
    m_grid->addWidget(chkActFilt, row, 0, 1, 2);
    m_grid->addWidget(cmbActFilt, row, 2, 1, 2);
    m_filter = cmbActFilt;
    // Clearing the tick also drops the selection, so a filter account chosen earlier does not
    // linger in a disabled list.
    connect(chkActFilt, &QCheckBox::toggled, cmbActFilt, [list = cmbActFilt](bool on) {
        list->setEnabled(on);
        if (!on)
            list->setCurrentIndex(-1);
    });
}

// QWidget deletes the child boxes after this class's members are gone; a box losing the focus then
// must not reach handlers that use m_lookup.
PeriodAccountBox::~PeriodAccountBox()
{
    quiet();
}

void PeriodAccountBox::quiet()
{
    disconnect(txtActCode, nullptr, this, nullptr);
    // Only an editable combo box has a line edit, so this is null in the list-only setup.
    if (cmbActName->lineEdit())
        disconnect(cmbActName->lineEdit(), nullptr, this, nullptr);
}

// The callbacks read the open company when they run, not when the look-up is made. byName stays
// unset, so this look-up suits the list-only setup; a window with typed names has to supply its
// own. The join leaves out accounts whose group does not exist.
PeriodAccountBox::Lookup PeriodAccountBox::companyAccounts()
{
    Lookup l;
    l.entries = [] {
        QList<QPair<qint64, QString>> list;
        QSqlQuery q =
            db::exec(g().cnMaster,
                     QStringLiteral("SELECT ActMst.ActId, ActMst.ActName FROM ActMst JOIN ActGrpMst ON "
                                    "ActMst.ActGrpId = ActGrpMst.ActGrpId WHERE ActMst.NewId = ? "
                                    "ORDER BY ActMst.ActName"),
                     {g().intCompId});
        while (q.next())
            list.append({q.value(0).toLongLong(), q.value(1).toString()});
        return list;
    };
    l.byCode = [](const QString& code) {
        return LedgerBuild::accountByCode(g().cnMaster, g().intCompId, code);
    };
    l.codeOf = &PeriodAccountBox::accountCode;
    l.unknownCode = LedgerBuild::unknownCode();
    l.unknownName = LedgerBuild::unknownName();
    return l;
}

QString PeriodAccountBox::accountCode(qint64 actId)
{
    return db::scalar(g().cnMaster, QStringLiteral("SELECT ActUsrCode1 FROM ActMst WHERE ActId = ?"), {actId})
        .toString();
}

// If the entries cannot be read, m_entries stays empty and the rest still runs, leaving no
// selection. Ids are stored as qint64 item data, which findData() later matches.
void PeriodAccountBox::fill()
{
    // The first entry added becomes current for a moment: it must not pick an account.
    const QSignalBlocker quietNames(cmbActName);
    m_entries.clear();
    try {
        m_entries = m_lookup.entries();
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    for (const auto& [id, name] : m_entries) {
        cmbActName->addItem(name, id);
        if (m_filter)
            m_filter->addItem(name, id);
    }
    // Still under the signal blocker, so resetting the index does not reach namePicked().
    cmbActName->setCurrentIndex(-1);
    if (m_filter)
        m_filter->setCurrentIndex(-1);
    if (m_setup.typedName)
        cmbActName->setEditText(QString());
}

// A missing "Tag" converts to 0, which stands for no account. The name is whatever the box shows,
// and in the typed-name setup that text may not yet have been checked against the id.
PeriodAccountBox::Value PeriodAccountBox::value() const
{
    return Value{DTPFrDt->date(), DTPToDt->date(), txtActCode->property("Tag").toLongLong(),
                 cmbActName->currentText()};
}

// Does nothing unless both ends of the year are valid dates.
void PeriodAccountBox::clampToYear()
{
    if (!g().dtYearFrom.isValid() || !g().dtYearTo.isValid())
        return;
    DTPFrDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPFrDt->date()));
    DTPToDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPToDt->date()));
}

void PeriodAccountBox::refocus(QWidget* box)
{
    // Enter moves on after the box is left; the box takes the focus back once it has, with its
    // text selected.
    TypeAhead::later(box, box, [box] {
        box->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
    });
}

// A look-up error leaves the chosen account alone; an id of 0 or less counts as an unknown code
// and is refused, with the focus brought back.
void PeriodAccountBox::codeLeft()
{
    const QString code = txtActCode->text().trimmed();
    // An emptied code box keeps the account chosen.
    if (code.isEmpty() || FormButtons::focusGoesToLeaving())
        return;
    qint64 id = 0;
    try {
        id = m_lookup.byCode(code);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    if (id <= 0) {
        // An unset "Tag" makes value() return id 0, so a run cannot use the previous account under
        // a wrong code. The typed-name setup keeps its account instead.
        if (!m_setup.typedName)
            txtActCode->setProperty("Tag", QVariant());
        RefusalBox::show(m_lookup.unknownCode, window());
        refocus(txtActCode);
        return;
    }
    if (m_setup.typedName) {
        pick(id, m_setup.rewriteCode);
        return;
    }
    // Set here and not left to namePicked(), which ignores the index -1 that findData() gives for
    // an id not in the list.
    txtActCode->setProperty("Tag", id);
    // The name list follows, and shows the code as stored.
    cmbActName->setCurrentIndex(cmbActName->findData(id));
}

// Index -1 means the selection was dropped, and the id is left as it is. The id is stored before
// the code is fetched, so the account stays chosen even if that query fails. chosen() is not
// emitted on this path.
void PeriodAccountBox::namePicked(int index)
{
    if (index < 0)
        return;
    const qint64 id = cmbActName->itemData(index).toLongLong();
    txtActCode->setProperty("Tag", id);
    try {
        const QSignalBlocker quietCode(txtActCode);
        txtActCode->setText(m_lookup.codeOf(id));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

// Clearing the name drops the id without emitting chosen(), so a window that listens to the signal
// is not told of it.
void PeriodAccountBox::nameLeft()
{
    if (FormButtons::focusGoesToLeaving())
        return;
    const QString name = cmbActName->currentText().trimmed();
    if (name.isEmpty()) {
        // An emptied name clears the account.
        txtActCode->clear();
        txtActCode->setProperty("Tag", QVariant());
        if (m_setup.tagName)
            cmbActName->setProperty("Tag", QVariant());
        return;
    }
    qint64 id = 0;
    try {
        id = m_lookup.byName(name);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    if (id <= 0) {
        RefusalBox::show(m_lookup.unknownName, window());
        refocus(cmbActName);
        return;
    }
    // A name found by the look-up but missing from the list changes nothing.
    if (cmbActName->findData(id) >= 0)
        pick(id, true);
}

// The shared end of both typed-name paths. A name always rewrites the code, while a typed code is
// rewritten only if the setup says so. chosen() comes last, when id, name and code already agree;
// if fetching the code fails it is not emitted, although the id is already set.
void PeriodAccountBox::pick(qint64 id, bool rewriteCode)
{
    txtActCode->setProperty("Tag", id);
    if (m_setup.tagName)
        cmbActName->setProperty("Tag", id);
    {
        const QSignalBlocker quietName(cmbActName);
        cmbActName->setCurrentIndex(cmbActName->findData(id));
    }
    if (rewriteCode) {
        try {
            const QSignalBlocker quietCode(txtActCode);
            txtActCode->setText(m_lookup.codeOf(id));
        } catch (const std::exception& e) {
            FormErrors::report(e, QStringLiteral("Informative message"));
            return;
        }
    }
    Q_EMIT chosen(id);
}
