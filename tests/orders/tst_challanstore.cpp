// The challans (kinds 10 and 171) and the goods received note (9) on the entry engine: the check
// before a save, the rows a new note writes (header, lines, stock journal and its one link, no
// accounts), a number taken meanwhile, an edit that writes the lines afresh under the same header,
// journal and link, the delete that frees the number, the refusals of a challan a bill took
// (outside and inside the transaction), a file another PC holds, the document read back, and the
// figures a challan line takes from the party's latest quotation of the product.
#include "ChallanFixture.h"
#include "LibRG.h"
#include "OtherPcSave.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QTest>

using namespace ChallanFixture;
// The kinds as plain numbers, for the test rows.
constexpr int kDc10 = Orders::kChallan;
constexpr int kDc171 = Orders::kChallan171;
constexpr int kGrn9 = Orders::kGoodsReceived;

namespace {

Entry::DocumentKind challanKind(int docId)
{
    return Orders::documentKind(docId);
}

// The table name goes into the SQL text itself, since a name cannot be bound as a value; pass only
// fixed names such as File1.
int challanCount(const QSqlDatabase& cn, const char* table)
{
    return db::scalar(cn, QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt();
}

// The first 1 after the dates is Bolt, the closing 1 and 2 are the company and year of context().
// The dates span the open year, so the opening 10 counts together with what a test saves: 12 after
// a note of 2, 8 after a challan of 2. make must have run first, as it sets the year the ledger
// reads.
double boltStock(const Files& f)
{
    return LibRG::GetProductStock(QDate(2023, 4, 1), QDate(2024, 3, 31), 1, f.year, QStringLiteral("CL"), 1,
                                  2);
}

} // namespace

// Tests that need files each make their own TestDb, so keys start from 1 and the expected texts
// can name them outright. No test relies on rows another one saved.
class TstChallanStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void check_data();
    void check();
    void saveNewNote();
    void saveNewChallans_data();
    void saveNewChallans();
    void numberTaken_data();
    void numberTaken();
    void editWritesLinesAfresh_data();
    void editWritesLinesAfresh();
    void removeFreesTheNumber();
    void usedRefused_data();
    void usedRefused();
    void fileHeldByAnotherPc();
    void load_data();
    void load();
    void quotedFigures_data();
    void quotedFigures();
};

void TstChallanStore::check_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<QString>("change");  // what differs from a good entry
    QTest::addColumn<QString>("refusal"); // text|title|focus|row|column
    const QString valid = QStringLiteral("Validation message");
    for (int docId : {kGrn9, kDc10, kDc171}) {
        const QByteArray f = QByteArray::number(docId) + ": ";
        QTest::newRow(QByteArray(f + "good").constData()) << docId << ""
                                                          << "||||";
        QTest::newRow(QByteArray(f + "no party").constData())
            << docId << "party"
            << "Please select the party.|Validation message|TxtParty|-1|-1";
        QTest::newRow(QByteArray(f + "no number").constData())
            << docId << "number"
            << "Please enter the document number.|Validation message|txtDocNo|-1|-1";
        QTest::newRow(QByteArray(f + "no line").constData())
            << docId << "lines"
            << "Please select at least one product.|Validation message|Fg|-1|-1";
        // The rate stands in another column on each form, so the expected column is taken from the
        // variant; the rows further down write theirs as plain numbers and must follow if a form's
        // columns move.
        const Orders::Variant& v = *Orders::variant(docId);
        QTest::newRow(QByteArray(f + "negative rate on line 2").constData())
            << docId << "rate-1"
            << QStringLiteral("Rate can not be negative.|Validation Message|Fg|1|%1").arg(v.at.rate);
    }
    QTest::newRow("9: quantity 0 on line 2") << kGrn9 << "qty0"
                                             << "Quantity can not be zero.|Validation Message|Fg|1|4";
    // A quantity below zero is refused with the same words as zero. The column is 5 here and 4 on
    // the note, because frmDC has its extra quantity before the quantity.
    QTest::newRow("10: negative quantity on line 2") << kDc10 << "qty-1"
                                                     << "Quantity can not be zero.|Validation Message|Fg|1|5";
    // Only the amount is changed and the quantity stays 1.5, so this row passes only if kind 171
    // tests the amount itself.
    QTest::newRow("171: amount 0 on line 2 though its quantity is not")
        << kDc171 << "amount0"
        << "Amount can not be zero.|Validation Message|Fg|1|5";
    QTest::newRow("171: net 0") << kDc171 << "net0"
                                << "The Net value can not be zero.|Validation message|Fg|-1|-1";
    const QString due =
        QStringLiteral("The due date should be greather than or equal to document date|Validation message|"
                       "DTPDueDate|-1|-1");
    QTest::newRow("9: due days -1") << kGrn9 << "due-1" << due;
    QTest::newRow("10: due days -1") << kDc10 << "due-1" << due;
    // With the due date hidden the same -1 days must pass, as the user could not see what to
    // correct.
    QTest::newRow("10: due days -1, due date hidden") << kDc10 << "due-1 hidden"
                                                      << "||||";
    // frmDC171 tests its due date picker as it stands, not the days.
    QTest::newRow("171: due days -1, picker on the date") << kDc171 << "due-1"
                                                          << "||||";
    QTest::newRow("171: picker before the date") << kDc171 << "picker" << due;
}

// Starts from a good entry, spoils the one thing the row names and compares the refusal as text.
// The check works on the entry alone, so no files are made.
void TstChallanStore::check()
{
    QFETCH(int, docId);
    QFETCH(QString, change);
    QFETCH(QString, refusal);
    ChallanStore::Challan c = challan(docId, "A", 1, threeLines().mid(0, 2));
    const Orders::Variant& v = *Orders::variant(docId);
    if (change == "party")
        c.partyId = 0;
    if (change == "number")
        c.identity.docNo = 0;
    if (change == "lines")
        c.lines.clear();
    if (change == "qty0")
        c.lines[1][v.at.qty] = "0";
    if (change == "qty-1")
        c.lines[1][v.at.qty] = "-1";
    if (change == "rate-1")
        c.lines[1][v.at.rate] = "-2.50";
    if (change == "amount0")
        c.lines[1][v.at.amount] = "0.00";
    if (change == "net0")
        c.net = "0.00";
    // Matches the hidden row too. The due date is put on the document date, which is still
    // allowed, so that only the days are wrong: kinds 9 and 10 refuse because of the days, while
    // 171, which looks at the date, accepts.
    if (change.startsWith("due-1")) {
        c.header.dueDays = "-1";
        c.header.dueDate = c.identity.date;
    }
    c.header.dueDateShown = !change.endsWith("hidden");
    if (change == "picker")
        c.header.dueDate = c.identity.date.addDays(-1);
    const Documents::Refusal r = ChallanStore::check(v, c);
    // Row and column are left blank when there is no refusal, so the good rows do not depend on
    // what an empty refusal holds in them.
    QCOMPARE(QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(r.text, r.title, r.focus, r.text.isEmpty() ? QString() : QString::number(r.row),
                      r.text.isEmpty() ? QString() : QString::number(r.column)),
             refusal);
}

// Follows one note of two lines through the tables it writes and checks that the keys agree across
// them. The prefix "g " ends in a space to show that it is stored as typed.
void TstChallanStore::saveNewNote()
{
    TestDb t;
    const Files f = make(t);
    QCOMPARE(boltStock(f), 10.0);
    const Entry::SaveResult r = ChallanStore::save(f.connections(), context(), challanKind(kGrn9),
                                                   challan(kGrn9, "g ", 4, threeLines().mid(0, 2)));
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Saved));
    QCOMPARE(r.written.id, qint64(1));
    // Dates the entry leaves unset are stored as the context's today, 2023-07-20, which differs
    // from the document date 2023-06-15, so the two cannot be mixed up unnoticed. Group 5 and
    // account 102 are the supplier's; NewId 1 and OldId 2 are the company and year.
    QCOMPARE(
        TestData::rowsText(
            f.year,
            "select SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, Grp1Id, Act1Id, Grp2Id, Act2Id, "
            "CNTId, DueDays, DcNo, DcDate, PONo, PODate, DispThrough, DispDocDate, BillDate, DiscVal, "
            "RoundUp, LinkId, DCGRN, IssDate, IssTime, RemvTime, LRDate, DocRmk, FreightType, FreightVal, "
            "SttsId, UpStk from SP"),
        QStringLiteral("1|g |4|1|2|9|2023-06-15|5|102|6|2|0|15||2023-07-20|PO-7|2023-06-10||2023-07-20|"
                       "2023-07-20|0|0|0|0|2023-07-20|00:00|00:00|2023-07-20|by hand|0|0|1|1"));
    QCOMPARE(TestData::rowsText(f.year, "select SpDetId, SpId, SrNo, PrdId, Qty, UnitId, Rate, Disc1Val, "
                                        "Disc2Val, Qty4, PrdExt5 from SPDet order by SpDetId"),
             QStringLiteral("1|1|1|1|2|901|12.5|0|0|0|;2|1|2|3|1.5|902|40|0|0|0|"));
    // The stock journal repeats the note's prefix, number, kind, date and party, and its lines
    // below repeat product, quantity, unit and rate.
    QCOMPARE(TestData::rowsText(f.year, "select SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, "
                                        "PartyId from SF1"),
             QStringLiteral("1|g |4|1|2|9|2023-06-15|102"));
    QCOMPARE(TestData::rowsText(
                 f.year, "select SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, Rate from SF2 order by SF2Id"),
             QStringLiteral("1|1|1|1|2|901|12.5;2|1|2|3|1.5|902|40"));
    // The link joins the two sides: MdlFrTrnId holds the note's SPId and EngnFrTrnId the journal's
    // SF1Id. Both are 1 in this fresh file; the edit test has a second document to tell them from
    // a fixed value.
    QCOMPARE(TestData::rowsText(f.year, "select MdlDefMId, MdlId, MdlEntType, MdlFrDate, MdlFrTrnId, "
                                        "MdlToTrnId, EngnId, EngnDat, EngnEntType, EngnFrTrnId, "
                                        "EngnToTrnId from MdlsDefM"),
             QStringLiteral("1|2|1|2023-06-15|1|1|2|T1_2.sdb|1|1|1"));
    QCOMPARE(challanCount(f.year, "File1"), 0);
    QCOMPARE(challanCount(f.year, "File2"), 0);
    // A note takes stock in.
    QCOMPARE(boltStock(f), 12.0);
}

// Both kinds are given the same entry, so the differences between the rows are what frmDC171 does
// not store: its bill number stays blank, its bill date falls back to today, and discount rate,
// discount, rounding, unit, tax value and extra quantity become 0. The freight type "To Pay" is
// stored as 1, and the text of DispThrough is written to TPTName as well.
void TstChallanStore::saveNewChallans_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("lines");
    QTest::newRow("frmDC") << kDc10
                           << "10|100|4|Lorry|D-9|2023-06-16|Pune|Door|R-5|2023-06-14|5|2.5|-0.5|1|350|Lorry"
                           << "1|2|901|12.5|1.5|0.5|1.25|3;2|1.5|902|40|0|0|0|3";
    QTest::newRow("frmDC171") << kDc171
                              << "171|100|4|Lorry|D-9|2023-06-16|Pune|Door||2023-07-20|0|0|0|1|350|Lorry"
                              << "1|2|0|12.5|1.5|0|0|;2|1.5|0|40|0|0|0|";
}

void TstChallanStore::saveNewChallans()
{
    QFETCH(int, docId);
    QFETCH(QString, header);
    QFETCH(QString, lines);
    TestDb t;
    const Files f = make(t);
    // Only the first line carries a discount, tax and extra quantity; the second leaves them
    // blank, which must be stored as 0 and not as empty text.
    ChallanStore::Challan c =
        challan(docId, "A", 1,
                {{"B1", "Bolt", 1, "2", "Nos", 901, "12.50", "1.50", "0.50", "1.25"}, threeLines()[1]});
    // A reference into c, so the settings below reach the entry that is saved. They do not change
    // c.net, which challan has already worked out from the lines.
    ChallanStore::Header& h = c.header;
    h.dispThrough = "Lorry";
    h.dispDocNo = "D-9";
    h.dispDocDate = QDate(2023, 6, 16);
    h.destination = "Pune";
    h.termsDelivery = "Door";
    h.freightType = "To Pay";
    h.freightValue = "350";
    h.billNo = "R-5";
    h.billDate = QDate(2023, 6, 14);
    h.discRate = "5";
    h.discValue = "2.50";
    h.round = "-0.50";
    const Entry::SaveResult r = ChallanStore::save(f.connections(), context(), challanKind(docId), c);
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Saved));
    QCOMPARE(TestData::rowsText(f.year, "select DocId, Act1Id, Grp1Id, DispThrough, DispDocNo, DispDocDate, "
                                        "Destination, TermsDelevary, BillNo, BillDate, DiscRate, DiscVal, "
                                        "RoundUp, FreightType, FreightVal, TPTName from SP"),
             header);
    QCOMPARE(TestData::rowsText(f.year,
                                "select SrNo, Qty, UnitId, Rate, Disc1Val, Disc2Val, Qty4, PrdExt5 from "
                                "SPDet order by SpDetId"),
             lines);
    // A challan issues the stock.
    QCOMPARE(boltStock(f), 8.0);
    // The count shows that there is a single link, which makes the two minimums the values of that
    // very row.
    QCOMPARE(TestData::rowsText(f.year, "select count(*), min(EngnId), min(MdlId) from MdlsDefM"),
             QStringLiteral("1|2|2"));
}

void TstChallanStore::numberTaken_data()
{
    QTest::addColumn<int>("docId");
    for (int docId : {kGrn9, kDc10, kDc171})
        QTest::newRow(QByteArray::number(docId).constData()) << docId;
}

// A series is the kind together with the prefix, whose outer spaces and letter case do not count:
// " A ", "a" and "A" are one series. A number already taken is replaced by the one after the
// series' highest, while a free number is kept.
void TstChallanStore::numberTaken()
{
    QFETCH(int, docId);
    TestDb t;
    const Files f = make(t);
    // Another kind's " A " 9 is another series; the kind's own "a" 3 and "A" 5 were saved meanwhile.
    const int other = docId == kGrn9 ? kDc10 : kGrn9;
    // These take the first three SPIds, which is why the query further down starts after 3. Only
    // SP is read that way, since the journals listed there are those of the two saves alone.
    TestData::Year(f.year)
        .document(TestData::Doc(other, " A ", 9).date("2023-06-01"))
        .document(TestData::Doc(docId, "a", 3).date("2023-06-01"))
        .document(TestData::Doc(docId, "A", 5).date("2023-06-01"));
    const Entry::DocumentKind kind = challanKind(docId);
    // 3 is taken by "a" 3, and the highest of the series is 5, so the save gives 6. The gap at 4
    // is not filled, and the other kind's 9 does not push the number to 10.
    Entry::SaveResult r = ChallanStore::save(f.connections(), context(), kind,
                                             challan(docId, " A ", 3, threeLines().mid(0, 1)));
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Saved));
    QCOMPARE(r.written.identity.docNo, qint64(6));
    // 9 is free in this kind's series although the other kind uses it, so it must stay as entered.
    r = ChallanStore::save(f.connections(), context(), kind,
                           challan(docId, " A ", 9, threeLines().mid(0, 1)));
    QCOMPARE(r.written.identity.docNo, qint64(9));
    // The prefix keeps its spaces in the file even though they were ignored when the numbers were
    // compared. The journal must carry the new number 6 too, not the 3 that was asked for.
    QCOMPARE(TestData::rowsText(f.year, "select DocPref, DocNo from SP where SPId > 3 order by SPId"),
             QStringLiteral(" A |6; A |9"));
    QCOMPARE(TestData::rowsText(f.year, "select DocPrefix, DocNo from SF1 order by SF1Id"),
             QStringLiteral(" A |6; A |9"));
}

void TstChallanStore::editWritesLinesAfresh_data()
{
    numberTaken_data();
}

// The second document shows two things: its rows must come through the edit untouched, and its
// line holds key 4, so the lines written afresh take 5 and 6. Were the old lines left behind, Bolt
// would count twice, giving 14 for a note or 6 for a challan.
void TstChallanStore::editWritesLinesAfresh()
{
    QFETCH(int, docId);
    TestDb t;
    const Files f = make(t);
    const Entry::DocumentKind kind = challanKind(docId);
    ChallanStore::save(f.connections(), context(), kind, challan(docId, "A", 1, threeLines()));
    ChallanStore::save(f.connections(), context(), kind, challan(docId, "A", 2, threeLines().mid(2)));
    // The edit has to start from a loaded document: that carries the key and the state the rows
    // were read in, and without the key the save would make a new one.
    ChallanStore::Shown shown = ChallanStore::load(f.connections(), context(), kind, 1);
    QVERIFY(shown.found);
    ChallanStore::Challan edit = shown.challan;
    // Takes out Nut, the middle line, so that Washer has to move up from SrNo 3 to 2.
    edit.lines.removeAt(1);
    edit.identity.prefix = "X"; // the number boxes are locked: the stored ones stay
    edit.identity.docNo = 7;
    const Entry::SaveResult r = ChallanStore::save(f.connections(), context(), kind, edit);
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Saved));
    QCOMPARE(rowsOf(f.year),
             QStringLiteral("SP|1|A|1|%1;SP|2|A|2|%1;SPDet|4|2|1|4|3;SPDet|5|1|1|1|2;SPDet|6|1|2|4|3;"
                            "SF1|1|1|%1;SF1|2|2|%1;SF2|4|2|4|3;SF2|5|1|1|2;SF2|6|1|4|3;"
                            "MdlsDefM|1|1|1;MdlsDefM|2|2|2")
                 .arg(docId));
    // Bolt: 10 opening, the edited document's 2 once.
    QCOMPARE(boltStock(f), docId == kGrn9 ? 12.0 : 8.0);
}

// Deletes the first of two documents and checks that its rows are gone from all five tables, that
// the stock is back at the opening 10 and that the second document is whole.
void TstChallanStore::removeFreesTheNumber()
{
    TestDb t;
    const Files f = make(t);
    const Entry::DocumentKind kind = challanKind(kDc171);
    ChallanStore::save(f.connections(), context(), kind, challan(kDc171, "A", 1, threeLines()));
    ChallanStore::save(f.connections(), context(), kind, challan(kDc171, "A", 2, threeLines().mid(2)));
    // The delete is handed the state of the document's rows as they are now, as a window that has
    // just loaded it would do.
    const Entry::DeleteResult d = ChallanStore::remove(f.connections(), context(), kind, 1,
                                                       StaleEdit::read(f.year, kind.store.staleTables(), 1));
    QVERIFY(d.deleted);
    QCOMPARE(rowsOf(f.year),
             QStringLiteral("SP|2|A|2|171;SPDet|4|2|1|4|3;SF1|2|2|171;SF2|4|2|4|3;MdlsDefM|2|2|2"));
    QCOMPARE(boltStock(f), 10.0);
    // "a" is the same series as "A", where 2 is still in use. Number 1 is free again and must be
    // kept; counting on from the highest would give 3.
    const Entry::SaveResult r =
        ChallanStore::save(f.connections(), context(), kind, challan(kDc171, "a", 1, threeLines().mid(0, 1)));
    QCOMPARE(r.written.identity.docNo, qint64(1));
}

// A bill can take a challan in two ways: the bill's DCGRN holds the challan's key, or the
// challan's LinkId holds the bill's. Both must lead to the same words. The bill is dated
// 2024-01-05, which the text shows day first as 05-01-2024.
void TstChallanStore::usedRefused_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<int>("billKind");
    QTest::addColumn<bool>("picked"); // through the picker (LinkId), else DCGRN
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("remove");
    const QString sales = QStringLiteral("Sales bill 'A12 Dated 05-01-2024' is prepared using this challan.");
    const QString purchase =
        QStringLiteral("Purchase Voucher 'A12 Dated 05-01-2024' is prepared using this GRN.");
    QTest::newRow("challan named by an invoice")
        << kDc10 << 7 << false << "Can't Edit/Update. " + sales << "Can't Delete. " + sales;
    QTest::newRow("challan picked by an invoice")
        << kDc10 << 7 << true << "Can't Edit/Update. " + sales << "Can't Delete. " + sales;
    QTest::newRow("171 named by a bill of kind 87")
        << kDc171 << 87 << false << "Can't Edit/Update. " + sales << "Can't Delete. " + sales;
    QTest::newRow("171 picked") << kDc171 << 7 << true << "Can't Edit/Update. " + sales
                                << "Can't Delete. " + sales;
    QTest::newRow("note named by a purchase")
        << kGrn9 << 8 << false << "Can't Edit/Update. " + purchase << "Can't Delete. " + purchase;
    QTest::newRow("note picked by a purchase of kind 6")
        << kGrn9 << 6 << true << "Can't Edit/Update. " + purchase << "Can't Delete. " + purchase;
}

// The refusal is asked for three times: directly, as a window does before it opens the document
// for editing, then by the save and by the delete, which must find the bill for themselves.
void TstChallanStore::usedRefused()
{
    QFETCH(int, docId);
    QFETCH(int, billKind);
    QFETCH(bool, picked);
    QFETCH(QString, edit);
    QFETCH(QString, remove);
    TestDb t;
    const Files f = make(t);
    const Entry::DocumentKind kind = challanKind(docId);
    ChallanStore::save(f.connections(), context(), kind, challan(docId, "C", 1, threeLines()));
    // Loaded before the bill exists, as by a user who pressed Edit in time.
    ChallanStore::Challan shown = ChallanStore::load(f.connections(), context(), kind, 1).challan;
    QCOMPARE(ChallanStore::usedRefusal(f.year, docId, 1, ChallanStore::Change::Edit).text, QString());
    // The bill is saved on another PC after Edit was pressed: the save and the delete see it.
    TestData::Year(f.year).document(
        TestData::Doc(billKind, "A", 12).id(20).date("2024-01-05").set("DCGRN", picked ? 0 : 1));
    // 20 is the key given to the bill above. In the other rows the bill's own DCGRN names the
    // challan instead, and the challan's row is not touched.
    if (picked)
        db::exec(f.year, "update SP set LinkId = 20 where SPId = 1");
    // Taken after the bill is in place, so the comparison at the end covers only what the refused
    // save and delete might have written.
    const QString before = rowsOf(f.year);
    const Documents::Refusal e = ChallanStore::usedRefusal(f.year, docId, 1, ChallanStore::Change::Edit);
    QCOMPARE(e.text, edit);
    QCOMPARE(e.title, QString());
    QCOMPARE(int(e.icon), int(Documents::Refusal::Icon::Critical));
    // Makes the edit a real change: had the save gone through, the rows would differ at the end.
    shown.lines.removeLast();
    // Setting LinkId changed the challan's own row since it was loaded. The state is read again so
    // that the save is judged by the bill and not turned away because the document has changed.
    if (picked)
        shown.loaded = StaleEdit::read(f.year, kind.store.staleTables(), 1);
    const Entry::SaveResult r = ChallanStore::save(f.connections(), context(), kind, shown);
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Refused));
    QCOMPARE(r.refusal.text, edit);
    const Entry::DeleteResult d = ChallanStore::remove(f.connections(), context(), kind, 1, shown.loaded);
    QVERIFY(!d.deleted);
    QCOMPARE(d.refusal.text, remove);
    QCOMPARE(rowsOf(f.year), before);
}

// While another PC writes, both a save and a delete must come back with a refusal and leave the
// rows as they were. The short wait is set before make opens the files, so that the two calls give
// up soon; the longer one is set before the other PC's save starts.
void TstChallanStore::fileHeldByAnotherPc()
{
    db::setBusyTimeoutMs(50);
    TestDb t;
    const Files f = make(t);
    db::setBusyTimeoutMs(2000);
    const Entry::DocumentKind kind = challanKind(kGrn9);
    ChallanStore::save(f.connections(), context(), kind, challan(kGrn9, "G", 1, threeLines()));
    const QString before = rowsOf(f.year);
    Entry::SaveResult r;
    Entry::DeleteResult d;
    {
        // The block matters: both calls run while this object lives, and it is gone before the
        // rows are read for the comparison.
        OtherPcSave other(t.path("T1_2.sdb"), {}, 500);
        r = ChallanStore::save(f.connections(), context(), kind, challan(kGrn9, "G", 2, threeLines()));
        d = ChallanStore::remove(f.connections(), context(), kind, 1, {});
    }
    // The text ends with the key of the document concerned: 0 for a note that has none yet, 1 for
    // the one to be deleted.
    const QString collision = QStringLiteral("Someone else on network is working on same bill OR same data. "
                                             "Please save this bill after some time. Id:\r\n");
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Refused));
    QCOMPARE(r.refusal.text, collision + "0");
    QVERIFY(!d.deleted);
    QCOMPARE(d.refusal.text, collision + "1");
    QCOMPARE(rowsOf(f.year), before);
}

void TstChallanStore::load_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("labels"); // gross|net
    QTest::addColumn<QString>("header");
    QTest::newRow("frmDC") << kDc10
                           << "1|B1|Bolt|8.00|1.25|2.00|Nos|12.50|25.00|0.00|1.50||0.00|0.50|24.00|1|901|3;"
                              "2|N1|Nut|-2.50|0.00|2.50|Kgs|40.00|100.00|0.00|0.00||0.00|0.00|100.00|3|902|3;"
                              "3|W1|Washer|-3.00|0.00|3.00|Nos|5.00|15.00|0.00|0.00||0.00|0.00|15.00|4|901|3"
                           << "139.00|136.00"
                           << "15|2023-06-30|PO-7|by hand|Lorry|To Pay|350|R-5|5.00|2.50|-0.50";
    // This form has no stock or unit cells and shows quantities without fixed decimals, 2 and not
    // 2.00. Bill number, discount and rounding come back blank because they are not kept for this
    // kind, so the net is simply 23.50 + 100 + 15 = 138.50.
    QTest::newRow("frmDC171") << kDc171
                              << "1|B1|Bolt|2|12.50|25.00|0.00|1.50|23.50|1;"
                                 "2|N1|Nut|2.5|40.00|100.00|0.00|0.00|100.00|3;"
                                 "3|W1|Washer|3|5.00|15.00|0.00|0.00|15.00|4"
                              << "|138.50"
                              << "15|2023-06-30|PO-7|by hand|Lorry|To Pay|350||||";
    QTest::newRow("frmGRN") << kGrn9
                            << "1|B1|Bolt|12.00|2.00|Nos|12.50|25.00|1|901;"
                               "2|N1|Nut|2.50|2.50|Kgs|40.00|100.00|3|902;"
                               "3|W1|Washer|3.00|3.00|Nos|5.00|15.00|4|901"
                            << "|140.00"
                            << "15|2023-06-30|PO-7|by hand|||||||";
}

// Saves one entry with the same figures for the three kinds and reads it back; what a form does
// not keep must come back blank. Amounts and labels have to be worked out or read by the load, as
// nothing of the saved entry is handed to it.
void TstChallanStore::load()
{
    QFETCH(int, docId);
    QFETCH(QString, lines);
    QFETCH(QString, labels);
    QFETCH(QString, header);
    TestDb t;
    const Files f = make(t);
    const Entry::DocumentKind kind = challanKind(docId);
    QList<LineFigures> figures = threeLines();
    figures[0] = {"B1", "Bolt", 1, "2", "Nos", 901, "12.50", "1.50", "0.50", "1.25"};
    // 2.5 x 40.00 gives a round 100.00, while the quantity still shows how each form writes a
    // fraction.
    figures[1].qty = "2.5";
    ChallanStore::Challan c = challan(docId, "A", 1, figures);
    c.header.dispThrough = "Lorry";
    c.header.freightType = "To Pay";
    c.header.freightValue = "350";
    c.header.billNo = "R-5";
    c.header.discRate = "5";
    c.header.discValue = "2.5";
    c.header.round = "-0.5";
    ChallanStore::save(f.connections(), context(), kind, c);
    const ChallanStore::Shown shown = ChallanStore::load(f.connections(), context(), kind, 1);
    QVERIFY(shown.found);
    QStringList got;
    for (const QStringList& l : shown.challan.lines)
        got << l.join('|');
    QCOMPARE(got.join(';'), lines);
    QCOMPARE(shown.gross + '|' + shown.net, labels);
    const ChallanStore::Header& h = shown.challan.header;
    QCOMPARE(QStringList({h.dueDays, h.dueDate.toString(Qt::ISODate), h.orderNo, h.narration, h.dispThrough,
                          h.freightType, h.freightValue, h.billNo, h.discRate, h.discValue, h.round})
                 .join('|'),
             header);
    QCOMPARE(shown.challan.identity.prefix + QString::number(shown.challan.identity.docNo),
             QStringLiteral("A1"));
    QCOMPARE(shown.challan.partyId, docId == kGrn9 ? kSupplier : kCustomer);
    // No second document was saved, so an unknown key must be reported as not found.
    QVERIFY(!ChallanStore::load(f.connections(), context(), kind, 2).found);
}

// When nothing is found, the figures must all be 0. The tax class is the number the stored code
// begins with: "02CST" gives 2, "01" gives 1 and an empty code 0.
void TstChallanStore::quotedFigures_data()
{
    QTest::addColumn<qint64>("party");
    QTest::addColumn<qint64>("prdId");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("discRate");
    QTest::addColumn<double>("taxRate");
    QTest::addColumn<int>("taxClass");
    QTest::newRow("latest quotation wins") << kCustomer << qint64(1) << true << 12.5 << 5.0 << 12.5 << 2;
    // The customer's latest quotation, number 2, does not hold Nut. The product must be looked for
    // before the latest is picked: that finds number 3 with 33, and not number 1 with 30.
    QTest::newRow("latest of the quotations holding the product")
        << kCustomer << qint64(3) << true << 33.0 << 0.0 << 0.0 << 0;
    // Washer is on the supplier's quotation and on the customer's invoice, so the row fails if
    // either the party or the kind of document is left out of the search.
    QTest::newRow("another party's quotation ignored")
        << kCustomer << qint64(4) << false << 0.0 << 0.0 << 0.0 << 0;
    QTest::newRow("that party's own quotation") << kSupplier << qint64(1) << true << 99.0 << 1.5 << 4.0 << 1;
    QTest::newRow("no quotation of the product") << kSupplier << qint64(3) << false << 0.0 << 0.0 << 0.0 << 0;
    QTest::newRow("no party chosen") << qint64(0) << qint64(1) << false << 0.0 << 0.0 << 0.0 << 0;
}

void TstChallanStore::quotedFigures()
{
    QFETCH(qint64, party);
    QFETCH(qint64, prdId);
    QFETCH(bool, found);
    QFETCH(double, rate);
    QFETCH(double, discRate);
    QFETCH(double, taxRate);
    QFETCH(int, taxClass);
    TestDb t;
    const Files f = make(t);
    // A quotation line keeps its tax rate in Disc2Rate and its tax class code in PrdExt5, next to
    // the discount rate in Disc1Rate. The quantity is 1 throughout, as the search returns rates
    // only.
    const auto quoted = [](qint64 product, double r, double disc, double tax, const char* code) {
        return TestData::Line(product, 1)
            .rate(r)
            .set("Disc1Rate", disc)
            .set("Disc2Rate", tax)
            .set("PrdExt5", code);
    };
    // Two quotations to the customer holding Bolt (the later one counts), Nut on an older one and
    // on one saved after that; the supplier's quotation and the customer's invoice hold Washer.
    TestData::Year(f.year)
        .document(TestData::Doc(77, "Q", 1)
                      .id(41)
                      .date("2023-05-01")
                      .party(kCustomer)
                      .line(quoted(1, 11, 2, 4, "01VAT"))
                      .line(quoted(3, 30, 1, 1, "01")))
        .document(TestData::Doc(77, "Q", 2)
                      .id(42)
                      .date("2023-06-01")
                      .party(kCustomer)
                      .line(quoted(1, 12.5, 5, 12.5, "02CST")))
        .document(TestData::Doc(77, "Q", 3)
                      .id(43)
                      .date("2023-05-20")
                      .party(kCustomer)
                      .line(quoted(3, 33, 0, 0, "")))
        .document(TestData::Doc(77, "Q", 4)
                      .id(44)
                      .date("2023-07-01")
                      .party(kSupplier)
                      .line(quoted(1, 99, 1.5, 4, "01"))
                      .line(quoted(4, 7, 0, 0, "")))
        .document(TestData::Doc(7, "A", 1)
                      .id(45)
                      .date("2023-08-01")
                      .party(kCustomer)
                      .line(quoted(4, 50, 0, 0, "")));
    // 1 and 2 are the company and year of the fixture, under which the quotations above are found.
    const ChallanStore::QuotedFigures q = ChallanStore::quotedFigures(f.year, 1, 2, party, prdId);
    QCOMPARE(q.found, found);
    QCOMPARE(q.rate, rate);
    QCOMPARE(q.discRate, discRate);
    QCOMPARE(q.taxRate, taxRate);
    QCOMPARE(q.taxClass, taxClass);
    // The company and year count too: the same party's quotations under another year are not read.
    QVERIFY(!ChallanStore::quotedFigures(f.year, 1, 3, kCustomer, 1).found);
}

ZENTAVO_TEST_MAIN(TstChallanStore)
#include "tst_challanstore.moc"
