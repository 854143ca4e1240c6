/*
 * Lets the user limit the product price list by main group, group or picked products, fills the
 * work rows for it and runs the report on them. Each code or name box is looked up when it is
 * left, and the ids found stay in m_mainId and m_groupId; pressOk passes these on together with
 * m_picked and does not read the texts again. The group list depends on the main group, so a
 * change of main group refills it and drops the chosen group. pressOk checks the choices, fills,
 * then prints, and one run id ties the rows to the report.
 */
#include "RptPrdPrice.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PriceList.h"
#include "RatePrdPick.h"
#include "RateProgressBar.h"
#include "ReportEngine.h"
#include "db/Query.h"
#include "mdlDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

void message(const char* text)
{
    Msg::show(QLatin1String(text), Msg::Icon::Information, QStringLiteral("Message"));
}

// The id and the other column of the company's row whose column matches the text.
struct Found
{
    // Stays 0 when no row matched, which the callers test with id <= 0.
    qint64 id = 0;
    QString other;
};

// Table and column names cannot be bound, so they are put into the text and must be fixed literals
// of the callers; the typed text is bound. With "PrdGrpMn", "PrdGrpMnId", "PrdGrpMnCode",
// "PrdGrpMnName" and " a1 " it selects PrdGrpMnId and PrdGrpMnName from PrdGrpMn where the
// trimmed, upper-case code is "A1". If several rows match, the lowest id wins.
Found lookUp(const char* table, const char* idColumn, const char* byColumn, const char* otherColumn,
             const QString& text)
{
    QSqlQuery q = db::exec(
        g().cnMaster,
        QStringLiteral("select %1, %4 from %2 where NewId = ? and upper(trim(%3)) = ? order by %1 limit 1")
            .arg(QLatin1String(idColumn), QLatin1String(table), QLatin1String(byColumn),
                 QLatin1String(otherColumn)),
        {g().intCompId, text.trimmed().toUpper()});
    Found f;
    if (q.next()) {
        f.id = q.value(0).toLongLong();
        f.other = q.value(1).toString();
    }
    return f;
}

} // namespace

RptPrdPrice::RptPrdPrice(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RptPrdPrice"));
    setWindowTitle(QStringLiteral("Product Price List"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // One validator serves the two code boxes and the two name boxes: a single quote cannot be
    // typed in any of them.
    auto* noQuote = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), this);
    // The widget pointers come in by reference, so this creates the boxes and sets the class
    // members in one go; the members are null before it runs.
    const auto pair = [&](int row, const QString& caption, const char* codeName, const char* comboName,
                          QLineEdit*& code, QComboBox*& combo) {
        code = new QLineEdit(this);
        code->setObjectName(QLatin1String(codeName));
        code->setValidator(noQuote);
        code->setMaximumWidth(90);
        combo = new QComboBox(this);
        combo->setObjectName(QLatin1String(comboName));
        // Must come before lineEdit() is used below, since a combo box has no line edit until it
        // is editable. NoInsert keeps a typed text from joining the list, which is to hold only
        // names from the table.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->lineEdit()->setValidator(noQuote);
        auto* label = new QLabel(caption, this);
        label->setBuddy(code);
        grid->addWidget(label, row, 0);
        grid->addWidget(code, row, 1);
        grid->addWidget(combo, row, 2);
    };
    pair(0, QStringLiteral("Product Main Group :"), "TxtMnCode", "CboMn", TxtMnCode, CboMn);
    pair(1, QStringLiteral("Product Group :"), "TxtGrpCode", "CboGrp", TxtGrpCode, CboGrp);
    CmdAdv = new QPushButton(QStringLiteral("Search ..."), this);
    CmdAdv->setObjectName(QStringLiteral("CmdAdv"));
    grid->addWidget(CmdAdv, 2, 2, Qt::AlignLeft);
    ChkSal = new QCheckBox(QStringLiteral("Sales Rate"), this);
    ChkSal->setObjectName(QStringLiteral("ChkSal"));
    ChkPur = new QCheckBox(QStringLiteral("Purchase Rate"), this);
    ChkPur->setObjectName(QStringLiteral("ChkPur"));
    grid->addWidget(ChkSal, 3, 1);
    grid->addWidget(ChkPur, 3, 2);
    dtpDate = new QDateEdit(mdlDate::DefaultReportDate(QDate::currentDate()), this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDate->setCalendarPopup(true);
    grid->addWidget(new QLabel(QStringLiteral("As On Date :"), this), 4, 0);
    grid->addWidget(dtpDate, 4, 1);
    layout->addLayout(grid);

    addDestination(this, layout, QStringLiteral("FSP"));
    auto* buttons = new QHBoxLayout;
    CmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(CmdCancel);
    layout->addLayout(buttons);

    connect(CmdAdv, &QPushButton::clicked, this, &RptPrdPrice::pressSearch);
    connect(CmdOk, &QPushButton::clicked, this, &RptPrdPrice::pressOk);
    connect(CmdCancel, &QPushButton::clicked, this, &QWidget::close);
    FormButtons::markLeaving(CmdCancel);
    // Ties a box to its check, which runs on Enter as well as on leaving. When the focus is on its
    // way to a button marked as leaving, here Cancel, the check is skipped, so that a wrong code
    // does not hold the user back with a message. The result of the check is not used here.
    const auto onLeave = [this](QLineEdit* box, bool (RptPrdPrice::*check)()) {
        connect(box, &QLineEdit::editingFinished, this, [this, check] {
            if (!FormButtons::focusGoesToLeaving())
                (this->*check)();
        });
    };
    onLeave(TxtMnCode, &RptPrdPrice::leaveMainCode);
    onLeave(CboMn->lineEdit(), &RptPrdPrice::leaveMainName);
    onLeave(TxtGrpCode, &RptPrdPrice::leaveGroupCode);
    onLeave(CboGrp->lineEdit(), &RptPrdPrice::leaveGroupName);

    // A failing query is reported and the window still opens, with its lists empty or incomplete.
    try {
        QSqlQuery q = db::exec(
            g().cnMaster,
            QStringLiteral("select PrdGrpMnName from PrdGrpMn where NewId = ? order by PrdGrpMnName"),
            {g().intCompId});
        while (q.next())
            CboMn->addItem(q.value(0).toString());
        // Adding the first entry to an empty combo box selects it; -1 takes that back, so no main
        // group appears chosen while m_mainId is 0.
        CboMn->setCurrentIndex(-1);
        fillGroups();
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Product Price List"));
    }
    LibFun01::InstallFormKeys(this);
}

RptPrdPrice::~RptPrdPrice() = default; // the run deletes its rows as it goes

// Expects m_mainId to be set already: above 0 it limits the list to that main group, at 0 all
// groups of the company are listed. The chosen group goes first, because it may not belong to the
// new main group. Exceptions pass to the caller.
void RptPrdPrice::fillGroups()
{
    CboGrp->clear();
    TxtGrpCode->clear();
    m_groupId = 0;
    QString sql = QStringLiteral("select PrdGrpName from PrdGrpMst where NewId = ?");
    db::Params params{g().intCompId};
    if (m_mainId > 0) {
        sql += QStringLiteral(" and PrdGrpMnId = ?");
        // Appended together with its piece of SQL, so that values and placeholders stay in the
        // same order.
        params << m_mainId;
    }
    QSqlQuery q = db::exec(g().cnMaster, sql + QStringLiteral(" order by PrdGrpName"), params);
    while (q.next())
        CboGrp->addItem(q.value(0).toString());
    CboGrp->setCurrentIndex(-1);
}

bool RptPrdPrice::leaveMainCode()
{
    // An empty code box changes nothing; the main group is given up by emptying the name box.
    if (TxtMnCode->text().trimmed().isEmpty())
        return true;
    try {
        const Found f = lookUp("PrdGrpMn", "PrdGrpMnId", "PrdGrpMnCode", "PrdGrpMnName", TxtMnCode->text());
        if (f.id <= 0) {
            message("Product main group code not found.");
            TxtMnCode->setFocus();
            return false;
        }
        // A group found takes the place of products picked before.
        m_picked.clear();
        m_mainId = f.id;
        CboMn->setEditText(f.other);
        // Groups are refilled only when the main group's name differs from the last one, so
        // passing through the code box again does not wipe a group already chosen. The name is
        // remembered after the refill, so a refill that fails is tried again next time.
        if (f.other != m_lastMainName)
            fillGroups();
        m_lastMainName = f.other;
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Message"));
        return false;
    }
    return true;
}

bool RptPrdPrice::leaveMainName()
{
    const QString name = CboMn->currentText();
    // Leaving the box with its text unchanged does no look-up and keeps the group and the picked
    // products.
    if (name == m_lastMainName)
        return true;
    try {
        // No name means no main group: code and id are cleared before fillGroups, which then lists
        // all groups.
        if (name.trimmed().isEmpty()) {
            TxtMnCode->clear();
            m_mainId = 0;
            m_lastMainName.clear();
            fillGroups();
            return true;
        }
        const Found f = lookUp("PrdGrpMn", "PrdGrpMnId", "PrdGrpMnName", "PrdGrpMnCode", name);
        if (f.id <= 0) {
            message("Product main group name not found.");
            CboMn->setFocus();
            return false;
        }
        m_picked.clear();
        m_mainId = f.id;
        TxtMnCode->setText(f.other);
        // Kept as typed, not as stored in the table, because the test at the top compares it with
        // the text of the box.
        m_lastMainName = name;
        fillGroups();
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Message"));
        return false;
    }
    return true;
}

// Follows leaveMainCode, except that no other list depends on the group, so nothing is refilled.
bool RptPrdPrice::leaveGroupCode()
{
    if (TxtGrpCode->text().trimmed().isEmpty())
        return true;
    try {
        const Found f = lookUp("PrdGrpMst", "PrdGrpId", "PrdGrpCode", "PrdGrpName", TxtGrpCode->text());
        if (f.id <= 0) {
            message("Product group code not found.");
            TxtGrpCode->setFocus();
            return false;
        }
        m_picked.clear();
        m_groupId = f.id;
        CboGrp->setEditText(f.other);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Message"));
        return false;
    }
    return true;
}

bool RptPrdPrice::leaveGroupName()
{
    const QString name = CboGrp->currentText();
    // Emptying the name box is the way to give up the group; the code box goes empty with it.
    if (name.trimmed().isEmpty()) {
        TxtGrpCode->clear();
        m_groupId = 0;
        return true;
    }
    try {
        const Found f = lookUp("PrdGrpMst", "PrdGrpId", "PrdGrpName", "PrdGrpCode", name);
        if (f.id <= 0) {
            message("Product group name not found.");
            CboGrp->setFocus();
            return false;
        }
        m_picked.clear();
        m_groupId = f.id;
        TxtGrpCode->setText(f.other);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Message"));
        return false;
    }
    return true;
}

void RptPrdPrice::pressSearch()
{
    // Picks from several searches add up until a main group or group is looked up, or a run has
    // filled its rows.
    m_picked += RatePrdPick::pickProducts(this);
}

// The checks run before the work table is touched: at least one rate must be ticked, and the
// output must be complete.
bool RptPrdPrice::pressOk()
{
    if (!ChkPur->isChecked() && !ChkSal->isChecked()) {
        message("Select the Rate to be shown.");
        ChkPur->setFocus();
        return false;
    }
    const std::optional<Output> output = chosenOutput();
    if (!output) {
        message("Enter the name of the file.");
        txtFileName->setFocus();
        return false;
    }
    // All three limits are passed as they stand; which of them applies is left to PriceList.
    PriceList::Choice choice;
    choice.productIds = m_picked;
    choice.groupId = m_groupId;
    choice.mainGroupId = m_mainId;
    try {
        // Lives only inside the try block, so the progress display has ended before the report
        // starts or an error is shown.
        RateProgressBar progress(PrgBar1, true);
        PriceList::Fill(g().cnMaster, g().cnWork, m_run.id(g().cnWork), g().intCompId, g().intYearId, choice,
                        dtpDate->date(), ChkPur->isChecked(), ChkSal->isChecked(), QDate::currentDate(),
                        &progress);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Product Price List"),
                           QStringLiteral("The price list was not made."));
        return false;
    }
    // Cleared only after a successful fill: a failed one has returned above and keeps the picks
    // for another attempt. The rows are already made, so the report does not need the list.
    m_picked.clear();
    // Takes the same date, ticks and run id as the fill; a different id would select other rows
    // than those just made.
    return Printing::runReportReported(PriceList::Request(ChkPur->isChecked(), ChkSal->isChecked(),
                                                          dtpDate->date(), m_run.id(g().cnWork),
                                                          output->destination, output->file));
}
