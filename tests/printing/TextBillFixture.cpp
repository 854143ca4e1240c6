/*
 * Sets up a company in fresh database files, publishes the connections through the process-wide
 * globals, and points the printer setting at a plain file so that a test can read back what was
 * sent to it. The writers put masters and documents into those files and hand back the new ids,
 * which later calls take as party, product or unit. The readers return print files, captured
 * output and stored expected output as bytes, which lines() cuts up for comparison.
 */
#include "TextBillFixture.h"

#include "Globals.h"
#include "TestData.h"
#include "TestPaths.h"
#include "db/Query.h"

#include <QDir>
#include <QFile>

namespace {

// A file that cannot be opened reads as empty bytes, the same as an empty file; printFileExists()
// tells the two apart for the print folder.
QByteArray textBillFixtureRead(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void textBillFixtureInsert(const QSqlDatabase& cn, const QString& table, const QVariantMap& columns)
{
    // Names and values are gathered in one walk of the map, so each value lands under its own
    // column whatever order the keys sort in.
    QStringList names;
    db::Params values;
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        names << it.key();
        values << it.value();
    }
    // Column names come from the tests themselves.
    db::exec(cn, db::insertStatement(table, names, u","), values);
}

} // namespace

TextBillFixture::TextBillFixture()
{
    Globals& c = g();
    c.intCompId = 1;
    c.intYearId = 1;
    c.cnMaster = m_db.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    c.cnSet = m_db.make(QStringLiteral("X1.sdb"), db::FileKind::Settings);
    c.cnFrmt = m_db.make(QStringLiteral("F1.sdb"), db::FileKind::Margins);
    c.cnYear = m_db.make(QStringLiteral("T1_1.sdb"), db::FileKind::Year);
    c.strCompName = QStringLiteral("SHREE GANESH TRADERS");
    c.strCompAdd1 = QStringLiteral("12 Market Yard");
    c.strCompAdd2 = QStringLiteral("Gultekdi");
    c.strCompPin = QStringLiteral("411037");
    c.strCompCity = QStringLiteral("Pune");
    c.strCompPhone = QStringLiteral("020-2612345");
    c.strCompPhone2.clear();
    c.strCompSSTNo = QStringLiteral("VAT TIN 27150000001V");
    c.strCompCSTNo = QStringLiteral("CST TIN 27150000001C");
    // The bill messages, as the company's masters file may hold them.
    db::exec(c.cnMaster,
             QStringLiteral("CREATE TABLE IF NOT EXISTS MsgMst (MsgId INTEGER PRIMARY KEY, DocId INTEGER, "
                            "NewId INTEGER, Msg TEXT)"));
    // The print folder must exist on disk before anything is written to it. The row inserted next
    // is the one setPrinter() later updates.
    QDir().mkpath(printFolder());
    db::exec(c.cnSet, QStringLiteral("INSERT INTO PrintSet (NewId, PrintName, LocFldr) VALUES (1, ?, ?)"),
             {capturePath(), printFolder()});
}

// The globals outlive the fixture, so they are reset here, before the member that made the files
// is destroyed.
TextBillFixture::~TextBillFixture()
{
    resetGlobals();
}

void TextBillFixture::margin(int docId, int top, int bottom)
{
    db::exec(g().cnFrmt,
             QStringLiteral("INSERT INTO Frmt1 (DocId, FrmtName, TopMargin, BotMargin) VALUES (?, ?, ?, ?)"),
             {docId, QStringLiteral("Bill"), top, bottom});
}

qint64 TextBillFixture::account(const QString& name, const QString& groupType)
{
    // The counter is shared by accounts, products, units and documents, so an id of one kind never
    // equals an id of another. Only an account and its own group have the same number.
    const qint64 id = ++m_nextId;
    db::exec(
        g().cnMaster,
        QStringLiteral("INSERT INTO ActGrpMst (ActGrpId, ActGrpName, ActGrpType, NewId) VALUES (?, ?, ?, 1)"),
        {id, QString(QStringLiteral("Group of ") + name), groupType});
    db::exec(g().cnMaster,
             QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId) VALUES (?, ?, ?, 1)"),
             {id, name, id});
    return id;
}

qint64 TextBillFixture::product(const QString& name)
{
    const qint64 id = ++m_nextId;
    db::exec(g().cnMaster, QStringLiteral("INSERT INTO PrdMst (PrdId, NewId, PrdName) VALUES (?, 1, ?)"),
             {id, name});
    return id;
}

qint64 TextBillFixture::unit(const QString& shortName)
{
    const qint64 id = ++m_nextId;
    db::exec(g().cnMaster,
             QStringLiteral("INSERT INTO UnitMst (UnitId, UnitName, UnitSName) VALUES (?, ?, ?)"),
             {id, shortName, shortName});
    return id;
}

qint64 TextBillFixture::document(int docId, const QVariantMap& columns)
{
    const qint64 id = ++m_nextId;
    QVariantMap all{{QStringLiteral("SPId"), id},
                    {QStringLiteral("NewId"), 1},
                    {QStringLiteral("OldId"), 1},
                    {QStringLiteral("DocId"), docId},
                    {QStringLiteral("DocPref"), QString()},
                    {QStringLiteral("DocNo"), 1},
                    {QStringLiteral("DocDate"), QStringLiteral("2026-04-15")}};
    // The caller's columns win over the defaults above. Keys match by exact case, so "DocNo"
    // replaces the default while "docno" would name the column twice. SPId is best left to the
    // counter, since the id returned is the counter's.
    all.insert(columns);
    textBillFixtureInsert(g().cnYear, QStringLiteral("SP"), all);
    return id;
}

void TextBillFixture::line(qint64 spId, qint64 productId, double qty, qint64 unitId, double rate,
                           const QVariantMap& columns)
{
    QVariantMap all{{QStringLiteral("SpId"), spId},
                    {QStringLiteral("PrdId"), productId},
                    {QStringLiteral("Qty"), qty},
                    {QStringLiteral("UnitId"), unitId},
                    {QStringLiteral("Rate"), rate}};
    all.insert(columns);
    textBillFixtureInsert(g().cnYear, QStringLiteral("SPDet"), all);
}

// Stores a bill with a discount and a round-up, together with its posting of 98.00 to the party.
// With commissionFirst a voucher of kind 69 for 1.50 is linked to the same bill ahead of it, so a
// lookup that takes the first linked voucher meets 1.50 instead of 98.00. The posted amounts are
// literals and do not follow a change to the line.
qint64 TextBillFixture::postedRoundedBill(bool commissionFirst)
{
    const qint64 party = account(QStringLiteral("Mehta Stores"), QStringLiteral("CUST"));
    const qint64 sp = document(7, {{QStringLiteral("DocPref"), QStringLiteral("SB/")},
                                   {QStringLiteral("DocNo"), 21},
                                   {QStringLiteral("Act1Id"), party},
                                   {QStringLiteral("CNTId"), party},
                                   {QStringLiteral("RoundUp"), 0.49}});
    // product() and unit() both draw on the counter, and C++ does not fix which argument is
    // evaluated first, so neither id can be assumed to be the lower.
    line(sp, product(QStringLiteral("Soap")), 3, unit(QStringLiteral("NOS")), 33.34,
         {{QStringLiteral("Disc1Rate"), 2.5}, {QStringLiteral("Disc1Val"), 2.50}});
    TestData::Year y(g().cnYear, 1, 1);
    const auto posted = [&](int docId, const QString& prefix, const QString& effect, double amount) {
        // The posting goes first because the link row below takes its id from y.lastId().
        y.posting(TestData::Posting(docId, prefix, 21, QStringLiteral("2026-04-15"))
                      .account(party, 0, effect, amount));
        y.row(QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"), 0,
              {{QStringLiteral("MdlId"), 2},
               {QStringLiteral("MdlFrTrnId"), sp},
               {QStringLiteral("EngnId"), 1},
               {QStringLiteral("EngnFrTrnId"), y.lastId()}});
    };
    if (commissionFirst)
        posted(69, QStringLiteral("CM/"), QStringLiteral("2"), 1.50);
    posted(7, QStringLiteral("SB/"), QStringLiteral("1"), 98.00);
    return sp;
}

QString TextBillFixture::printFolder() const
{
    return m_db.path(QStringLiteral("prints"));
}

QString TextBillFixture::capturePath() const
{
    return m_db.path(QStringLiteral("printer.out"));
}

QByteArray TextBillFixture::printed(const QString& fileName) const
{
    return textBillFixtureRead(QDir(printFolder()).filePath(fileName));
}

QByteArray TextBillFixture::captured() const
{
    return textBillFixtureRead(capturePath());
}

bool TextBillFixture::printFileExists(const QString& fileName) const
{
    return QFile::exists(QDir(printFolder()).filePath(fileName));
}

void TextBillFixture::setPrinter(const QString& name)
{
    // Only the stored name changes: captured() goes on reading the file at capturePath().
    db::exec(g().cnSet, QStringLiteral("UPDATE PrintSet SET PrintName = ? WHERE NewId = 1"), {name});
}

QByteArray TextBillFixture::golden(const QString& name)
{
    return textBillFixtureRead(TestPaths::source(QStringLiteral("tests/printing/fixtures/") + name));
}

QStringList TextBillFixture::lines(const QByteArray& bytes)
{
    // Latin-1 gives one character per byte, so printer control codes survive the conversion. The
    // break after the last line leaves one empty entry, which is dropped: "a\r\nb\r\n" gives a and
    // b, and empty input gives no lines. Further blank lines at the end are kept.
    QStringList out = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}
