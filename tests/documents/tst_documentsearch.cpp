// The search and picker look-ups and their dialogs on a small year file: the documents of one
// kind in the order entered with the party of a cash document, orders kept apart, a party's
// pending challans of both kinds, the copy's look-up by prefix and number, and the dialogs:
// the first row chosen at once, an empty list, a picker closed by its close box picking nothing.
#include "DocumentSearch.h"
#include "FrmMultiDocSrch.h"
#include "MsgRecorder.h"
#include "SearchFiles.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "db/Query.h"
#include "frmCopy.h"
#include "frmSearchDoc.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Company 1, year 2. Party 100 "Ravi Traders", 101 "Mohan Stores" (the cash account 1 comes with the file).
// SP: 1 invoice A1 of 100; 2 challan C5 of 100, pending; 3 cash invoice A2 naming 101;
// 4 challan C6 of 100 taken by invoice 1; 5 challan (form 171) D7 of 100, pending; 6 challan of
// 101, pending; 7 an invoice of another year; 8 a deleted invoice (207). SPOrd: 1 order S3 of 101.
SearchFiles searchFixture(TestDb& t)
{
    const SearchFiles f = searchFiles(t);
    // A document of the fixture: key, kind, prefix, number, date, account, named party.
    auto doc = [](qint64 id, int docId, const char* prefix, qint64 number, const char* date, qint64 actId,
                  qint64 party) {
        return searchDoc(id, docId, prefix, number, date, actId).set("CNTId", party);
    };
    TestData::Year(f.year)
        .document(doc(1, 7, "A", 1, "2024-05-10", 100, 100).set("BillNo", "R-9"))
        .document(doc(2, 10, "C", 5, "2024-05-02", 100, 100))
        .document(doc(3, 7, "A ", 2, "2024-04-30", 1, 101))
        .document(doc(4, 10, "C", 6, "2024-05-03", 100, 100).set("LinkId", 1))
        .document(doc(5, 171, "D", 7, "2024-05-04", 100, 100))
        .document(doc(6, 10, "C", 8, "2024-05-05", 101, 101))
        .document(doc(8, 207, "A", 4, "2024-05-11", 100, 100))
        .order(TestData::Doc(7, "S", 3).id(1).date("2024-05-06").party(101));
    TestData::Year(f.year, 1, 3).document(doc(7, 7, "A", 3, "2024-05-10", 100, 100));
    return f;
}

QString searchText(const QList<DocumentSearch::Row>& rows)
{
    QStringList out;
    for (const DocumentSearch::Row& r : rows)
        out << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(r.id)
                   .arg(r.docNo, r.date.toString(Qt::ISODate), r.partyName, r.billNo);
    return out.join(QLatin1Char(';'));
}

} // namespace

class TstDocumentSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestSeams::reset(); }

    void documentsOfAKind()
    {
        TestDb t;
        const SearchFiles f = searchFixture(t);
        QCOMPARE(searchText(
                     DocumentSearch::documents(f.year, f.master, DocumentSearch::Table::Documents, 7, 1, 2)),
                 QStringLiteral("1|A1|2024-05-10|Ravi Traders|R-9;3|A2|2024-04-30|Mohan Stores|"));
        // Orders come from their own table, never from SP.
        QCOMPARE(
            searchText(DocumentSearch::documents(f.year, f.master, DocumentSearch::Table::Orders, 7, 1, 2)),
            QStringLiteral("1|S3|2024-05-06|Mohan Stores|"));
    }

    void pendingChallans()
    {
        TestDb t;
        const SearchFiles f = searchFixture(t);
        QCOMPARE(searchText(DocumentSearch::pending(f.year, f.master, 100, true, 10, 1, 2)),
                 QStringLiteral("2|C5|2024-05-02|Ravi Traders|;5|D7|2024-05-04|Ravi Traders|"));
        QCOMPARE(searchText(DocumentSearch::pending(f.year, f.master, 100, false, 171, 1, 2)),
                 QStringLiteral("5|D7|2024-05-04|Ravi Traders|"));
    }

    void challanNamedByABillIsTaken()
    {
        // A bill that names a challan in DCGRN takes it even while the challan's LinkId is 0; a
        // return naming one does not.
        TestDb t;
        const SearchFiles f = searchFixture(t);
        TestData::Year(f.year)
            .document(TestData::Doc(87, "B", 1).id(9).date("2024-05-12").party(100).set("DCGRN", 2))
            .document(TestData::Doc(11, "R", 1).id(10).date("2024-05-12").party(100).set("DCGRN", 5));
        QCOMPARE(searchText(DocumentSearch::pending(f.year, f.master, 100, true, 10, 1, 2)),
                 QStringLiteral("5|D7|2024-05-04|Ravi Traders|"));
        QCOMPARE(DocumentSearch::takingKinds(89), (QList<int>{7, 87}));
        QCOMPARE(DocumentSearch::takingKinds(94), (QList<int>{6, 8, 86}));
        QCOMPARE(DocumentSearch::takingKinds(7), QList<int>{});
    }

    void salesBillsOfAPeriodAndSalesman()
    {
        TestDb t;
        const SearchFiles f = searchFixture(t);
        db::exec(f.year, QStringLiteral("update SP set SManId = 55 where SPId = 3"));
        // Both end days count; the deleted invoice (207) and the challans are not sales bills.
        QCOMPARE(searchText(DocumentSearch::salesBills(f.year, f.master, QDate(2024, 4, 30),
                                                       QDate(2024, 5, 10), 0, 1, 2)),
                 QStringLiteral("1|A1|2024-05-10|Ravi Traders|R-9;3|A2|2024-04-30|Cash|"));
        QCOMPARE(searchText(DocumentSearch::salesBills(f.year, f.master, QDate(2024, 4, 1),
                                                       QDate(2024, 5, 31), 55, 1, 2)),
                 QStringLiteral("3|A2|2024-04-30|Cash|"));
        QCOMPARE(searchText(DocumentSearch::salesBills(f.year, f.master, QDate(2024, 5, 1), QDate(2024, 5, 9),
                                                       0, 1, 2)),
                 QString());
    }

    void findByNumber_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("id");
        QTest::newRow("exact") << 7 << "A1" << qint64(1);
        QTest::newRow("lower case, blanks") << 7 << " a2 " << qint64(3);
        QTest::newRow("other kind") << 8 << "A1" << qint64(0);
        QTest::newRow("deleted bill") << 7 << "A4" << qint64(0);
        QTest::newRow("quote") << 7 << "A1' or '1'='1" << qint64(0);
    }

    void findByNumber()
    {
        QFETCH(int, docId);
        QFETCH(QString, typed);
        QFETCH(qint64, id);
        TestDb t;
        const SearchFiles f = searchFixture(t);
        QCOMPARE(DocumentSearch::findByNumber(f.year, docId, 1, 2, typed), id);
    }

    void searchDialogChoosesTheFirstRowAtOnce()
    {
        TestDb t;
        const SearchFiles f = searchFixture(t);
        Dialogs::answer(QStringLiteral("frmSearchDoc"), [](QDialog& d) {
            auto& s = static_cast<frmSearchDoc&>(d);
            QCOMPARE(s.lvwDoc->topLevelItem(0)->text(DocumentListDialog::DocDateCol),
                     QStringLiteral("10/May/2024"));
            // The dates are not cut.
            QVERIFY(s.lvwDoc->columnWidth(DocumentListDialog::DocDateCol) >=
                    s.lvwDoc->fontMetrics().horizontalAdvance(QStringLiteral("10/May/2024")));
            s.cmdDoc0->click();
        });
        QCOMPARE(frmSearchDoc::choose(f.year, f.master, DocumentSearch::Table::Documents, 7, 1, 2),
                 qint64(1));
        // Sorted by date, the second row comes first; a closed dialog chooses nothing.
        Dialogs::answer(QStringLiteral("frmSearchDoc"), [](QDialog& d) {
            auto& s = static_cast<frmSearchDoc&>(d);
            s.lvwDoc->sortItems(DocumentListDialog::SortDateCol, Qt::AscendingOrder);
            s.lvwDoc->setCurrentItem(s.lvwDoc->topLevelItem(0));
            s.cmdDoc0->click();
        });
        QCOMPARE(frmSearchDoc::choose(f.year, f.master, DocumentSearch::Table::Documents, 7, 1, 2),
                 qint64(3));
        Dialogs::answer(QStringLiteral("frmSearchDoc"), [](QDialog& d) { d.close(); });
        QCOMPARE(frmSearchDoc::choose(f.year, f.master, DocumentSearch::Table::Documents, 7, 1, 2),
                 qint64(0));
    }

    void emptyListSaysSoAndOffersOnlyCancel()
    {
        TestDb t;
        const SearchFiles f = searchFixture(t);
        MsgRecorder msgs;
        bool okEnabled = true;
        Dialogs::answer(QStringLiteral("frmSearchDoc"), [&](QDialog& d) {
            okEnabled = static_cast<frmSearchDoc&>(d).cmdDoc0->isEnabled();
            d.accept();
        });
        QCOMPARE(frmSearchDoc::choose(f.year, f.master, DocumentSearch::Table::Documents, 5, 1, 2),
                 qint64(0));
        QVERIFY(!okEnabled);
        QCOMPARE(msgs.last().text, QStringLiteral("There is no Voucher."));
        QCOMPARE(msgs.last().title, QStringLiteral("Search for Voucher"));
    }

    void pickerReturnsTickedInListOrderAndCloseIsCancel()
    {
        TestDb t;
        const SearchFiles f = searchFixture(t);
        Dialogs::answer(QStringLiteral("FrmMultiDocSrch"), [](QDialog& d) {
            auto& p = static_cast<FrmMultiDocSrch&>(d);
            p.lvwDoc->topLevelItem(1)->setCheckState(0, Qt::Checked);
            p.lvwDoc->topLevelItem(0)->setCheckState(0, Qt::Checked);
            p.cmdDoc0->click();
        });
        QCOMPARE(FrmMultiDocSrch::pick(f.year, f.master, 100, true, 10, 1, 2), (QList<qint64>{2, 5}));
        // Ticked, then closed by the close box: nothing is picked.
        Dialogs::answer(QStringLiteral("FrmMultiDocSrch"), [](QDialog& d) {
            static_cast<FrmMultiDocSrch&>(d).lvwDoc->topLevelItem(0)->setCheckState(0, Qt::Checked);
            d.close();
        });
        QVERIFY(FrmMultiDocSrch::pick(f.year, f.master, 100, true, 10, 1, 2).isEmpty());
    }

    void copyRefusesAndFinds()
    {
        TestDb t;
        const SearchFiles f = searchFixture(t);
        MsgRecorder msgs;
        Dialogs::answer(QStringLiteral("frmCopy"), [&](QDialog& d) {
            auto& c = static_cast<frmCopy&>(d);
            c.txtDocNo->setText(QStringLiteral("a1"));
            c.cmdCopy->click();
            QCOMPARE(msgs.last().text, QStringLiteral("Please select voucher type."));
            c.cmbVchr->setCurrentIndex(c.cmbVchr->findData(221));
            c.cmdCopy->click();
            QCOMPARE(msgs.last().text, QStringLiteral("Now found this voucher."));
            QCOMPARE(msgs.last().title, QStringLiteral("Help message"));
            c.cmbVchr->setCurrentIndex(c.cmbVchr->findData(7));
            c.cmdCopy->click();
        });
        const frmCopy::Choice choice = frmCopy::choose(f.year, 1, 2);
        QCOMPARE(choice.spId, qint64(1));
        QCOMPARE(choice.docId, 7);
    }
};

ZENTAVO_TEST_MAIN(TstDocumentSearch)
#include "tst_documentsearch.moc"
