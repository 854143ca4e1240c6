// The picker dialogs at the keyboard, on a small year file: the single-choice lists (the first
// row chosen at once, the arrows choosing another, Esc choosing nothing), the date heading's sort
// (calendar order in the document search, text order in the order search), the pending-challan
// picker's ticks in list order and its empty list, the bill picker's earlier pick, and the copy's
// look-up by type and number, and the older bill forms' voucher list sorted by number.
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
#include "frmSearchBillDoc.h"
#include "frmSearchDoc.h"
#include "frmSrchBill.h"
#include "frmSrchOrd.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Company 1, year 2; parties 100 "Ravi Traders", 101 "Mohan Stores".
// SP, delivery challans of 100: 5 "C1" of 05-Jan-2008, 9 "C2" of 20-Dec-2007, 17 "D3" (form 171)
// of 02-Jan-2008, all pending; 20 "C4" taken by bill 30 (its DCGRN), 21 "C5" taken by bill 31
// (its own LinkId); 22 "C6" of 08-Jan-2008 of party 101. Sales invoices 30 "A12" and 31 "A13" of 100.
// SPOrd: sales orders (kind 3) 1 "S 1" of 05-Jan-2008 and 2 "S 2" of 20-Dec-2007, party 101 in ActId.
SearchFiles pickerFixture(TestDb& t)
{
    const SearchFiles f = searchFiles(t);
    TestData::Year(f.year)
        .document(searchDoc(5, 10, "C", 1, "2008-01-05", 100))
        .document(searchDoc(9, 10, "C", 2, "2007-12-20", 100))
        .document(searchDoc(17, 171, "D", 3, "2008-01-02", 100))
        .document(searchDoc(20, 10, "C", 4, "2008-01-03", 100))
        .document(searchDoc(21, 10, "C", 5, "2008-01-04", 100).set("LinkId", 31))
        .document(searchDoc(22, 10, "C", 6, "2008-01-08", 101))
        .document(searchDoc(30, 7, "A", 12, "2008-01-06", 100).set("DCGRN", 20))
        .document(searchDoc(31, 7, "A", 13, "2008-01-07", 100))
        .order(TestData::Doc(3, "S ", 1).id(1).date("2008-01-05").set("ActId", 101))
        .order(TestData::Doc(3, "S", 2).id(2).date("2007-12-20").set("ActId", 101));
    return f;
}

// The single-choice list of the fixture: the challans of kind 10 ("Search for Voucher"), or the
// sales orders ("Search for Order"); and that dialog's name.
qint64 chooseIn(const SearchFiles& f, bool orderForm)
{
    return orderForm ? frmSrchOrd::choose(f.year, f.master, 3, 1, 2)
                     : frmSearchDoc::choose(f.year, f.master, DocumentSearch::Table::Documents, 10, 1, 2);
}

QString listName(bool orderForm)
{
    return orderForm ? QStringLiteral("frmSrchOrd") : QStringLiteral("frmSearchDoc");
}

// Keys by name, as the rows of a table give them ("Down Space Return").
void pressKeys(QWidget* first, const QString& keys)
{
    static const QHash<QString, Qt::Key> names{{"Down", Qt::Key_Down},     {"Up", Qt::Key_Up},
                                               {"End", Qt::Key_End},       {"Home", Qt::Key_Home},
                                               {"Space", Qt::Key_Space},   {"Return", Qt::Key_Return},
                                               {"Escape", Qt::Key_Escape}, {"Tab", Qt::Key_Tab}};
    first->setFocus();
    for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QVERIFY2(names.contains(key), qPrintable(key));
        QTest::keyClick(QApplication::focusWidget(), names.value(key));
    }
}

// The dialog shown and active, then the keys pressed from its list.
void showAndPress(DocumentListDialog& d, const QString& keys)
{
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    pressKeys(d.lvwDoc, keys);
}

QString listText(const QTreeWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        rows << item->text(DocumentListDialog::DocNoCol) + QLatin1Char('|') +
                    item->text(DocumentListDialog::DocDateCol) + QLatin1Char('|') +
                    item->text(DocumentListDialog::KeyCol) + QLatin1Char('|') +
                    item->text(DocumentListDialog::PartyCol);
    }
    return rows.join(QLatin1Char(';'));
}

} // namespace

class TstPickerDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestSeams::reset(); }

    void singleChoiceAtTheKeyboard_data()
    {
        QTest::addColumn<bool>("orderForm");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<qint64>("chosen");
        // Enter moves from the list to "&Ok", Enter there presses it.
        QTest::newRow("search, Ok at once") << false << "Return Return" << qint64(5);
        QTest::newRow("search, second row") << false << "Down Return Return" << qint64(9);
        QTest::newRow("search, last row") << false << "End Return Return" << qint64(22);
        QTest::newRow("search, Esc") << false << "Down Escape" << qint64(0);
        QTest::newRow("search, Cancel") << false << "Down Tab Tab Return" << qint64(0);
        QTest::newRow("orders, Ok at once") << true << "Return Return" << qint64(1);
        QTest::newRow("orders, second row") << true << "Down Return Return" << qint64(2);
        QTest::newRow("orders, Esc") << true << "Escape" << qint64(0);
    }

    void singleChoiceAtTheKeyboard()
    {
        QFETCH(bool, orderForm);
        QFETCH(QString, keys);
        QFETCH(qint64, chosen);
        TestDb t;
        const SearchFiles f = pickerFixture(t);
        const QString name = listName(orderForm);
        QString title;
        Dialogs::answer(name, [&](QDialog& d) {
            title = d.windowTitle();
            showAndPress(static_cast<DocumentListDialog&>(d), keys);
        });
        const qint64 got = chooseIn(f, orderForm);
        QCOMPARE(got, chosen);
        QCOMPARE(title,
                 orderForm ? QStringLiteral("Search for Order") : QStringLiteral("Search for Voucher"));
        // The next showing starts afresh: cancelled at once, it chooses nothing.
        Dialogs::answer(name,
                        [](QDialog& d) { showAndPress(static_cast<DocumentListDialog&>(d), "Escape"); });
        QCOMPARE(chooseIn(f, orderForm), qint64(0));
    }

    void dateHeadingSorts_data()
    {
        QTest::addColumn<bool>("orderForm");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("sorted");
        // The document search sorts the dates by the calendar, the order search by their text.
        QTest::newRow("document search")
            << false
            << "C1|05/Jan/2008|5|Ravi Traders;C2|20/Dec/2007|9|Ravi Traders;C4|03/Jan/2008|20|Ravi Traders;"
               "C5|04/Jan/2008|21|Ravi Traders;C6|08/Jan/2008|22|Mohan Stores"
            << "C2|20/Dec/2007|9|Ravi Traders;C4|03/Jan/2008|20|Ravi Traders;C5|04/Jan/2008|21|Ravi Traders;"
               "C1|05/Jan/2008|5|Ravi Traders;C6|08/Jan/2008|22|Mohan Stores";
        QTest::newRow("order search")
            << true << "S  1|05/Jan/2008|1|Mohan Stores;S  2|20/Dec/2007|2|Mohan Stores"
            << "S  1|05/Jan/2008|1|Mohan Stores;S  2|20/Dec/2007|2|Mohan Stores";
    }

    void dateHeadingSorts()
    {
        QFETCH(bool, orderForm);
        QFETCH(QString, listed);
        QFETCH(QString, sorted);
        TestDb t;
        const SearchFiles f = pickerFixture(t);
        const QString name = listName(orderForm);
        QString before;
        QString after;
        Dialogs::answer(name, [&](QDialog& d) {
            auto& list = static_cast<DocumentListDialog&>(d);
            list.show();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            before = listText(list.lvwDoc);
            QHeaderView* header = list.lvwDoc->header();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(DocumentListDialog::DocDateCol) + 4,
                                     header->height() / 2));
            after = listText(list.lvwDoc);
            // The row chosen when the list was filled is still the one "&Ok" returns.
            list.cmdDoc0->click();
        });
        const qint64 got = chooseIn(f, orderForm);
        QCOMPARE(before, listed);
        QCOMPARE(after, sorted);
        QCOMPARE(got, orderForm ? qint64(1) : qint64(5));
    }

    void pendingPickerTicksInListOrder_data()
    {
        QTest::addColumn<qint64>("party");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QList<qint64>>("picked");
        QTest::addColumn<QString>("message");
        const QString ravi =
            "C1|05/Jan/2008|5|Ravi Traders;C2|20/Dec/2007|9|Ravi Traders;D3|02/Jan/2008|17|Ravi Traders";
        // The challans a bill took, by its DCGRN (C4) or their LinkId (C5), are not offered.
        QTest::newRow("rows 3 then 1") << qint64(100) << "Down Down Space Up Up Space Return Return" << ravi
                                       << QList<qint64>{5, 17} << "";
        QTest::newRow("none ticked") << qint64(100) << "Return Return" << ravi << QList<qint64>{} << "";
        QTest::newRow("ticked, then Esc") << qint64(100) << "Space Escape" << ravi << QList<qint64>{} << "";
        QTest::newRow("ticked twice")
            << qint64(100) << "Down Space Space Return Return" << ravi << QList<qint64>{} << "";
        QTest::newRow("nothing pending")
            << qint64(102) << "Escape"
            << "" << QList<qint64>{} << "There is no Voucher.|Search for Voucher";
    }

    void pendingPickerTicksInListOrder()
    {
        QFETCH(qint64, party);
        QFETCH(QString, keys);
        QFETCH(QString, listed);
        QFETCH(QList<qint64>, picked);
        QFETCH(QString, message);
        TestDb t;
        const SearchFiles f = pickerFixture(t);
        MsgRecorder msgs;
        QString shown;
        bool okEnabled = false;
        Dialogs::answer(QStringLiteral("FrmMultiDocSrch"), [&](QDialog& d) {
            auto& p = static_cast<FrmMultiDocSrch&>(d);
            shown = listText(p.lvwDoc);
            okEnabled = p.cmdDoc0->isEnabled();
            if (!okEnabled) {
                // Only "&Cancel" is left.
                p.show();
                QVERIFY(QTest::qWaitForWindowActive(&d));
                pressKeys(p.cmdDoc1, keys);
                return;
            }
            showAndPress(p, keys);
        });
        QCOMPARE(FrmMultiDocSrch::pick(f.year, f.master, party, true, 10, 1, 2), picked);
        QCOMPARE(shown, listed);
        QCOMPARE(okEnabled, !listed.isEmpty());
        QCOMPARE(msgs.count() ? msgs.last().text + QLatin1Char('|') + msgs.last().title : QString(), message);
    }

    void billPickerKeepsTheEarlierPick()
    {
        TestDb t;
        const SearchFiles f = pickerFixture(t);
        db::exec(f.year, QStringLiteral("update SP set DocId = 7 where SPId in (5, 9, 17)"));
        // Opened with bills 5 and 17 picked before (17 the last of the pick): both ticked.
        QList<qint64> ticked;
        QString shown;
        Dialogs::answer(QStringLiteral("frmSrchBill"), [&](QDialog& d) {
            auto& b = static_cast<frmSrchBill&>(d);
            shown = listText(b.lvwDoc);
            ticked = b.ticked();
            // Both unticked at the keyboard, then "&Ok".
            showAndPress(b, "Space Down Down Space Return Return");
        });
        const std::optional<QList<qint64>> none =
            frmSrchBill::pick(f.year, f.master, QDate(2007, 12, 20), QDate(2008, 1, 6), 0, {5, 17}, 1, 2);
        QCOMPARE(ticked, (QList<qint64>{5, 17}));
        QCOMPARE(shown, QStringLiteral("C1|05-Jan-2008|5|Ravi Traders;C2|20-Dec-2007|9|Ravi Traders;"
                                       "D3|02-Jan-2008|17|Ravi Traders;A12|06-Jan-2008|30|Ravi Traders"));
        QVERIFY(none.has_value());
        QCOMPARE(*none, QList<qint64>{});
        // Esc keeps the earlier pick: no answer at all.
        Dialogs::answer(QStringLiteral("frmSrchBill"),
                        [](QDialog& d) { showAndPress(static_cast<frmSrchBill&>(d), "Space Escape"); });
        QVERIFY(!frmSrchBill::pick(f.year, f.master, QDate(2007, 12, 20), QDate(2008, 1, 6), 0, {5, 17}, 1, 2)
                     .has_value());
    }

    void copyByTypeAndNumber_data()
    {
        QTest::addColumn<int>("kind"); // 0: no type chosen
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("found");
        QTest::addColumn<QString>("message");
        QTest::newRow("lower case") << 7 << "a12" << qint64(30) << "";
        QTest::newRow("blanks around") << 7 << " A12 " << qint64(30) << "";
        QTest::newRow("blank between") << 7 << "A 12" << qint64(0) << "Now found this voucher.|Help message";
        QTest::newRow("another type") << 221 << "A12" << qint64(0) << "Now found this voucher.|Help message";
        QTest::newRow("no type") << 0 << "A12" << qint64(0) << "Please select voucher type.|Help message";
    }

    void copyByTypeAndNumber()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(qint64, found);
        QFETCH(QString, message);
        TestDb t;
        const SearchFiles f = pickerFixture(t);
        MsgRecorder msgs;
        Dialogs::answer(QStringLiteral("frmCopy"), [&](QDialog& d) {
            auto& c = static_cast<frmCopy&>(d);
            c.show();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            if (kind > 0)
                c.cmbVchr->setCurrentIndex(c.cmbVchr->findData(kind));
            c.txtDocNo->setFocus();
            QTest::keyClicks(c.txtDocNo, typed);
            QCOMPARE(c.txtDocNo->text(), typed);
            // Enter moves on to "C&opy", Enter there presses it.
            pressKeys(c.txtDocNo, QStringLiteral("Return Return"));
            // A refusal leaves the dialog open: "C&lose" then picks nothing.
            if (c.isVisible())
                pressKeys(c.cmdCopy, QStringLiteral("Tab Return"));
        });
        const frmCopy::Choice choice = frmCopy::choose(f.year, 1, 2);
        QCOMPARE(choice.spId, found);
        QCOMPARE(choice.docId, found > 0 ? kind : 0);
        QCOMPARE(msgs.count() ? msgs.last().text + QLatin1Char('|') + msgs.last().title : QString(), message);
    }

    void billDocListSortedByNumber_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<qint64>("chosen");
        QTest::addColumn<QString>("message");
        // Enter moves from the list to "&Ok", Enter there presses it.
        QTest::newRow("sales bill, Ok at once") << 5 << "Return Return" << qint64(42) << "";
        QTest::newRow("sales bill, second row") << 5 << "Down Return Return" << qint64(40) << "";
        QTest::newRow("sales bill, Esc") << 5 << "Down Escape" << qint64(0) << "";
        QTest::newRow("quotation") << 77 << "Return Return" << qint64(45) << "";
        QTest::newRow("kind 4: from challans only")
            << 4 << "Return Return" << qint64(0) << "From DC required here|Informative message";
        QTest::newRow("a kind no form takes") << 7 << "Return Return" << qint64(0) << "";
    }

    void billDocListSortedByNumber()
    {
        QFETCH(int, kind);
        QFETCH(QString, keys);
        QFETCH(qint64, chosen);
        QFETCH(QString, message);
        TestDb t;
        const SearchFiles f = pickerFixture(t);
        // Kind 5 of company 1, year 2: "SB" 12, "SB" 3, "A" 7 (the text order puts 12 before 3);
        // "SB" 1 of company 2 is not listed.
        TestData::Year(f.year)
            .document(searchDoc(40, 5, "SB", 12, "2008-01-05", 100))
            .document(searchDoc(41, 5, "SB", 3, "2007-12-20", 100))
            .document(searchDoc(42, 5, " A", 7, "2008-01-02", 101))
            .document(searchDoc(43, 5, "SB", 1, "2008-01-02", 100).set("NewId", 2))
            .document(searchDoc(44, 4, "P", 1, "2008-01-02", 100))
            .document(searchDoc(45, 77, "Q", 2, "2008-01-02", 100));
        MsgRecorder msgs;
        QString listed;
        Dialogs::answer(QStringLiteral("frmSearchBillDoc"), [&](QDialog& d) {
            auto& list = static_cast<DocumentListDialog&>(d);
            QCOMPARE(d.windowTitle(), QStringLiteral("Search for Voucher"));
            QVERIFY(list.lvwDoc->isColumnHidden(DocumentListDialog::PartyCol));
            listed = listText(list.lvwDoc);
            showAndPress(list, keys);
        });
        QCOMPARE(frmSearchBillDoc::choose(f.year, kind, 1, 2), chosen);
        if (kind == 5)
            QCOMPARE(listed,
                     QStringLiteral("A  7|02/Jan/2008|42|;SB  12|05/Jan/2008|40|;SB  3|20/Dec/2007|41|"));
        QCOMPARE(msgs.count() ? msgs.last().text + QLatin1Char('|') + msgs.last().title : QString(), message);
    }
};

ZENTAVO_TEST_MAIN(TstPickerDialogs)
#include "tst_pickerdialogs.moc"
