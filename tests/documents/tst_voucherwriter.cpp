// The accounts voucher writer's two ways of finding stored lines again: a document's lines by kind
// and account (two tax lines of one kind on their own accounts each keep their row), and a typed
// voucher's lines replaced in order with the person rows of personal lines on their line's side;
// and the header's cheque fields taken from the value.
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "VoucherWriter.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QTest>

namespace {

const QDate kVoucherDay(2024, 6, 3);
const QDate kWriteDay(2024, 6, 5);

using VoucherWriter::PostingLine;

VoucherWriter::AccountsVoucher taxedSale(qint64 secondTaxAccount)
{
    VoucherWriter::AccountsVoucher v;
    v.docPref = QStringLiteral("A");
    v.docNo = 1;
    v.companyId = 1;
    v.yearId = 2;
    v.date = kVoucherDay;
    v.docId = 7;
    v.grpId = 4;
    v.actId = 100;
    v.effect = VoucherWriter::kDebit;
    v.amount = 1150.0;
    v.lines = {PostingLine{QString(), 2, 6, VoucherWriter::kCredit, 1000.0, {}},
               PostingLine{QStringLiteral("7"), 40, 8, VoucherWriter::kCredit, 100.0, {}},
               PostingLine{QStringLiteral("7"), secondTaxAccount, 8, VoucherWriter::kCredit, 50.0, {}}};
    return v;
}

// A receipt into the bank (account 102, debit) from a party, a person under a ledger account,
// and an income account.
VoucherWriter::AccountsVoucher receiptVoucher(const QList<PostingLine>& lines, double amount)
{
    VoucherWriter::AccountsVoucher v;
    v.docPref = QStringLiteral("R");
    v.docNo = 3;
    v.companyId = 1;
    v.yearId = 2;
    v.date = kVoucherDay;
    v.docId = 67;
    v.grpId = 3;
    v.actId = 102;
    v.effect = VoucherWriter::kDebit;
    v.amount = amount;
    v.chqNo = QStringLiteral("004512");
    v.chqDate = QDate(2024, 6, 1);
    v.drawnBank = 103;
    v.match = VoucherWriter::LineMatch::Replace;
    v.lines = lines;
    return v;
}

qint64 writeVoucher(const QSqlDatabase& year, qint64 id, const VoucherWriter::AccountsVoucher& v)
{
    db::Transaction tx(year);
    const qint64 written = VoucherWriter::writeAccountsVoucher(year, id, v, kWriteDay);
    tx.commit();
    return written;
}

} // namespace

class TstVoucherWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void linesMatchedByKindAndAccount();
    void replacedLinesKeepGridOrderWithTheirPersons();
};

void TstVoucherWriter::linesMatchedByKindAndAccount()
{
    TestDb t;
    QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    const qint64 id = writeVoucher(year, 0, taxedSale(41));
    const QString sql =
        QStringLiteral("select File2Id, coalesce(ChqNo, ''), ActId, printf('%.2f', Amt) from File2 "
                       "where File1Id = ? order by File2Id");
    QCOMPARE(TestData::rowsText(year, sql, {id}), QString("1||2|1000.00;2|7|40|100.00;3|7|41|50.00"));

    // Both tax lines kept: each is found by its account and stays in its row.
    writeVoucher(year, id, taxedSale(41));
    QCOMPARE(TestData::rowsText(year, sql, {id}), QString("1||2|1000.00;2|7|40|100.00;3|7|41|50.00"));

    // The second tax class moves to another account: its row is rewritten in place.
    writeVoucher(year, id, taxedSale(42));
    QCOMPARE(TestData::rowsText(year, sql, {id}), QString("1||2|1000.00;2|7|40|100.00;3|7|42|50.00"));
}

void TstVoucherWriter::replacedLinesKeepGridOrderWithTheirPersons()
{
    TestDb t;
    QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    const PostingLine party{QString(), 100, 4, VoucherWriter::kCredit, 700.0, {}};
    const PostingLine person{QString(), 150, 17, VoucherWriter::kCredit, 250.5, {}, 160};
    const PostingLine income{QString(), 120, 12, VoucherWriter::kCredit, 49.5, {}};
    const qint64 id = writeVoucher(year, 0, receiptVoucher({party, person, income}, 1000.0));

    QCOMPARE(TestData::rowsText(year,
                                "select ActId, ActEffect, printf('%.2f', DocAmt), ChqNo, ChqDate, DrawnBank, "
                                "LinkId from File1 where File1Id = ?",
                                {id}),
             QString("102|1|1000.00|004512|2024-06-01|103|0"));
    const QString lines =
        QStringLiteral("select File2Id, ActId, ActEffect, printf('%.2f', Amt), coalesce(ChqNo, ''), "
                       "ChqDate from File2 where File1Id = ? order by File2Id");
    const QString persons =
        QStringLiteral("select File3Id, File2Id, File1Id, PersId, ActEffect, printf('%.2f', Amt) "
                       "from File3 order by File3Id");
    QCOMPARE(TestData::rowsText(year, lines, {id}),
             QString("1|100|2|700.00||2024-06-05;2|150|2|250.50||2024-06-05;3|120|2|49.50||2024-06-05"));
    // The person row follows its line and takes its side (a credit on a receipt).
    QCOMPARE(TestData::rowsText(year, persons), QString("1|2|1|160|2|250.50"));

    // Edited: the party line removed and the income moved first; every line is written again in
    // the new order, the person row after its line.
    writeVoucher(year, id, receiptVoucher({income, person}, 300.0));
    QCOMPARE(TestData::rowsText(year, lines, {id}),
             QString("1|120|2|49.50||2024-06-05;2|150|2|250.50||2024-06-05"));
    QCOMPARE(TestData::rowsText(year, persons), QString("1|2|1|160|2|250.50"));

    // The delete takes the person rows with it.
    {
        db::Transaction tx(year);
        VoucherWriter::removeAccountsVoucher(year, id);
        tx.commit();
    }
    QCOMPARE(TestData::rowsText(year, "select count(*) from File1"), QString("0"));
    QCOMPARE(TestData::rowsText(year, "select count(*) from File2"), QString("0"));
    QCOMPARE(TestData::rowsText(year, "select count(*) from File3"), QString("0"));
}

ZENTAVO_TEST_MAIN(TstVoucherWriter)
#include "tst_voucherwriter.moc"
