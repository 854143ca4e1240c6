// The Search button's one run: the document picked is shown only while its key still names a
// document of the window's kind, company and year; nothing picked, or a pick refused so, shows the
// document on the screen again; the order forms search their own list.
#include "DocumentPick.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "db/Query.h"
#include "frmSearchDoc.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

// Runs the search flow against temporary databases while a scripted answer stands in for the
// operator in the list dialog. Each run fills the databases, registers the answer, then calls
// Entry::searchDocument, which opens the dialog and hands a key to the loader given by the test.
// The answer may alter the first listed document before clicking, so the list still shows a row
// that the database no longer holds in that form. The outcome is judged by the keys the loader
// received and by the returned Entry::Searched value.
Q_DECLARE_METATYPE(Entry::Searched)

class TstDocumentPick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each data row, not once per class, so every row starts from reset
    // seams.
    void init() { TestSeams::reset(); }

    void pickedShownWhileStillOurs_data()
    {
        QTest::addColumn<bool>("orderForm");
        // Done to the first row's document before Ok: a column set, "delete", or "" nothing.
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<qint64>("onScreen");
        QTest::addColumn<QList<qint64>>("shown"); // the keys handed to the window's loader
        QTest::addColumn<Entry::Searched>("result");
        using R = Entry::Searched;
        using L = QList<qint64>;
        QTest::newRow("picked") << false << "" << false << qint64(0) << L{11} << R::Shown;
        // The key on screen, 12, differs from the first row's 11, so a loaded 12 proves the reload
        // came from the screen and not from the list.
        QTest::newRow("cancelled, one on screen") << false << "" << true << qint64(12) << L{12} << R::Shown;
        QTest::newRow("cancelled, none on screen") << false << "" << true << qint64(0) << L{} << R::Nothing;
        QTest::newRow("now another kind") << false << "DocId = 7" << false << qint64(0) << L{} << R::Nothing;
        // Ok picks 11, whose NewId is now 2 while the search asks for 1. The pick is refused and
        // 12 is loaded again, so the result is still Shown.
        QTest::newRow("now another company")
            << false << "NewId = 2" << false << qint64(12) << L{12} << R::Shown;
        QTest::newRow("now another year") << false << "OldId = 3" << false << qint64(0) << L{} << R::Nothing;
        QTest::newRow("deleted") << false << "delete" << false << qint64(0) << L{} << R::Nothing;
        // The document on the screen itself gone: the window is told so.
        QTest::newRow("on screen deleted") << false << "delete" << true << qint64(11) << L{} << R::ShownGone;
        // Here 11 is both the pick and the document on the screen. Refusing it leaves nothing to
        // go back to, so the loader gets no key and the result is ShownGone, where the same change
        // with an empty screen gives Nothing.
        QTest::newRow("on screen picked, now another year")
            << false << "OldId = 3" << false << qint64(11) << L{} << R::ShownGone;
        QTest::newRow("order picked") << true << "" << false << qint64(0) << L{21} << R::Shown;
        QTest::newRow("order now another kind")
            << true << "DocId = 4" << false << qint64(22) << L{22} << R::Shown;
    }

    void pickedShownWhileStillOurs()
    {
        QFETCH(bool, orderForm);
        QFETCH(QString, meanwhile);
        QFETCH(bool, cancel);
        QFETCH(qint64, onScreen);
        QFETCH(QList<qint64>, shown);
        QFETCH(Entry::Searched, result);
        TestDb t;
        const QSqlDatabase master = t.make("M1.sdb", db::FileKind::Masters);
        const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
        TestData::Masters(master).account(100, "Ravi Traders", 4);
        // Challans 11 and 12 of company 1, year 2; sales orders 21 and 22.
        TestData::Year(year)
            .document(TestData::Doc(10, "C", 1).id(11).date("2024-05-02").party(100))
            .document(TestData::Doc(10, "C", 2).id(12).date("2024-05-03").party(100))
            .order(TestData::Doc(3, "S", 1).id(21).date("2024-05-02").set("ActId", 100))
            .order(TestData::Doc(3, "S", 2).id(22).date("2024-05-03").set("ActId", 100));
        const QString table = orderForm ? QStringLiteral("SPOrd") : QStringLiteral("SP");
        const QString key = orderForm ? QStringLiteral("SPOrdId") : QStringLiteral("SPId");
        // Registered before the search, because the dialog opens inside searchDocument. The lambda
        // captures by reference, so the locals it uses must live until that call returns.
        Dialogs::answer(
            orderForm ? QStringLiteral("frmSrchOrd") : QStringLiteral("frmSearchDoc"), [&](QDialog& d) {
                auto& list = static_cast<DocumentListDialog&>(d);
                // Both documents are listed before anything changes, so item 0 exists below. No
                // row is selected here: Ok on its own takes the first one.
                QCOMPARE(list.lvwDoc->topLevelItemCount(), 2);
                // Another PC changes or deletes the first row's document before Ok.
                const QString first = list.lvwDoc->topLevelItem(0)->text(DocumentListDialog::KeyCol);
                if (meanwhile == QLatin1String("delete"))
                    db::exec(year, "delete from " + table + " where " + key + " = ?", {first.toLongLong()});
                else if (!meanwhile.isEmpty())
                    db::exec(year, "update " + table + " set " + meanwhile + " where " + key + " = ?",
                             {first.toLongLong()});
                (cancel ? list.cmdDoc1 : list.cmdDoc0)->click();
            });
        // Keys are kept in call order and compared as a whole list, so a second load in the same
        // run fails the row too.
        QList<qint64> loaded;
        // The kind has to match the stored documents: 3 for the orders, 10 for the challans.
        // Company 1 and year 2 serve both forms.
        const Entry::Search search{orderForm ? DocumentSearch::Table::Orders
                                             : DocumentSearch::Table::Documents,
                                   orderForm,
                                   orderForm ? 3 : 10,
                                   1,
                                   2,
                                   onScreen};
        const Entry::Searched got = Entry::searchDocument(
            year, master, search,
            [&](qint64 id) {
                loaded << id;
                return true;
            },
            nullptr);
        QCOMPARE(loaded, shown);
        QCOMPARE(got, result);
    }

    // The pick itself is valid, but the loader returns false. With key 0 on screen there is no
    // document to fall back on, so the result is Nothing and not Shown.
    void loaderRefusalIsNothingShown()
    {
        TestDb t;
        const QSqlDatabase master = t.make("M1.sdb", db::FileKind::Masters);
        const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
        TestData::Year(year).document(TestData::Doc(10, "C", 1).id(11).date("2024-05-02"));
        Dialogs::answer(QStringLiteral("frmSearchDoc"),
                        [](QDialog& d) { static_cast<DocumentListDialog&>(d).cmdDoc0->click(); });
        QCOMPARE(Entry::searchDocument(
                     year, master, {DocumentSearch::Table::Documents, false, 10, 1, 2, 0},
                     [](qint64) { return false; }, nullptr),
                 Entry::Searched::Nothing);
    }
};

// The moc output is included below because the Q_OBJECT class lives in a .cpp file, and it needs
// the complete class above it.
ZENTAVO_TEST_MAIN(TstDocumentPick)
#include "tst_documentpick.moc"
