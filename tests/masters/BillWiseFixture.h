// A company's masters file and one year file in a temporary folder, set as the open company and
// year, with a few parties, for the bill-wise tests.
#pragma once

#include "BillWise.h"
#include "BillWiseRows.h"
#include "Globals.h"
#include "TestDb.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace BillWiseFixture {

constexpr int kComp = 1;
constexpr int kYear = 2;
constexpr qint64 kParty = 31;    // a debtor
constexpr qint64 kSupplier = 32; // a creditor
constexpr qint64 kCashAct = 1;

inline QDate day(int d, int m = 4)
{
    return QDate(2026, m, d);
}

inline void open(TestDb& t)
{
    resetGlobals();
    g().intCompId = kComp;
    g().intYearId = kYear;
    g().dtYearFrom = day(1);
    g().dtYearTo = QDate(2027, 3, 31);
    g().strMasterDb = t.path("M1.sdb");
    g().strYearDb = t.path("Y1_2.sdb");
    g().cnMaster = t.make("M1.sdb", db::FileKind::Masters);
    g().cnYear = t.make("Y1_2.sdb", db::FileKind::Year);
    g().strSetDb = t.path("X1.sdb");
    g().cnSet = t.make("X1.sdb", db::FileKind::Settings);
    db::exec(g().cnMaster, "update ActMst set NewId = ?", {kComp});
    db::exec(g().cnMaster,
             "insert into ActMst (ActId, ActName, ActGrpId, NewId, ActUsrCode1) values (?, ?, ?, ?, ?)",
             {kParty, "Ravi Traders", 4, kComp, "RAVI"});
    db::exec(g().cnMaster,
             "insert into ActMst (ActId, ActName, ActGrpId, NewId, ActUsrCode1) values (?, ?, ?, ?, ?)",
             {kSupplier, "Mehta Suppliers", 5, kComp, "MEHTA"});
}

// The files of one test, with the globals pointing at them; the globals let go of the connections
// before the files close.
struct Env
{
    TestDb t;
    Env() { open(t); }
    ~Env() { resetGlobals(); }
};

inline BillWise::Document doc(int docId, const QString& pref, qint64 no, const QString& side,
                              const QDate& date, qint64 actId = kParty)
{
    BillWise::Document d;
    d.newId = kComp;
    d.oldId = kYear;
    d.locId = 1;
    d.docId = docId;
    d.docPref = pref;
    d.docNo = no;
    d.docDate = date;
    d.dueDate = date;
    d.actId = actId;
    d.ownEffect = side;
    return d;
}

// An open item left by some earlier document.
inline qint64 item(int docId, qint64 no, const QString& side, double amount, const QDate& date,
                   qint64 actId = kParty)
{
    BillWise::Rows::Item it;
    it.newId = kComp;
    it.oldId = kYear;
    it.docId = docId;
    it.docNo = no;
    it.docDate = date;
    it.dueDate = date;
    it.actId = actId;
    it.effect = side;
    it.amount = amount;
    it.ext = "        ";
    return BillWise::Rows::insertItem(g().cnYear, it);
}

// Saves a document the way a document save does: read, then apply in one transaction.
inline BillWise::Proposal save(const BillWise::Document& d, double amount,
                               BillWise::Status st = BillWise::Status::New)
{
    BillWise::Proposal p = BillWise::read(g().cnMaster, g().cnYear, d, amount, st);
    db::Transaction tx(g().cnYear);
    BillWise::apply(g().cnYear, p);
    tx.commit();
    return p;
}

inline double num(const QString& sql, const db::Params& params = {})
{
    return db::scalar(g().cnYear, sql, params).toDouble();
}

// Every row of both tables as text, to see that nothing changed.
inline QString dump()
{
    QString out;
    for (const char* sql : {"select * from AgA1 order by AgA1Id", "select * from AgA2 order by AgA2Id"}) {
        QSqlQuery q = db::exec(g().cnYear, sql);
        while (q.next()) {
            for (int i = 0; i < q.record().count(); ++i)
                out += q.value(i).toString() + u'|';
            out += u'\n';
        }
        out += "--\n";
    }
    return out;
}

} // namespace BillWiseFixture
