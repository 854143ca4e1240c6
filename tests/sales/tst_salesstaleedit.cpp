// Edits and deletes against other PCs, as separate processes on one data folder: a bill open on
// one PC while another deletes it and a third saves a new document under its freed key; the edit
// saved afterwards must refuse, never overwrite what now has the key. Then several processes
// adding, editing and deleting bills at random: every bill that was saved and not deleted is
// there once, whole, under its own number, and no deleted one comes back.
#include "DocumentNumbers.h"
#include "SalesBillProfileFixture.h"
#include "SalesDelete.h"
#include "SalesKind.h"
#include "SalesSaveFixture.h"
#include "SalesSaveStore.h"
#include "StaleEdit.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QThread>

using namespace SalesSaveFixture;

namespace {

// Plays several PCs by starting the test program again as child processes that run only
// otherPcChild, told through three environment variables which folder to open, what to do and to
// which key. In most tests the parent saves bills or builds a document, closes its files, lets the
// children change the folder one after another, then reopens the files and tries a save or delete
// that must be refused. The mixed run starts all its children at once instead. They report on
// standard output: a "done" line for a single action, "new" and "deleted" lines for the mixed run,
// which the parent totals against the stored rows.
constexpr char kStaleFolder[] = "ZENTAVO_STALE_DIR";
constexpr char kStaleAction[] = "ZENTAVO_STALE_ACTION";
constexpr char kStaleId[] = "ZENTAVO_STALE_ID";
// Each bill here has this many lines, so the rows of SPDet must be three for each bill left; any
// other total means lines lost, doubled or left behind.
constexpr int kStaleLines = 3;

// Opens the files by name in an existing folder. The children start with it, and the parent calls
// it once they have finished, to read what they left on disk.
Files staleFiles(const QString& folder)
{
    Files f;
    f.master = db::open(folder + "/M1.sdb");
    f.settings = db::open(folder + "/X1.sdb");
    f.year = db::open(folder + "/T1_2.sdb");
    return f;
}

// A bill of a few lines tagged in its order number, so that a run can tell each bill apart.
SalesSave::Document staleBill(int docId, const QString& tag, int qty)
{
    // The kind is set over the fixture's invoice, so a return or challan made here differs from an
    // invoice only in its docId.
    SalesSave::Document doc = invoice();
    doc.docId = docId;
    doc.header.poNo = tag;
    double gross = 0;
    for (int i = 1; i <= kStaleLines; ++i) {
        doc.lines << line(i, i % 2 ? kProduct : kOtherProduct, qty, 10);
        // Each line adds qty times 10: a quantity of 5 gives 50 a line and 150 for both gross and
        // net.
        gross += qty * 10;
    }
    doc.footer.gross = gross;
    doc.footer.net = gross;
    return doc;
}

// Runs this program as another PC doing one thing to the folder's year file; its output.
QString runOtherPc(const QString& folder, const QString& action, qint64 id = 0)
{
    QProcess child;
    // The child gets the whole environment of this process with the three variables added, since
    // setProcessEnvironment replaces what it would otherwise inherit.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kStaleFolder), folder);
    env.insert(QString::fromLatin1(kStaleAction), action);
    env.insert(QString::fromLatin1(kStaleId), QString::number(id));
    child.setProcessEnvironment(env);
    // The last argument names the one test function to run, so a child never starts the tests that
    // would start children of their own.
    child.start(QCoreApplication::applicationFilePath(), {"tst_salesstaleedit", "otherPcChild"});
    // False on a timeout of 60 seconds or a failed check in the child, as QtTest's exit code
    // counts the failures.
    const bool finished = child.waitForFinished(60000) && child.exitCode() == 0;
    const QString out = QString::fromLatin1(child.readAllStandardOutput());
    // An exit code of 0 is not enough, because a skipped child ends with 0 too; the "done" line
    // shows that the action was carried out. Otherwise the child's whole output is returned, so
    // that the caller's QCOMPARE shows it.
    return finished && out.contains(QStringLiteral("\ndone\n")) ? QStringLiteral("done") : out;
}

// The row under a key as "DocId|DocPref|DocNo|PONo", for example "7|A|2|second"; an empty string
// when the key holds nothing. The tag in PONo tells which bill it is even when kind and number are
// the same.
QString staleRow(const QSqlDatabase& year, qint64 id)
{
    QSqlQuery q = db::exec(year, "select DocId, DocPref, DocNo, PONo from SP where SPId = ?", {id});
    return q.next() ? QStringLiteral("%1|%2|%3|%4")
                          .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString())
                    : QString();
}

} // namespace

// Every test makes its own folder, so no rows pass from one case to the next. The child's work is
// a slot as well, because QtTest can run only slots by name from the command line.
class TstSalesStaleEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void editAfterOtherPcs_data();
    void editAfterOtherPcs();
    void deleteAfterOtherPcs();
    void profileEditAfterOtherPcs_data();
    void profileEditAfterOtherPcs();
    void masterDeletedByOtherPc_data();
    void masterDeletedByOtherPc();
    void mixedRunsLoseNothing_data();
    void mixedRunsLoseNothing();
    // The other PCs of the tests above; skipped when run on their own.
    void otherPcChild();
};

// The actions in "others" run in the order listed, "refusal" is how the refusal must begin, and
// "left" is written as staleRow gives it.
void TstSalesStaleEdit::editAfterOtherPcs_data()
{
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("left"); // what the key holds afterwards
    QTest::addColumn<QString>("mark"); // when the edit's mark was read: "shown", "after", "none"
    const QString deleted = QString(StaleEdit::kDeletedByOther);
    const QString collision = QString(db::kCollisionMessage);
    // The new invoice takes the freed number too: the same kind, prefix and number, told apart
    // only by the mark of its making.
    QTest::newRow("deleted, a new invoice takes the key and number")
        << QStringList{"delete", "newInvoice"} << deleted << "7|A|2|new"
        << "shown";
    // The return lands on the same key but has number 1, its kind having no documents yet, where
    // the new invoice above gets number 2.
    QTest::newRow("deleted, a new return takes the key")
        << QStringList{"delete", "newReturn"} << deleted << "11|A|1|new"
        << "shown";
    QTest::newRow("deleted, a new challan takes the key")
        << QStringList{"delete", "newChallan"} << deleted << "10|A|1|new"
        << "shown";
    // Here the row stays under its key, prefix, number and tag, and only its DocId goes from 7 to
    // 207. A check that the key still exists would not notice the delete.
    QTest::newRow("kept as a deleted bill") << QStringList{"keepDeleted"} << deleted << "207|A|2|second"
                                            << "shown";
    // The deleted bill must not come back when the edit's mark is read after the delete, or is
    // not read at all (the save then reads the row as it is now).
    QTest::newRow("kept as a deleted bill, mark read after")
        << QStringList{"keepDeleted"} << deleted << "207|A|2|second"
        << "after";
    QTest::newRow("kept as a deleted bill, no mark")
        << QStringList{"keepDeleted"} << deleted << "207|A|2|second"
        << "none";
    QTest::newRow("a new return takes the key, no mark")
        << QStringList{"delete", "newReturn"} << deleted << "11|A|1|new"
        << "none";
    // The bill is still there, so the refusal is the collision message and not the one for a
    // deleted bill. The other PC writes the same tag, so "left" reads as it did before that edit.
    QTest::newRow("edited by another PC") << QStringList{"edit"} << collision << "7|A|2|second"
                                          << "shown";
}

// The stale edit goes straight to SalesSaveStore with the key of the second bill, and with the
// mark that the case asks for.
void TstSalesStaleEdit::editAfterOtherPcs()
{
    QFETCH(QStringList, others);
    QFETCH(QString, refusal);
    QFETCH(QString, left);
    QFETCH(QString, mark);
    TestDb t;
    Files f = make(t);
    SalesSave::Document first = staleBill(Sales::kSalesInvoice, "first", 1);
    // The first bill stays throughout. The second is then the last of its series, and deleting it
    // frees the very key and number that the next document is given.
    save(f, first);
    SalesSave::Document second = staleBill(Sales::kSalesInvoice, "second", 1);
    second.header.docNo = 2;
    const qint64 id = save(f, second).spId;
    // This PC opens the second bill.
    SalesSave::Document edit = staleBill(Sales::kSalesInvoice, "second", 5);
    edit.spId = id;
    if (mark == "shown")
        edit.loaded = StaleEdit::read(f.year, StaleEdit::kSalesTables, id);
    // The handles are dropped before the connections are closed and the children start. What is
    // read after reopening is then what the other processes left on disk.
    f = {};
    db::closeAll();

    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    for (const QString& action : others)
        QCOMPARE(runOtherPc(folder, action, id), QStringLiteral("done"));

    f = staleFiles(folder);
    // Read after the other PCs have finished: this is the state that the refused save must leave
    // alone.
    const StaleEdit::Loaded before = StaleEdit::read(f.year, StaleEdit::kSalesTables, id);
    if (mark == "after")
        edit.loaded = before;
    const SalesSaveStore::Result r = SalesSaveStore::save(f.connections(), edit, context(), {});
    QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Refused));
    // Only the beginning is compared, so a refusal may say more after the constant's words.
    QVERIFY2(r.refusal.text.startsWith(refusal), qPrintable(r.refusal.text));
    // Nothing of the other PCs' work was touched.
    QCOMPARE(staleRow(f.year, id), left);
    // The mark catches what staleRow can't. In the "edited by another PC" case the stale edit has
    // the same kind and tag as the stored bill, so an overwrite could leave those columns looking
    // right.
    QCOMPARE(StaleEdit::read(f.year, StaleEdit::kSalesTables, id).mark, before.mark);
}

// The delete asks for an invoice by a key that now holds a return. The mark read while the invoice
// was still there is what tells the two apart.
void TstSalesStaleEdit::deleteAfterOtherPcs()
{
    TestDb t;
    Files f = make(t);
    SalesSave::Document first = staleBill(Sales::kSalesInvoice, "first", 1);
    const qint64 id = save(f, first).spId;
    const StaleEdit::Loaded shown = StaleEdit::read(f.year, StaleEdit::kSalesTables, id);
    f = {};
    db::closeAll();
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    QCOMPARE(runOtherPc(folder, "delete", id), QStringLiteral("done"));
    QCOMPARE(runOtherPc(folder, "newReturn", id), QStringLiteral("done"));
    f = staleFiles(folder);
    const SalesDelete::Result r =
        SalesDelete::remove(f.year, f.master, Sales::kSalesInvoice, id, "0", context(), shown);
    QVERIFY(!r.deleted);
    QCOMPARE(r.refusal.text, QString(StaleEdit::kDeletedByOther));
    QCOMPARE(staleRow(f.year, id), QStringLiteral("11|A|1|new"));
    // Three lines are the new return's alone: the deleted invoice left none behind and the refused
    // delete took none.
    QCOMPARE(count(f.year, "SPDet"), kStaleLines);
}

// The sales bill form's profile saves the same bills: an edit of a bill another PC deleted, kept as
// a deleted bill or edited meanwhile refuses, and leaves the other PCs' work as it is.
void TstSalesStaleEdit::profileEditAfterOtherPcs_data()
{
    // There is no column for the mark here: each case saves with the mark read when the bill was
    // shown.
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("left");
    const QString deleted = QString(StaleEdit::kDeletedByOther);
    const QString collision = QString(db::kCollisionMessage);
    QTest::newRow("deleted, a new invoice takes the key and number")
        << QStringList{"delete", "newInvoice"} << deleted << "7|A|2|new";
    QTest::newRow("deleted, a new return takes the key")
        << QStringList{"delete", "newReturn"} << deleted << "11|A|1|new";
    QTest::newRow("kept as a deleted bill") << QStringList{"keepDeleted"} << deleted << "207|A|2|second";
    QTest::newRow("edited by another PC") << QStringList{"edit"} << collision << "7|A|2|second";
}

void TstSalesStaleEdit::profileEditAfterOtherPcs()
{
    QFETCH(QStringList, others);
    QFETCH(QString, refusal);
    QFETCH(QString, left);
    TestDb t;
    Files f = make(t);
    SalesSave::Document first = staleBill(Sales::kSalesInvoice, "first", 1);
    save(f, first);
    SalesSave::Document second = staleBill(Sales::kSalesInvoice, "second", 1);
    second.header.docNo = 2;
    const qint64 id = save(f, second).spId;
    // This PC shows the second bill on the form.
    const StaleEdit::Loaded shown = StaleEdit::read(f.year, StaleEdit::kSalesTables, id);
    f = {};
    db::closeAll();
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    for (const QString& action : others)
        QCOMPARE(runOtherPc(folder, action, id), QStringLiteral("done"));

    f = staleFiles(folder);
    const StaleEdit::Loaded before = StaleEdit::read(f.year, StaleEdit::kSalesTables, id);
    // The bill goes through the profile's own save, which answers with Entry's result type, yet it
    // must refuse in the same words as the store.
    const Entry::SaveResult r =
        SalesBillProfileFixture::save(f, SalesBillProfileFixture::bill(2, kStaleLines, 5, id, shown));
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Refused));
    QVERIFY2(r.refusal.text.startsWith(refusal), qPrintable(r.refusal.text));
    QCOMPARE(staleRow(f.year, id), left);
    QCOMPARE(StaleEdit::read(f.year, StaleEdit::kSalesTables, id).mark, before.mark);
}

void TstSalesStaleEdit::masterDeletedByOtherPc_data()
{
    // The refusals are compared whole, so the line number and the party's name in them count.
    // Party and salesman are both rows of ActMst, told apart only by the key deleted.
    QTest::addColumn<QString>("action");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("the product of a line")
        << "deleteProduct" << kOtherProduct
        << "Can't save. Somebody else has deleted the product on line 2. Please "
           "choose another and save again.";
    QTest::newRow("the party")
        << "deleteAccount" << kParty
        << "Can't save. Somebody else has deleted the party 'Ravi Traders'. Please choose "
           "another and save again.";
    QTest::newRow("the salesman")
        << "deleteAccount" << kSalesman
        << "Can't save. Somebody else has deleted the salesman. Please choose another and "
           "save again.";
}

// The document is new and has no key. It is refused for a record it points to, not for a change to
// itself.
void TstSalesStaleEdit::masterDeletedByOtherPc()
{
    QFETCH(QString, action);
    QFETCH(qint64, id);
    QFETCH(QString, refusal);
    TestDb t;
    Files f = make(t);
    SalesSave::Document doc = staleBill(Sales::kSalesInvoice, "open", 2);
    // The refusal for the party quotes this name.
    doc.header.partyName = "Ravi Traders";
    doc.header.salesmanId = kSalesman;
    f = {};
    db::closeAll();
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    QCOMPARE(runOtherPc(folder, action, id), QStringLiteral("done"));
    f = staleFiles(folder);
    const SalesSaveStore::Result r = SalesSaveStore::save(f.connections(), doc, context(), {});
    QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Refused));
    QCOMPARE(r.refusal.text, refusal);
    // Neither a header nor a line may remain from the refused save.
    QCOMPARE(count(f.year, "SP"), 0);
    QCOMPARE(count(f.year, "SPDet"), 0);
}

void TstSalesStaleEdit::mixedRunsLoseNothing_data()
{
    // Each process takes six steps, so at most 24 bills are made with 4 of them and 48 with 8.
    QTest::addColumn<int>("processes");
    QTest::newRow("4 PCs") << 4;
    QTest::newRow("8 PCs") << 8;
}

// All children are started before any is waited for, so that their work overlaps. The bills they
// report as made, less those they report as deleted, must be exactly the bills stored.
void TstSalesStaleEdit::mixedRunsLoseNothing()
{
    QFETCH(int, processes);
    TestDb t;
    {
        // The block ends the life of these handles before closeAll.
        const Files made = make(t);
    }
    db::closeAll();
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    QList<QProcess*> children;
    for (int i = 0; i < processes; ++i) {
        // Owned by the test object, so the processes not yet deleted are still cleaned up when a
        // check below returns early.
        auto* child = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kStaleFolder), folder);
        env.insert(QString::fromLatin1(kStaleAction), QStringLiteral("mix"));
        // In the mixed run this is the number of the process, from 1, and not a bill's key. It
        // seeds the child's random choices and begins its tags.
        env.insert(QString::fromLatin1(kStaleId), QString::number(i + 1));
        child->setProcessEnvironment(env);
        child->start(QCoreApplication::applicationFilePath(), {"tst_salesstaleedit", "otherPcChild"});
        children << child;
    }
    QSet<QString> made;
    // A list, not a set, so that a bill reported as deleted by two processes is seen: its second
    // removal from "expected" fails.
    QStringList deleted;
    for (QProcess* child : children) {
        QVERIFY(child->waitForFinished(60000));
        const QString out = QString::fromLatin1(child->readAllStandardOutput());
        QVERIFY2(child->exitCode() == 0,
                 qPrintable(out + QString::fromLatin1(child->readAllStandardError())));
        // QtTest's own log lines are in the same output and match neither word. "new p3-1" gives
        // the tag "p3-1".
        for (const QString& said : out.split(u'\n', Qt::SkipEmptyParts)) {
            if (said.startsWith("new "))
                made.insert(said.mid(4));
            else if (said.startsWith("deleted "))
                deleted << said.mid(8);
        }
        delete child;
    }
    // Worked out only when every child has been read, because a process may delete a bill whose
    // "new" line is in the output of another read later.
    QSet<QString> expected = made;
    for (const QString& tag : deleted)
        QVERIFY2(expected.remove(tag), qPrintable(tag)); // a bill deleted once, and one that was made
    const Files f = staleFiles(folder);
    // Kept as a list first, since the set made from it would hide a tag stored twice.
    QStringList tags;
    QSqlQuery q = db::exec(f.year, "select PONo from SP");
    while (q.next())
        tags << q.value(0).toString();
    const QSet<QString> stored(tags.cbegin(), tags.cend());
    QCOMPARE(int(stored.size()), int(tags.size())); // no bill twice
    QCOMPARE(stored, expected);
    // The new bills are all invoices numbered under prefix A, so as many different numbers as
    // bills means that no two share one.
    QCOMPARE(db::scalar(f.year, "select count(distinct DocNo) from SP").toInt(), int(expected.size()));
    QCOMPARE(count(f.year, "SPDet"), kStaleLines * int(expected.size()));
    // One row in File1 and one in SF1 for each bill left: an edit must not add a second, and a
    // delete must take its own along.
    QCOMPARE(count(f.year, "File1"), int(expected.size()));
    QCOMPARE(count(f.year, "SF1"), int(expected.size()));
}

// Carries out the one action named in the environment. A failed check returns at once, so "done"
// is never printed and the exit code tells the parent.
void TstSalesStaleEdit::otherPcChild()
{
    const QString folder = qEnvironmentVariable(kStaleFolder);
    // Without the folder this is an ordinary run of the class, with no parent waiting for an
    // answer.
    if (folder.isEmpty())
        QSKIP("the other PC of the tests of this class");
    const QString action = qEnvironmentVariable(kStaleAction);
    const qint64 id = qEnvironmentVariable(kStaleId).toLongLong();
    // A short wait for a locked file, set before the files are opened, so that clashes between the
    // processes come up as collisions instead of long pauses.
    db::setBusyTimeoutMs(200);
    const Files f = staleFiles(folder);
    const SalesSave::Context ctx = context();
    auto saveNew = [&](int docId, const QString& tag) {
        SalesSave::Document doc = staleBill(docId, tag, 2);
        // The number is read before the save begins, so another process may take the same one in
        // between.
        doc.header.docNo = Entry::nextNumber(f.year, Sales::documentKind(docId), 1, 2, "A");
        return SalesSaveStore::save(f.connections(), doc, ctx, {});
    };
    // The seed differs for each process, so they don't make the same choices in step.
    if (action == "mix") {
        // Each PC adds, edits and deletes its own and the others' bills at random.
        QRandomGenerator random(quint32(id) * 7919U);
        // Counts attempts, not saved bills: a refused save uses up its tag, so "p2-3" can never
        // stand for two bills.
        int made = 0;
        for (int step = 0; step < 6; ++step) {
            // 0 adds a bill, 1 edits one and 2 deletes one.
            const int choice = int(random.bounded(3));
            QVariant any;
            StaleEdit::Loaded loaded;
            QString tag;
            try { // what the window reads may meet another PC's commit: the operator tries again
                any = db::scalar(f.year, "select SPId from SP order by random() limit 1");
                if (choice != 0 && any.isValid()) {
                    // The mark is read before the tag. If the key passes to another bill in
                    // between, the old mark makes the save or delete refuse. Read the other way
                    // round, a delete could succeed on the new bill and report the tag of the old
                    // one.
                    loaded = StaleEdit::read(f.year, StaleEdit::kSalesTables, any.toLongLong());
                    tag = db::scalar(f.year, "select PONo from SP where SPId = ?", {any}).toString();
                }
            } catch (const db::DbError& e) {
                // Only a collision is excused; any other database error fails the child. The step
                // is used up and not tried again.
                QVERIFY2(db::isCollision(e), qPrintable(e.description()));
                continue;
            }
            // With no bill stored yet there is nothing to edit or delete, so the step adds one
            // whatever was drawn.
            if (choice == 0 || !any.isValid()) {
                const QString tag = QStringLiteral("p%1-%2").arg(id).arg(++made);
                const SalesSaveStore::Result r = saveNew(Sales::kSalesInvoice, tag);
                // Only a bill really saved is reported, as the parent expects to find each one. A
                // new bill may be refused for a collision and for nothing else.
                if (r.outcome == SalesSaveStore::Outcome::Saved)
                    printf("new %s\n", qPrintable(tag));
                else
                    QVERIFY2(r.refusal.text.startsWith(QString(db::kCollisionMessage)),
                             qPrintable(r.refusal.text));
                continue;
            }
            const qint64 target = any.toLongLong();
            if (!loaded.isSet())
                continue;                           // deleted meanwhile
            // From 1 to 14 ms, the upper bound being left out. The pause gives other processes
            // time to change the bill between the reading of its mark and the save.
            QThread::msleep(random.bounded(1, 15)); // the operator types
            if (choice == 1) {
                // The bill keeps its tag, by which the parent finds it again, and only its
                // quantity changes, to 1 to 9.
                SalesSave::Document doc = staleBill(Sales::kSalesInvoice, tag, 1 + int(random.bounded(9)));
                doc.spId = target;
                doc.loaded = loaded;
                const SalesSaveStore::Result r = SalesSaveStore::save(f.connections(), doc, ctx, {});
                // Another process may have edited or deleted the bill since its mark was read;
                // both refusals are expected, any other fails the child.
                if (r.outcome != SalesSaveStore::Outcome::Saved)
                    QVERIFY2(r.refusal.text.startsWith(QString(db::kCollisionMessage)) ||
                                 r.refusal.text == QString(StaleEdit::kDeletedByOther),
                             qPrintable(r.refusal.text));
            } else {
                const SalesDelete::Result r =
                    SalesDelete::remove(f.year, f.master, Sales::kSalesInvoice, target, "0", ctx, loaded);
                // A refused delete says nothing, so the parent takes off only the bills that
                // really went.
                if (r.deleted)
                    printf("deleted %s\n", qPrintable(tag));
            }
        }
        // Returns without the "done" line, which the mixed run does not look for: it goes by the
        // exit code and the reported tags.
        fflush(stdout);
        return;
    }
    // The row is deleted directly by SQL, so the parent's document is left pointing to a key that
    // no longer exists.
    if (action == "deleteProduct" || action == "deleteAccount") {
        // Another PC's master window deletes the record.
        db::exec(f.master,
                 action == "deleteProduct" ? "delete from PrdMst where PrdId = ?"
                                           : "delete from ActMst where ActId = ?",
                 {id});
    } else if (action == "delete" || action == "keepDeleted") {
        // No mark is passed, so the bill is deleted as it stands now. "0" removes the row, while
        // "1" keeps it as a deleted bill.
        const SalesDelete::Result r = SalesDelete::remove(f.year, f.master, Sales::kSalesInvoice, id,
                                                          action == "delete" ? "0" : "1", ctx);
        QVERIFY(r.deleted);
    } else if (action == "edit") {
        // Saved without a mark and therefore against the row as it is now, so this edit succeeds
        // and the parent's mark goes out of date.
        SalesSave::Document doc = staleBill(Sales::kSalesInvoice, "second", 3);
        doc.spId = id;
        QCOMPARE(int(SalesSaveStore::save(f.connections(), doc, ctx, {}).outcome),
                 int(SalesSaveStore::Outcome::Saved));
    } else {
        // "newInvoice" has no test of its own: any action not named above ends here as a new
        // invoice.
        const int docId = action == "newReturn"    ? Sales::kSalesReturn
                          : action == "newChallan" ? Sales::kDeliveryChallan
                                                   : Sales::kSalesInvoice;
        const SalesSaveStore::Result r = saveNew(docId, "new");
        QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Saved));
        // If the new document took another key, the parent's edit would meet a missing row and not
        // somebody else's document, and the case would go untested.
        QCOMPARE(r.spId, id); // the freed key again
    }
    // Reached only when every check of the action has passed.
    printf("done\n");
    fflush(stdout);
}

// Parent and children share this entry point, since the children are started from the program's
// own path.
ZENTAVO_TEST_GUILESS_MAIN(TstSalesStaleEdit)
#include "tst_salesstaleedit.moc"
