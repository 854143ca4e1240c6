// The stock excess and shortage vouchers on the entry engine: the checks before a save, the rows a
// new voucher writes (SF1 and SF2, nothing else), a number taken meanwhile, the prefix compared
// without case and blanks, an edit that replaces the lines under the same key and number, the
// refusals (a voucher another PC deleted, a file another PC holds) that leave everything as it
// was, the lines read back, the delete, the search list and the stock the vouchers move.
#include "LibRG.h"
#include "OtherPcSave.h"
#include "StockFixture.h"
#include "StockVoucherStore.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Connection.h"

#include <QTest>

namespace {

using StockVoucher::Col;

// Only the cells a save test needs are filled: serial, unit name and amount stay null strings. The
// list must span the columns from Sr to UnitId, nine in all, because the cells are set by index
// and not appended.
QStringList stockVoucherLine(const QString& code, const QString& name, const QString& qty,
                             const QString& rate, qint64 prdId, qint64 unitId)
{
    QStringList cells(9);
    cells[Col::Code] = code;
    cells[Col::Name] = name;
    cells[Col::Qty] = qty;
    cells[Col::Rate] = rate;
    cells[Col::PrdId] = QString::number(prdId);
    cells[Col::UnitId] = QString::number(unitId);
    return cells;
}

// The third handle is a default-constructed QSqlDatabase, which is not a valid connection; the
// store calls in these tests get along without it.
Entry::Connections stockConnections(const StockFixture& f)
{
    return {f.year, f.m, QSqlDatabase()};
}

// Company 1 and year 2 come back as NewId 1 and OldId 2 in the expected SF1 rows. The date of
// stockVoucher() lies inside this year.
Entry::Context stockContext()
{
    Entry::Context c;
    c.companyId = 1;
    c.yearId = 2;
    c.yearFrom = QDate(2023, 4, 1);
    c.yearTo = QDate(2024, 3, 31);
    return c;
}

// The id is left as it is by default, which makes the voucher a new one; a test that wants an edit
// sets id afterwards.
StockVoucherStore::Voucher stockVoucher(const QString& prefix, qint64 number, const QList<QStringList>& lines)
{
    StockVoucherStore::Voucher v;
    v.identity.prefix = prefix;
    v.identity.docNo = number;
    v.identity.date = QDate(2023, 6, 15);
    v.lines = lines;
    return v;
}

// The first code is typed in lower case on purpose: the line is saved by its product id, and
// load() expects the stored spelling "B1" back. The amounts that follow are 2 x 12.50 = 25.00 and
// 1.5 x 40.00 = 60.00.
const QList<QStringList> kTwoLines{stockVoucherLine("b1", "Bolt", "2", "12.50", 1, 901),
                                   stockVoucherLine("N1", "Nut", "1.5", "40.00", 3, 902)};

// One text for the whole table, fields parted by "|" and rows by ";". The order by key keeps the
// text the same from run to run, so one comparison also catches a row too many.
QString sf1Rows(const QSqlDatabase& year)
{
    return TestData::rowsText(year, "select SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, PartyId "
                                    "from SF1 order by SF1Id");
}

// SF1Id is part of the text, so a line hung on the wrong voucher shows up as well as a wrong
// value.
QString sf2Rows(const QSqlDatabase& year)
{
    return TestData::rowsText(year,
                              "select SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, Rate from SF2 order by SF2Id");
}

} // namespace

// Apart from check(), which needs no database, each test builds its own StockFixture. The keys
// therefore start at 1 in each test, and the expected texts can name them whatever order the tests
// run in.
class TstStockVoucherStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void check_data();
    void check();
    void saveNew_data();
    void saveNew();
    void numberTakenMeanwhile();
    void editReplacesLines();
    void editOfVoucherDeletedMeanwhile();
    void fileHeldByAnotherPc();
    void load_data();
    void load();
    void remove();
    void searchList();
    void stockMoved();
};

// The row column is the zero-based index of the line at fault, or -1 when the refusal belongs to
// no single line. The two titles differ in the case of "message", and the comparison is exact.
void TstStockVoucherStore::check_data()
{
    QTest::addColumn<QList<QStringList>>("lines");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("row");
    QTest::newRow("no line") << QList<QStringList>{} << "Please select at least one product."
                             << "Validation message" << -1;
    // The first line is good, so row 1 proves that the check goes past it and reports the line
    // that really has the zero.
    QTest::newRow("second quantity 0")
        << QList<QStringList>{kTwoLines[0], stockVoucherLine("N1", "Nut", "0", "40.00", 3, 902)}
        << "Quantity can not be zero."
        << "Validation Message" << 1;
    // An empty quantity counts as zero and gets the same text; the good second line does not hide
    // it.
    QTest::newRow("first quantity empty")
        << QList<QStringList>{stockVoucherLine("B1", "Bolt", "", "12.50", 1, 901), kTwoLines[1]}
        << "Quantity can not be zero."
        << "Validation Message" << 0;
    // An accepted voucher is told by an empty refusal text, with row -1 as in the case without
    // lines.
    QTest::newRow("good") << kTwoLines << ""
                          << "" << -1;
}

void TstStockVoucherStore::check()
{
    QFETCH(QList<QStringList>, lines);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, row);
    const Documents::Refusal r = StockVoucherStore::check(lines);
    QCOMPARE(r.text, text);
    QCOMPARE(r.title, title);
    QCOMPARE(r.row, row);
}

// The document id is what parts the two kinds in SF1: 82 for shortage, 83 for excess.
void TstStockVoucherStore::saveNew_data()
{
    QTest::addColumn<int>("docId");
    QTest::newRow("shortage") << 82;
    QTest::newRow("excess") << 83;
}

void TstStockVoucherStore::saveNew()
{
    QFETCH(int, docId);
    StockFixture f;
    const Entry::DocumentKind kind = StockVoucher::documentKind(StockVoucher::variant(docId), f.m);
    // The prefix carries a trailing blank to show that it is stored as typed: for a shortage the
    // header row reads 1|cd |4|1|2|82|2023-06-15|0.
    const Entry::SaveResult r =
        StockVoucherStore::save(stockConnections(f), stockContext(), kind, stockVoucher("cd ", 4, kTwoLines));
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Saved));
    QCOMPARE(r.written.id, qint64(1));
    QCOMPARE(sf1Rows(f.year), QStringLiteral("1|cd |4|1|2|%1|2023-06-15|0").arg(docId));
    // Quantity and rate are stored as numbers, so "12.50" reads back as 12.5 and "40.00" as 40.
    // SrNo counts the lines from 1 in the order given.
    QCOMPARE(sf2Rows(f.year), QStringLiteral("1|1|1|1|2|901|12.5;2|1|2|3|1.5|902|40"));
    // The voucher is the stock journal itself: no link, no accounts voucher.
    QCOMPARE(f.count(f.year, "MdlsDefM"), 0);
    QCOMPARE(f.count(f.year, "File1"), 0);
}

void TstStockVoucherStore::numberTakenMeanwhile()
{
    StockFixture f;
    const Entry::DocumentKind shortage = StockVoucher::documentKind(StockVoucher::variant(82), f.m);
    const Entry::DocumentKind excess = StockVoucher::documentKind(StockVoucher::variant(83), f.m);
    // Excess 1 of "CD" is another series; shortage "CD" 1 was saved by another PC meanwhile.
    QCOMPARE(int(StockVoucherStore::save(stockConnections(f), stockContext(), excess,
                                         stockVoucher("CD", 1, {kTwoLines[0]}))
                     .outcome),
             int(Entry::Outcome::Saved));
    QCOMPARE(int(StockVoucherStore::save(stockConnections(f), stockContext(), shortage,
                                         stockVoucher("CD", 1, {kTwoLines[0]}))
                     .outcome),
             int(Entry::Outcome::Saved));
    // "cd " and "CD" are one series once case and blanks are ignored, so shortage 1 is taken and
    // the save moves on to 2 instead of refusing.
    const Entry::SaveResult r = StockVoucherStore::save(stockConnections(f), stockContext(), shortage,
                                                        stockVoucher("cd ", 1, {kTwoLines[1]}));
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Saved));
    // A caller has to take the number from written.identity, since it may differ from the one it
    // asked for.
    QCOMPARE(r.written.identity.docNo, qint64(2));
    // Excess 1 and shortage 1 stand side by side under "CD", and the third voucher keeps its own
    // spelling of the prefix.
    QCOMPARE(TestData::rowsText(f.year, "select SF1Id, DocPrefix, DocNo, DocId from SF1 order by SF1Id"),
             QStringLiteral("1|CD|1|83;2|CD|1|82;3|cd |2|82"));
}

void TstStockVoucherStore::editReplacesLines()
{
    StockFixture f;
    const Entry::DocumentKind kind = StockVoucher::documentKind(StockVoucher::variant(82), f.m);
    const Entry::Connections cn = stockConnections(f);
    StockVoucherStore::save(cn, stockContext(), kind, stockVoucher("S", 7, kTwoLines));
    StockVoucherStore::save(cn, stockContext(), kind, stockVoucher("S", 8, {kTwoLines[1]}));
    // The edit asks for another prefix and number: the stored ones stay.
    StockVoucherStore::Voucher edit =
        stockVoucher("X", 9, {stockVoucherLine("W1", "Washer", "3", "5.00", 4, 901), kTwoLines[0]});
    // The id turns the save into an edit of SF1 row 1, the voucher S 7 saved first.
    edit.id = 1;
    edit.identity.date = QDate(2023, 7, 1);
    const Entry::SaveResult r = StockVoucherStore::save(cn, stockContext(), kind, edit);
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Saved));
    // Only the date of the header has changed. Voucher S 8 is compared too, so an edit that
    // touched a neighbour would fail here.
    QCOMPARE(sf1Rows(f.year), QStringLiteral("1|S|7|1|2|82|2023-07-01|0;2|S|8|1|2|82|2023-06-15|0"));
    // The first two saves used line keys 1 to 3. The edit drops 1 and 2 and writes its lines as 4
    // and 5, above the highest key left, with SrNo starting again at 1.
    QCOMPARE(sf2Rows(f.year), QStringLiteral("3|2|1|3|1.5|902|40;4|1|1|4|3|901|5;5|1|2|1|2|901|12.5"));
}

void TstStockVoucherStore::editOfVoucherDeletedMeanwhile()
{
    StockFixture f;
    const Entry::DocumentKind kind = StockVoucher::documentKind(StockVoucher::variant(83), f.m);
    const Entry::Connections cn = stockConnections(f);
    StockVoucherStore::save(cn, stockContext(), kind, stockVoucher("E", 1, kTwoLines));
    StockVoucherStore::Voucher edit = stockVoucher("E", 1, {kTwoLines[1]});
    edit.id = 1;
    // The state is read while voucher E 1 still exists, as a window does when it opens a voucher.
    // Read after the delete, it would describe the other voucher and the edit would have nothing
    // to differ from.
    edit.loaded = StaleEdit::read(f.year, kind.store.staleTables(), 1);
    // Another PC deletes it; a new voucher of that PC takes key 1 again.
    db::exec(f.year, "delete from SF2");
    // Both tables are empty after this, so the next save starts again at key 1.
    db::exec(f.year, "delete from SF1");
    StockVoucherStore::save(cn, stockContext(), kind, stockVoucher("F", 1, {kTwoLines[0]}));
    // Taken after the other PC's save, so the last comparison proves that voucher F 1 and its line
    // survive the refused edit.
    const QString before = sf1Rows(f.year) + sf2Rows(f.year);
    const Entry::SaveResult r = StockVoucherStore::save(cn, stockContext(), kind, edit);
    // Key 1 exists again at this point, so a look-up by key alone would find a voucher and
    // overwrite it. The refusal shows that the save also notices it is not the one that was
    // loaded.
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Refused));
    QCOMPARE(r.refusal.text, QStringLiteral("Can't save. Somebody else has deleted this record."));
    QCOMPARE(sf1Rows(f.year) + sf2Rows(f.year), before);
}

void TstStockVoucherStore::fileHeldByAnotherPc()
{
    // The save gives up on a held file after 50 ms (the fixture's connections open with it).
    db::setBusyTimeoutMs(50);
    // The fixture has to be built between the two timeout calls: its connections take the short
    // wait, and those opened later get 2000 ms again.
    StockFixture f;
    db::setBusyTimeoutMs(2000);
    const Entry::DocumentKind kind = StockVoucher::documentKind(StockVoucher::variant(82), f.m);
    Entry::SaveResult r;
    {
        // The other PC's object lives only in this block, around the save; it is gone before the
        // row counts are read.
        OtherPcSave other(f.t.path("T1_2.sdb"), {}, 500);
        r = StockVoucherStore::save(stockConnections(f), stockContext(), kind,
                                    stockVoucher("S", 1, kTwoLines));
    }
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Refused));
    // The id after the line break is 0, as the voucher is new and has no key yet.
    QCOMPARE(r.refusal.text,
             QStringLiteral("Someone else on network is working on same bill OR same data. Please "
                            "save this bill after some time. Id:\r\n0"));
    QCOMPARE(r.refusal.title, QStringLiteral("Help message - Save bill after some time"));
    // Neither the header nor a line may remain from the save that gave up.
    QCOMPARE(f.count(f.year, "SF1"), 0);
    QCOMPARE(f.count(f.year, "SF2"), 0);
}

// The kinds differ in how a quantity reads back: 1.5 becomes "1.50" for a shortage and stays "1.5"
// for an excess. Rate and amount have two decimals in both.
void TstStockVoucherStore::load_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<QString>("lines");
    QTest::newRow("shortage") << 82
                              << "1|B1|Bolt|2.00|Nos|12.50|25.00|1|901;2|N1|Nut|1.50|Kgs|40.00|60.00|3|902";
    QTest::newRow("excess") << 83 << "1|B1|Bolt|2|Nos|12.50|25.00|1|901;2|N1|Nut|1.5|Kgs|40.00|60.00|3|902";
}

void TstStockVoucherStore::load()
{
    QFETCH(int, docId);
    QFETCH(QString, lines);
    StockFixture f;
    const Entry::DocumentKind kind = StockVoucher::documentKind(StockVoucher::variant(docId), f.m);
    const Entry::Connections cn = stockConnections(f);
    StockVoucherStore::save(cn, stockContext(), kind, stockVoucher("cd ", 3, kTwoLines));
    const Entry::Loaded loaded = StockVoucherStore::load(cn, kind, 1);
    QVERIFY(loaded.header.found);
    QCOMPARE(loaded.header.identity.prefix, QStringLiteral("cd "));
    QCOMPARE(loaded.header.identity.docNo, qint64(3));
    QCOMPARE(loaded.header.identity.date, QDate(2023, 6, 15));
    QStringList got;
    // Each line is copied so that its serial can be set here; the test thus does not depend on
    // what load() puts in that cell.
    for (QStringList l : loaded.lines) {
        l[Col::Sr] = QString::number(got.size() + 1);
        got << l.join('|');
    }
    QCOMPARE(got.join(';'), lines);
    // A key without a voucher is reported through header.found, so callers must look at it before
    // using the rest.
    QVERIFY(!StockVoucherStore::load(cn, kind, 2).header.found);
}

void TstStockVoucherStore::remove()
{
    StockFixture f;
    const Entry::DocumentKind kind = StockVoucher::documentKind(StockVoucher::variant(82), f.m);
    const Entry::Connections cn = stockConnections(f);
    StockVoucherStore::save(cn, stockContext(), kind, stockVoucher("S", 1, kTwoLines));
    StockVoucherStore::save(cn, stockContext(), kind, stockVoucher("S", 2, {kTwoLines[1]}));
    // Sales document 1's stock journal (SF1 9) and its link: the voucher with key 1 has no link.
    db::exec(f.year,
             "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId) values (9, '', 1, 1, 2, 7)");
    // The link's MdlFrTrnId is 1, the same number as the voucher about to be deleted. A delete
    // that removed links by that number alone would take the sales document's link with it.
    db::exec(f.year, "insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) values "
                     "(1, 2, 1, 2, 9)");
    // The state is read just before the delete, so it matches the stored voucher and the delete
    // goes through.
    const Entry::DeleteResult r = StockVoucherStore::remove(
        cn, stockContext(), kind, 1, StaleEdit::read(f.year, kind.store.staleTables(), 1));
    QVERIFY(r.deleted);
    QCOMPARE(TestData::rowsText(f.year, "select SF1Id, DocNo from SF1 order by SF1Id"),
             QStringLiteral("2|2;9|1"));
    QCOMPARE(TestData::rowsText(f.year, "select SF2Id, SF1Id from SF2"), QStringLiteral("3|2"));
    QCOMPARE(f.count(f.year, "MdlsDefM"), 1);
}

void TstStockVoucherStore::searchList()
{
    StockFixture f;
    const Entry::Connections cn = stockConnections(f);
    const Entry::DocumentKind shortage = StockVoucher::documentKind(StockVoucher::variant(82), f.m);
    const Entry::DocumentKind excess = StockVoucher::documentKind(StockVoucher::variant(83), f.m);
    // The last two arguments are company and year, and a file without vouchers gives an empty
    // list.
    QVERIFY(StockVoucherStore::searchList(f.year, 82, 1, 2).isEmpty());
    StockVoucherStore::save(cn, stockContext(), shortage, stockVoucher("S", 10, kTwoLines));
    StockVoucherStore::save(cn, stockContext(), excess, stockVoucher("E", 1, kTwoLines));
    StockVoucherStore::save(cn, stockContext(), shortage, stockVoucher("", 9, kTwoLines));
    QStringList got;
    for (const StockVoucherStore::Listed& l : StockVoucherStore::searchList(f.year, 82, 1, 2))
        got << QStringLiteral("%1|%2|%3").arg(l.id).arg(l.docNo, l.date);
    // Prefix and number are parted by two blanks, which stay when the prefix is empty, hence "
    // 9". The excess voucher with key 2 is left out. Sorting by prefix would have put the empty
    // one first.
    QCOMPARE(got.join(';'), QStringLiteral("1|S  10|15/Jun/2023;3|  9|15/Jun/2023"));
    QVERIFY(StockVoucherStore::searchList(f.year, 82, 1, 3).isEmpty());
}

void TstStockVoucherStore::stockMoved()
{
    StockFixture f;
    const Entry::Connections cn = stockConnections(f);
    // Bolt opens with 13 (5 and 8 on two opening rows); excess 4 in, shortage 1.5 out.
    StockVoucherStore::save(cn, stockContext(), StockVoucher::documentKind(StockVoucher::variant(83), f.m),
                            stockVoucher("E", 1, {stockVoucherLine("B1", "Bolt", "4", "10", 1, 901)}));
    StockVoucherStore::save(cn, stockContext(), StockVoucher::documentKind(StockVoucher::variant(82), f.m),
                            stockVoucher("S", 1, {stockVoucherLine("B1", "Bolt", "1.5", "10", 1, 901)}));
    QCOMPARE(
        LibRG::GetProductStock(QDate(2023, 4, 1), QDate(2024, 3, 31), 1, f.year, QStringLiteral("CL"), 1, 2),
        15.5);
}

ZENTAVO_TEST_MAIN(TstStockVoucherStore)
#include "tst_stockvoucherstore.moc"
