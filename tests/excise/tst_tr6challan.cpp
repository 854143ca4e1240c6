// The TR-6 challan as a voucher kind: its voucher and PLA deposit written in one transaction, the
// deposit taken by the duty heads' accounts, kept in place by a re-save, refused when the challan
// went meanwhile, and removed with it; its checks; the window from the hub with its four lines.
#include "../settings/SettingsFixture.h"
#include "ExciseFixture.h"
#include "ExciseForms.h"
#include "GoldenFile.h"
#include "MsgRecorder.h"
#include "RegisterText.h"
#include "SessionContext.h"
#include "TestData.h"
#include "TestMain.h"
#include "Tr6Challan.h"
#include "VoucherFrame.h"
#include "VoucherLines.h"
#include "VoucherSave.h"
#include "db/Query.h"
#include "frmExEntRpt.h"

#include <QLineEdit>
#include <QTest>

namespace {

constexpr qint64 kTr6HigherCess = 300; // the company's PLA account of the higher education cess

// Built from g() at each call, so it needs a company already open. Voucher tables are read through
// the year connection and accounts through the master one.
Entry::Connections tr6Connections()
{
    return {g().cnYear, g().cnMaster, g().cnSet};
}

// Amounts are matched to accounts by position: basic excise, education cess, higher cess,
// interest. A shorter list makes fewer lines and an empty one makes none; a fifth amount would run
// past the account list.
Vouchers::Voucher tr6Challan(qint64 payer, const QList<double>& amounts)
{
    Vouchers::Voucher v;
    v.prefix = QStringLiteral("TR");
    v.number = 1;
    v.date = QDate(2024, 4, 10);
    v.actId = payer;
    // The group has to go with the payer: 2 for account 1, 3 for the bank used in the checks.
    v.grpId = payer == 1 ? 2 : 3;
    v.chqDate = v.date;
    const QList<qint64> accounts{Tr6Challan::kPlaExciseAccount, Tr6Challan::kPlaCessAccount, kTr6HigherCess,
                                 Tr6Challan::kInterestAccount};
    for (int i = 0; i < amounts.size(); ++i)
        v.lines << Vouchers::VoucherLine{accounts.at(i), 0, amounts.at(i)};
    return v;
}

} // namespace

// Most of the tests use the voucher functions directly with Tr6Challan::kind() and read File1,
// File2 and PLA back; the last one drives the window through the hub. In each, init() has first
// opened the company and added the higher cess account, without which the third line would have no
// account.
class TstTr6Challan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Comes first because the next statement reads the master connection and company id from
        // g().
        ExciseFixture::openCompany();
        // ActReserve 31 is what marks the account as the one for higher cess: the window test sets
        // it to 0 and the third line loses its account.
        TestData::Masters(g().cnMaster, g().intCompId)
            .account(kTr6HigherCess, "PLA - SH&SE Cess", 8, {{"ActReserve", 31}, {"ActUsrCode1", "PLAHE"}});
    }

    void savesTheVoucherAndItsDeposit()
    {
        const Vouchers::VoucherKind kind = Tr6Challan::kind();
        Vouchers::Voucher v = tr6Challan(1, {1000, 20, 10, 0});
        QVERIFY(Vouchers::check(tr6Connections(), Entry::sessionContext(), kind, v).ok());
        // A new challan has no mark to pass, so that argument is empty; the re-save below passes
        // the loaded one in the same place.
        const Vouchers::SaveResult r =
            Vouchers::save(tr6Connections(), Entry::sessionContext(), kind, v, {}, {});
        QCOMPARE(int(r.outcome), int(Vouchers::Outcome::Saved));
        // The amount is the sum of the lines: 1000 + 20 + 10 + 0 = 1030. The payer's ActEffect is
        // 2, against 1 on the lines.
        QCOMPARE(TestData::rowsText(g().cnYear,
                                    "select DocId, DocPref, DocNo, ActId, ActEffect, DocAmt from File1"),
                 QStringLiteral("176|TR|1|1|2|1030"));
        // The interest line is stored although its amount is 0, so a loaded challan still has its
        // four lines.
        QCOMPARE(TestData::rowsText(g().cnYear, "select ActId, ActEffect, Amt from File2 order by File2Id"),
                 QStringLiteral("11|1|1000;12|1|20;300|1|10;24|1|0"));
        // Each duty line goes to its own credit column by account, and File1Id ties the deposit to
        // the challan. The same select runs again after the re-save, where an unchanged PLAId and
        // PLASrNo show that the row was kept.
        const QString deposit =
            "select PLAId, PLASrNo, PLADate, DocType, CrAmtEX, CrAmtET, CrAmtHE, DrAmtEX, File1Id "
            "from PLA";
        QCOMPARE(TestData::rowsText(g().cnYear, deposit),
                 QString("1|1|2024-04-10|TR-6|1000|20|10|0|%1").arg(r.file1Id));
        ZENTAVO_COMPARE_GOLDEN(registerText(Tr6Challan::printRequest(r.file1Id, 1030)),
                               "tests/excise/fixtures/Tr6Challan.txt");

        // Saved again with other amounts and date: the same voucher, number and deposit row.
        const std::optional<Vouchers::Loaded> loaded = Vouchers::load(g().cnYear, r.file1Id);
        // Has to come before the pointer access below, since load() returns an optional that may
        // be empty.
        QVERIFY(loaded);
        Vouchers::Voucher edited = loaded->voucher;
        edited.date = QDate(2024, 4, 12);
        edited.lines[0].amount = 900;
        // The loaded mark is what makes this a change to the existing challan; with it, file1Id
        // has to come back the same.
        const Vouchers::SaveResult again =
            Vouchers::save(tr6Connections(), Entry::sessionContext(), kind, edited, loaded->mark, {});
        QCOMPARE(int(again.outcome), int(Vouchers::Outcome::Saved));
        QCOMPARE(again.file1Id, r.file1Id);
        QCOMPARE(TestData::rowsText(g().cnYear, "select DocPref, DocNo, DocAmt from File1"),
                 QStringLiteral("TR|1|930"));
        QCOMPARE(TestData::rowsText(g().cnYear, deposit),
                 QString("1|1|2024-04-12|TR-6|900|20|10|0|%1").arg(r.file1Id));

        // Deleted: the voucher, its lines and its deposit go.
        const std::optional<Vouchers::Loaded> now = Vouchers::load(g().cnYear, r.file1Id);
        QVERIFY(Vouchers::remove(tr6Connections(), Entry::sessionContext(), kind, now->mark).ok());
        // Counts cannot be negative, so a sum of 0 means that each of the four tables is empty.
        QCOMPARE(TestData::rowsText(g().cnYear,
                                    "select (select count(*) from File1) + (select count(*) from File2) + "
                                    "(select count(*) from File3) + (select count(*) from PLA)"),
                 QStringLiteral("0"));
    }

    // Plays two users on one challan: a copy is loaded, the challan is removed, then the copy is
    // saved with its old mark. The save must be refused and not fall back to inserting a new
    // voucher and deposit.
    void aChallanDeletedElsewhereIsNotWrittenAgain()
    {
        const Vouchers::VoucherKind kind = Tr6Challan::kind();
        const Vouchers::SaveResult r = Vouchers::save(tr6Connections(), Entry::sessionContext(), kind,
                                                      tr6Challan(1, {1000, 20, 10, 0}), {}, {});
        const Vouchers::Loaded mine = *Vouchers::load(g().cnYear, r.file1Id);
        QVERIFY(Vouchers::remove(tr6Connections(), Entry::sessionContext(), kind, mine.mark).ok());
        const Vouchers::SaveResult again =
            Vouchers::save(tr6Connections(), Entry::sessionContext(), kind, mine.voucher, mine.mark, {});
        QCOMPARE(again.refusal.text, QStringLiteral("Can't save. Somebody else has deleted this record."));
        QCOMPARE(TestData::rowsText(g().cnYear,
                                    "select (select count(*) from File1) + (select count(*) from PLA)"),
                 QStringLiteral("0"));
    }

    // An empty expected text means the challan is accepted.
    void checks_data()
    {
        QTest::addColumn<qint64>("payer");
        QTest::addColumn<QString>("cheque");
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QString>("text");
        // The bank as payer needs a cheque number; the rows paid from account 1 pass or fail
        // without one ever being asked for.
        QTest::newRow("bank without cheque")
            << qint64(SettingsFixture::BankA) << "" << QList<double>{1000, 20, 10, 0} << "Enter Cheque No.";
        QTest::newRow("bank with cheque")
            << qint64(SettingsFixture::BankA) << "445566" << QList<double>{1000, 20, 10, 0} << "";
        // An amount of 10 on the higher cess line alone does not count as an entry, while 20 on
        // education cess alone, in the next row, is enough.
        QTest::newRow("only the higher cess")
            << qint64(1) << "" << QList<double>{0, 0, 10, 0} << "Enter amount for atleast one entry.";
        QTest::newRow("only education cess") << qint64(1) << "" << QList<double>{0, 20, 0, 0} << "";
        // With no lines at all, the missing lines are reported and not the missing amounts.
        QTest::newRow("no line") << qint64(1) << "" << QList<double>{}
                                 << "Enter atleast one debit transaction.";
    }
    void checks()
    {
        QFETCH(qint64, payer);
        QFETCH(QString, cheque);
        QFETCH(QList<double>, amounts);
        QFETCH(QString, text);
        Vouchers::Voucher v = tr6Challan(payer, amounts);
        v.chqNo = cheque;
        QCOMPARE(Vouchers::check(tr6Connections(), Entry::sessionContext(), Tr6Challan::kind(), v).text,
                 text);
    }

    void theWindowFromTheHub()
    {
        MsgRecorder msgs;
        ExciseForms::registerForms();
        auto w = SettingsFixture::activeMainWindow();
        QVERIFY(w);
        auto* hub = SettingsFixture::openFromMenu<frmExEntRpt>(*w, "mnuCENVATDbEnt1");
        QVERIFY(hub);
        hub->cmdTR6->click();
        // The cast gives null if the active window holds some other widget, hence the check before
        // the form is used.
        auto* form = qobject_cast<VoucherFrame*>(w->mdiArea()->activeSubWindow()->widget());
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("TR-6 Challan"));
        // Drops messages recorded while the windows opened, so the count after New concerns that
        // click alone.
        msgs.clear();
        form->cmdVchr[0]->click(); // New: no question
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(int(form->state()), int(VoucherFrame::State::Entering));
        QStringList lines;
        for (int row = 0; row < form->rows()->lineCount(); ++row)
            lines << form->rows()->text(row, 2);
        QCOMPARE(lines.join('|'),
                 QStringLiteral(
                     "PLA - Basic Excise Duty|PLA - Education Cess|PLA - SH&SE Cess|Interest on Excise"));
        // The paying account may not be a line.
        form->txtActCode->setProperty("Tag", 11);
        // Account 11 is basic excise duty, already the first line. With the same account set as
        // payer through Tag, choosing it for a line must be refused.
        QCOMPARE(Vouchers::Lines::accountRefusal(*form->rows(), form->kind(), 4, 11, 11).text,
                 QStringLiteral("Account Name already selected."));
        // A company without the higher cess account keeps its line, empty: interest stays fourth.
        form->cmdVchr[7]->click();
        // Changed between leaving the entry and pressing New again, because the lines are filled
        // from the accounts at New.
        db::exec(g().cnMaster, "update ActMst set ActReserve = 0 where ActId = ?", {kTr6HigherCess});
        form->cmdVchr[0]->click();
        lines.clear();
        // The columns joined are line number, code, name and account id. The third line must read
        // "3,,,": its number stays, the rest is empty, and interest keeps number 4.
        for (int row = 0; row < form->rows()->lineCount(); ++row)
            lines << QStringList{form->rows()->text(row, 0), form->rows()->text(row, 1),
                                 form->rows()->text(row, 2), form->rows()->text(row, 8)}
                         .join(',');
        QCOMPARE(lines.join('|'),
                 QStringLiteral("1,,PLA - Basic Excise Duty,11|2,,PLA - Education Cess,12|3,,,|"
                                "4,INT,Interest on Excise,24"));
        // Put back before the next challan is saved, which again has 10 on this account.
        db::exec(g().cnMaster, "update ActMst set ActReserve = 31 where ActId = ?", {kTr6HigherCess});
        // Shown by key only while the key names a challan of the open company and year.
        form->cmdVchr[7]->click();
        const qint64 challan = Vouchers::save(tr6Connections(), Entry::sessionContext(), Tr6Challan::kind(),
                                              tr6Challan(1, {1000, 20, 10, 0}), {}, {})
                                   .file1Id;
        // This row carries the open company and year but DocId 68 where a challan has 176, so only
        // the kind of document can be the reason for not showing it. The form must stay Opened for
        // this key and go to Viewing for the challan's own.
        db::exec(
            g().cnYear,
            "insert into File1 (File1Id, NewId, OldId, DocId, DocPref, DocNo) values (?, ?, ?, 68, 'P', 1)",
            {challan + 1, g().intCompId, g().intYearId});
        form->DisplayVoucher(challan + 1);
        QCOMPARE(int(form->state()), int(VoucherFrame::State::Opened));
        form->DisplayVoucher(challan);
        QCOMPARE(int(form->state()), int(VoucherFrame::State::Viewing));
        QCOMPARE(form->lngFile1Id(), challan);
        SettingsFixture::closeForm(form);
        SettingsFixture::closeForm(hub);
    }
};

ZENTAVO_TEST_MAIN(TstTr6Challan)
#include "tst_tr6challan.moc"
