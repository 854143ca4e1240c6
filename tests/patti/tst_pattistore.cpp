// A patti on real files: the checks before a save, the rows a save writes (header, lines, voucher
// by the posting rule and its one link) under each posting definition, a typed commission kept
// to the paisa when read again, the rate factor stored and read back, the numbering of a series,
// an edit that keeps the voucher and changes its lines by kind, the delete, and the saves and
// deletes that fail as a whole.
#include "DocumentSearch.h"
#include "PattiFixture.h"
#include "PattiKind.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using namespace PattiFixture;

namespace {

// Brackets around prefix and narration make a stored single blank visible. For the fixture's
// patti, Ext1 holds the advance of 500.
QString pattiHeader(const QSqlDatabase& year)
{
    return TestData::rowsText(
        year, QStringLiteral("select Patti1Id, NewId, OldId, DocId, '[' || DocPref || ']', DocNo, "
                             "DocDate, Act1Id, Grp1Id, TotAmt, TotExp, NetAmt, ComPer, ComAmt, "
                             "HamAmt, Ext1, '[' || DocRmk || ']' from Patti1 order by Patti1Id"));
}

// Ordered by the row's own key, so a line written twice or in another order changes the text.
QString pattiLines(const QSqlDatabase& year)
{
    return TestData::rowsText(
        year, QStringLiteral("select Patti1Id, SrNo, PrdId, UnitId, Qty1, Rate, Amount, RateFac, "
                             "Qty4 from Patti2 order by Patti2Id"));
}

// Saves as company 1, year 2. Tests that need another company call PattiStore::save with their own
// context.
PattiStore::Saved savePatti(const Files& f, const PattiStore::Patti& p)
{
    return PattiStore::save(f.connections(), context(), p);
}

} // namespace

// A test here makes its own TestDb and files, so keys start at 1 again and the expected texts can
// name them outright; check alone needs no files.
class TstPattiStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void check_data();
    void check();
    void savedRows();
    void posting_data();
    void posting();
    void typedCommissionKept();
    void series_data();
    void series();
    void editChangesLinesByKind();
    void accountGoneTakesItsLine();
    void definitionAccountMissingRefused_data();
    void definitionAccountMissingRefused();
    void removeTakesItsRowsOnly();
    void deletedByAnotherPc();
    void failedWritesNothing();
    void searchList();
    void yearFileTables();
};

void TstPattiStore::check_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no party") << "party"
                              << "Please select the party."
                              << "TxtParty";
    QTest::newRow("no number") << "number"
                               << "Please enter the document number."
                               << "TxtDocNo";
    QTest::newRow("no line") << "lines"
                             << "Please select at least one product."
                             << "Fg";
    QTest::newRow("quantity 0") << "qty"
                                << "Quantity can not be zero."
                                << "Fg";
    QTest::newRow("due date before the date")
        << "due"
        << "The due date should be greather than or equal to document date"
        << "DTPDueDate";
    QTest::newRow("accepted") << ""
                              << ""
                              << "";
}

void TstPattiStore::check()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // Starts from a patti that passes, then breaks one thing, so the refusal can come only from
    // that fault. The last row breaks nothing and expects empty text and focus.
    PattiStore::Patti p = patti();
    if (fault == "party")
        p.partyId = 0;
    else if (fault == "number")
        p.docNo = 0;
    else if (fault == "lines")
        p.lines.clear();
    else if (fault == "qty")
        p.lines[1][PattiKind::Qty] = "0.00";
    else if (fault == "due")
        p.dueDate = p.date.addDays(-1);
    const Documents::Refusal r = PattiStore::check(p);
    QCOMPARE(r.text, message);
    QCOMPARE(r.focus, focus);
    // The fault sits in the second line, and the refusal counts rows from 0.
    if (fault == "qty")
        QCOMPARE(r.row, 1);
}

void TstPattiStore::savedRows()
{
    TestDb t;
    const Files f = make(t);
    PattiStore::Patti p = patti(QString());
    const PattiStore::Saved s = savePatti(f, p);
    QVERIFY2(s.saved, qPrintable(s.refusal.text));
    QCOMPARE(s.net, 3360.00);
    // An empty prefix and narration are kept as a single blank; the rate per single unit.
    QCOMPARE(pattiHeader(f.year), "1|1|2|220|[ ]|1|2024-05-10|41|4|4000|640|3360|2.5|100|40|500|[ ]");
    // Onion's rate of 1200 is stored as 1200 / 100 = 12 beside its factor 100. Potato has factor
    // 0, and its rate of 10 is stored unchanged.
    QCOMPARE(pattiLines(f.year), "1|1|10|901|250|12|3000|100|0;1|2|11|901|100|10|1000|0|0");
    const std::optional<PattiStore::Patti> back = PattiStore::load(f.year, f.master, context(), s.id);
    QVERIFY(back);
    // Cell 0 is left out; the ten compared cells run from the product code to the rate factor. The
    // rate must return as 1200.00, not as the stored 12.
    QCOMPARE(back->lines[0].mid(1, 10),
             (QStringList{"ON", "Onion", "0.00", "250.00", "Kgs", "1200.00", "3000.00", "10", "901", "100"}));
    QCOMPARE(back->lines[1][PattiKind::Rate], "10.00");
    QCOMPARE(back->lines[1][PattiKind::Factor], "0");
    // The single blank in the file is read back as an empty prefix, so the next save starts from
    // what the user typed.
    QCOMPARE(back->prefix, QString());
    // The net is worked out again from the loaded lines and boxes and has to agree with the one
    // saved.
    QCOMPARE(PattiFigures::text(PattiStore::figures(*back).net), "3360.00");
}

void TstPattiStore::posting_data()
{
    QTest::addColumn<QString>("definitionDate");
    QTest::addColumn<bool>("hamaliAccount");
    QTest::addColumn<QString>("expected");
    // The vendor is credited (side 2) with 3360 and account 30 debited (side 1) with 4000. Lines
    // for the deductions credit 100 + 40 + 500, so 4000 = 3360 + 640. The line kinds are the
    // ValTypes plus 17: 8 gives 25, 9 gives 26 and 15 gives 32.
    QTest::newRow("every deduction with an account")
        << "2024-04-01" << true
        << "1|220|P|1|41|4|2|3360 / 1||30|7|1|4000;1|25|201|20|2|100;1|26|202|21|2|40;1|32|208|22|2|500 / "
           "26|1|1|1";
    // A definition dated on the patti's own day already applies. Hamali has no account, so its 40
    // gets no line and the debit drops to 3360 + 100 + 500 = 3960, which keeps both sides equal.
    QTest::newRow("no hamali account")
        << "2024-05-10" << false
        << "1|220|P|1|41|4|2|3360 / 1||30|7|1|3960;1|25|201|20|2|100;1|32|208|22|2|500 / 26|1|1|1";
    // One day later than the patti, the definition does not apply: no deduction is posted, and the
    // debit is just the net of 3360.
    QTest::newRow("no definition on or before the date")
        << "2024-05-11" << true << "1|220|P|1|41|4|2|3360 / 1||30|7|1|3360 / 26|1|1|1";
}

void TstPattiStore::posting()
{
    QFETCH(QString, definitionDate);
    QFETCH(bool, hamaliAccount);
    QFETCH(QString, expected);
    TestDb t;
    const Files f = make(t);
    QList<QPair<int, qint64>> accounts{{8, 201}, {15, 208}};
    // Hamali is added last, yet its line is expected before the advance: the order of the lines
    // follows their kinds, not the definition's rows.
    if (hamaliAccount)
        accounts << QPair<int, qint64>{9, 202};
    definition(f, definitionDate, accounts);
    const PattiStore::Saved s = savePatti(f, patti());
    QVERIFY2(s.saved, qPrintable(s.refusal.text));
    QCOMPARE(postingRows(f.year), expected);
}

void TstPattiStore::typedCommissionKept()
{
    TestDb t;
    const Files f = make(t);
    definition(f, "2024-04-01", {{8, 201}});
    PattiStore::Patti p = patti();
    p.lines.removeLast();
    // Does what typing 100 into the commission box does: 100 / 3000 x 100 gives 3.333... percent,
    // kept unrounded.
    p.commissionPercent = PattiFigures::calculate({3000.00}, 0, {100}).commissionPercent;
    // Replaces all the deductions of the fixture, so hamali and advance become 0 and the net is
    // 3000 - 100 = 2900.
    p.deductions = {100};
    const PattiStore::Saved s = savePatti(f, p);
    QVERIFY2(s.saved, qPrintable(s.refusal.text));
    const QString posted = postingRows(f.year);
    QCOMPARE(posted, "1|220|P|1|41|4|2|2900 / 1||30|7|1|3000;1|25|201|20|2|100 / 26|1|1|1");
    std::optional<PattiStore::Patti> back = PattiStore::load(f.year, f.master, context(), s.id);
    QVERIFY(back);
    const PattiFigures::Figures shown = PattiStore::figures(*back);
    QCOMPARE(PattiFigures::text(shown.deductions[PattiFigures::Commission]), "100.00");
    QCOMPARE(PattiFigures::text(shown.net), "2900.00");
    // Saving the loaded patti unchanged must leave the voucher as it was. A percent rounded to
    // 3.33 would give 99.90 here and move both the net and the commission line.
    QVERIFY(PattiStore::save(f.connections(), context(), *back).saved);
    QCOMPARE(postingRows(f.year), posted);
}

void TstPattiStore::series_data()
{
    QTest::addColumn<QStringList>("prefixes");
    QTest::addColumn<QString>("expected"); // prefix|number of each patti saved, typed number 1
    // The prefixes are compared without case or outer blanks, so the numbers run 1, 2, 3. Each
    // patti still stores its prefix in the case typed, with the blank cut off.
    QTest::newRow("case and blanks are one series") << QStringList{"ab", "AB ", "Ab"} << "ab|1;AB|2;Ab|3";
    // "" and " " count as the same empty prefix and get 1 and 2, while "A" in between starts at 1
    // on its own.
    QTest::newRow("the empty prefix is a series of its own") << QStringList{"", "A", " "} << " |1;A|1; |2";
}

void TstPattiStore::series()
{
    QFETCH(QStringList, prefixes);
    QFETCH(QString, expected);
    TestDb t;
    const Files f = make(t);
    for (const QString& prefix : prefixes) {
        // Each typed number 1, taken meanwhile by the patti before it: the save takes the next.
        const PattiStore::Saved s = savePatti(f, patti(prefix, 1));
        QVERIFY2(s.saved, qPrintable(s.refusal.text));
    }
    QCOMPARE(TestData::rowsText(f.year, "select DocPref, DocNo from Patti1 order by Patti1Id"), expected);
    // The voucher keeps an empty prefix as empty text where the patti keeps a single blank, so the
    // blank before the separator is taken out of the expected text.
    QCOMPARE(TestData::rowsText(f.year, "select DocPref, DocNo from File1 order by File1Id"),
             QString(expected).replace(" |", "|"));
}

void TstPattiStore::editChangesLinesByKind()
{
    TestDb t;
    const Files f = make(t);
    definition(f, "2024-04-01", {{8, 201}, {9, 202}, {10, 203}, {15, 208}});
    const PattiStore::Saved s = savePatti(f, patti());
    std::optional<PattiStore::Patti> p = PattiStore::load(f.year, f.master, context(), s.id);
    QVERIFY(p);
    // The new deductions are 100 + 50 + 500 = 650, so the vendor's credit becomes 4000 - 650 =
    // 3350.
    p->deductions[PattiFigures::Hamali] = 0;
    p->deductions[PattiFigures::Kiraya] = 50;
    p->prefix = "Q"; // an edit keeps its number
    p->docNo = 7;
    const PattiStore::Saved e = PattiStore::save(f.connections(), context(), *p);
    QVERIFY2(e.saved, qPrintable(e.refusal.text));
    // Both the prefix Q and the number 7 are ignored on an edit; the rows below still show P and
    // 1.
    QCOMPARE(e.docNo, 1);
    // The voucher key stays 1. The hamali line of kind 26 is gone, the lines of kinds 25 and 32
    // keep their places, and kiraya comes last as a newly added line of kind 27.
    QCOMPARE(postingRows(f.year),
             "1|220|P|1|41|4|2|3350 / 1||30|7|1|4000;1|25|201|20|2|100;1|32|208|22|2|500;1|27|203|21|2|50 / "
             "26|1|1|1");
    // The product lines are still two after the edit, numbered 1 and 2, so the save has not added
    // a second set.
    QCOMPARE(TestData::rowsText(f.year, "select Patti1Id, SrNo from Patti2 order by Patti2Id"), "1|1;1|2");
}

void TstPattiStore::accountGoneTakesItsLine()
{
    TestDb t;
    const Files f = make(t);
    definition(f, "2024-04-01", {{8, 201}, {9, 202}, {15, 208}});
    // The first save has to come before the definition changes, so that the voucher holds a hamali
    // line that the second save must take away.
    const PattiStore::Saved s = savePatti(f, patti());
    // The definition no longer names a hamali account: its line goes and the voucher still balances.
    db::exec(f.settings, "delete from TaxSet2 where ValType = 9");
    std::optional<PattiStore::Patti> p = PattiStore::load(f.year, f.master, context(), s.id);
    QVERIFY(p);
    QVERIFY(PattiStore::save(f.connections(), context(), *p).saved);
    // The patti still deducts 40 hamali, so the vendor's 3360 stays; the debit falls from 4000 to
    // 3960 along with the lost line.
    QCOMPARE(postingRows(f.year),
             "1|220|P|1|41|4|2|3360 / 1||30|7|1|3960;1|25|201|20|2|100;1|32|208|22|2|500 / 26|1|1|1");
}

// The posting definition names for the hamali an account that is not among the company's
// accounts (never made, or deleted since): the save says which definition and account, as the
// recalculation does, and writes nothing; a patti without hamali is not held up by it.
void TstPattiStore::definitionAccountMissingRefused_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<double>("hamali");
    QTest::addColumn<QString>("refusal");
    const QString words =
        "The posting definition of Patti - Entry dated 01-04-2024 names account number 299, which is "
        "not among the company's accounts: nothing is posted to it. Name an existing account "
        "in that definition, or make the account again.";
    QTest::newRow("a new patti with hamali") << false << 40.0 << words;
    QTest::newRow("a saved patti edited") << true << 40.0 << words;
    // The definition names the missing account here too, but with an amount of 0 nothing would be
    // posted to it, so the save goes through.
    QTest::newRow("a new patti without hamali") << false << 0.0 << "";
}

void TstPattiStore::definitionAccountMissingRefused()
{
    QFETCH(bool, edit);
    QFETCH(double, hamali);
    QFETCH(QString, refusal);
    TestDb t;
    const Files f = make(t);
    definition(f, "2024-04-01", {{8, 201}, {9, 202}, {15, 208}});
    PattiStore::Patti p = patti();
    // The patti to be edited is saved while the definition still names account 202; after the
    // change below this first save would be refused.
    if (edit) {
        const PattiStore::Saved s = savePatti(f, p);
        QVERIFY2(s.saved, qPrintable(s.refusal.text));
        p = *PattiStore::load(f.year, f.master, context(), s.id);
    }
    db::exec(f.settings, "update TaxSet2 set ValActId = 299 where ValType = 9");
    p.deductions[PattiFigures::Hamali] = hamali;
    // Taken after the definition is changed and before the save under test. For a new patti it
    // describes empty tables, for an edit the rows of the first save.
    const QString before = pattiHeader(f.year) + pattiLines(f.year) + postingRows(f.year);
    const PattiStore::Saved e = savePatti(f, p);
    QCOMPARE(e.refusal.text, refusal);
    QCOMPARE(e.saved, refusal.isEmpty());
    // Only a refused save has to leave the rows alone; the accepted one writes its patti, so there
    // the check ends with the empty refusal.
    if (!refusal.isEmpty()) {
        QCOMPARE(e.refusal.title, "Message");
        QCOMPARE(pattiHeader(f.year) + pattiLines(f.year) + postingRows(f.year), before);
    }
}

void TstPattiStore::removeTakesItsRowsOnly()
{
    TestDb t;
    const Files f = make(t);
    definition(f, "2024-04-01", {{8, 201}});
    QVERIFY(savePatti(f, patti("P", 1)).saved);
    QVERIFY(savePatti(f, patti("P", 2)).saved);
    // Key 1 is the first patti saved. Its loaded state is handed to remove below, together with
    // the key.
    const std::optional<PattiStore::Patti> first = PattiStore::load(f.year, f.master, context(), 1);
    QVERIFY(first);
    const Documents::Refusal r = PattiStore::remove(f.connections(), context(), 1, first->loaded);
    QVERIFY2(r.ok(), qPrintable(r.text));
    QCOMPARE(TestData::rowsText(f.year, "select Patti1Id, DocNo from Patti1"), "2|2");
    QCOMPARE(TestData::rowsText(f.year, "select distinct Patti1Id from Patti2"), "2");
    // Only the commission has an account in this definition, so the debit is 3360 + 100 = 3460.
    // The voucher and link of the second patti keep their keys, which shows that nothing was
    // renumbered.
    QCOMPARE(postingRows(f.year), "2|220|P|2|41|4|2|3360 / 2||30|7|1|3460;2|25|201|20|2|100 / 26|2|1|2");
}

void TstPattiStore::deletedByAnotherPc()
{
    TestDb t;
    const Files f = make(t);
    const PattiStore::Saved s = savePatti(f, patti());
    std::optional<PattiStore::Patti> p = PattiStore::load(f.year, f.master, context(), s.id);
    QVERIFY(p);
    // p is left as it was loaded and plays the copy still open on another computer while the
    // record is deleted.
    QVERIFY(PattiStore::remove(f.connections(), context(), s.id).ok());
    p->deductions[PattiFigures::Hamali] = 10;
    const PattiStore::Saved e = PattiStore::save(f.connections(), context(), *p);
    QVERIFY(!e.saved);
    QCOMPARE(e.refusal.text, "Can't save. Somebody else has deleted this record.");
    // Empty tables leave just the two separators. The refused save must not bring the patti back
    // as a new one.
    QCOMPARE(pattiHeader(f.year) + postingRows(f.year), " /  / ");
}

void TstPattiStore::failedWritesNothing()
{
    TestDb t;
    const Files f = make(t);
    QVERIFY(savePatti(f, patti("P", 1)).saved);
    // Holds the first patti in full, including its link row, so a half-finished save, edit or
    // delete would show up in the comparison at the end.
    const QString before = pattiHeader(f.year) + pattiLines(f.year) + postingRows(f.year);
    // The link table gone: the save fails at its last write, the delete at its first.
    db::exec(f.year, "alter table MdlsDefM rename to MdlsDefMGone");
    const PattiStore::Saved s = savePatti(f, patti("P", 2));
    QVERIFY(!s.saved);
    QVERIFY(s.refusal.text.startsWith("(Saving): "));
    std::optional<PattiStore::Patti> p = PattiStore::load(f.year, f.master, context(), 1);
    QVERIFY(p);
    // Changes the deductions, so this edit has different figures to write; the failure must leave
    // the old ones in place.
    p->deductions[PattiFigures::Hamali] = 0;
    QVERIFY(!PattiStore::save(f.connections(), context(), *p).saved);
    QVERIFY(PattiStore::remove(f.connections(), context(), 1, p->loaded).refused());
    // The table needs its name back before postingRows can read it. Renaming keeps its rows, so
    // the link of the first patti is still compared.
    db::exec(f.year, "alter table MdlsDefMGone rename to MdlsDefM");
    QCOMPARE(pattiHeader(f.year) + pattiLines(f.year) + postingRows(f.year), before);
}

void TstPattiStore::searchList()
{
    TestDb t;
    const Files f = make(t);
    PattiStore::Patti p = patti("P", 25);
    p.date = QDate(2025, 1, 5);
    p.dueDate = p.date;
    QVERIFY(savePatti(f, p).saved);
    // Number 3 is free, so it is kept as typed although 25 already exists in the series; the next
    // number is taken only when the typed one is in use.
    QVERIFY(savePatti(f, patti("P", 3)).saved);
    Entry::Context other = context();
    other.companyId = 2;
    // All companies share the year file's tables, so this patti gets key 3 there. It must stay out
    // of the list for company 1.
    QVERIFY(PattiStore::save(f.connections(), other, patti("P", 4)).saved);
    QStringList listed;
    for (const DocumentSearch::Row& r :
         DocumentSearch::documents(f.year, f.master, DocumentSearch::Table::Patti, 220, 1, 2))
        listed << QString::number(r.id) + '|' + r.docNo + '|' + r.date.toString(Qt::ISODate) + '|' +
                      r.partyName;
    QCOMPARE(listed.join(';'), "1|P25|2025-01-05|Shyam Onion Co;2|P3|2024-05-10|Shyam Onion Co");
    // Key 2 is a patti of company 1, year 2. Key 3 exists as well but belongs to company 2, so it
    // does not belong here.
    QVERIFY(DocumentSearch::belongs(f.year, DocumentSearch::Table::Patti, 2, 220, 1, 2));
    QVERIFY(!DocumentSearch::belongs(f.year, DocumentSearch::Table::Patti, 3, 220, 1, 2));
    // Asking for year 3 finds nothing, so the year narrows the list as well as the company.
    QVERIFY(DocumentSearch::documents(f.year, f.master, DocumentSearch::Table::Patti, 220, 1, 3).isEmpty());
}

void TstPattiStore::yearFileTables()
{
    TestDb t;
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    // Reads the table's columns from SQLite itself as one comma-separated text, so a missing,
    // renamed or added column shows.
    auto columns = [&](const char* table) {
        return TestData::rowsText(
            year, QStringLiteral("select group_concat(name, ',') from pragma_table_info('%1')")
                      .arg(QLatin1String(table)));
    };
    // Gathers the columns of all indexes of the table into one text. The checks look for single
    // names in it, so they don't depend on the order in which the indexes are listed.
    auto indexed = [&](const char* table) {
        return TestData::rowsText(
            year, QStringLiteral("select group_concat(i.name, ',') from pragma_index_list('%1') l "
                                 "join pragma_index_info(l.name) i order by 1")
                      .arg(QLatin1String(table)));
    };
    QCOMPARE(columns("SPDetQty"), "SpDetQtyId,SpDetId,Qty1,Qty2,Qty3,Qty4,Qty5,PrdId,Extra,SpId,SrNo,TempId");
    QVERIFY(indexed("SPDetQty").split(',').contains("SpDetId"));
    QVERIFY(indexed("SPDetQty").split(',').contains("PrdId"));
    QCOMPARE(columns("Patti2"),
             "Patti2Id,Patti1Id,SrNo,PrdId,UnitId,Qty1,Qty2,Rate,Amount,Disc1Rate,Disc1Val,RateFac,Qty4");
    // Only the number of columns is checked for this table, so adding one means changing the count
    // here.
    QCOMPARE(columns("Patti1").split(',').size(), 29); // with the mark of its making
}

ZENTAVO_TEST_MAIN(TstPattiStore)
#include "tst_pattistore.moc"
