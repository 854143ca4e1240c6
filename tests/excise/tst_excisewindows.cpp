// The excise windows at the keyboard: a debit entry typed, saved and shown again from its number;
// the register windows each printing its own run and removing only that run when they close, the
// RG23D register's one report per opening, the CENVAT register's paid debits of its period, and
// the daily stock account's chapter heading.
#include "../settings/SettingsFixture.h"
#include "../vouchers/VoucherKeys.h"
#include "ExciseFixture.h"
#include "ExciseRegisterWindow.h"
#include "MsgRecorder.h"
#include "ReportOutputBox.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "frmExDbEn.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Must run before print(): it only selects file output and sets the path, and the print that
// follows reads both from the window's output box.
void exciseWindowToFile(ExciseRegisterWindow& w, const QString& path)
{
    w.frDest->optFile->setChecked(true);
    w.frDest->txtFileName->setText(path);
}

} // namespace

class TstExciseWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ExciseFixture::openCompany(); }

    void debitEntryAtTheKeyboard()
    {
        MsgRecorder msgs;
        frmExDbEn w;
        w.show();
        // show() only asks for the window; waiting until it is active makes sure the typing below
        // goes to a window that holds the keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        VoucherKeys::type(w.TxtDocPrefix, "DE");
        QCOMPARE(w.TxtDocNo->text(), QStringLiteral("1"));
        VoucherKeys::type(w.TxtDocNo, "1");
        QCOMPARE(int(w.state()), int(frmExDbEn::State::New));
        QVERIFY(!w.TxtDocNo->isEnabled());
        // The document range and the three CENVAT amounts come back from Ex1 below as
        // 500|10|5|1|5. The PLA amount of 300 is not in that select; it is checked when the entry
        // is shown again.
        for (const auto& [box, text] : QList<QPair<QLineEdit*, QString>>{{w.txtFrDocNo, "1"},
                                                                         {w.txtToDocNo, "5"},
                                                                         {w.txtExcise, "500"},
                                                                         {w.txtEcess, "10"},
                                                                         {w.txtHecess, "5"},
                                                                         {w.txtPLAExd, "300"}})
            VoucherKeys::type(box, text);
        w.CmdSave->click();
        VoucherKeys::settle();
        QCOMPARE(msgs.last().text, QStringLiteral("Excise Debit Entry is Saved"));
        QCOMPARE(int(w.state()), int(frmExDbEn::State::Idle));
        // The prefix stays after the save, which is why typing only the number 1 below is enough
        // to bring the entry back.
        QCOMPARE(w.TxtDocPrefix->text(), QStringLiteral("DE"));
        QCOMPARE(TestData::rowsText(g().cnYear, "select ExAmt, ETAmt, HEAmt, FrDocNo, ToDocNo from Ex1"),
                 QStringLiteral("500|10|5|1|5"));
        // Its number shows it read-only; Edit opens it.
        VoucherKeys::type(w.TxtDocNo, "1");
        QCOMPARE(int(w.state()), int(frmExDbEn::State::Viewing));
        QCOMPARE(w.txtPLAExd->text(), QStringLiteral("300"));
        QVERIFY(!w.txtExcise->isEnabled());
        // Set before Edit is pressed; the click must then reach the Edit state although no answer
        // is queued for a question.
        g().intNoEditPass = 1;
        w.CmdEdit->click();
        VoucherKeys::settle();
        QCOMPARE(int(w.state()), int(frmExDbEn::State::Edit));
        // A zero CENVAT head is refused with its message and nothing changes.
        VoucherKeys::type(w.txtEcess, "0");
        w.CmdSave->click();
        QCOMPARE(msgs.last().text, QStringLiteral("Please enter the Education Cess."));
        QCOMPARE(int(w.state()), int(frmExDbEn::State::Edit));
        // The entry is still being edited, so Close asks first. The answer has to be queued before
        // the click because the question comes up during it.
        msgs.queueAnswer(Msg::Answer::Yes);
        w.CmdClose->click();
        QCOMPARE(msgs.last().text, QStringLiteral("Are you sure to Quit?"));
    }

    // Both windows print the same register for the same period into the one work table TPLA, so
    // only RunId tells their rows apart.
    void registerWindowsKeepTheirOwnRuns()
    {
        MsgRecorder msgs;
        TestDb files;
        ExciseFixture::deposit("2024-04-10", {1000, 20, 10});
        // Created with new so that one window can be destroyed while the other is still alive.
        auto* first = new ExciseRegisterWindow(ExciseRegisters::Kind::Pla);
        auto* second = new ExciseRegisterWindow(ExciseRegisters::Kind::Pla);
        first->DTPToDt->setDate(QDate(2024, 6, 30));
        second->DTPToDt->setDate(QDate(2024, 6, 30));
        exciseWindowToFile(*first, files.path("first.pdf"));
        exciseWindowToFile(*second, files.path("second.pdf"));
        QVERIFY(first->print());
        QVERIFY(second->print());
        QVERIFY(QFile::exists(files.path("first.pdf")));
        // Read while both windows exist. Equal ids would let the closing of one window take the
        // other's rows.
        const qint64 kept = second->runId();
        QVERIFY(first->runId() > 0 && kept != first->runId());
        QCOMPARE(TestData::rowsText(g().cnWork, "select count(*) from TPLA where RunId = ?", {kept}),
                 QStringLiteral("2"));
        delete first;
        // Grouping over the whole table proves two things at once: the first run has no rows left,
        // and the second still has its 2.
        QCOMPARE(TestData::rowsText(g().cnWork, "select RunId, count(*) from TPLA group by RunId"),
                 QString("%1|2").arg(kept));
        delete second;
    }

    void cenvatWindowListsThePaidDebits()
    {
        const qint64 paid = ExciseFixture::debitEntry("2024-05-05", {40, 1, 1}, {});
        ExciseFixture::debitEntry("2024-05-06", {30, 1, 1}, {});
        // The flag is set straight in Ex1 by the id the fixture returned. The entry of 6 May stays
        // unmarked, so the list must hold DE1 alone.
        db::exec(g().cnYear, "update Ex1 set IsPay = '1' where Ex1Id = ?", {paid});
        ExciseRegisterWindow cenvat(ExciseRegisters::Kind::Cenvat);
        cenvat.DTPToDt->setDate(QDate(2024, 6, 30));
        QCOMPARE(cenvat.GetPaidDebitEntryList(), QStringLiteral("DE1"));
        QVERIFY(!cenvat.PrgBar1->isVisible());
    }

    void rg23dOnceAndTheDailyStockChapterHead()
    {
        MsgRecorder msgs;
        ExciseRegisterWindow rg(ExciseRegisters::Kind::RG23D);
        // From 2 May to 1 May is reversed by one day. The refusal leaves PrdPur empty, yet cmdOk
        // is disabled afterwards just the same.
        rg.DTPFrDt->setDate(QDate(2024, 5, 2));
        rg.DTPToDt->setDate(QDate(2024, 5, 1));
        QVERIFY(!rg.print());
        QCOMPARE(msgs.last().text, QStringLiteral("ToDate Should be Greater than From Date"));
        QVERIFY(!rg.cmdOk->isEnabled());
        QCOMPARE(TestData::rowsText(g().cnWork, "select count(*) from PrdPur"), QStringLiteral("0"));

        ExciseRegisterWindow daily(ExciseRegisters::Kind::DailyStock);
        QVERIFY(daily.cboProduct);
        // A single space counts as no chapter heading.
        daily.cboProduct->setCurrentText(" ");
        QVERIFY(!daily.print());
        QCOMPARE(msgs.last().text, QStringLiteral("Please select Chapter Heading."));
        QCOMPARE(msgs.last().title, QStringLiteral("Vlidation Messgae"));
        // The test never sets this date, so it shows the default: the end of the open year.
        QCOMPARE(daily.DTPToDt->date(), g().dtYearTo);

        // The second argument turns the same kind into the duty report, which has its own title
        // and Sales chosen. Its cboProduct is null, so code shared by both forms must test the
        // pointer before use.
        ExciseRegisterWindow duty(ExciseRegisters::Kind::DailyStock, true);
        QVERIFY(!duty.cboProduct);
        QCOMPARE(duty.windowTitle(), QStringLiteral("Excise Duty and Education Cess"));
        QVERIFY(duty.optSales->isChecked());
    }
};

// The Q_OBJECT class is declared in a .cpp, so its moc output has to be included after the class,
// as the next line does.
ZENTAVO_TEST_MAIN(TstExciseWindows)
#include "tst_excisewindows.moc"
