/*
 * Sets up the small company in three database files, builds documents for it in memory and saves
 * them through SalesSaveStore. make() must run first, since it fills the connections and sets the
 * global year dates. The other builders start from invoice() and line(), and set totals by hand,
 * so a test that changes a line has to change the footer too. The last functions read back what a
 * save wrote.
 */
#include "SalesSaveFixture.h"

#include "DocumentWriter.h"
#include "Globals.h"
#include "SalesGrid.h"
#include "SaveContext.h"
#include "TestData.h"
#include "db/Query.h"

#include <QTest>

namespace SalesSaveFixture {

Files make(TestDb& t)
{
    // The stock look-ups count from the open year's first day (batches to its last).
    g().dtYearFrom = context().yearFrom;
    g().dtYearTo = context().yearTo;
    // Built by the process's first case, written back for the others.
    Files f;
    // True means the three files came back already filled; inserting the rows again would then
    // duplicate them.
    const bool built = t.restoreOrMake(QStringLiteral("sales SalesSaveFixture"),
                                       {{"M1.sdb", db::FileKind::Masters, &f.master},
                                        {"X1.sdb", db::FileKind::Settings, &f.settings},
                                        {"T1_2.sdb", db::FileKind::Year, &f.year}});
    if (built)
        return f;
    TestData::Masters(f.master)
        .account(kParty, "Ravi Traders", 4)
        .account(kOtherParty, "Mohan Stores", 4)
        .account(kSalesman, "Suresh", 23)
        .account(kDiscountAccount, "Discount Allowed", 10)
        .account(kTaxAccount, "VAT Output", 8)
        .product(kProduct, "Rice")
        .product(kOtherProduct, "Wheat");
    // Definition 1 serves DocId 7 and definition 2 DocId 11. TaxSet2 below gives both the same two
    // rows: ValType 1 to the discount account, and ValType 2 with STaxType "1" to the tax account,
    // the kind that roundedInvoice() uses.
    db::execBatch(f.settings,
                  "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (?, 1, 2, ?, ?)",
                  {{1, "2024-04-01", 7}, {2, "2024-04-01", 11}});
    db::execBatch(
        f.settings,
        "insert into TaxSet2 (TaxSet2Id, TaxSet1Id, ValType, STaxType, ValActId) values (?, ?, ?, ?, ?)",
        {{1, 1, 1, "", kDiscountAccount},
         {2, 1, 2, "1", kTaxAccount},
         {3, 2, 1, "", kDiscountAccount},
         {4, 2, 2, "1", kTaxAccount}});
    // Has to follow the last insert and use the same name as restoreOrMake(), or later cases would
    // not get the complete company.
    t.keep(QStringLiteral("sales SalesSaveFixture"));
    return f;
}

SalesSave::Context context()
{
    return SaveContext::yearTwo();
}

void set(QStringList& line, int col, double value)
{
    // Every value gets two decimals, ids included: batch 7 is held as "7.00".
    line[col] = QString::number(value, 'f', 2);
}

QStringList line(int srNo, qint64 prdId, double qty, double rate)
{
    QStringList l;
    // All the columns must exist before cells are assigned by number, because indexing a
    // QStringList does not extend it.
    for (int c = 0; c < SalesGrid::kColumnCount; ++c)
        l << QString();
    l[SalesGrid::kSerial] = QString::number(srNo);
    l[SalesGrid::kProductId] = QString::number(prdId);
    l[SalesGrid::kUnitId] = QStringLiteral("1");
    set(l, SalesGrid::kQty, qty);
    set(l, SalesGrid::kRate, rate);
    set(l, SalesGrid::kAmount, qty * rate);
    return l;
}

SalesSave::AttachedReturn returnOf(const SalesSave::Document& bill, qint64 docNo, double qty, double rate)
{
    SalesSave::AttachedReturn ret;
    ret.header.prefix = QStringLiteral("R");
    ret.header.docNo = docNo;
    ret.header.date = bill.header.date;
    ret.lines << line(1, kProduct, qty, rate);
    // Gross and net are equal because the return carries no discount, tax or rounding.
    ret.footer.gross = qty * rate;
    ret.footer.net = qty * rate;
    return ret;
}

SalesSave::Document invoice()
{
    SalesSave::Document d;
    d.docId = Sales::kSalesInvoice;
    d.settings.intTaxPlace = 1;
    d.settings.intFreeQtyOption = 2;
    d.header.prefix = QStringLiteral("A");
    d.header.docNo = 1;
    d.header.date = QDate(2024, 5, 10);
    // The due date and the zero due days below say the same thing; a test that moves one should
    // move the other.
    d.header.dueDate = d.header.date;
    d.header.dueDays = QStringLiteral("0");
    d.header.partyId = kParty;
    d.header.partyName = QStringLiteral("Ravi Traders");
    d.header.salesAccountId = 2;
    return d;
}

SalesSave::Document batchInvoice(qint64 docNo, const QDate& date, double qty, qint64 batch)
{
    SalesSave::Document doc = invoice();
    doc.settings.intExumRateOption = 1;
    doc.header.docNo = docNo;
    doc.header.date = date;
    // The line has to be appended before its batch cell is set through lines[0].
    doc.lines << line(1, kProduct, qty, 10);
    set(doc.lines[0], SalesGrid::kBatchId, double(batch));
    doc.footer.gross = doc.footer.net = qty * 10;
    return doc;
}

SalesSave::Document roundedInvoice()
{
    // The footer adds up as 1500.10 - 150.00 = 1350.10; 4% of that is 54.004, kept as 54.00,
    // giving 1404.10; and 0.90 of rounding makes 1405.00. Change one figure and the rest must
    // follow.
    SalesSave::Document d = invoice();
    d.lines << line(1, kProduct, 10, 150.01);
    d.footer.gross = 1500.10;
    d.footer.discVal = 150.00;
    d.footer.taxKind = QStringLiteral("1");
    d.footer.sTaxRate = 4;
    d.footer.sTaxVal = 54.00;
    d.footer.round = 0.90;
    d.footer.net = 1405.00;
    d.footer.totalQty = 10;
    return d;
}

SalesSaveStore::Result save(const Files& f, SalesSave::Document& doc)
{
    // The callback stands in for the settlement dialog: it accepts the proposal on account and
    // reports that outcome, so the save never waits for an operator.
    const SalesSaveStore::Result r =
        SalesSaveStore::save(f.connections(), doc, context(), [](BillWise::Proposal& p) {
            BillWise::acceptOnAccount(p);
            return BillWise::Outcome::OnAccount;
        });
    if (r.outcome != SalesSaveStore::Outcome::Saved)
        qWarning("save refused: %s", qPrintable(r.refusal.text));
    return r;
}

QString voucherLines(const QSqlDatabase& year, qint64 file1Id)
{
    QStringList out;
    // A null ChqNo reads as empty text, and printf fixes the amount at two decimals, so 1405 shows
    // as "1405.00". Lines with the same ChqNo have no guaranteed order among themselves.
    QSqlQuery q =
        db::exec(year,
                 "select coalesce(ChqNo, ''), ActId, ActEffect, printf('%.2f', Amt) from File2 where "
                 "File1Id = ? order by ChqNo",
                 {file1Id});
    while (q.next())
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        q.value(3).toString());
    return out.join(u';');
}

qint64 voucherOf(const QSqlDatabase& year, qint64 spId)
{
    // Goes in two steps, from the document to its link with the accounts engine, then from that
    // link to the voucher.
    return DocumentWriter::linkedVoucher(
        year, DocumentWriter::findLink(year, 2, spId, DocumentWriter::AccountsEngine));
}

int count(const QSqlDatabase& cn, const QString& table)
{
    // A table name cannot be a bound parameter, so it is joined into the SQL and must be a plain
    // name written in the test.
    return db::scalar(cn, QStringLiteral("select count(*) from ") + table).toInt();
}

} // namespace SalesSaveFixture
