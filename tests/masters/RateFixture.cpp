/*
 * Lays out a company in four fresh files, fills groups, products and parties with fixed ids, and
 * sets the globals to the same connections. Tests then write rates into the masters file with rate
 * and documents into the year file with document, run the code under test, and check the outcome
 * with count and value, which read the masters file.
 */
#include "RateFixture.h"

#include "db/Connection.h"
#include "db/Query.h"

#include <QFileInfo>

RateFixture::RateFixture()
{
    db::closeAll();
    resetGlobals();
    sys = files.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
    masters = files.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    year = files.make(QStringLiteral("T1_2.sdb"), db::FileKind::Year);
    work = files.make(QStringLiteral("DataWork.mdb"), db::FileKind::Work);
    db::exec(
        sys,
        QStringLiteral("insert into NewMst (NewId, NewName, NewRes1) values (1, 'Velmora Demo Traders', ?)"),
        {QString(28, QChar(u'0'))});
    // Clears the accounts a new masters file starts with, so that the two parties inserted below
    // are the only ones and their ids cannot clash.
    db::exec(masters, QStringLiteral("delete from ActMst"));
    db::exec(masters,
             QStringLiteral("insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode) values "
                            "(4, 1, 'General', '01')"));
    db::exec(
        masters,
        QStringLiteral("insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName, PrdGrpCode) values "
                       "(3, 1, 4, 'Soaps', '0101'), (5, 1, 4, 'Cosmetics', '0102')"));
    // All four products sit in group 3, which leaves group 5 without products; only Shampoo has a
    // specification.
    db::exec(masters,
             QStringLiteral("insert into PrdMst (PrdId, NewId, PrdName, PrdGrpId, PrdCode, PrdSpec) values "
                            "(5, 1, 'Soap', 3, 'P5', ''), (6, 1, 'Shampoo', 3, 'P6', '200 ml'), "
                            "(7, 1, 'Cream', 3, 'P7', ''), (8, 1, 'Powder', 3, 'P8', '')"));
    db::exec(masters,
             QStringLiteral("insert into ActMst (ActId, NewId, ActName, ActUsrCode1, ActGrpId) values "
                            "(40, 1, 'Ravi Traders', 'R1', 1), (41, 1, 'Sita Stores', 'S1', 1)"));
    Globals& s = g();
    s.strDataPath = QFileInfo(files.path(QStringLiteral("VMSYSDB.MDB"))).absolutePath();
    s.cnSys = sys;
    s.cnMaster = masters;
    s.cnYear = year;
    s.cnWork = work;
    s.strMasterDb = files.path(QStringLiteral("M1.sdb"));
    s.strYearDb = files.path(QStringLiteral("T1_2.sdb"));
    s.strWorkDb = files.path(QStringLiteral("DataWork.mdb"));
    s.intCompId = 1;
    s.intYearId = 2;
    s.dtYearFrom = QDate(2023, 4, 1);
    s.dtYearTo = QDate(2024, 3, 31);
    s.intUserId = -1;
    s.intNoEditPass = 1;
    s.strCompName = QStringLiteral("Velmora Demo Traders");
    s.strCompCity = QStringLiteral("Pune");
}

// The globals let go of their connection copies here, before the members and then the files are
// destroyed.
RateFixture::~RateFixture()
{
    resetGlobals();
}

// The column names are joined into the SQL as text, the values are bound. With cols "SalRate, MRP"
// and two vals, db::marks adds two placeholders to the six fixed ones, and the eight values follow
// in the same order. cols and vals must therefore agree in number and order, and both be empty for
// a row without rates.
void RateFixture::rate(qint64 id, qint64 item, const QString& defType, const QString& rateType,
                       const QString& date, qint64 actId, const QString& cols, const QVariantList& vals)
{
    db::exec(masters,
             QStringLiteral(
                 "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, DefType, RateType, RateDate, ActId") +
                 (cols.isEmpty() ? QString() : QStringLiteral(", ") + cols) +
                 QStringLiteral(") values (?, 1, ?, ?, ?, ?, ?") +
                 (vals.isEmpty() ? QString() : QStringLiteral(", ") + db::marks(vals.size())) + u')',
             QVariantList{id, item, defType, rateType, date, actId} + vals);
}

// Calls with the same spId build one document of several lines: where the header is already there,
// "or ignore" keeps it, and the later call's docId, date and party are not used. spId also serves
// as DocNo, and lineId as both SpDetId and SrNo, so each line needs its own lineId. The value is
// bound last because col is the last column.
void RateFixture::document(qint64 spId, int docId, const QString& date, qint64 party, qint64 lineId,
                           qint64 productId, const QString& col, double value, const QString& prdExt5)
{
    db::exec(year,
             QStringLiteral(
                 "insert or ignore into SP (SPId, NewId, OldId, DocId, DocDate, Act1Id, DocPref, DocNo) "
                 "values (?, 1, 2, ?, ?, ?, 'PB', ?)"),
             {spId, docId, date, party, spId});
    db::exec(year,
             QStringLiteral("insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty, PrdExt5, ") + col +
                 QStringLiteral(") values (?, ?, ?, ?, 1, ?, ?)"),
             {lineId, spId, lineId, productId, prdExt5, value});
}

// The condition is given without the word "where"; an empty one counts the whole table.
qint64 RateFixture::count(const QString& where, const QVariantList& params) const
{
    return db::scalar(masters,
                      QStringLiteral("select count(*) from PrtyWRate") +
                          (where.isEmpty() ? QString() : QStringLiteral(" where ") + where),
                      params)
        .toLongLong();
}

// The result is handed back unconverted, so a test can tell a rate left Null from one of 0.
QVariant RateFixture::value(const QString& sql, const QVariantList& params) const
{
    return db::scalar(masters, sql, params);
}
