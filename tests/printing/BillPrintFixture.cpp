/*
 * Builds on the connections the base constructor has already put in the globals: their names
 * become plain file paths, a work file is opened beside them, and one product and one unit are
 * stored for invoice() to use on its lines. The other writers insert straight into the settings or
 * year file. Nothing is cleared between calls, so rows add up for as long as the object lives.
 */
#include "BillPrintFixture.h"

#include "Globals.h"
#include "db/Query.h"

#include <QSqlDatabase>
#include <QUrl>

namespace {

// The file of a connection opened by URI ("file:/tmp/x/T1_1.sdb?mode=rwc").
QString billPrintFixtureFile(const QSqlDatabase& cn)
{
    // toLocalFile() drops both the scheme and the query, so the name above becomes
    // /tmp/x/T1_1.sdb; a name without the scheme passes unchanged.
    const QString name = cn.databaseName();
    return name.startsWith(u"file:") ? QUrl(name).toLocalFile() : name;
}

} // namespace

BillPrintFixture::BillPrintFixture()
{
    Globals& c = g();
    c.strYearDb = billPrintFixtureFile(c.cnYear);
    c.strMasterDb = billPrintFixtureFile(c.cnMaster);
    c.cnWork = m_files.make(QStringLiteral("W1.sdb"), db::FileKind::Work);
    c.strWorkDb = billPrintFixtureFile(c.cnWork);
    // The saved break-up of document lines, as the sales save writes it.
    db::exec(c.cnYear,
             QStringLiteral("CREATE TABLE IF NOT EXISTS SPDetQty (SpDetQtyId INTEGER PRIMARY KEY, "
                            "SpDetId INTEGER DEFAULT 0, Qty1 REAL DEFAULT 0, Qty2 REAL DEFAULT 0)"));
    margin(7, 0, 0);
    m_product = product(QStringLiteral("Item"));
    m_unit = unit(QStringLiteral("Nos"));
}

BillPrintFixture::~BillPrintFixture()
{
    // The work file closes every connection of the test: the globals let go of theirs first.
    resetGlobals();
}

void BillPrintFixture::format(int docKind, int formatKind, const QString& name)
{
    // The values follow the statement's column order, not the parameters': formatKind goes to
    // OldId and docKind to DocId.
    db::exec(g().cnSet,
             QStringLiteral("INSERT INTO PrnFrmt (NewId, OldId, DocId, FrmtName) VALUES (1, ?, ?, ?)"),
             {formatKind, docKind, name});
}

void BillPrintFixture::openingBalance(qint64 actId, double amount)
{
    db::exec(g().cnYear, QStringLiteral("INSERT INTO OpBal (NewId, OldId, ActId, OpAmt) VALUES (1, 1, ?, ?)"),
             {actId, amount});
}

void BillPrintFixture::receipt(qint64 actId, const QString& isoDate, double amount)
{
    // m_next runs apart from the base's ids, from 5001 on, and ties the head in File1 (account 1,
    // effect 1) to the party's line in File2 (effect 2).
    const qint64 id = ++m_next;
    db::exec(
        g().cnYear,
        QStringLiteral("INSERT INTO File1 (File1Id, NewId, OldId, DocId, DocDate, ActId, ActEffect, DocAmt) "
                       "VALUES (?, 1, 1, 67, ?, 1, '1', ?)"),
        {id, isoDate, amount});
    db::exec(g().cnYear,
             QStringLiteral("INSERT INTO File2 (File1Id, ActId, ActEffect, Amt) VALUES (?, ?, '2', ?)"),
             {id, actId, amount});
}

void BillPrintFixture::breakUp(qint64 spDetId, double qty1, double qty2)
{
    db::exec(g().cnYear, QStringLiteral("INSERT INTO SPDetQty (SpDetId, Qty1, Qty2) VALUES (?, ?, ?)"),
             {spDetId, qty1, qty2});
}

qint64 BillPrintFixture::invoice(const QString& prefix, int number, qint64 party, int lines, double rate)
{
    const qint64 spId = document(7, {{QStringLiteral("DocPref"), prefix},
                                     {QStringLiteral("DocNo"), number},
                                     {QStringLiteral("Act1Id"), party},
                                     {QStringLiteral("CNTId"), 0},
                                     {QStringLiteral("SttsId"), QStringLiteral("1")}});
    for (int i = 1; i <= lines; ++i)
        line(spId, m_product, 1, m_unit, rate,
             {{QStringLiteral("SpDetId"), spId * 1000 + i}, {QStringLiteral("SrNo"), i}});
    return spId;
}

int BillPrintFixture::workRows() const
{
    return db::scalar(g().cnWork, QStringLiteral("SELECT COUNT(*) FROM SPDETQTY1")).toInt();
}

QString BillPrintFixture::path(const QString& name) const
{
    return m_files.path(name);
}
