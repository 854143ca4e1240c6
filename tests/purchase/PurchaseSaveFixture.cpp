/*
 * Sets up the databases of a purchase test, builds documents in memory, saves them through
 * PurchaseSave::save and reads the stored rows back as text. purchaseSaveFiles comes first: it
 * fills masters and settings and puts the year's first day into the globals, taken from the same
 * context that purchaseSaveRun later saves under. The documents name accounts and products by the
 * constants the masters were filled with, so both must change together. The reading helpers return
 * plain strings or counts, so one comparison checks a whole row or voucher.
 */
#include "PurchaseSaveFixture.h"

#include "DocumentWriter.h"
#include "Globals.h"
#include "SaveContext.h"
#include "TestData.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace PurchaseSaveFixture {

namespace G = PurchaseGrid;

// definitions: "" none, "disc" a discount account, "disc+tax" both (tax kinds "1" and "2"), for kinds
// 8 and 12.
PurchaseSaveFiles purchaseSaveFiles(TestDb& t, const QString& definitions)
{
    // The stock look-ups count from the open year's first day.
    g().dtYearFrom = purchaseSaveContext().yearFrom;
    PurchaseSaveFiles f;
    f.master = t.make("M1.sdb", db::FileKind::Masters);
    f.settings = t.make("X1.sdb", db::FileKind::Settings);
    f.year = t.make("T1_2.sdb", db::FileKind::Year);
    TestData::Masters(f.master)
        .account(kSaveSupplier, "Sharma Suppliers", 5, {{"ActUsrCode1", "SHA01"}})
        .account(kSavePurchaseAccount, "Purchase A/c", 7)
        .account(kSaveDiscountAccount, "Discount Received", 10)
        .account(kSaveTaxAccount, "VAT Input", 8)
        .account(kSaveCstAccount, "CST Input", 9)
        .product(kSaveRice, "Rice", {{"PrdCode", "R1"}})
        .product(kSaveWheat, "Wheat")
        .row("UnitMst", "UnitId", 1, {{"UnitSName", "Kg"}});
    // Without definitions the settings file still exists, but this function puts no rows into its
    // TaxSet tables.
    if (definitions.isEmpty())
        return f;
    // Set 1 serves kind 8 and set 2 kind 12. Both start on 1 April 2024, before the sample
    // document's date of 10 May 2024.
    db::execBatch(f.settings,
                  "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (?, 1, 2, ?, ?)",
                  {{1, "2024-04-01", 8}, {2, "2024-04-01", 12}});
    // Any non-empty text gives each set its discount row (ValType 1); "tax" within it adds two
    // rows of ValType 2. "disc+tax" thus stores six rows over the two sets.
    for (int set : {1, 2}) {
        db::exec(f.settings,
                 "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (?, 1, '', ?)",
                 {set, kSaveDiscountAccount});
        if (definitions.contains(QLatin1String("tax")))
            db::execBatch(f.settings,
                          "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (?, 2, ?, ?)",
                          {{set, "1", kSaveTaxAccount}, {set, "2", kSaveCstAccount}});
    }
    return f;
}

Entry::Context purchaseSaveContext()
{
    return SaveContext::yearTwo();
}

// A line as the grid holds it: serial, product, received quantity, rate, amount and total.
QStringList purchaseSaveLine(int srNo, qint64 prdId, double qty, double rate)
{
    // Every column gets an empty text first, because the assignments below, and those in
    // manyLinePurchase, index cells that must already exist.
    QStringList l;
    for (int c = 0; c < G::kColumnCount; ++c)
        l << QString();
    l[G::kSerial] = QString::number(srNo);
    l[G::kProductId] = QString::number(prdId);
    l[G::kUnitId] = QStringLiteral("1");
    l[G::kDocQty] = l[G::kQty] = QString::number(qty, 'f', 2);
    l[G::kRate] = QString::number(rate, 'f', 2);
    // The amount comes from the unrounded arguments, not from the texts above: 3 at 0.333 shows
    // the rate "0.33" but the amount "1.00". The total equals it, as the line has no discount or
    // tax.
    l[G::kAmount] = l[G::kTotal] = QString::number(qty * rate, 'f', 2);
    return l;
}

// A credit purchase PB 12 of 10 May 2024 from the supplier, one line of 10 × 100.00, net 1000.00.
PurchaseSave::Document purchaseSaveDocument()
{
    PurchaseSave::Document d;
    d.settings.intTaxPlace = 1;
    d.settings.intFreeQtyOpt = 1;
    PurchaseSave::Header& h = d.header;
    h.prefix = QStringLiteral("PB");
    h.docNo = 12;
    h.date = QDate(2024, 5, 10);
    h.dueDays = QStringLiteral("0");
    h.dueDate = h.date;
    h.partyId = kSaveSupplier;
    h.partyName = QStringLiteral("Sharma Suppliers");
    h.accountId = kSavePurchaseAccount;
    h.billNo = QStringLiteral("INV-77");
    h.billDate = QDate(2008, 4, 5);
    d.lines << purchaseSaveLine(1, kSaveRice, 10, 100);
    // Set by hand to the one line's total; it has to follow when the lines change.
    d.footer.net = 1000;
    return d;
}

// Starts from the sample document, so the net stays 1000 until the caller sets it. The list from
// line(i) must have all grid columns, as purchaseSaveLine's has.
PurchaseSave::Document manyLinePurchase(int lines, const std::function<QStringList(int)>& line)
{
    PurchaseSave::Document doc = purchaseSaveDocument();
    doc.settings.intTaxPlace = 2;
    doc.lines.clear();
    for (int i = 1; i <= lines; ++i) {
        QStringList l = line(i);
        l[G::kExumRate] = QStringLiteral("2");
        l[G::kTaxTypeId] = i % 2 ? QStringLiteral("1") : QStringLiteral("2");
        l[G::kTaxValue] = QStringLiteral("1.00");
        doc.lines << l;
    }
    return doc;
}

PurchaseSave::Result purchaseSaveRun(const PurchaseSaveFiles& f, PurchaseSave::Document& doc, int* asked)
{
    const PurchaseSave::Result r =
        PurchaseSave::save(f.connections(), doc, purchaseSaveContext(), [asked](BillWise::Proposal& p) {
            // The counter is only added to, never reset, so the caller sets its start value.
            if (asked)
                ++*asked;
            BillWise::acceptOnAccount(p);
            return BillWise::Outcome::OnAccount;
        });
    // A refusal is only logged and the result still returned; the caller must check the outcome.
    if (r.outcome != PurchaseSave::Outcome::Saved)
        qWarning("save refused: %s", qPrintable(r.refusal.text));
    return r;
}

// Columns of one row as "name=value" joined by "|".
QString purchaseSaveRow(const QSqlDatabase& cn, const QString& sql, const QVariantList& values)
{
    // Only the first row is read. A null column shows as "name=", the same as an empty text.
    QSqlQuery q = db::exec(cn, sql, values);
    if (!q.next())
        return QStringLiteral("none");
    QStringList out;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        out << r.fieldName(i) + QLatin1Char('=') + q.value(i).toString();
    return out.join(u'|');
}

// The document's File2 lines as "kind|account|effect|amount", by kind.
QString purchaseSaveVoucher(const QSqlDatabase& year, qint64 spId)
{
    const qint64 file1 = DocumentWriter::linkedVoucher(
        year, DocumentWriter::findLink(year, 2, spId, DocumentWriter::AccountsEngine));
    QStringList out;
    // The order by ChqNo and ActId keeps the text stable whatever order the lines were stored in.
    // A null ChqNo becomes empty, so account 50 with effect 1 and 1000 reads "|50|1|1000.00".
    QSqlQuery q =
        db::exec(year,
                 "select coalesce(ChqNo, ''), ActId, ActEffect, printf('%.2f', Amt) from File2 where "
                 "File1Id = ? order by ChqNo, ActId",
                 {file1});
    while (q.next())
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        q.value(3).toString());
    return out.join(u';');
}

// A table name cannot be bound as a parameter, so it is joined into the SQL and has to be a plain
// table name.
int purchaseSaveCount(const QSqlDatabase& cn, const char* table)
{
    return db::scalar(cn, QStringLiteral("select count(*) from ") + QString::fromLatin1(table)).toInt();
}

} // namespace PurchaseSaveFixture
