/*
 * Reads and writes the opening stock rows of OpStk in the year file, and the opening rate rows of
 * PrtyWRate in the masters file. The group filters lead to a product list, load() turns that list
 * into lines, and save() takes edited lines back after check() has passed them. A line's opStkId
 * carries the link to its stored row: above 0 it is updated, otherwise a row is inserted.
 * saveRates() works on the other database with its own transaction, so it commits apart from
 * save().
 */
#include "OpenStockStore.h"

#include "AmountRange.h"
#include "StaleEdit.h"
#include "StockGroupCopies.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QHash>
#include <QSqlQuery>

namespace OpenStockStore {

namespace {

// Runs a two-column query and pairs the first column as id with the second as name, so every
// SELECT passed in must keep that order. The list follows the query's ORDER BY and is empty when
// no row matches.
QList<Choice> opStoreChoices(const QSqlDatabase& cn, const QString& sql, const db::Params& params)
{
    QList<Choice> out;
    QSqlQuery q = db::exec(cn, sql, params);
    while (q.next())
        out << Choice{q.value(0).toLongLong(), q.value(1).toString()};
    return out;
}

// The line is the zero-based grid row, while the message text counts from 1; col is a column
// number of the opening stock grid, where 2 is the product name, 3 the quantity and 4 the unit.
Documents::Refusal opStoreLineRefusal(const QString& text, int line, int col)
{
    return Documents::Refusal::info(text, QStringLiteral("Validation message"), QStringLiteral("Fg"), line,
                                    col);
}

} // namespace

QList<Choice> mainGroups(const QSqlDatabase& masters, int companyId)
{
    return opStoreChoices(masters,
                          QStringLiteral("SELECT PrdGrpMnId, PrdGrpMnName FROM PrdGrpMn WHERE NewId = ? "
                                         "ORDER BY PrdGrpMnName"),
                          {companyId});
}

QList<Choice> subGroups(const QSqlDatabase& masters, qint64 mainGroupId)
{
    return opStoreChoices(masters,
                          QStringLiteral("SELECT PrdGrpId, PrdGrpName FROM PrdGrpMst WHERE PrdGrpMnId = ? "
                                         "ORDER BY PrdGrpName"),
                          {mainGroupId});
}

QList<Choice> units(const QSqlDatabase& masters)
{
    return opStoreChoices(masters, QStringLiteral("SELECT UnitId, UnitSName FROM UnitMst ORDER BY UnitSName"),
                          {});
}

// A group id of 0 or less means that the filter is not set. The sub group wins: with main group 3
// and sub group 7 only PrdGrpId = 7 is tested, and the main group is not compared at all.
QList<Product> products(const QSqlDatabase& masters, int companyId, qint64 mainGroupId, qint64 subGroupId)
{
    QString sql = QStringLiteral("SELECT PrdMst.PrdId, PrdMst.PrdCode, PrdMst.PrdName FROM PrdMst ");
    // The company id goes in first because NewId = ? is the first placeholder in each of the three
    // WHERE clauses; a group id is appended after it.
    db::Params params{companyId};
    if (subGroupId > 0) {
        sql += QStringLiteral(
            "JOIN PrdGrpMst ON PrdGrpMst.PrdGrpId = PrdMst.PrdGrpId WHERE PrdMst.NewId = ? AND "
            "PrdGrpMst.PrdGrpId = ? ");
        params << subGroupId;
    } else if (mainGroupId > 0) {
        sql += QStringLiteral(
            "JOIN PrdGrpMst ON PrdGrpMst.PrdGrpId = PrdMst.PrdGrpId WHERE PrdMst.NewId = ? AND "
            "PrdGrpMst.PrdGrpMnId = ? ");
        params << mainGroupId;
    } else {
        sql += QStringLiteral("WHERE PrdMst.NewId = ? ");
    }
    // PrdId settles the order of products that share a name, so repeated calls list them alike.
    sql += QStringLiteral("ORDER BY PrdMst.PrdName, PrdMst.PrdId");
    QList<Product> out;
    QSqlQuery q = db::exec(masters, sql, params);
    while (q.next())
        out << Product{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
    return out;
}

// Reads the rows of the company and year in one query, groups them by product, then walks the
// product list to set the order. The list should name each product once, since a repeated product
// would bring its lines in twice with the same opStkId.
QList<Line> load(const QSqlDatabase& year, const QSqlDatabase& masters, int companyId, int yearId,
                 const QList<Product>& products)
{
    // Unit names come from the masters connection and OpStk from the year connection, so they are
    // matched here in memory instead of by a join. A unit id without a master row gives an empty
    // name.
    QHash<qint64, QString> unitNames;
    for (const Choice& u : units(masters))
        unitNames.insert(u.id, u.name);
    QHash<qint64, QList<Line>> byProduct;
    QSqlQuery q =
        db::exec(year,
                 QStringLiteral("SELECT OpStkId, PrdId, Qty, UnitId, Rate, TaxType, TaxRate, TaxVal, MRP, "
                                "SalRate FROM OpStk WHERE DocId = ? AND NewId = ? AND OldId = ? AND "
                                "RefId = 1 ORDER BY OpStkId"),
                 {kDocId, companyId, yearId});
    while (q.next()) {
        Line l;
        l.opStkId = q.value(0).toLongLong();
        l.prdId = q.value(1).toLongLong();
        l.qty = q.value(2).toDouble();
        l.unitId = q.value(3).toLongLong();
        l.unit = unitNames.value(l.unitId);
        l.rate = q.value(4).toDouble();
        l.taxType = q.value(5).toInt();
        l.taxRate = q.value(6).toDouble();
        l.taxVal = q.value(7).toDouble();
        l.mrp = q.value(8).toDouble();
        l.salRate = q.value(9).toDouble();
        byProduct[l.prdId] << l;
    }
    QList<Line> out;
    for (const Product& p : products) {
        // The loop takes each line by value, so code and name can be filled in on the copy. A
        // product without stored rows yields an empty list and adds nothing.
        for (Line l : byProduct.value(p.id)) {
            l.code = p.code;
            l.name = p.name;
            out << l;
        }
    }
    return out;
}

// Stops at the first refusal, line by line, and within a line in the order product, unit,
// quantity, range, sign. An empty list passes.
Documents::Refusal check(const QList<Line>& lines)
{
    // Line numbers count from 1 as the grid's "Sr." shows them; the cursor goes to the cell to mend.
    for (int i = 0; i < lines.size(); ++i) {
        const Line& l = lines.at(i);
        const QString no = QString::number(i + 1);
        if (l.prdId <= 0)
            return opStoreLineRefusal(QStringLiteral("Please select the product of line %1.").arg(no), i, 2);
        if (l.unitId <= 0)
            return opStoreLineRefusal(QStringLiteral("Please select the unit of line %1.").arg(no), i, 4);
        // Written as a negated comparison so that a quantity that is not a number is refused too;
        // qty <= 0 would be false for it and let it through.
        if (!(l.qty > 0))
            return opStoreLineRefusal(QStringLiteral("Please enter the quantity of line %1.").arg(no), i, 3);
        // Every figure the line stores within the program's range (a quantity past it passes the
        // check above), and no rate below nothing.
        const QString line = QStringLiteral("line %1").arg(no);
        // The line's amount is tested besides its parts, because quantity and rate can each be
        // within range while their product is not. All entries carry the same label, so the
        // message names the line.
        if (Documents::Refusal r = AmountRange::refusal({{line, l.qty},
                                                         {line, l.rate},
                                                         {line, l.qty * l.rate + l.taxVal},
                                                         {line, l.taxRate},
                                                         {line, l.taxVal},
                                                         {line, l.mrp},
                                                         {line, l.salRate}})) {
            // The range check knows nothing of the grid, so the control and the row are added here
            // before the refusal is passed on.
            r.focus = QStringLiteral("Fg");
            r.row = i;
            return r;
        }
        // The column follows the first negative figure in the order rate, MRP, sale rate: with
        // rate 10, MRP -1 and sale rate -1 the cursor goes to column 9.
        if (l.rate < 0 || l.mrp < 0 || l.salRate < 0)
            return opStoreLineRefusal(QStringLiteral("Rate can not be negative."), i,
                                      l.rate < 0  ? 5
                                      : l.mrp < 0 ? 9
                                                  : 10);
    }
    return {};
}

Documents::Refusal save(const QSqlDatabase& year, const QSqlDatabase& masters, int companyId, int yearId,
                        const QList<Line>& lines, const QList<qint64>& removedIds)
{
    // Runs before the transaction opens, so a refused line costs no write.
    if (const Documents::Refusal r = check(lines))
        return r;
    db::Transaction tx(year);
    // The maximum is taken over the whole table, not just this kind, company or year, because the
    // number is shared by all rows of OpStk. With 40 as the largest, the new lines get 41, 42 and
    // so on, as nextId is raised before each insert.
    qint64 nextId =
        db::scalar(year, QStringLiteral("SELECT COALESCE(MAX(OpStkId), 0) FROM OpStk")).toLongLong();
    for (int i = 0; i < lines.size(); ++i) {
        const Line& l = lines.at(i);
        // Shared by the UPDATE and the INSERT below. The order must match the column order in both
        // statements, from SrNo to SalRate; a value moved here has to move in both.
        const db::Params figures{i + 1,     l.prdId,   l.qty,    l.unitId, l.rate,
                                 l.taxType, l.taxRate, l.taxVal, l.mrp,    l.salRate};
        if (l.opStkId > 0) {
            db::Params p = figures;
            // These four fill the WHERE clause, so they must follow the figures. Kind, company and
            // year are tested along with the id, which keeps the update from touching a row of
            // another kind or year.
            p << l.opStkId << kDocId << companyId << yearId;
            QSqlQuery q =
                db::exec(year,
                         QStringLiteral("UPDATE OpStk SET SrNo = ?, PrdId = ?, Qty = ?, UnitId = ?, "
                                        "Rate = ?, TaxType = ?, TaxRate = ?, TaxVal = ?, MRP = ?, "
                                        "SalRate = ?, RefId = 1, PrdExt1 = '', PrdExt2 = '', "
                                        "PrdExt3 = '', PrdExt4 = '', PrdExt5 = '', Rmk = '' "
                                        "WHERE OpStkId = ? AND DocId = ? AND NewId = ? AND OldId = ?"),
                         p);
            // The row was loaded and is gone: another PC deleted it since. The guard rolls back.
            if (q.numRowsAffected() < 1)
                return Documents::Refusal::info(QString(StaleEdit::kDeletedByOther),
                                                QStringLiteral("Validation message"), QStringLiteral("Fg"), i,
                                                2);
            continue;
        }
        db::Params p{++nextId, companyId, yearId, kDocId};
        p << figures;
        db::exec(year,
                 QStringLiteral(
                     "INSERT INTO OpStk (OpStkId, NewId, OldId, DocId, SrNo, PrdId, Qty, UnitId, Rate, "
                     "TaxType, TaxRate, TaxVal, MRP, SalRate, RefId, PrdExt1, PrdExt2, PrdExt3, PrdExt4, "
                     "PrdExt5, Rmk) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, '', '', '', '', "
                     "'', '')"),
                 p);
    }
    // Unlike the UPDATE above, a DELETE that matches no row is not refused.
    for (qint64 id : removedIds)
        db::exec(
            year,
            QStringLiteral("DELETE FROM OpStk WHERE OpStkId = ? AND DocId = ? AND NewId = ? AND OldId = ?"),
            {id, kDocId, companyId, yearId});
    // Stamped after the lines are written, so new rows are included, and before the commit, so
    // rows and stamps take effect together.
    StockGroupCopies::stamp(year, masters, QStringLiteral("OpStk"), QStringLiteral("NewId = ? AND OldId = ?"),
                            {companyId, yearId});
    tx.commit();
    return {};
}

void saveRates(const QSqlDatabase& masters, int companyId, const QDate& yearFrom, const QList<Line>& lines)
{
    // One row per product: the last line of a product gives its figures.
    QList<qint64> order;
    // The list keeps the order in which products first appear, which the hash would not, and so
    // fixes the order in which new ids are given. For lines of products A, B, A the order is A, B,
    // and A has the figures of the third line.
    QHash<qint64, Line> last;
    for (const Line& l : lines) {
        if (!last.contains(l.prdId))
            order << l.prdId;
        last.insert(l.prdId, l);
    }
    const QString date = yearFrom.toString(Qt::ISODate);
    db::Transaction tx(masters);
    qint64 nextId = db::scalar(masters, QStringLiteral("SELECT COALESCE(MAX(PrtyWRateId), 0) FROM PrtyWRate"))
                        .toLongLong();
    for (qint64 prdId : order) {
        // value() returns a copy; binding it to a const reference keeps that copy alive to the end
        // of the loop body.
        const Line& l = last.value(prdId);
        // Only the first ten characters of RateDate are compared, so a stored value with a time
        // after the day still matches the ISO date. If several rows match, the one with the lowest
        // id is rewritten.
        const QVariant id =
            db::scalar(masters,
                       QStringLiteral("SELECT PrtyWRateId FROM PrtyWRate WHERE NewId = ? AND PrdId = ? "
                                      "AND RateType = '1' AND substr(RateDate, 1, 10) = ? "
                                      "ORDER BY PrtyWRateId LIMIT 1"),
                       {companyId, prdId, date});
        // The purchase rate stands last here, unlike in OpStk, to match the column order of both
        // statements below.
        const db::Params figures{l.taxType, l.taxRate, l.mrp, l.salRate, l.rate};
        if (id.isValid() && !id.isNull()) {
            db::Params p = figures;
            p << id;
            db::exec(masters,
                     QStringLiteral("UPDATE PrtyWRate SET DefType = '1', TaxType = ?, TaxRate = ?, MRP = ?, "
                                    "SalRate = ?, PurRate = ? WHERE PrtyWRateId = ?"),
                     p);
            continue;
        }
        // RateType and DefType are literals in the INSERT, so the date follows the product id
        // directly and the figures come after it.
        db::Params p{++nextId, companyId, prdId, date};
        p << figures;
        db::exec(masters,
                 QStringLiteral(
                     "INSERT INTO PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, DefType, "
                     "TaxType, TaxRate, MRP, SalRate, PurRate) VALUES (?, ?, ?, '1', ?, '1', ?, ?, ?, ?, ?)"),
                 p);
    }
    tx.commit();
}

} // namespace OpenStockStore
