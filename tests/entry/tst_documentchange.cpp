// The way into editing or deleting a saved document: the company's edit/delete password first
// (when the company asks for it), then for a delete its question; each refusal stops there.
#include "CompanySettings.h"
#include "Dialogs.h"
#include "DocumentChange.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "PasswordChanges.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/DataFiles.h"
#include "db/Query.h"

#include <QLineEdit>
#include <QTest>

class TstDocumentChange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void confirm_data();
    void confirm();
};

void TstDocumentChange::confirm_data()
{
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("password"); // the company asks the edit/delete password
    QTest::addColumn<QString>("typed"); // what the prompt gets; "-" closes it
    QTest::addColumn<bool>("yes");      // the answer to the delete question
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<QString>("messages"); // the messages shown, one a line
    QTest::addColumn<bool>("always");      // the kind asks the password even when the company does not

    const QString question = QStringLiteral("Delete this receipt?");
    const QString wrong = QStringLiteral("Sorry your passward for Edit / Delete is not correct!");
    QTest::newRow("edit, no password") << false << false << "" << true << true << 0 << "" << false;
    QTest::newRow("delete, no password, yes")
        << true << false << "" << true << true << 0 << question << false;
    QTest::newRow("delete, no password, no")
        << true << false << "" << false << false << 0 << question << false;
    QTest::newRow("edit, right password") << false << true << "key15" << true << true << 1 << "" << false;
    QTest::newRow("delete, right password, yes")
        << true << true << "key15" << true << true << 1 << question << false;
    QTest::newRow("delete, right password, no")
        << true << true << "key15" << false << false << 1 << question << false;
    // A refused password asks nothing further.
    QTest::newRow("delete, prompt closed") << true << true << "-" << true << false << 1 << "" << false;
    QTest::newRow("delete, wrong password")
        << true << true << "key16" << true << false << 1 << wrong << false;
    QTest::newRow("edit, wrong password") << false << true << "KEY15" << true << false << 1 << wrong << false;
    // A kind that always guards its changes asks the password though the company does not.
    QTest::newRow("edit, always asked, right")
        << false << false << "key15" << true << true << 1 << "" << true;
    QTest::newRow("delete, always asked, wrong")
        << true << false << "key16" << true << false << 1 << wrong << true;
}

void TstDocumentChange::confirm()
{
    QFETCH(bool, remove);
    QFETCH(bool, password);
    QFETCH(QString, typed);
    QFETCH(bool, yes);
    QFETCH(bool, goesOn);
    QFETCH(int, prompts);
    QFETCH(QString, messages);
    QFETCH(bool, always);

    TestDb files;
    g().cnSys = files.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
    g().intCompId = 1;
    const CompanySettings::Strings fresh = CompanySettings::newCompany();
    db::exec(g().cnSys,
             QStringLiteral("Insert into NewMst (NewId, NewName, NewRes1, NewRes2) values (1, 'A', ?, ?)"),
             {fresh.res1, fresh.res2});
    PasswordChanges::setEditDeletePassword(g().cnSys, 1, QStringLiteral("key15"));
    g().intNoEditPass = password ? 0 : 1;

    MsgRecorder msgs;
    msgs.queueAnswer(yes ? Msg::Answer::Yes : Msg::Answer::No);
    int asked = 0;
    Dialogs::answer(QStringLiteral("frmEdtDelPass"), [&](QDialog& d) {
        ++asked;
        if (typed == QLatin1String("-")) {
            d.reject();
            return;
        }
        d.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(typed);
        d.accept();
    });
    const bool result = Entry::confirmChange(remove ? Entry::Change::Delete : Entry::Change::Edit,
                                             QStringLiteral("Delete this receipt?"),
                                             QStringLiteral("Receipt"), QDate(), false, {}, always);
    Dialogs::reset();
    g().intNoEditPass = 1;
    g().cnSys = {};

    QCOMPARE(result, goesOn);
    QCOMPARE(asked, prompts);
    QStringList shown;
    for (const Msg::Shown& m : msgs.shown())
        shown << m.text;
    QCOMPARE(shown.join(QLatin1Char('\n')), messages);
}

ZENTAVO_TEST_MAIN(TstDocumentChange)
#include "tst_documentchange.moc"
