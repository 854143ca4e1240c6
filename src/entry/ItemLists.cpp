/*
 * Loads the products, units and tax types offered by an item grid and turns typed text into the
 * ids a line stores. Product rows carry their name as text and their id under Qt::UserRole; the
 * loaders and addProduct share that layout and the name order, so a late addition fits a loaded
 * list. Id lookups answer 0 when nothing matches. Database errors pass to the caller, except in
 * attachLists, which reports them and goes on with what it has.
 */
#include "ItemLists.h"

#include "FormErrors.h"
#include "Globals.h"
#include "JZUtil01Products.h"
#include "LeadingNumber.h"
#include "LibFun03Party.h"
#include "Msg.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace Entry {
namespace ItemLists {

namespace {

// Puts the products a query read (name, PrdId) into the model in place of what it held.
void itemListsFill(QStandardItemModel& model, QSqlQuery& q)
{
    QList<QStandardItem*> items;
    while (q.next()) {
        auto* item = new QStandardItem(q.value(0).toString());
        // addProduct compares this role to tell whether a product is already listed, so both must
        // store the id the same way.
        item->setData(q.value(1).toLongLong(), Qt::UserRole);
        item->setEditable(false);
        items << item;
    }
    model.clear();
    model.setColumnCount(1);
    // The row count is known by now, so the rows are inserted in one step; setItem then fills them
    // and gives the model ownership of the items.
    model.insertRows(0, int(items.size()));
    for (int i = 0; i < items.size(); ++i)
        model.setItem(i, 0, items.at(i));
}

} // namespace

void loadProducts(QStandardItemModel& model, const QSqlDatabase& cnMaster, int companyId)
{
    QSqlQuery q = db::exec(cnMaster,
                           QStringLiteral("select PrdName, PrdId from PrdMst where NewId = ? "
                                          "order by PrdName collate nocase, PrdId"),
                           {companyId});
    itemListsFill(model, q);
}

void loadProducts(QStandardItemModel& model, const QSqlDatabase& cnMaster, int companyId,
                  const QList<qint64>& only)
{
    // The values are bound by position: the company must come first, then the ids in the place of
    // %1.
    QVariantList values{companyId};
    for (qint64 id : only)
        values << id;
    QSqlQuery q =
        db::exec(cnMaster,
                 QStringLiteral("select PrdName, PrdId from PrdMst where NewId = ? and PrdId in (%1) "
                                "order by PrdName collate nocase, PrdId")
                     .arg(db::marks(only.size(), u",")),
                 values);
    itemListsFill(model, q);
}

void addProduct(QStandardItemModel& model, qint64 prdId, const QString& name)
{
    // Ends up just after the last row whose name does not sort after the new one. With "Apple" and
    // "Cherry" listed, "banana" sets it to 1 at "Apple" and "Cherry" leaves it there. The loop
    // runs to the end because a later row may already hold the id.
    int at = 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QStandardItem* item = model.item(r);
        if (item->data(Qt::UserRole).toLongLong() == prdId)
            return;
        if (QString::compare(item->text(), name, Qt::CaseInsensitive) <= 0)
            at = r + 1;
    }
    auto* item = new QStandardItem(name);
    item->setData(prdId, Qt::UserRole);
    item->setEditable(false);
    model.insertRow(at, item);
}

qint64 productIdByCode(const QSqlDatabase& cnMaster, int companyId, const QString& typed, bool byCodeRange)
{
    if (byCodeRange) {
        // By range, only the number leading the typed text counts; the company and the connection
        // are not passed on.
        const qint64 number = qint64(NumberText::leadingNumber(typed.trimmed().toUpper()));
        return LibFun03::FindProductByCodeRange(number);
    }
    // Several products sharing a code settle on the lowest PrdId, so the same text gives the same
    // product each time.
    return db::scalar(cnMaster,
                      QStringLiteral("select PrdId from PrdMst where NewId = ? and upper(trim(PrdCode)) = ? "
                                     "order by PrdId limit 1"),
                      {companyId, typed.trimmed().toUpper()})
        .toLongLong();
}

Documents::Refusal codeNotFound(bool byCodeRange)
{
    return Documents::Refusal::info(
        byCodeRange
            ? QStringLiteral(
                  "There is no product with this code! (You have set product selection by code range)")
            : QStringLiteral("There is no product with this code!"),
        QStringLiteral("Validation message"));
}

QString addProductQuestion(const QString& typed)
{
    return QStringLiteral("The following product not found in master.\n%1\n\nDo you want to add in master?")
        .arg(typed);
}

qint64 productByNameOrAdded(const QSqlDatabase& cnMaster, int companyId, int yearId, const QString& typed,
                            QStandardItemModel& products)
{
    // The trimmed text is what is searched for, added and listed; the question shows the text as
    // typed.
    const QString text = typed.trimmed();
    qint64 id = JZUtil01::FindProductIdByName(cnMaster, companyId, text);
    if (id > 0)
        return id;
    if (Msg::show(addProductQuestion(typed), Msg::Icon::Question, QStringLiteral("Confirmation question"),
                  Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return 0;
    id = JZUtil01::FindOrAddProduct(text, companyId, yearId, cnMaster);
    if (id <= 0)
        return 0;
    // The lists are touched only once the master has given a positive id, so a stopped addition
    // leaves them as they were.
    addProduct(products, id, text);
    JZUtil01::AddProductToOpenForms(id, text);
    return id;
}

ProductCells productCells(const QSqlDatabase& cnMaster, qint64 prdId)
{
    // The unit name comes from a subselect, so a product without a matching unit still returns its
    // row, with an empty unit name.
    QSqlQuery q = db::exec(cnMaster,
                           QStringLiteral("SELECT PrdName, PrdCode, PrdUnit1Id, "
                                          "(SELECT UnitSName FROM UnitMst WHERE UnitId = PrdUnit1Id) "
                                          "FROM PrdMst WHERE PrdId = ?"),
                           {prdId});
    ProductCells c;
    // The default cells go back with found false, which tells a missing product from one whose
    // cells are empty.
    if (!q.next())
        return c;
    c.found = true;
    c.name = q.value(0).toString();
    c.code = q.value(1).toString();
    c.unitId = q.value(2).toLongLong();
    c.unitName = q.value(3).toString();
    return c;
}

qint64 unitIdByName(const QSqlDatabase& cnMaster, const QString& name)
{
    return db::scalar(cnMaster,
                      QStringLiteral("select UnitId from UnitMst where upper(trim(UnitSName)) = ? "
                                     "order by UnitId limit 1"),
                      {name.trimmed().toUpper()})
        .toLongLong();
}

TypedUnit typedUnit(const QSqlDatabase& cnMaster, const QString& typed, const QString& title)
{
    TypedUnit u;
    if (typed.trimmed().isEmpty())
        return u;
    u.unitId = unitIdByName(cnMaster, typed);
    if (u.unitId <= 0) {
        // Any id that is not positive becomes 0, so callers have one value for "no unit".
        u.unitId = 0;
        u.refusal = Documents::Refusal::info(QString(kUnitNotFound) + QStringLiteral("\r\n") + typed, title);
    }
    return u;
}

QStringList masterTexts(const QSqlDatabase& cnMaster, const QString& select)
{
    QStringList texts;
    QSqlQuery q = db::exec(cnMaster, select);
    while (q.next())
        texts << q.value(0).toString();
    return texts;
}

qint64 masterKey(const QSqlDatabase& cnMaster, const QString& select, const QString& typed)
{
    // The select needs one placeholder and must compare it with upper-case text: " abc " is bound
    // as "ABC". A negative key is returned as 0.
    return qMax<qint64>(0, db::scalar(cnMaster, select, {typed.trimmed().toUpper()}).toLongLong());
}

QString taxTypeText(qint64 code)
{
    // The codes are neither consecutive nor in list order (11 stands before 10), so the table is
    // searched, not indexed. Code 11 gives "URD"; 5 gives "".
    for (const TaxType& t : kTaxTypes)
        if (t.code == code)
            return QString::fromLatin1(t.text);
    return QString();
}

const TaxType* taxTypeNamed(const QString& typed)
{
    const QString name = typed.trimmed();
    for (const TaxType& t : kTaxTypes)
        if (name.compare(QLatin1String(t.text), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QStandardItemModel* attachLists(QList<Documents::GridColumn>& columns, const ListColumns& which,
                                QObject* owner)
{
    // Created before the read, so that a failed load still leaves the product column a model, one
    // that addProduct can fill later.
    auto* products = new QStandardItemModel(owner);
    try {
        loadProducts(*products, g().cnMaster, g().intCompId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, which.errorTitle, which.productStep);
    }
    for (Documents::GridColumn& c : columns) {
        if (c.number == which.product) {
            c.listModel = [products] { return products; };
            c.listFiltered = true;
        } else if (c.number == which.unit) {
            // A unit counts only when Enter takes it: the box left (Save pressed, a click away)
            // drops what was typed and the line keeps its unit.
            c.keepOnLeave = false;
            c.emptiedKeepsCursor = true;
            // Captured by value because the box calls this long after attachLists has returned.
            // Each call reads the units afresh, and a failed read is reported here and yields the
            // units gathered so far.
            c.entries = [which] {
                QStringList units;
                try {
                    QSqlQuery q = db::exec(
                        g().cnMaster, QStringLiteral("select UnitSName from UnitMst order by UnitSName"));
                    while (q.next())
                        units << q.value(0).toString();
                } catch (const db::DbError& e) {
                    FormErrors::report(e, which.errorTitle, which.unitStep);
                }
                return units;
            };
        } else if (c.number == which.taxType) {
            c.entries = [] {
                QStringList types;
                for (const TaxType& t : kTaxTypes)
                    types << QString::fromLatin1(t.text);
                return types;
            };
        }
    }
    return products;
}

} // namespace ItemLists
} // namespace Entry
