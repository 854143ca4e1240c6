// The excise debit entry on the open company's year file: its two rows and what they do to the
// CENVAT and PLA balances, its checks, its numbers per prefix, a re-save or delete of an entry
// another PC deleted or changed, and the window's search of an empty year.
#include "DebitEntryStore.h"
#include "Dialogs.h"
#include "ExciseFixture.h"
#include "Globals.h"
#include "LibFun03Party.h"
#include "MsgRecorder.h"
#include "SessionContext.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"
#include "frmExDbEn.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The store tests read and write the global year file g().cnYear, which init() renews by opening
// the company again. Counts without a filter rely on that: they expect Ex1 and PLA to hold only
// what the test itself wrote.
class TstDebitEntry : public QObject
{
    Q_OBJECT

    static DebitEntryStore::DebitEntry debitEntryValid()
    {
        // An entry that check() accepts, of which tests change single fields. PLA is left at its
        // default, and the CENVAT heads are excise, education cess and higher cess in that order.
        DebitEntryStore::DebitEntry e;
        e.prefix = QStringLiteral("DE");
        e.number = 1;
        e.date = QDate(2024, 5, 1);
        e.fromNumber = 1;
        e.toNumber = 5;
        e.cenvat = {500, 10, 5};
        return e;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // another's entries.
    void init() { ExciseFixture::openCompany(); }

    void savesBothRowsAndMovesBothBalances()
    {
        // The credit is dated before the entry so that it counts in the opening balance of 1 May.
        ExciseFixture::credit("2024-04-10", 2000, 40, 20);
        const qint64 id = ExciseFixture::debitEntry("2024-05-01", {500, 10, 5}, {300, 0, 0});
        QVERIFY(id > 0);
        // The amounts in Ex1 are the CENVAT ones only; the PLA 300 goes to the other table. The
        // period is expected to be the whole of April for an entry dated 1 May.
        QCOMPARE(
            TestData::rowsText(g().cnYear,
                               "select ExDocId, DocType, ExDocPref, ExDocNo, ExDocDate, ExAmt, ETAmt, HEAmt, "
                               "FrDocPref, FrDocNo, ToDocNo, FrDate, ToDate, ExTrnId, ExPrdId from Ex1 "
                               "where Ex1Id = ?",
                               {id}),
            QStringLiteral("226|SALE|DE|1|2024-05-01|500|10|5|S|1|5|2024-04-01|2024-04-30|0|0"));
        QCOMPARE(TestData::rowsText(
                     g().cnYear,
                     "select DocType, PLADate, DrAmtEX, DrAmtET, DrAmtHE, CrAmtEX, File1Id, PLASrNo "
                     "from PLA where Ex1Id = ?",
                     {id}),
                 QStringLiteral("SALE|2024-05-01|300|0|0|0|0|0"));
        // An opening balance leaves out the day's own entries: 2000 on 1 May, then 2000 - 500 =
        // 1500 on 2 May. The first argument picks the head, 1 for excise and 3 for higher cess,
        // hence 20 - 5 = 15.
        QCOMPARE(LibFun03::GetOpeningCenvatBalance(1, QDate(2024, 5, 1)), 2000.0);
        QCOMPARE(LibFun03::GetOpeningCenvatBalance(1, QDate(2024, 5, 2)), 1500.0);
        QCOMPARE(LibFun03::GetOpeningCenvatBalance(3, QDate(2024, 5, 2)), 15.0);
        QCOMPARE(LibFun03::GetOpeningPlaBalance(1, QDate(2024, 5, 1)), 0.0);
        QCOMPARE(LibFun03::GetOpeningPlaBalance(1, QDate(2024, 5, 2)), 300.0);

        const std::optional<DebitEntryStore::Loaded> loaded =
            DebitEntryStore::load(g().cnYear, g().intCompId, g().intYearId, id);
        QVERIFY(loaded);
        QCOMPARE(loaded->entry.pla, (ExciseDuty::Heads{300, 0, 0}));
        // Deleting needs the mark that load() returned, and one call must clear both tables. The
        // Ex1 count is limited to kind 226 because the credit's row stays.
        QVERIFY(DebitEntryStore::remove(g().cnYear, loaded->mark).ok());
        QCOMPARE(TestData::rowsText(g().cnYear, "select count(*) from Ex1 where ExDocId = 226"),
                 QStringLiteral("0"));
        QCOMPARE(TestData::rowsText(g().cnYear, "select count(*) from PLA"), QStringLiteral("0"));
    }

    void checksRefuse_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::newRow("number") << "number"
                                << "Please enter the document number."
                                << "TxtDocNo";
        QTest::newRow("from") << "from"
                              << "Please enter the From document number."
                              << "txtFrDocNo";
        QTest::newRow("to") << "to"
                            << "Please enter the To document number."
                            << "txtToDocNo";
        QTest::newRow("excise") << "excise"
                                << "Please enter the Excise Duty."
                                << "txtExcise";
        QTest::newRow("cess") << "cess"
                              << "Please enter the Education Cess."
                              << "txtEcess";
        QTest::newRow("higher") << "higher"
                                << "Please enter the Secondary & Higher Secondary Education Cess."
                                << "txtHecess";
        // An empty text and focus mean that check() must not refuse.
        QTest::newRow("pla 0 passes") << "pla"
                                      << ""
                                      << "";
    }
    void checksRefuse()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        DebitEntryStore::DebitEntry e = debitEntryValid();
        // One field is spoiled in an otherwise valid entry, so a refusal can only come from that
        // field. The last branch serves the row that must pass.
        if (field == "number")
            e.number = 0;
        else if (field == "from")
            e.fromNumber = 0;
        else if (field == "to")
            e.toNumber = 0;
        else if (field == "excise")
            e.cenvat.excise = 0;
        else if (field == "cess")
            e.cenvat.educationCess = 0;
        else if (field == "higher")
            e.cenvat.higherCess = 0;
        else
            e.pla = {};
        const Documents::Refusal r = DebitEntryStore::check(e);
        QCOMPARE(r.text, text);
        QCOMPARE(r.focus, focus);
        // The passing row has no refusal and so no title to compare.
        if (r)
            QCOMPARE(r.title, QStringLiteral("Validation message"));
    }

    void numbersRunPerPrefixAndMoveOnWhenTaken()
    {
        // A prefix without entries starts at 1.
        QCOMPARE(DebitEntryStore::nextNumber(g().cnYear, g().intCompId, g().intYearId, "de"), 1);
        ExciseFixture::debitEntry("2024-05-01", {1, 1, 1}, {});
        ExciseFixture::debitEntry("2024-05-02", {1, 1, 1}, {});
        // X has its own series, so it does not push DE on to 4.
        ExciseFixture::debitEntry("2024-05-02", {1, 1, 1}, {}, "X");
        // Prefixes are one series trimmed and without case; the prefix is stored as typed.
        QCOMPARE(DebitEntryStore::nextNumber(g().cnYear, g().intCompId, g().intYearId, "de "), 3);
        // X was saved last, yet DE is still the prefix offered.
        QCOMPARE(DebitEntryStore::defaultPrefix(g().cnYear, g().intCompId, g().intYearId),
                 QStringLiteral("DE"));
        // A window that offered 2 to a second user saves its entry under 3.
        DebitEntryStore::DebitEntry e = debitEntryValid();
        e.prefix = QStringLiteral("de ");
        e.number = 2;
        // The empty mark goes with a new entry. Number 2 is taken, so the save itself moves on to
        // 3 and reports it in the result instead of refusing.
        const DebitEntryStore::SaveResult r =
            DebitEntryStore::save(g().cnYear, Entry::sessionContext(), e, {});
        QVERIFY(r.refusal.ok());
        QCOMPARE(r.number, 3);
        QCOMPARE(
            TestData::rowsText(g().cnYear, "select ExDocPref, ExDocNo from Ex1 where Ex1Id = ?", {r.ex1Id}),
            QStringLiteral("de |3"));
    }

    void editOfAnEntryGoneOrChangedElsewhereWritesNothing_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("deleted") << true;
        QTest::newRow("changed") << false;
    }
    void editOfAnEntryGoneOrChangedElsewhereWritesNothing()
    {
        QFETCH(bool, deleted);
        const qint64 id = ExciseFixture::debitEntry("2024-05-01", {500, 10, 5}, {300, 0, 0});
        // Loaded before the other PC's change, so its mark describes the older rows.
        const DebitEntryStore::Loaded mine =
            *DebitEntryStore::load(g().cnYear, g().intCompId, g().intYearId, id);
        // The change touches only the PLA row, so the mark has to cover both tables and not just
        // Ex1.
        if (deleted)
            QVERIFY(DebitEntryStore::remove(g().cnYear, mine.mark).ok());
        else
            db::exec(g().cnYear, "update PLA set DrAmtEX = 250 where Ex1Id = ?", {id});
        // Taken after the other PC's change: equality below then proves that the refused save
        // wrote nothing, neither the 700 nor the older PLA amount of 300.
        const QString before = TestData::rowsText(g().cnYear, "select * from Ex1");
        const QString plaBefore = TestData::rowsText(g().cnYear, "select * from PLA");
        DebitEntryStore::DebitEntry e = mine.entry;
        e.cenvat.excise = 700;
        const DebitEntryStore::SaveResult r =
            DebitEntryStore::save(g().cnYear, Entry::sessionContext(), e, mine.mark);
        QVERIFY(r.refusal.refused());
        if (deleted)
            QCOMPARE(r.refusal.text, QStringLiteral("Can't save. Somebody else has deleted this record."));
        QCOMPARE(TestData::rowsText(g().cnYear, "select * from Ex1"), before);
        QCOMPARE(TestData::rowsText(g().cnYear, "select * from PLA"), plaBefore);
        // The outdated mark blocks a delete too, so the other PC's change is not lost.
        if (!deleted)
            QVERIFY(DebitEntryStore::remove(g().cnYear, mine.mark).refused());
    }

    void aFailingStatementRollsTheSaveBack()
    {
        // A year file without the PLA table: the Ex1 row written first goes back with the failure,
        // which is told once.
        db::exec(g().cnYear, "drop table PLA");
        const DebitEntryStore::SaveResult r =
            DebitEntryStore::save(g().cnYear, Entry::sessionContext(), debitEntryValid(), {});
        QVERIFY(r.refusal.refused());
        QVERIFY(r.refusal.text.contains("PLA"));
        QCOMPARE(TestData::rowsText(g().cnYear, "select count(*) from Ex1"), QStringLiteral("0"));
    }

    void windowSearchOfAnEmptyYear()
    {
        MsgRecorder answers;
        frmExDbEn w;
        QCOMPARE(w.TxtDocPrefix->text(), QString());
        // Starts as true so that the check below fails if the search dialog never opens.
        bool okEnabled = true;
        // Set up before the click because the dialog is answered while the click runs; the button
        // is read before reject() closes the dialog.
        Dialogs::answer(QStringLiteral("frmSrchDbEnt"), [&okEnabled](QDialog& d) {
            okEnabled = d.findChild<QPushButton*>(QStringLiteral("cmdDoc0"))->isEnabled();
            d.reject();
        });
        w.CmdSearch->click();
        Dialogs::reset();
        QVERIFY(!okEnabled);
        QCOMPARE(answers.last().text, QStringLiteral("There is no Debit Entry"));
        // With the search dismissed, the window must be back in its resting state.
        QCOMPARE(w.state(), frmExDbEn::State::Idle);
    }
};

ZENTAVO_TEST_MAIN(TstDebitEntry)
#include "tst_debitentry.moc"
