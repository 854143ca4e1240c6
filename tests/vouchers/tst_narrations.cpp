// The narrations of a company's documents: a kind's default kept (added under the largest key
// plus one, then changed in place, then removed), the kinds and account groups the windows offer,
// and the bulk update of a period's documents for one group: what it changes, what it leaves, a
// narration with a quote, and a failure that leaves everything as it was.
#include "Narrations.h"
#include "TestData.h"
#include "TestMain.h"
#include "VoucherFixture.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QTest>

using namespace VoucherFixture;
namespace Narr = Vouchers::Narrations;

class TstNarrations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultKeptAddedChangedRemoved();
    void kindsAndGroupsOffered();
    void updateTouchesTheKindGroupAndPeriodOnly();
    void statementsOfTheKindAndPeriod();
    void failedUpdateWritesNothing();
};

namespace {

const QString kNarrSetSql =
    QStringLiteral("select NarrSetId, NewId, DocId, Narration, NarrSetExt from NarrSet order by NarrSetId");

// A voucher of the kind dated on the day, its header the State Bank, with lines (account, group).
void narrationVoucher(const Files& f, qint64 file1Id, int docId, const QString& date,
                      const QList<QPair<qint64, qint64>>& lines)
{
    VoucherWriter::AccountsVoucher v;
    v.docPref = QStringLiteral("V");
    v.docNo = file1Id;
    v.companyId = 1;
    v.yearId = 2;
    v.docId = docId;
    v.date = QDate::fromString(date, Qt::ISODate);
    v.grpId = 3;
    v.actId = kStateBank;
    v.effect = VoucherWriter::kDebit;
    v.docRmk = QStringLiteral("as typed");
    v.match = VoucherWriter::LineMatch::Replace;
    for (const auto& [account, group] : lines) {
        v.lines << VoucherWriter::PostingLine{QString(), account, group, VoucherWriter::kCredit, 100.0};
        v.amount += 100.0;
    }
    TestData::Year(f.year).voucher(v, file1Id);
}

} // namespace

void TstNarrations::defaultKeptAddedChangedRemoved()
{
    TestDb t;
    const Files f = make(t);
    db::exec(f.settings,
             QStringLiteral("insert into NarrSet (NarrSetId, NewId, DocId, Narration, NarrSetExt) "
                            "values (7, 1, 67, 'Received with thanks', '')"));
    QVERIFY(!Narr::defaultNarration(f.settings, 1, 68));
    QCOMPARE(int(Narr::keepDefault(f.settings, 1, 68, "Paid by cheque")), int(Narr::Kept::Added));
    QCOMPARE(TestData::rowsText(f.settings, kNarrSetSql),
             QString("7|1|67|Received with thanks|;8|1|68|Paid by cheque|"));
    QCOMPARE(int(Narr::keepDefault(f.settings, 1, 68, "Paid as per Ravi's letter")),
             int(Narr::Kept::Updated));
    QCOMPARE(TestData::rowsText(f.settings, kNarrSetSql),
             QString("7|1|67|Received with thanks|;8|1|68|Paid as per Ravi's letter|"));
    QCOMPARE(Narr::defaultNarration(f.settings, 1, 68).value_or("none"),
             QString("Paid as per Ravi's letter"));
    Narr::removeDefault(f.settings, 1, 68);
    QCOMPARE(TestData::rowsText(f.settings, kNarrSetSql), QString("7|1|67|Received with thanks|"));
    QVERIFY(!Narr::defaultNarration(f.settings, 1, 68));
}

void TstNarrations::kindsAndGroupsOffered()
{
    TestDb t;
    const Files f = make(t);
    const QSqlDatabase catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    QStringList kinds;
    for (const Narr::Choice& c : Narr::documentKinds(catalogue))
        kinds << c.name + "=" + QString::number(c.id);
    // By name; the voucher kinds are among them.
    QVERIFY(kinds.indexOf("Cash Deposit in Bank=62") >= 0);
    QVERIFY(kinds.indexOf("Payment Voucher=68") > kinds.indexOf("Cash Deposit in Bank=62"));
    QStringList groups;
    for (const Narr::Choice& c : Narr::accountGroups(f.master))
        groups << c.name;
    // Employees and salesmen (stored EMPY) are offered; cash, bank, income and persons are not.
    QVERIFY(groups.contains("Employees"));
    QVERIFY(groups.contains("Salesmen"));
    for (const char* type : {"CASH", "BANK", "INCO", "PERS"}) {
        const QString name =
            db::scalar(f.master, "select ActGrpName from ActGrpMst where ActGrpType = ? limit 1", {type})
                .toString();
        QVERIFY2(!groups.contains(name), qPrintable(name));
    }
}

void TstNarrations::updateTouchesTheKindGroupAndPeriodOnly()
{
    TestDb t;
    const Files f = make(t);
    // Receipts (67): two lines in the customers' group 4; one line in it; lines outside it; one
    // outside the period. A payment (68) with a line in the group.
    narrationVoucher(f, 1, 67, "2024-06-10", {{kRavi, 4}, {kMohan, 4}});
    narrationVoucher(f, 2, 67, "2024-06-30", {{kInterest, 12}, {kRavi, 4}});
    narrationVoucher(f, 3, 67, "2024-06-10", {{kInterest, 12}});
    narrationVoucher(f, 4, 67, "2024-07-01", {{kRavi, 4}});
    narrationVoucher(f, 5, 68, "2024-06-10", {{kRavi, 4}});
    // Documents of kind 67 of the group and of another group.
    TestData::Year(f.year)
        .document(
            TestData::Doc(67, "S", 1).id(1).date("2024-06-05").set("Grp1Id", 4).set("DocRmk", "as typed"))
        .document(
            TestData::Doc(67, "S", 2).id(2).date("2024-06-05").set("Grp1Id", 5).set("DocRmk", "as typed"));

    const Narr::Updated u =
        Narr::update(f.year, 67, 4, QDate(2024, 6, 1), QDate(2024, 6, 30), "  Ravi's cheque, cleared  ");
    QCOMPARE(QString("%1|%2|%3").arg(u.documents).arg(u.vouchers).arg(u.statements), QString("1|2|0"));
    QCOMPARE(TestData::rowsText(f.year, "select File1Id, DocRmk from File1 order by File1Id"),
             QString("1|Ravi's cheque, cleared;2|Ravi's cheque, cleared;3|as typed;4|as typed;5|as typed"));
    QCOMPARE(TestData::rowsText(f.year, "select SPId, DocRmk from SP order by SPId"),
             QString("1|Ravi's cheque, cleared;2|as typed"));
}

void TstNarrations::statementsOfTheKindAndPeriod()
{
    TestDb t;
    const Files f = make(t);
    // The commission agents' statements of the year file: their headers carry a narration too.
    db::exec(f.year, QStringLiteral("insert into Patti1 (Patti1Id, DocId, DocDate, DocRmk) values "
                                    "(1, 67, '2024-06-10', 'as typed'), (2, 67, '2024-07-01', 'as typed'), "
                                    "(3, 68, '2024-06-10', 'as typed')"));
    const Narr::Updated u = Narr::update(f.year, 67, 4, QDate(2024, 6, 1), QDate(2024, 6, 30), "Cleared");
    QCOMPARE(QString("%1|%2|%3").arg(u.documents).arg(u.vouchers).arg(u.statements), QString("0|0|1"));
    QCOMPARE(TestData::rowsText(f.year, "select Patti1Id, DocRmk from Patti1 order by Patti1Id"),
             QString("1|Cleared;2|as typed;3|as typed"));
}

void TstNarrations::failedUpdateWritesNothing()
{
    TestDb t;
    const Files f = make(t);
    TestData::Year(f.year).document(
        TestData::Doc(67, "S", 1).id(1).date("2024-06-05").set("Grp1Id", 4).set("DocRmk", "as typed"));
    // The vouchers' step fails after the documents' step has run.
    db::exec(f.year, QStringLiteral("drop table File2"));
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             Narr::update(f.year, 67, 4, QDate(2024, 4, 1), QDate(2025, 3, 31), "Cleared"));
    QCOMPARE(TestData::rowsText(f.year, "select SPId, DocRmk from SP"), QString("1|as typed"));
}

ZENTAVO_TEST_MAIN(TstNarrations)
#include "tst_narrations.moc"
