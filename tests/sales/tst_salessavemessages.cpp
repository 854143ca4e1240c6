// What the operator is told when another PC holds a file around a sales save: a lock met while the
// save's checks read is the collision message (the bill may be saved again); a lock met by the
// memory of rates after the bill committed says the bill is saved, so it is never keyed twice.
#include "Globals.h"
#include "LibErrorBoxes.h"
#include "MsgRecorder.h"
#include "OtherPcSave.h"
#include "SalesGrid.h"
#include "SalesKind.h"
#include "SalesSaveFixture.h"
#include "SalesSaveRun.h"
#include "SalesSaveStore.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QTest>
#include <limits>

using namespace SalesSaveFixture;

namespace {

// An invoice of one line, 2 at 50, net 100.
SalesSave::Document saveMessagesInvoice()
{
    SalesSave::Document doc = invoice();
    doc.lines << line(1, kProduct, 2, 50);
    doc.footer.gross = doc.footer.net = 100;
    return doc;
}

} // namespace

class TstSalesSaveMessages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { db::setBusyTimeoutMs(50); }
    void cleanup()
    {
        db::setBusyTimeoutMs(2000);
        resetGlobals();
    }
    void rateMemoryLockedAfterTheCommit();
    void lockDuringTheChecks();
    void lockBeforeTheTransaction();
    void absurdAmounts_data();
    void absurdAmounts();
    void footerRatesAndPrefix_data();
    void footerRatesAndPrefix();
};

void TstSalesSaveMessages::rateMemoryLockedAfterTheCommit()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = saveMessagesInvoice();
    MsgRecorder msgs;
    SalesSaveStore::Result r;
    {
        OtherPcSave other(t.path("M1.sdb"), {}, 500);
        r = SalesSaveStore::save(f.connections(), doc, context(), {});
    }
    QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Saved));
    QVERIFY(r.rateMemoryFailed);
    QCOMPARE(count(f.year, "SP"), 1);
    QVERIFY(msgs.count() >= 1);
    for (const Msg::Shown& shown : msgs.shown()) {
        QVERIFY2(shown.text.startsWith(QString(LibErrorBoxes::kSavedFirstLine)), qPrintable(shown.text));
        QVERIFY2(!shown.text.contains(QStringLiteral("save this bill after some time")),
                 qPrintable(shown.text));
    }
}

void TstSalesSaveMessages::lockDuringTheChecks()
{
    TestDb t;
    const Files f = make(t);
    db::exec(f.master, "insert into ActLimit (ActId, NewId, ActLimitDr) values (?, 1, 10)", {kParty});
    Globals& s = g();
    s.cnYear = f.year;
    s.cnMaster = f.master;
    s.cnSet = f.settings;
    s.intCompId = 1;
    s.intYearId = 2;
    s.dtYearFrom = context().yearFrom;
    s.dtYearTo = context().yearTo;
    SalesSave::Document doc = saveMessagesInvoice();
    MsgRecorder msgs;
    SalesSaveStore::Result r;
    {
        // Other PCs committing: their exclusive locks keep readers out too.
        OtherPcSave year(t.path("T1_2.sdb"), {}, 400, "BEGIN EXCLUSIVE");
        OtherPcSave master(t.path("M1.sdb"), {}, 400, "BEGIN EXCLUSIVE");
        r = SalesSaveRun::run(nullptr, doc, Sales::documentKind(doc.docId, doc.settings));
    }
    QVERIFY(r.outcome != SalesSaveStore::Outcome::Saved);
    QCOMPARE(msgs.count(), 1);
    QVERIFY2(msgs.shown().first().text.startsWith(QString(db::kCollisionMessage)),
             qPrintable(msgs.shown().first().text));
    QCOMPARE(msgs.shown().first().title, QString(SalesSaveStore::kCollisionTitle));
    QCOMPARE(count(f.year, "SP"), 0);
}

// The save's first reads, before its transaction, meet the lock of a PC in the middle of its
// commit: the refusal is the collision message under its title, as a lock met inside the
// transaction gives, and nothing is written.
void TstSalesSaveMessages::lockBeforeTheTransaction()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = saveMessagesInvoice();
    MsgRecorder msgs;
    SalesSaveStore::Result r;
    {
        OtherPcSave year(t.path("T1_2.sdb"), {}, 400, "BEGIN EXCLUSIVE");
        OtherPcSave master(t.path("M1.sdb"), {}, 400, "BEGIN EXCLUSIVE");
        r = SalesSaveStore::save(f.connections(), doc, context(), {});
    }
    QVERIFY(r.outcome != SalesSaveStore::Outcome::Saved);
    QCOMPARE(r.refusal.text, QString(db::kCollisionMessage));
    QCOMPARE(r.refusal.title, QString(SalesSaveStore::kCollisionTitle));
    QCOMPARE(int(r.refusal.icon), int(Documents::Refusal::Icon::Information));
    QCOMPARE(count(f.year, "SP"), 0);
}

void TstSalesSaveMessages::absurdAmounts_data()
{
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("where");
    QTest::newRow("largest quantity times largest rate") << 999999999999.0 << 999999999999.0 << "line 1";
    QTest::newRow("1e308 times 1e308 through the logic") << 1e308 << 1e308 << "line 1";
}

void TstSalesSaveMessages::absurdAmounts()
{
    QFETCH(double, qty);
    QFETCH(double, rate);
    QFETCH(QString, where);
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = invoice();
    QStringList l = line(1, kProduct, 1, 1);
    l[SalesGrid::kQty] = QString::number(qty, 'g', 17);
    l[SalesGrid::kRate] = QString::number(rate, 'g', 17);
    l[SalesGrid::kAmount] = QString::number(qty * rate, 'g', 17);
    doc.lines << l;
    doc.footer.gross = doc.footer.net = qty * rate;
    const SalesSaveStore::Result r = SalesSaveStore::save(f.connections(), doc, context(), {});
    QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Refused));
    QVERIFY2(r.refusal.text.startsWith("A figure of " + where), qPrintable(r.refusal.text));
    QCOMPARE(count(f.year, "SP"), 0);
    QCOMPARE(count(f.year, "File1"), 0);
}

// The footer's rates are stored beside its values, and the prefix beside the number: a figure that
// is not a number or past the range, or a prefix no box takes, is refused with nothing written;
// of an invoice, a sales return, and a return carried by an invoice.
void TstSalesSaveMessages::footerRatesAndPrefix_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("refusal");
    const QString footerNan = "A figure of the footer is not a number. Please correct it; nothing was saved.";
    const QString tail =
        " is outside what this program can keep: amounts, rates and quantities may be at most "
        "999999999999.99. Please correct it; nothing was saved.";
    const QString prefix = "The prefix may be at most 20 characters.";
    for (const int docId : {Sales::kSalesInvoice, Sales::kSalesReturn}) {
        const char* kind = docId == Sales::kSalesInvoice ? "invoice" : "return";
        QTest::addRow("%s, discount rate nan", kind) << docId << "discRate" << footerNan;
        QTest::addRow("%s, transport rate 1e308", kind) << docId << "trptRate"
                                                        << "A figure of the footer (1e+308)" + tail;
        QTest::addRow("%s, quantity 1e308", kind) << docId << "qty"
                                                  << "A figure of line 1 (1e+308)" + tail;
        QTest::addRow("%s, prefix of 10,000 characters", kind) << docId << "prefix" << prefix;
    }
    QTest::newRow("carried return, net nan") << int(Sales::kSalesInvoice) << "returnNet" << footerNan;
    QTest::newRow("carried return, quantity 1e308") << int(Sales::kSalesInvoice) << "returnQty"
                                                    << "A figure of line 1 (1e+308)" + tail;
    QTest::newRow("carried return, prefix of 10,000 characters")
        << int(Sales::kSalesInvoice) << "returnPrefix" << prefix;
}

void TstSalesSaveMessages::footerRatesAndPrefix()
{
    QFETCH(int, docId);
    QFETCH(QString, field);
    QFETCH(QString, refusal);
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = invoice();
    doc.docId = docId;
    doc.lines << line(1, kProduct, 1, 1);
    doc.footer.gross = doc.footer.net = 1;
    if (field.startsWith("return"))
        doc.attachedReturn = returnOf(doc, 1, 1, 1);
    if (field == "discRate")
        doc.footer.discRate = std::numeric_limits<double>::quiet_NaN();
    else if (field == "trptRate")
        doc.footer.trptRate = 1e308;
    else if (field == "qty")
        doc.lines[0][SalesGrid::kQty] = "1e308";
    else if (field == "prefix")
        doc.header.prefix = QString(10000, u'S');
    else if (field == "returnNet")
        doc.attachedReturn->footer.net = std::numeric_limits<double>::quiet_NaN();
    else if (field == "returnQty")
        doc.attachedReturn->lines[0][SalesGrid::kQty] = "1e308";
    else
        doc.attachedReturn->header.prefix = QString(10000, u'R');
    const SalesSaveStore::Result r = SalesSaveStore::save(f.connections(), doc, context(), {});
    QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Refused));
    QCOMPARE(r.refusal.text, refusal);
    QCOMPARE(count(f.year, "SP"), 0);
    QCOMPARE(count(f.year, "File1"), 0);
}

ZENTAVO_TEST_MAIN(TstSalesSaveMessages)
#include "tst_salessavemessages.moc"
