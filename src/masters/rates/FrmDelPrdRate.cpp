/*
 * Narrows a rate deletion to a main group, a sub group or a product and then runs it. Text in each
 * box is turned by validateBox into an id kept in the box's Tag property, where an empty Tag
 * stands for no choice. pressDelete checks all three boxes again, needs a tick and a Yes, and
 * passes the ids to RateChange::DeleteRates. sourceOf ties a box, through its object name, to the
 * table that both fills it and answers its look-up.
 */
#include "FrmDelPrdRate.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RateChange.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

// Table and column names cannot be bound as SQL parameters, so they are put into the statement
// text from the fixed literals in sourceOf; the company id and the typed name are bound.
struct BoxSource
{
    const char* table;
    const char* idColumn;
    const char* nameColumn;
    const char* notFound;
    const char* caption;
};

// Any name other than the two group boxes gets the product source. The entries are static, so the
// returned reference stays valid after the call.
const BoxSource& sourceOf(const QString& boxName)
{
    static const BoxSource main{"PrdGrpMn", "PrdGrpMnId", "PrdGrpMnName",
                                "Product Main group not found in the master.", "Message"};
    static const BoxSource sub{"PrdGrpMst", "PrdGrpId", "PrdGrpName", "Sub Group not found in the master.",
                               "Message"};
    static const BoxSource prd{"PrdMst", "PrdId", "PrdName", "Product not found.", "Validation Message"};
    if (boxName == QLatin1String("CboMnGr"))
        return main;
    if (boxName == QLatin1String("CboSubGr"))
        return sub;
    return prd;
}

} // namespace

FrmDelPrdRate::FrmDelPrdRate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmDelPrdRate"));
    setWindowTitle(QStringLiteral("Delete Rate"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const auto combo = [&](int row, const char* name, const QString& caption) {
        auto* box = new QComboBox(this);
        // Must come before sourceOf below, which picks the table by this name.
        box->setObjectName(QLatin1String(name));
        box->setEditable(true);
        // Typed text is only looked up; without NoInsert, Enter would add it to the list as a new
        // entry.
        box->setInsertPolicy(QComboBox::NoInsert);
        // Keeps the apostrophe from being typed; all other text, empty text included, is accepted.
        box->lineEdit()->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), box));
        const BoxSource& src = sourceOf(box->objectName());
        try {
            QSqlQuery q = db::exec(g().cnMaster,
                                   QStringLiteral("select %1 from %2 where NewId = ? order by %1")
                                       .arg(QLatin1String(src.nameColumn), QLatin1String(src.table)),
                                   {g().intCompId});
            while (q.next())
                box->addItem(q.value(0).toString());
        } catch (const std::exception& e) {
            // The window still opens after a failed read; the box then lists only the names read
            // so far.
            FormErrors::report(e, QStringLiteral("Delete Rate"));
        }
        // Adding the first item to a combo box makes it current. Going back to -1 leaves the box
        // blank, so that no group or product is chosen until the user picks one.
        box->setCurrentIndex(-1);
        auto* label = new QLabel(caption, this);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        // Connected after filling. It fires on Enter or when the box loses the focus, which sets
        // the Tag, or reports an unknown name, before Delete is pressed.
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this, box] { validateBox(box); });
        return box;
    };
    CboMnGr = combo(0, "CboMnGr", QStringLiteral("Main Group :"));
    CboSubGr = combo(1, "CboSubGr", QStringLiteral("Sub Group :"));
    CboPrd = combo(2, "CboPrd", QStringLiteral("Product :"));
    layout->addLayout(grid);
    ChkPurRate = new QCheckBox(QStringLiteral("&Purchase Rate"), this);
    ChkPurRate->setObjectName(QStringLiteral("ChkPurRate"));
    ChkSalRate = new QCheckBox(QStringLiteral("Sales Rate"), this);
    ChkSalRate->setObjectName(QStringLiteral("ChkSalRate"));
    auto* checks = new QHBoxLayout;
    checks->addWidget(ChkPurRate);
    checks->addWidget(ChkSalRate);
    layout->addLayout(checks);
    auto* buttons = new QHBoxLayout;
    CmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    CmdDelete->setObjectName(QStringLiteral("CmdDelete"));
    CmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    buttons->addStretch();
    buttons->addWidget(CmdDelete);
    buttons->addWidget(CmdCancel);
    layout->addLayout(buttons);
    connect(CmdDelete, &QPushButton::clicked, this, &FrmDelPrdRate::pressDelete);
    connect(CmdCancel, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
}

bool FrmDelPrdRate::validateBox(QComboBox* box)
{
    const QString name = box->currentText().trimmed();
    if (name.isEmpty()) {
        // Clears the id of an earlier choice; otherwise a box emptied by the user would still
        // narrow the deletion.
        box->setProperty("Tag", QString());
        return true;
    }
    const BoxSource& src = sourceOf(box->objectName());
    qint64 id = 0;
    try {
        // Both sides are trimmed and in upper case, so " soap " finds "Soap". Where several rows
        // of the company share a name, the lowest id is taken.
        id = db::scalar(g().cnMaster,
                        QStringLiteral(
                            "select %1 from %2 where NewId = ? and upper(trim(%3)) = ? order by %1 limit 1")
                            .arg(QLatin1String(src.idColumn), QLatin1String(src.table),
                                 QLatin1String(src.nameColumn)),
                        {g().intCompId, name.toUpper()})
                 .toLongLong();
    } catch (const std::exception& e) {
        // The Tag keeps its earlier value here; it is the false result that stops pressDelete from
        // using it.
        FormErrors::report(e, QStringLiteral("Delete Rate"));
        return false;
    }
    // No match gives 0, so an id counts only from 1 up.
    if (id <= 0) {
        box->setProperty("Tag", QString());
        Msg::show(QLatin1String(src.notFound), Msg::Icon::Information, QLatin1String(src.caption));
        box->setFocus();
        return false;
    }
    box->setProperty("Tag", QString::number(id));
    return true;
}

bool FrmDelPrdRate::pressDelete()
{
    // Looks the names up again so that the Tags fit the present text however it got into the
    // boxes. The first box that fails ends the run, before any question is asked.
    for (QComboBox* box : {CboMnGr, CboSubGr, CboPrd})
        if (!validateBox(box))
            return false;
    // Without a tick nothing would be cleared: the run would only remove rows and lose their MRP,
    // tax and discount definitions.
    if (!ChkPurRate->isChecked() && !ChkSalRate->isChecked()) {
        Msg::validation(QStringLiteral("Tick the Purchase Rate, the Sales Rate or both to delete."));
        ChkPurRate->setFocus();
        return false;
    }
    // With all three boxes blank the choice covers all products, so nothing is deleted without an
    // explicit Yes.
    if (Msg::show(
            QStringLiteral("Are you sure you want to delete rates of products defined in product master?"),
            Msg::Icon::Question, QStringLiteral("Confirmation Question"),
            Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return false;
    RateChange::ProductChoice choice;
    // An empty Tag converts to 0, meaning not chosen. All the ids are handed over even when
    // several are set; which one counts is up to DeleteRates.
    choice.productId = CboPrd->property("Tag").toLongLong();
    choice.subGroupId = CboSubGr->property("Tag").toLongLong();
    choice.mainGroupId = CboMnGr->property("Tag").toLongLong();
    try {
        RateChange::DeleteRates(g().cnMaster, g().intCompId, choice, ChkPurRate->isChecked(),
                                ChkSalRate->isChecked());
    } catch (const std::exception& e) {
        // This text is true only as long as DeleteRates undoes its own changes before it throws.
        FormErrors::report(e, QStringLiteral("Delete Rate"), QStringLiteral("No rate was deleted."));
        return false;
    }
    Msg::show(QStringLiteral("Rates are deleted."), Msg::Icon::Information,
              QStringLiteral("Informative message"));
    return true;
}
