// The KOT entry window and the table board as the operator uses them: a product typed by code in
// the grid, Print & Save that checks and saves before anything is printed, an open ticket fetched
// by number and deleted, the board's joined tables and its Close.
#include "Dialogs.h"
#include "GridRows.h"
#include "KotGrid.h"
#include "PasswordChanges.h"
#include "RestaurantFixture.h"
#include "TestMain.h"
#include "frmKotEntry.h"
#include "frmTable_Status.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace {

// The company's settings file, a margin row for the ticket and the print folder in the fixture.
void kotEntryCompany(RestaurantFixture& f)
{
    g().cnSet = f.t.make("X1.sdb", db::FileKind::Settings);
    db::exec(g().cnFrmt, "insert into Frmt1 (FrmtId, DocId, TopMargin, BotMargin) values (1, 256, 0, 0)");
    f.tables();
    f.menu();
}

void kotType(frmKotEntry& w, int row, int col, const QString& text)
{
    RestaurantFixture::typeInGrid(w.Fg, w.rows, row, col, text);
}

// An open ticket of table 3 with table 5 (and 7) joined, saved as another PC would.
void kotSavedTicket(RestaurantFixture& f, qint64 no, std::array<qint64, 4> joined,
                    QList<KotStore::Line> lines)
{
    KotStore::Ticket t;
    t.kotNo = no;
    t.date = QDate(2023, 6, 10);
    t.time = QStringLiteral("19:40");
    t.mainTblId = 103;
    t.joined = joined;
    t.lines = std::move(lines);
    QVERIFY(KotStore::save(f.year, f.m, t, 1, 2, QDateTime::currentDateTime()).refusal.ok());
}

QString kotPrintFile()
{
    return QDir(g().strLocFldr).filePath(QStringLiteral("Kot.txt"));
}

} // namespace

class TstKotEntry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typedCodeFillsTheRowAndPrintAndSaveSavesFirst();
    void printAndSaveOfAnEmptyTicketPrintsNothing();
    void openTicketFetchedAndDeleted();
    void boardShowsJoinedTablesAndRefusesClose();
    void boardOpensInTheTableNumber();
    void codeWalksToTheQuantity_data();
    void codeWalksToTheQuantity();
};

void TstKotEntry::typedCodeFillsTheRowAndPrintAndSaveSavesFirst()
{
    RestaurantFixture f;
    kotEntryCompany(f);
    frmKotEntry w(frmKotEntry::Mode::New, 103, 3, f.m, f.year);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.txtKotNo->text(), QStringLiteral("1"));
    kotType(w, 0, KotGrid::Code, " ds ");
    QCOMPARE(w.rows->text(0, KotGrid::Name), QStringLiteral("Dosa"));
    QCOMPARE(w.rows->text(0, KotGrid::Rate), QStringLiteral("60.00"));
    QCOMPARE(w.rows->rowCount(), 2);
    kotType(w, 0, KotGrid::Qty, "3");
    kotType(w, 0, KotGrid::Amount, "150");
    QCOMPARE(w.rows->text(0, KotGrid::Rate), QStringLiteral("50.00"));
    QVERIFY(!QFile::exists(kotPrintFile()));
    w.cmdPrintSave->click();
    QCOMPARE(f.msgs.shown().first().text, QStringLiteral("KOT Saved."));
    QCOMPARE(f.count(f.year, "KOT2", "Qty = 3 and Rate = 50"), 1);
    QFile printed(kotPrintFile());
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.readAll().contains("Dosa"));
    QVERIFY(!w.isVisible());
}

void TstKotEntry::printAndSaveOfAnEmptyTicketPrintsNothing()
{
    RestaurantFixture f;
    kotEntryCompany(f);
    frmKotEntry w(frmKotEntry::Mode::New, 103, 3, f.m, f.year);
    w.cmdPrintSave->click();
    QCOMPARE(f.msgs.last().text, QStringLiteral("There should be at least one product!"));
    QVERIFY(!QFile::exists(kotPrintFile()));
    QCOMPARE(f.count(f.year, "KOT1"), 0);
}

void TstKotEntry::openTicketFetchedAndDeleted()
{
    RestaurantFixture f;
    kotEntryCompany(f);
    kotSavedTicket(f, 5, {105, 0, 0, 0}, {{1, 2, 60}, {3, 1, 250}});
    // Opened from joined table 5: the ticket is the main table's.
    frmKotEntry w(frmKotEntry::Mode::Edit, 105, 5, f.m, f.year);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(!w.cmdDelete->isEnabled());
    w.txtKotNo->setText("5");
    Q_EMIT w.txtKotNo->editingFinished();
    QCOMPARE(w.lblTableNo->text(), QStringLiteral("3"));
    QCOMPARE(w.rows->lineCount(), 2);
    QCOMPARE(w.rows->text(1, KotGrid::Amount), QStringLiteral("250.00"));
    QVERIFY(w.cmdDelete->isEnabled());
    // The delete asks the edit/delete password first.
    g().intNoEditPass = 0;
    PasswordChanges::setEditDeletePassword(g().cnSys, 1, QStringLiteral("key15"));
    int prompts = 0;
    Dialogs::answer(QStringLiteral("frmEdtDelPass"), [&](QDialog& d) {
        ++prompts;
        d.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("key15"));
        d.accept();
    });
    f.msgs.queueAnswer(Msg::Answer::Yes);
    w.cmdDelete->click();
    Dialogs::reset();
    QCOMPARE(prompts, 1);
    QCOMPARE(f.msgs.shown().at(f.msgs.count() - 2).text,
             QStringLiteral("Are you sure, you want to delete this KOT?"));
    QCOMPARE(f.msgs.last().text, QStringLiteral("KOT Deleted."));
    QCOMPARE(f.count(f.year, "KOT1") + f.count(f.year, "TblTrn"), 0);
    QVERIFY(w.isVisible());
    QCOMPARE(w.rows->lineCount(), 0);
}

void TstKotEntry::boardShowsJoinedTablesAndRefusesClose()
{
    RestaurantFixture f;
    kotEntryCompany(f);
    kotSavedTicket(f, 1, {105, 107, 0, 0}, {{1, 1, 60}});
    frmTable_Status board;
    board.show();
    QCOMPARE(board.tablelist->topLevelItemCount(), 3);
    QCOMPARE(board.tablelist->topLevelItem(0)->text(3), QStringLiteral("5,7"));
    QCOMPARE(board.txtTableNo->text(), QStringLiteral("3"));
    QVERIFY(board.cmdEditDelete->isEnabled());
    board.cmdClose->click();
    QCOMPARE(f.msgs.last().text, QStringLiteral("There is table whose bill is not made."));
    QVERIFY(board.isVisible());
    // Closing the program closes the board all the same.
    QVERIFY(board.close());
}

void TstKotEntry::boardOpensInTheTableNumber()
{
    RestaurantFixture f;
    kotEntryCompany(f);
    kotSavedTicket(f, 1, {105, 0, 0, 0}, {{1, 1, 60}});
    frmTable_Status board;
    board.show();
    QVERIFY(QTest::qWaitForWindowActive(&board));
    QCOMPARE(QApplication::focusWidget(), board.txtTableNo);
    // The first engaged table's number stands there; the number typed at once replaces it.
    QTest::keyClicks(QApplication::focusWidget(), "12");
    QCOMPARE(board.txtTableNo->text(), QStringLiteral("12"));
    QVERIFY(board.close());
}

void TstKotEntry::codeWalksToTheQuantity_data()
{
    QTest::addColumn<bool>("paced");
    QTest::newRow("a look after each Enter") << true;
    QTest::newRow("keys typed back to back") << false;
}

void TstKotEntry::codeWalksToTheQuantity()
{
    QFETCH(bool, paced);
    RestaurantFixture f;
    kotEntryCompany(f);
    frmKotEntry w(frmKotEntry::Mode::New, 103, 3, f.m, f.year);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Fg->setFocus();
    w.Fg->setCurrentIndex(w.rows->index(0, KotGrid::Code));
    // Code (after a space, as the ticket's first test types it), Enter, quantity, Enter, rate, Enter,
    // each key to the control that has the focus then: the quantity lands in the quantity. Typed
    // back to back, the amount's Enter and the next line's code arrive before any of it is handled.
    const QStringList lines =
        paced ? QStringList{" ds", "4", "55"} : QStringList{" ds", "4", "55", "", "id", "2"};
    for (const QString& typed : lines) {
        for (QChar c : typed)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (paced)
            QCoreApplication::processEvents();
    }
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(w.rows->text(0, KotGrid::Name), QStringLiteral("Dosa"));
    QCOMPARE(w.rows->text(0, KotGrid::Qty), QStringLiteral("4"));
    QCOMPARE(w.rows->text(0, KotGrid::Rate), QStringLiteral("55.00"));
    QCOMPARE(w.rows->text(0, KotGrid::Amount), QStringLiteral("220.00"));
    if (paced) {
        QCOMPARE(w.Fg->currentIndex().column(), int(KotGrid::Amount));
        return;
    }
    QCOMPARE(w.rows->text(1, KotGrid::Name) + u'|' + w.rows->text(1, KotGrid::Qty) + u'|' +
                 w.rows->text(1, KotGrid::Rate) + u'|' + w.rows->text(1, KotGrid::Amount),
             QStringLiteral("Idli|2|40.00|80.00"));
    QCOMPARE(w.Fg->currentIndex().column(), int(KotGrid::Rate));
}

ZENTAVO_TEST_MAIN(TstKotEntry)
#include "tst_kotentry.moc"
