/*
 * Reads a stored document in two passes: readStored finds its kind and date, and Entry::load then
 * builds the lines while noteLine watches each stored row for things the window must know. The two
 * footer functions work from the header's column map: savedFooter takes the stored amounts,
 * copiedVoucherFooter works them out afresh from the rates. copyBreakUpsToWork carries the
 * quantity break-up from the year's database to the work file.
 */
#include "SalesLoad.h"

#include "DocumentLoad.h"
#include "Rounding.h"
#include "SalesColumns.h"
#include "SalesKind.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <cmath>

#include <QSqlQuery>
#include <QSqlRecord>

namespace SalesLoad {

QString taxInProductsMessage()
{
    return QStringLiteral(
        "Your current setting for tax is in footer, but this sales bill was saved with setting "
        "as tax in products! If you want to continue with current setting then you must edit "
        "and save this bill so that it will be recalculated and saved properly as per current "
        "settings.");
}

QString oldSettingMessage()
{
    return QStringLiteral(
        "This voucher has been in different setting. If you want to keep your current setting "
        "then you must edit and save this voucher, other wise the voucher would be saved in "
        "older setting only.");
}

QString rowTaxText(int code)
{
    return Sales::rowTaxText(code);
}

namespace {

// A stored row's columns by name.
QVariantMap salesLoadColumns(const QSqlRecord& record)
{
    // QVariantMap keys are case sensitive, so a lookup must spell a column as the driver reports
    // it.
    QVariantMap columns;
    for (int i = 0; i < record.count(); ++i)
        columns.insert(record.fieldName(i), record.value(i));
    return columns;
}

} // namespace

QVariantMap readHeader(const QSqlDatabase& cnYear, bool orders, qint64 id)
{
    // orderKind(0) is called for its table and key names; the 0 plays no part in the query.
    const Entry::Store store = orders ? Sales::orderKind(0).store : Entry::Store{};
    QSqlQuery h = db::exec(cnYear,
                           QStringLiteral("select * from ") + store.header + QStringLiteral(" where ") +
                               store.headerKey + QStringLiteral(" = ?"),
                           {id});
    return h.next() ? salesLoadColumns(h.record()) : QVariantMap();
}

Loaded read(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Sales::InvoiceSettings& settings,
            bool orders, qint64 id, int companyId, int yearId, bool copyMode, const TaxText& taxText)
{
    Loaded out;
    // The document is read as the kind it is stored under: the caller decides whether it is one
    // the window shows.
    Entry::DocumentKind kind = orders ? Sales::orderKind(0) : Entry::DocumentKind{};
    const Entry::Stored stored = Entry::readStored(cnYear, kind.store, id);
    if (!stored.found)
        return out;
    // The kind was made without the document's own docId, so it is set from the stored row before
    // Entry::load uses the kind.
    kind.docId = stored.docId;
    kind.columns = Sales::itemColumns(settings, orders, {copyMode, orders, taxText});
    const bool footerTax = settings.intTaxPlace == 1;
    // A second discount the settings no longer show, a tax kept in the line while tax is now in
    // the footer, a line taken from a challan: the window tells or remembers each.
    const auto noteLine = [&](const QSqlRecord& r, QStringList& cells) {
        // SalesOrderSave looks for this text at kStoredTaxField and keeps it from the third
        // character on, so the cells built before it must fill the earlier indexes exactly.
        if (orders)
            cells << r.value(QStringLiteral("PrdExt5")).toString();
        // A column the row does not have reads 0, as does a null, so the tests below simply do not
        // fire.
        auto n = [&](const char* name) {
            return r.indexOf(QLatin1String(name)) >= 0 ? r.value(QLatin1String(name)).toDouble() : 0.0;
        };
        if (settings.intShowDisc2 != 1 && n("Disc3Val") > 0)
            out.oldSetting = true;
        // Disc2Val is the line's tax amount, whatever its name says; SalesOrderSave fills it from
        // kTaxValue.
        if (footerTax && n("Disc2Val") > 0)
            ++out.taxInProductsLines;
        if (qint64(n("LnkTrnId")) > 0)
            out.fromChallans = true;
    };
    // The closing stock of a line is taken on the document's date.
    const Entry::Loaded loaded = Entry::load(
        cnYear, kind, id, {cnYear, cnMaster, stored.identity.date, companyId, yearId, id}, noteLine);
    // Taken from the second read, so a document gone since readStored is reported as not found.
    out.found = loaded.header.found;
    out.header = salesLoadColumns(loaded.record);
    out.lines = loaded.lines;
    out.lineKeys = loaded.lineKeys;
    return out;
}

Documents::ItemFooter copiedVoucherFooter(double gross, const QVariantMap& header, bool footerTax,
                                          bool roundTaxes)
{
    auto rate = [&header](const char* name) {
        return Rounding::halfAwayFromZero(header.value(QLatin1String(name)).toDouble(), 2);
    };
    auto paisa = [](double v) { return Rounding::halfAwayFromZero(v, 2); };
    Documents::ItemFooter f;
    f.freightType = header.value(QStringLiteral("FreightType")).toInt();
    f.freightValue = header.value(QStringLiteral("FreightVal")).toDouble();
    f.taxType = header.value(QStringLiteral("STaxType")).toInt();
    f.discRate = rate("DiscRate");
    // The order matters, since each amount feeds the next base. Gross 1000 with discount 10% gives
    // 100; tax 5% on 900 gives 45; add-other 2% on 945 gives 18.90; transport 1% on 963.90 gives
    // 9.64; less-other 1% on 973.54 gives 9.74.
    f.discValue = paisa(gross * f.discRate / 100);
    // With tax kept in the lines the rate is 0, so the tax amount is 0 too and the later charges
    // are taken without it.
    f.taxRate = footerTax ? rate("STaxRate") : 0.0;
    f.taxValue = paisa((gross - f.discValue) * f.taxRate / 100);
    // Done before the charges below, which build on the rounded tax. A tax of 22.50 becomes 22,
    // one of 23.50 becomes 24.
    if (roundTaxes)
        f.taxValue = Rounding::halfEven(f.taxValue, 0);
    f.addOtherRate = rate("AddOthRate");
    f.addOtherValue = paisa((gross - f.discValue + f.taxValue) * f.addOtherRate / 100);
    f.transportRate = rate("TOTRate");
    f.transportValue = paisa((gross - f.discValue + f.taxValue + f.addOtherValue) * f.transportRate / 100);
    f.lessOtherRate = rate("LessOthRate");
    f.lessOtherValue = paisa((gross - f.discValue + f.taxValue + f.addOtherValue + f.transportValue) *
                             f.lessOtherRate / 100);
    // Rounded to two decimals before the ceil, or a binary remainder just above a whole rupee
    // would add a full rupee.
    const double beforeRound =
        paisa(gross - f.discValue + f.taxValue + f.addOtherValue - f.lessOtherValue + f.transportValue);
    // In the example above the net is 963.80, which goes up to 964 and leaves 0.20; a whole net
    // leaves 0.
    f.roundOff = paisa(std::ceil(beforeRound) - beforeRound);
    return f;
}

void copyBreakUpsToWork(const QSqlDatabase& cnYear, const QSqlDatabase& cnWork, qint64 spId, qint64 windowKey,
                        int tempId)
{
    QList<db::Params> rows;
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SpDetId, Qty1, Qty2, Qty3, Qty4, Qty5, PrdId, Extra, SrNo, TempId "
                                "from SPDetQty where SpId = ? order by SpDetQtyId"),
                 {spId});
    while (q.next()) {
        db::Params p;
        // The first eight selected columns, SpDetId to Extra, go over as they are. The values
        // appended after them must follow the column order of the insert below.
        for (int i = 0; i < 8; ++i)
            p << q.value(i);
        p << spId << q.value(8) << (tempId >= 0 ? QVariant(tempId) : q.value(9)) << windowKey;
        rows << p;
    }
    db::Transaction tx(cnWork);
    // Runs even when the document has no break-up rows, so stale ones are cleared. Rows held under
    // another window key stay.
    db::exec(cnWork, QStringLiteral("delete from SPDetQty where SpId = ? and TempLanId = ?"),
             {spId, windowKey});
    // The rows get new keys in the work file: with a highest key of 7 they become 8, 9 and so on,
    // and an empty table starts at 1.
    qint64 next = db::scalar(cnWork, QStringLiteral("select coalesce(max(SpDetQtyId), 0) + 1 from SPDetQty"))
                      .toLongLong();
    for (db::Params& p : rows)
        p.prepend(next++);
    if (!rows.isEmpty())
        db::execBatch(
            cnWork,
            QStringLiteral("insert into SPDetQty (SpDetQtyId, SpDetId, Qty1, Qty2, Qty3, Qty4, Qty5, PrdId, "
                           "Extra, SpId, SrNo, TempId, TempLanId) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?)"),
            rows);
    tx.commit();
}

} // namespace SalesLoad

namespace SalesLoad {

Documents::ItemFooter savedFooter(const QVariantMap& h, const Sales::InvoiceSettings& settings,
                                  bool lorryReceipt)
{
    Documents::ItemFooter f;
    auto n = [&](const char* column) { return h.value(QLatin1String(column)).toDouble(); };
    f.freightType = h.value(QStringLiteral("FreightType")).toInt();
    f.freightValue = n("FreightVal");
    f.roundOff = n("RoundUp");
    // The same columns mean other things on a bill: Add1Val is hamali here but the advance below,
    // and SurVal is stCharges here but mandiTax below. The branch must therefore return before the
    // bill's fields are read.
    if (lorryReceipt) {
        // The consignment charges are kept in the charge columns of a bill.
        f.lorry.hamali = n("Add1Val");
        f.lorry.doorDelivery = n("Add2Val");
        f.lorry.valueSurcharge = n("TOTVal");
        f.lorry.stCharges = n("SurVal");
        f.lorry.aocOther = n("AddOthVal");
        f.lorry.stRate = n("STaxRate");
        f.lorry.stValue = n("STaxVal");
        return f;
    }
    f.discRate = n("DiscRate");
    f.discValue = n("DiscVal");
    f.taxType = h.value(QStringLiteral("STaxType")).toInt();
    // When tax is kept in the lines, the footer's rate and amount stay unset although the header
    // may hold them; taxType is still passed on.
    if (settings.intTaxPlace == 1) {
        f.taxRate = n("STaxRate");
        f.taxValue = n("STaxVal");
    }
    f.addOtherRate = n("AddOthRate");
    f.addOtherValue = n("AddOthVal");
    f.lessOtherRate = n("LessOthRate");
    f.lessOtherValue = n("LessOthVal");
    f.transportRate = n("TOTRate");
    f.transportValue = n("TOTVal");
    f.advance = n("Add1Val");
    f.advanceFreight = n("Add2Val");
    f.mandiTax = n("SurVal");
    return f;
}

} // namespace SalesLoad
