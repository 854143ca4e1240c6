/*
 * Builds editable name boxes from the masters file and turns the text in them into an id. makeBox
 * fills the list and ties the end of editing to lookUp, which searches by name and stores the id
 * in the box's Tag property. chosenId and unresolved read only that property and the text, so
 * picking an entry counts once its look-up has run. The ids stored as item data are not used by
 * the look-up.
 */
#include "RegisterPick.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LookupSql.h"
#include "Msg.h"
#include "PartyTypes.h"
#include "RegisterRun.h"
#include "TypeAhead.h"
#include "db/Query.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>

namespace RegisterPick {

namespace {

// The list's query; params holds the company and takes the group types a party list binds.
QString registerPickSql(List list, db::Params& params)
{
    // The list is a local copy, so taking out the employees' type affects this query only.
    QStringList types = PartyTypes::partiesOrCash();
    if (list == List::PartiesNoEmployees)
        types.removeAll(QStringLiteral("EMPY"));
    // The company's question mark comes first in the text, so params must already hold the company
    // when inList adds the group types behind it.
    auto parties = [&params, &types](const char* order) -> QString {
        return QStringLiteral("select ActMst.ActId, ActMst.ActName from ActMst join ActGrpMst on "
                              "ActGrpMst.ActGrpId = ActMst.ActGrpId where ActMst.NewId = ? and "
                              "ActGrpMst.ActGrpType in ") +
               LookupSql::inList(types, params) + QStringLiteral(" order by ") + QLatin1String(order);
    };
    switch (list) {
    case List::Parties:
    case List::PartiesNoEmployees:
        return parties("ActMst.ActName");
    case List::PartiesAsStored:
        return parties("ActMst.ActId");
    case List::Products:
        return QStringLiteral("select PrdId, PrdName from PrdMst where NewId = ? order by PrdName");
    case List::ProductsAsStored:
        return QStringLiteral("select PrdId, PrdName from PrdMst where NewId = ? order by PrdId");
    case List::Salesmen:
        return QStringLiteral(
            "select ActId, ActName from ActMst where NewId = ? and ActGrpId = 23 order by ActName");
    }
    return {};
}

} // namespace

void addRows(QComboBox* box, const QString& sql, const QVariantList& params)
{
    try {
        QSqlQuery q = db::exec(g().cnMaster, sql, params);
        while (q.next())
            box->addItem(q.value(1).toString(), q.value(0));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

QComboBox* makeBox(QWidget* parent, const QString& name, List list)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setEnabled(false);
    box->setMinimumContentsLength(24);
    db::Params params{g().intCompId};
    // The statement must be built before params is used, because building it also appends the
    // values it binds.
    const QString sql = registerPickSql(list, params);
    addRows(box, sql, params);
    // A combo box selects its first row as soon as one is added. Without this reset a new box
    // would show a name nobody chose.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    // Salesmen are accounts too, so every list but the two product lists is looked up by account
    // name.
    const bool party = list != List::Products && list != List::ProductsAsStored;
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box, [box, party] { lookUp(box, party); });
    return box;
}

bool lookUp(QComboBox* box, bool party)
{
    const QString typed = box->currentText();
    if (typed.trimmed().isEmpty()) {
        box->setProperty("Tag", QVariant());
        return true;
    }
    // A failed read leaves the id at 0. It is reported first and then treated like a name that was
    // not found.
    qint64 id = 0;
    try {
        id = party ? RegisterRun::accountByName(g().cnMaster, g().intCompId, typed)
                   : RegisterRun::productByName(g().cnMaster, g().intCompId, typed);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    // An invalid value removes the property, which drops the id of an earlier name. chosenId then
    // gives 0 and unresolved sees no valid Tag.
    box->setProperty("Tag", id > 0 ? QVariant(id) : QVariant());
    if (id > 0)
        return true;
    Msg::show(party ? QStringLiteral("Party Name does not found")
                    : QStringLiteral("Product Name doesn't found"),
              Msg::Icon::Information, QStringLiteral("Validation Message"));
    // The name stays to be mended: the box takes the keyboard back once it has been left.
    TypeAhead::later(box, box, [box] {
        box->setFocus();
        box->lineEdit()->selectAll();
    });
    return false;
}

qint64 chosenId(const QComboBox* box)
{
    return box->property("Tag").toLongLong();
}

// An empty box is not unresolved: it means that nothing was chosen, and callers must test chosenId
// if they need a choice.
bool unresolved(const QComboBox* box)
{
    return !box->currentText().trimmed().isEmpty() && !box->property("Tag").isValid();
}

} // namespace RegisterPick
