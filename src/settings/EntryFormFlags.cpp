/*
 * Turns the flag columns of a row into a map of booleans and back. The list in flags() drives all
 * of it: read builds its SELECT from it, save its UPDATE and defaultsWithoutRow its keys, so the
 * three agree on the columns. When read finds no row, defaultsWithoutRow supplies the values to
 * start from.
 */
#include "EntryFormFlags.h"

#include "KeyedRows.h"
#include "LibFun01.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <QStringList>

namespace EntryFormFlags {

// The column names go into the SQL text as they stand and are also the keys of Values, so their
// spelling must match the table, "TermsDelevary" included. An entry added here is selected and
// updated at once and needs its column in EntFrmDef.
const QList<Flag>& flags()
{
    static const QList<Flag> list{
        {"DueDate", "ChkDue", "Due Date"},
        {"DocAct", "ChkAct", "Purchase/ Sales Account"},
        {"DcNo", "ChkDC", "DC No"},
        {"GRNNo", "ChkGrn", "GRN No"},
        {"PONo", "ChkPO", "Order No"},
        {"BillNo", "ChkBill", "Party Bill No/Bill No."},
        {"DispDocNo", "ChkDispDoc", "Dispatch Doc No"},
        {"DispThrough", "ChkDispThru", "Dispatch Through"},
        {"Destination", "ChkDest", "Destination"},
        {"TermsDelevary", "ChkTerm", "Terms of Delevary"},
        {"DiscVal", "ChkDisc", "Discount"},
        {"STaxVal", "ChkSTax", "Sales Tax"},
        {"SurVal", "ChkSur", "Surcharge"},
        {"TOTVal", "ChkTOT", "TOT"},
        {"AddOthVal", "ChkAO", "Add Other"},
        {"LessOthVal", "ChkLO", "Less Other"},
        {"IssDate", "ChkIss", "Issu Date"},
        {"RemvDate", "ChkRem", "Remove Date"},
        {"DocRmk", "ChkRmk", "Narration"},
        {"VehNo", "ChkVeh", "Vehicle No"},
        {"LRNo", "ChkLR", "LR No"},
        {"FreightVal", "ChkFrt", "Freight"},
        {"TPTName", "ChkTnpt", "Transport Name"},
        {"SMan", "chkSMan", "Salesman"},
    };
    return list;
}

const QList<DocumentKind>& documentKinds()
{
    static const QList<DocumentKind> list{
        {"Sales Invoice", 7}, {"Purchase Voucher", 8}, {"Delivery Challan", 10}};
    return list;
}

std::optional<Values> read(const QSqlDatabase& cnSet, int companyId, int docId)
{
    QStringList columns;
    for (const Flag& f : flags())
        columns << QStringLiteral("IFNULL(%1, 0)").arg(QLatin1String(f.column));
    QSqlQuery q = db::exec(cnSet,
                           QStringLiteral("SELECT %1 FROM EntFrmDef WHERE NewId = ? AND DocId = ? "
                                          "ORDER BY EntFrmDefId LIMIT 1")
                               .arg(columns.join(QStringLiteral(", "))),
                           {companyId, docId});
    if (!q.next())
        return std::nullopt;
    Values v;
    // Value i belongs to flag i because the SELECT was built from the same list in the same order.
    // Any number other than 0 counts as shown.
    for (int i = 0; i < flags().size(); ++i)
        v.insert(QString::fromLatin1(flags().at(i).column), LibFun01::Val(q.value(i).toString()) != 0);
    return v;
}

Values defaultsWithoutRow()
{
    Values v;
    for (const Flag& f : flags())
        v.insert(QString::fromLatin1(f.column), QLatin1String(f.column) != QLatin1String("SMan"));
    return v;
}

void save(const QSqlDatabase& cnSet, int companyId, int docId, const Values& values)
{
    db::Transaction tx(cnSet);
    qint64 id = LibFun01::GetFieldValue(
                    cnSet,
                    QStringLiteral("SELECT EntFrmDefId FROM EntFrmDef WHERE NewId = ? AND DocId = ? "
                                   "ORDER BY EntFrmDefId"),
                    {companyId, docId})
                    .raw()
                    .toLongLong();
    // An id of 0 or less is taken as no row, so one is added first and the UPDATE below has a key
    // to work with.
    if (id <= 0) {
        id = KeyedRows::add(cnSet, QStringLiteral("EntFrmDef"), QStringLiteral("EntFrmDefId"),
                            {QStringLiteral("NewId"), QStringLiteral("DocId")}, {companyId, docId},
                            QStringLiteral("Entry Form Definition"));
    }
    QStringList sets;
    db::Params params;
    // Each column gets its placeholder and its value in the same pass, which keeps the two
    // aligned. A column absent from values is written as 0, so a caller has to pass the full map
    // or the fields left out become hidden.
    for (const Flag& f : flags()) {
        sets << QStringLiteral("%1 = ?").arg(QLatin1String(f.column));
        params << (values.value(QString::fromLatin1(f.column)) ? 1 : 0);
    }
    // The key is bound last because its placeholder stands after those of the flags.
    params << id;
    db::exec(
        cnSet,
        QStringLiteral("UPDATE EntFrmDef SET %1 WHERE EntFrmDefId = ?").arg(sets.join(QStringLiteral(", "))),
        params);
    tx.commit();
}

} // namespace EntryFormFlags
