// The shared form and combo helpers: choosing combo entries, the working date of date pickers,
// day-first date texts, cleaned names, renumbering bill-wise rows and the previous year's file.
#include "Globals.h"
#include "JZUtil01.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTimeEdit>
#include <QVBoxLayout>

class TstJZUtil : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetGlobals(); }
    void cleanup() { resetGlobals(); }
    void selectComboItem_data();
    void selectComboItem();
    void workDate_data();
    void workDate();
    void parseDayMonthYear_data();
    void parseDayMonthYear();
    void removeQuotesUpper_data();
    void removeQuotesUpper();
    void renumberMovesOnlyTheDocumentsRows();
    void renumberErrorReachesTheCallersTransaction();
    void lastYear();
    void lastYearFileMissingOrUnreadable();
};

void TstJZUtil::selectComboItem_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("itemData");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("selected");
    // Entries: Bank (data 5), Cash (0), Credit (3), Cash (7); Credit is chosen beforehand.
    QTest::newRow("text ignoring case and blanks") << false << 5 << " cash " << 1 << "Cash" << true;
    QTest::newRow("text wins over item data") << false << 5 << "CREDIT" << 2 << "Credit" << true;
    QTest::newRow("free text kept in editable combo")
        << true << 0 << "New Party" << -1 << "New Party" << false;
    QTest::newRow("no match in drop-down list") << false << 0 << "New Party" << -1 << "" << false;
    QTest::newRow("no text, data -1 clears") << false << -1 << "" << -1 << "" << false;
    QTest::newRow("no text, data 0") << false << 0 << "" << 1 << "Cash" << true;
    QTest::newRow("no text, data 7") << false << 7 << "" << 3 << "Cash" << true;
    QTest::newRow("no text, unknown data leaves choice") << false << 9 << "" << 2 << "Credit" << false;
}

void TstJZUtil::selectComboItem()
{
    QFETCH(bool, editable);
    QFETCH(int, itemData);
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, shown);
    QFETCH(bool, selected);
    QComboBox combo;
    combo.setEditable(editable);
    combo.addItem("Bank", 5);
    combo.addItem("Cash", 0);
    combo.addItem("Credit", 3);
    combo.addItem("Cash", 7);
    combo.setCurrentIndex(2);
    MsgRecorder boxes;
    QCOMPARE(JZUtil01::SelectComboItem(&combo, itemData, text), selected);
    QCOMPARE(combo.currentIndex(), index);
    QCOMPARE(combo.currentText(), shown);
    QCOMPARE(boxes.count(), 0);
}

void TstJZUtil::workDate_data()
{
    QTest::addColumn<QVariant>("lastDocDate");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("expected");
    const QDate june04(2004, 6, 10);
    const QDate june05(2005, 6, 10);
    QTest::newRow("no last date, today after the year") << QVariant() << june05 << QDate(2005, 3, 31);
    QTest::newRow("no last date, today in the year") << QVariant() << june04 << june04;
    QTest::newRow("no last date, today before the year")
        << QVariant() << QDate(2004, 1, 15) << QDate(2004, 4, 1);
    QTest::newRow("today on the last day") << QVariant() << QDate(2005, 3, 31) << QDate(2005, 3, 31);
    QTest::newRow("last date in the year wins")
        << QVariant(QDate(2004, 12, 1)) << june05 << QDate(2004, 12, 1);
    QTest::newRow("last date on first day, as text") << QVariant("2004-04-01") << june04 << QDate(2004, 4, 1);
    QTest::newRow("last date after the year ignored") << QVariant(QDate(2005, 4, 1)) << june04 << june04;
}

void TstJZUtil::workDate()
{
    QFETCH(QVariant, lastDocDate);
    QFETCH(QDate, today);
    QFETCH(QDate, expected);
    g().dtYearFrom = QDate(2004, 4, 1);
    g().dtYearTo = QDate(2005, 3, 31);
    g().varLastDocDate = lastDocDate;

    QWidget form;
    auto* lay = new QVBoxLayout(&form);
    auto* dtpDate = new QDateEdit(QDate(2000, 1, 1));
    auto* group = new QGroupBox;
    auto* dtpDue = new QDateEdit(QDate(2000, 1, 1), group);
    auto* dtpStamp = new QDateTimeEdit(QDateTime(QDate(2000, 1, 1), QTime(10, 30)));
    auto* tmeTime = new QTimeEdit(QTime(9, 15));
    auto* txtDate = new QLineEdit("10/06/2004");
    for (QWidget* w : std::initializer_list<QWidget*>{dtpDate, group, dtpStamp, tmeTime, txtDate})
        lay->addWidget(w);
    const QDate timeEditDate = tmeTime->date();

    JZUtil01::SetDatePickersToWorkDate(&form, today);
    QCOMPARE(dtpDate->date(), expected);
    QCOMPARE(dtpDue->date(), expected);
    QCOMPARE(dtpStamp->date(), expected);
    QCOMPARE(dtpStamp->time(), QTime(10, 30));
    QCOMPARE(tmeTime->date(), timeEditDate);
    QCOMPARE(txtDate->text(), QString("10/06/2004"));
}

void TstJZUtil::parseDayMonthYear_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<bool>("box");
    QTest::newRow("empty") << "" << QDate() << false;
    QTest::newRow("slashes") << "05/03/2004" << QDate(2004, 3, 5) << false;
    QTest::newRow("dashes, one-digit parts, short year") << "5-3-04" << QDate(2004, 3, 5) << false;
    QTest::newRow("points") << "31.12.1999" << QDate(1999, 12, 31) << false;
    QTest::newRow("month name") << "05-Mar-2004" << QDate(2004, 3, 5) << false;
    QTest::newRow("long month name") << " 05 march 2004 " << QDate(2004, 3, 5) << false;
    QTest::newRow("digits back to back") << "05032004" << QDate(2004, 3, 5) << false;
    QTest::newRow("month name back to back") << "5Mar2004" << QDate(2004, 3, 5) << false;
    QTest::newRow("month name cut short") << "05 Ma 2004" << QDate() << true;
    QTest::newRow("29 Feb of a leap year") << "29/02/2004" << QDate(2004, 2, 29) << false;
    QTest::newRow("short year 99") << "01/04/99" << QDate(1999, 4, 1) << false;
    QTest::newRow("no such day in month") << "31/04/2004" << QDate() << true;
    QTest::newRow("month 13") << "05/13/2004" << QDate() << true;
    QTest::newRow("year first is no day-first text") << "2004-03-05" << QDate() << true;
    QTest::newRow("no date") << "abc" << QDate() << true;
}

void TstJZUtil::parseDayMonthYear()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QFETCH(bool, box);
    MsgRecorder boxes;
    QCOMPARE(JZUtil01::ParseDayMonthYear(text), expected);
    QCOMPARE(boxes.count(), box ? 1 : 0);
    if (box) {
        QCOMPARE(boxes.last().title, QString("Informative message"));
        QCOMPARE(boxes.last().icon, Msg::Icon::Information);
        QVERIFY(boxes.last().text.startsWith("(Util-01/02) "));
    }
}

void TstJZUtil::removeQuotesUpper_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("name with quotes") << " o'neil's shop "
                                      << "ONEILS SHOP";
    QTest::newRow("blanks left by a quote") << " ' rice ' "
                                            << "RICE";
    QTest::newRow("only quotes") << "''"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TstJZUtil::removeQuotesUpper()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(JZUtil01::RemoveQuotesUpper(text), expected);
}

namespace {

// AgA1 and AgA2 with the columns that name a document, and one row per way a row can differ
// from the document being renumbered (company 1, year 2, kind 20, "A" 7).
QSqlDatabase billWiseFixture(TestDb& t, bool withAgA2 = true)
{
    QStringList sql;
    const QStringList tables = withAgA2 ? QStringList{"AgA1", "AgA2"} : QStringList{"AgA1"};
    for (const QString& table : tables) {
        sql << "CREATE TABLE " + table +
                   " (Id INTEGER PRIMARY KEY, NewId INTEGER, OldId INTEGER, DocId INTEGER, "
                   "DocPref TEXT COLLATE NOCASE, DocNo INTEGER)";
        sql << "INSERT INTO " + table +
                   " (Id, NewId, OldId, DocId, DocPref, DocNo) VALUES "
                   "(1, 1, 2, 20, 'A', 7), (2, 2, 2, 20, 'A', 7), (3, 1, 3, 20, 'A', 7), "
                   "(4, 1, 2, 21, 'A', 7), (5, 1, 2, 20, 'B', 7), (6, 1, 2, 20, 'A', 8), (7, 1, 2, 20, 'a', "
                   "7)";
    }
    return t.plain("T1_2.sdb", sql);
}

QStringList documentsOf(const QSqlDatabase& cn, const QString& table)
{
    QStringList out;
    QSqlQuery q = db::exec(cn, "Select Id, DocPref, DocNo from " + table + " order by Id");
    while (q.next())
        out << q.value(0).toString() + ':' + q.value(1).toString() + ':' + q.value(2).toString();
    return out;
}

} // namespace

void TstJZUtil::renumberMovesOnlyTheDocumentsRows()
{
    TestDb t;
    QSqlDatabase cn = billWiseFixture(t);
    JZUtil01::RenumberBillWiseRows(cn, "A", 7, "O'K", 70, 20, 1, 2);
    // Rows 1 and 7 are the document (prefixes compare without case); the others stay.
    const QStringList expected{"1:O'K:70", "2:A:7", "3:A:7", "4:A:7", "5:B:7", "6:A:8", "7:O'K:70"};
    QCOMPARE(documentsOf(cn, "AgA1"), expected);
    QCOMPARE(documentsOf(cn, "AgA2"), expected);
}

void TstJZUtil::renumberErrorReachesTheCallersTransaction()
{
    TestDb t;
    QSqlDatabase cn = billWiseFixture(t, false);
    MsgRecorder boxes;
    {
        db::Transaction tx(cn);
        QVERIFY_THROWS_EXCEPTION(db::DbError, JZUtil01::RenumberBillWiseRows(cn, "A", 7, "X", 9, 20, 1, 2));
    }
    QCOMPARE(boxes.count(), 0);                                  // the caller reports it
    QCOMPARE(documentsOf(cn, "AgA1").first(), QString("1:A:7")); // rolled back with the caller's work
}

void TstJZUtil::lastYear()
{
    TestDb t;
    QSqlDatabase sys = t.make("VMSYSDB.MDB", db::FileKind::System);
    g().strDataPath = QFileInfo(t.path("VMSYSDB.MDB")).absolutePath();
    db::exec(
        sys,
        "INSERT INTO OldMst (OldId, NewId, OldFrDt, OldToDt, DbName) VALUES "
        "(1, 1, '2003-04-01', '2004-03-31', ' T1_1.sdb '), (2, 1, '2004-04-01', '2005-03-31', 'T1_2.sdb'), "
        "(3, 2, '2004-04-01', '2005-03-31', 'T2_3.sdb')");
    const QString lastYearPath = t.path("T1_1.sdb");
    t.plain("T1_1.sdb", {"CREATE TABLE Probe (V TEXT)", "INSERT INTO Probe VALUES ('year one')"});
    db::close(lastYearPath);
    MsgRecorder boxes;

    QVERIFY(JZUtil01::CheckLastYear(QDate(2004, 4, 1), 1, 2, sys));
    std::optional<QSqlDatabase> cn = JZUtil01::OpenLastYearDb(QDate(2004, 4, 1), 1, 2, sys);
    QVERIFY(cn.has_value());
    QVERIFY(cn->isOpen());
    QCOMPARE(db::scalar(*cn, "Select V from Probe").toString(), QString("year one"));
    JZUtil01::CloseLastYearDb(*cn);
    QVERIFY(!db::isOpen(lastYearPath));

    // The first year of a company, and a company whose earlier year belongs to another.
    QVERIFY(!JZUtil01::CheckLastYear(QDate(2003, 4, 1), 1, 1, sys));
    QVERIFY(!JZUtil01::OpenLastYearDb(QDate(2003, 4, 1), 1, 1, sys).has_value());
    QVERIFY(!JZUtil01::CheckLastYear(QDate(2004, 4, 1), 2, 3, sys));
    QVERIFY(!JZUtil01::OpenLastYearDb(QDate(2004, 4, 1), 2, 3, sys).has_value());
    // A year that began a day later has no year ending the day before.
    QVERIFY(!JZUtil01::CheckLastYear(QDate(2004, 4, 2), 1, 2, sys));
    QCOMPARE(boxes.count(), 0);
}

void TstJZUtil::lastYearFileMissingOrUnreadable()
{
    TestDb t;
    QSqlDatabase sys = t.make("VMSYSDB.MDB", db::FileKind::System);
    g().strDataPath = QFileInfo(t.path("VMSYSDB.MDB")).absolutePath();
    db::exec(sys, "INSERT INTO OldMst (OldId, NewId, OldFrDt, OldToDt, DbName) VALUES "
                  "(1, 1, '2003-04-01', '2004-03-31', 'T1_1.sdb')");
    MsgRecorder boxes;

    QVERIFY(JZUtil01::CheckLastYear(QDate(2004, 4, 1), 1, 2, sys));
    QVERIFY(!JZUtil01::OpenLastYearDb(QDate(2004, 4, 1), 1, 2, sys).has_value());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("Information message"));
    QCOMPARE(boxes.last().icon, Msg::Icon::Information);
    QVERIFY(boxes.last().text.startsWith("(Util-01/19 Last connection) "));
    QVERIFY(boxes.last().text.contains("T1_1.sdb"));
    QVERIFY(!QFileInfo::exists(t.path("T1_1.sdb"))); // nothing created in its place

    // A system file without the year table.
    boxes.clear();
    QSqlDatabase broken = t.plain("broken.db");
    QVERIFY(!JZUtil01::CheckLastYear(QDate(2004, 4, 1), 1, 2, broken));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("Information message"));
    QVERIFY(boxes.last().text.startsWith("(Util-01/20 Check Last Year) "));
    QVERIFY(!JZUtil01::OpenLastYearDb(QDate(2004, 4, 1), 1, 2, broken).has_value());
    QCOMPARE(boxes.count(), 2);
    QVERIFY(boxes.last().text.startsWith("(Util-01/19 Last connection) "));
}

ZENTAVO_TEST_MAIN(TstJZUtil)
#include "tst_jzutil.moc"
