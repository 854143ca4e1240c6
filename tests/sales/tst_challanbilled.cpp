// A delivery challan a bill takes, by its number typed into the bill's challan box or picked for a
// line: the save names the bill in the challan's LinkId either way, so the picker no longer offers
// it and the pending-documents register shows it taken by that bill; a challan another bill took
// meanwhile (another PC), or another PC deleted, refuses the save inside its transaction, and
// nothing is written; an edit that no longer takes a challan frees it. A bill made from a sales
// order names the order in its own column (OrdLinkId), kept through a re-save, and leaves LinkId to
// its other links.
#include "CompanyFiles.h"
#include "DocumentSearch.h"
#include "PendingDocuments.h"
#include "SalesBillProfileFixture.h"
#include "SalesGrid.h"
#include "SalesSaveFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QTest>

using namespace SalesSaveFixture;

namespace {

// Challans C1 (key 50, kind 10) and D2 (51, kind 171) of the party, dated 2 May 2024.
void challanBilledChallans(const QSqlDatabase& year)
{
    using TestData::Doc;
    TestData::Year(year)
        .document(Doc(10, "C", 1).id(50).date("2024-05-02").party(kParty))
        .document(Doc(171, "D", 2).id(51).date("2024-05-02").party(kParty));
}

// The invoice taking challan 50: typed into the challan box, or picked for its one line.
SalesSave::Document challanBilledInvoice(bool typed)
{
    SalesSave::Document doc = roundedInvoice();
    if (typed) {
        doc.header.challanId = 50;
        doc.header.dcNo = QStringLiteral("C1");
    } else {
        doc.lines[0][SalesGrid::kChallanId] = QStringLiteral("50");
        doc.lines[0][SalesGrid::kChallanNo] = QStringLiteral("C1");
    }
    return doc;
}

QString challanBilledPicker(const Files& f)
{
    QStringList ids;
    for (const DocumentSearch::Row& r : DocumentSearch::pending(f.year, f.master, kParty, true, 7, 1, 2))
        ids << QString::number(r.id);
    return ids.join(QLatin1Char(','));
}

// The register's rows, pending or taken, as "challan|bill kind|bill".
QString challanBilledRegister(const Files& f, const QSqlDatabase& work, bool pending)
{
    CompanyFiles files;
    files.year = f.year;
    files.masters = f.master;
    files.work = work;
    PendingDocuments::Fill fill;
    fill.baseKinds = {10, 171};
    fill.pending = pending;
    fill.from = QDate(2024, 4, 1);
    fill.to = QDate(2025, 3, 31);
    fill.companyId = 1;
    fill.yearId = 2;
    fill.today = QDate(2024, 6, 1);
    PendingDocuments::fill(files, 1, fill);
    QStringList rows;
    QSqlQuery q = db::exec(work, "select BasDocNo, NextDocId, NextDocNo from TmpPend where RunId = 1 "
                                 "order by BasDocId");
    while (q.next())
        rows << q.value(0).toString() + '|' + q.value(1).toString() + '|' + q.value(2).toString();
    return rows.join(QLatin1Char(','));
}

} // namespace

class TstChallanBilled : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takenOnEitherPath_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("number typed") << true;
        QTest::newRow("picked") << false;
    }

    void takenOnEitherPath()
    {
        QFETCH(bool, typed);
        TestDb t;
        const Files f = make(t);
        const QSqlDatabase work = t.make("DataWork.mdb", db::FileKind::Work);
        challanBilledChallans(f.year);
        QCOMPARE(challanBilledPicker(f), QString("50,51"));

        SalesSave::Document doc = challanBilledInvoice(typed);
        const qint64 billId = save(f, doc).spId;
        QCOMPARE(db::scalar(f.year, "select LinkId from SP where SPId = 50").toLongLong(), billId);
        QCOMPARE(db::scalar(f.year, "select LinkId from SP where SPId = 51").toLongLong(), qint64(0));
        QCOMPARE(challanBilledPicker(f), QString("51"));
        QCOMPARE(challanBilledRegister(f, work, true), QString("D2|0|"));
        QCOMPARE(challanBilledRegister(f, work, false), QString("C1|7|A1"));

        // Saved again, the bill keeps the challan (its own earlier save does not count against it).
        doc.spId = billId;
        QCOMPARE(int(save(f, doc).outcome), int(SalesSaveStore::Outcome::Saved));
        QCOMPARE(db::scalar(f.year, "select LinkId from SP where SPId = 50").toLongLong(), billId);
        QCOMPARE(challanBilledPicker(f), QString("51"));
    }

    void takenMeanwhileRefused_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("otherBill");
        const QString typedBy = "insert into SP (SPId, DocId, NewId, OldId, DCGRN) values (70, %1, 1, 2, 50)";
        const QString pickedBy = "insert into SP (SPId, DocId, NewId, OldId) values (70, 7, 1, 2);"
                                 "update SP set LinkId = 70 where SPId = 50";
        QTest::newRow("typed, another invoice typed it") << true << typedBy.arg(7);
        QTest::newRow("typed, a bill of the other sales kind typed it") << true << typedBy.arg(87);
        QTest::newRow("typed, another bill picked it") << true << pickedBy;
        QTest::newRow("picked, another bill typed it") << false << typedBy.arg(7);
        QTest::newRow("picked, another bill picked it") << false << pickedBy;
    }

    void takenMeanwhileRefused()
    {
        QFETCH(bool, typed);
        QFETCH(QString, otherBill);
        TestDb t;
        const Files f = make(t);
        challanBilledChallans(f.year);
        // The other PC's bill is saved after this bill's window took the challan.
        for (const QString& statement : otherBill.split(';', Qt::SkipEmptyParts))
            db::exec(f.year, statement);
        SalesSave::Document doc = challanBilledInvoice(typed);
        const SalesSaveStore::Result r = SalesSaveStore::save(f.connections(), doc, context(), {});
        QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Refused));
        QCOMPARE(r.refusal.text, QString("Invoice is already prepared from this DC."));
        QCOMPARE(r.refusal.title, QString("Validation Message"));
        QCOMPARE(int(r.refusal.icon), int(Documents::Refusal::Icon::Information));
        QCOMPARE(db::scalar(f.year, "select count(*) from SP").toInt(), 3);
        QCOMPARE(count(f.year, "SPDet"), 0);
        QCOMPARE(count(f.year, "File1"), 0);
        QCOMPARE(count(f.year, "SF1"), 0);
        QCOMPARE(db::scalar(f.year, "select LinkId from SP where SPId = 50").toLongLong(),
                 qint64(otherBill.contains("LinkId") ? 70 : 0));
    }

    // A challan another PC deleted after this bill read it in: the bill would name nothing, so the
    // save is refused naming the challan, whether typed or picked, and also when its key has since
    // gone to another kind's document; nothing is written.
    void deletedMeanwhileRefused_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("keyReused");
        QTest::newRow("typed") << true << false;
        QTest::newRow("picked") << false << false;
        QTest::newRow("typed, its key now a bill's") << true << true;
    }

    void deletedMeanwhileRefused()
    {
        QFETCH(bool, typed);
        QFETCH(bool, keyReused);
        TestDb t;
        const Files f = make(t);
        challanBilledChallans(f.year);
        db::exec(f.year, "delete from SP where SPId = 50");
        if (keyReused)
            db::exec(f.year, "insert into SP (SPId, DocId, NewId, OldId) values (50, 7, 1, 2)");
        SalesSave::Document doc = challanBilledInvoice(typed);
        const SalesSaveStore::Result r = SalesSaveStore::save(f.connections(), doc, context(), {});
        QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Refused));
        QCOMPARE(r.refusal.title + '|' + r.refusal.text,
                 QString("Message|Can't save. Somebody else has deleted the challan 'C1'. Please choose "
                         "another and save again."));
        QCOMPARE(db::scalar(f.year, "select count(*) from SP").toInt(), keyReused ? 2 : 1);
        for (const char* table : {"SPDet", "File1", "SF1", "AgA1"})
            QCOMPARE(count(f.year, table), 0);
    }

    // A bill saved naming a challan that is gone since (before such a save was refused) is saved again
    // as it was: its edit takes nothing new. In the sales window, typed or picked, and in the bill
    // form.
    void editKeepsAChallanGoneBefore_data()
    {
        QTest::addColumn<QString>("form");
        for (const char* form : {"typed", "picked", "bill form"})
            QTest::newRow(form) << QString(form);
    }

    void editKeepsAChallanGoneBefore()
    {
        QFETCH(QString, form);
        TestDb t;
        const Files f = make(t);
        challanBilledChallans(f.year);
        qint64 billId = 0;
        bool saved = false;
        if (form == "bill form") {
            Entry::ProfileDocument doc = SalesBillProfileFixture::bill(1, 1, 2);
            doc.challanId = 50;
            billId = SalesBillProfileFixture::save(f, doc).written.id;
            db::exec(f.year, "delete from SP where SPId = 50");
            doc = SalesBillProfileFixture::bill(1, 1, 2, billId,
                                                StaleEdit::read(f.year, StaleEdit::kSalesTables, billId));
            doc.challanId = 50;
            saved = SalesBillProfileFixture::save(f, doc).outcome == Entry::Outcome::Saved;
        } else {
            SalesSave::Document doc = challanBilledInvoice(form == "typed");
            billId = save(f, doc).spId;
            db::exec(f.year, "delete from SP where SPId = 50");
            doc.spId = billId;
            saved = save(f, doc).outcome == SalesSaveStore::Outcome::Saved;
        }
        QVERIFY(billId > 0);
        QVERIFY(saved);
        QCOMPARE(
            TestData::rowsText(f.year,
                               "select SP.DCGRN, coalesce(max(SPDet.LnkTrnId), 0) from SP left join SPDet on "
                               "SPDet.SpId = SP.SPId where SP.SPId = ?",
                               {billId}),
            QString(form == "picked" ? "0|50" : "50|0"));
    }

    // An edited bill that takes another challan, or none, frees the one it no longer takes (LinkId
    // 0, pending again) and names the one it takes now; in the sales window, typed or picked, and in
    // the bill form.
    void editFreesTheChallanNoLongerTaken_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<qint64>("next"); // the challan the edit takes; 0 none
        for (const char* form : {"typed", "picked", "bill form"}) {
            QTest::addRow("%s, another", form) << QString(form) << qint64(52);
            QTest::addRow("%s, none", form) << QString(form) << qint64(0);
        }
    }

    void editFreesTheChallanNoLongerTaken()
    {
        QFETCH(QString, form);
        QFETCH(qint64, next);
        TestDb t;
        const Files f = make(t);
        challanBilledChallans(f.year);
        TestData::Year(f.year).document(TestData::Doc(10, "C", 3).id(52).date("2024-05-02").party(kParty));
        qint64 billId = 0;
        if (form == "bill form") {
            Entry::ProfileDocument doc = SalesBillProfileFixture::bill(1, 1, 2);
            doc.challanId = 50;
            billId = SalesBillProfileFixture::save(f, doc).written.id;
            const StaleEdit::Loaded shown = StaleEdit::read(f.year, StaleEdit::kSalesTables, billId);
            doc = SalesBillProfileFixture::bill(1, 1, 2, billId, shown);
            doc.challanId = next;
            QCOMPARE(int(SalesBillProfileFixture::save(f, doc).outcome), int(Entry::Outcome::Saved));
        } else {
            SalesSave::Document doc = challanBilledInvoice(form == "typed");
            billId = save(f, doc).spId;
            doc.spId = billId;
            doc.header.challanId = form == "typed" ? next : 0;
            doc.lines[0][SalesGrid::kChallanId] =
                form == "picked" && next > 0 ? QString::number(next) : QString();
            QCOMPARE(int(save(f, doc).outcome), int(SalesSaveStore::Outcome::Saved));
        }
        QVERIFY(billId > 0);
        QCOMPARE(
            TestData::rowsText(f.year, "select SPId || ':' || LinkId from SP where DocId = 10 order by SPId"),
            QString(next > 0 ? "50:0;52:%1" : "50:0;52:0").arg(billId));
    }

    // A challan key of 0 or less names no challan: the bill stores none (DCGRN 0) and takes none,
    // in the sales window and in the bill form.
    void keyBelowOneNamesNoChallan_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<qint64>("key");
        for (const char* form : {"sales window", "bill form"}) {
            QTest::addRow("%s, -5", form) << QString(form) << qint64(-5);
            QTest::addRow("%s, 0", form) << QString(form) << qint64(0);
        }
    }

    void keyBelowOneNamesNoChallan()
    {
        QFETCH(QString, form);
        QFETCH(qint64, key);
        TestDb t;
        const Files f = make(t);
        challanBilledChallans(f.year);
        qint64 billId = 0;
        if (form == "bill form") {
            Entry::ProfileDocument doc = SalesBillProfileFixture::bill(1, 1, 2);
            doc.challanId = key;
            billId = SalesBillProfileFixture::save(f, doc).written.id;
        } else {
            SalesSave::Document doc = roundedInvoice();
            doc.header.challanId = key;
            billId = save(f, doc).spId;
        }
        QVERIFY(billId > 0);
        QCOMPARE(TestData::rowsText(f.year, "select DCGRN from SP where SPId = ?", {billId}), QString("0"));
        QCOMPARE(TestData::rowsText(f.year, "select SPId || ':' || LinkId from SP where DocId in (10, 171) "
                                            "order by SPId"),
                 QString("50:0;51:0"));
    }

    void orderNamedByTheBill()
    {
        TestDb t;
        const Files f = make(t);
        TestData::Year(f.year).order(TestData::Doc(3, "SO", 1).id(6).date("2024-05-02").party(kParty));
        SalesSave::Document doc = roundedInvoice();
        doc.header.orderId = 6;
        const qint64 billId = save(f, doc).spId;
        QCOMPARE(TestData::rowsText(f.year, "select OrdLinkId, LinkId from SP where SPId = ?", {billId}),
                 QString("6|0"));
        doc.spId = billId;
        QCOMPARE(int(save(f, doc).outcome), int(SalesSaveStore::Outcome::Saved));
        QCOMPARE(TestData::rowsText(f.year, "select OrdLinkId from SP where SPId = ?", {billId}),
                 QString("6"));
    }
};

ZENTAVO_TEST_MAIN(TstChallanBilled)
#include "tst_challanbilled.moc"
